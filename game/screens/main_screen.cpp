// main_screen.cpp: the office layout, its rendering and its click handlers.
#include "game/screens/main_screen.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "game/music/demo.h"
#include "game/music/songs.h"
#include "game/office/update.h"
#include "game/roster/activities.h"
#include "game/roster/applicants.h"
#include "game/roster/members.h"
#include "game/turn/turn.h"
#include "game/screens/widgets.h"

namespace gigwright {

namespace {
QString qs(const std::string& text) { return QString::fromStdString(text); }

QGroupBox* panel(QWidget* parent, const char* name, const QString& title) {
    auto* box = new QGroupBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setAccessibleName(title);
    return box;
}
}  // namespace

MainScreen::MainScreen(Game& game, QWidget* parent) : QWidget(parent), game_(game) {
    setObjectName(QStringLiteral("main"));
    setWindowTitle(QStringLiteral("Gigwright"));

    auto* root = new QVBoxLayout(this);

    // Heading: office title, date, cash, quit.
    auto* heading = new QHBoxLayout;
    txtname_ = make_label(this, "txtname", QString());
    txtname_->setProperty("role", "title");
    heading->addWidget(txtname_, 1);
    heading->addWidget(make_label(this, "Label20", QStringLiteral("DATE:")));
    txtdate_ = make_label(this, "txtdate", QString());
    heading->addWidget(txtdate_);
    heading->addSpacing(16);
    heading->addWidget(make_label(this, "Label19", QStringLiteral("CASH:")));
    txtcash_ = make_label(this, "txtcash", QString());
    heading->addWidget(txtcash_);
    heading->addSpacing(16);
    auto* x = make_label(this, "Label3", QStringLiteral("X"));
    x->hide();  // the caption is carried by exitbtn, which lies over it
    exit_ = make_link(this, "exitbtn", QStringLiteral("X"));
    exit_->setAccessibleName(QStringLiteral("Quit"));
    exit_->setToolTip(QStringLiteral("Quit"));
    heading->addWidget(exit_);
    root->addLayout(heading);

    auto* body = new QHBoxLayout;
    root->addLayout(body, 1);

    // Applicants and band members.
    auto* left = new QVBoxLayout;
    body->addLayout(left, 3);

    auto* applicants = panel(this, "applicantPanel", QStringLiteral("APPLICANTS"));
    auto* applicants_layout = new QVBoxLayout(applicants);
    applicants_layout->addWidget(make_label(applicants, "Label4", QStringLiteral("APPLICANTS")));
    txtapplicant_ = make_label(applicants, "txtapplicant", qs(kUnfilled));
    txtapplicant_->setWordWrap(true);
    txtapplicant_->setMinimumHeight(48);
    applicants_layout->addWidget(txtapplicant_);
    auto* applicant_buttons = new QHBoxLayout;
    hire_ = make_link(applicants, "hire", QStringLiteral("HIRE"));
    dismiss_ = make_link(applicants, "dismiss", QStringLiteral("DISMISS"));
    applicant_buttons->addWidget(hire_);
    applicant_buttons->addWidget(dismiss_);
    applicant_buttons->addStretch(1);
    applicants_layout->addLayout(applicant_buttons);
    left->addWidget(applicants);

    auto* band = panel(this, "bandPanel", QStringLiteral("BAND MEMBERS"));
    auto* band_layout = new QGridLayout(band);
    band_layout->addWidget(make_label(band, "Label16", QStringLiteral("BAND MEMBERS")), 0, 0, 1, 3);
    members_ = new QListWidget(band);
    members_->setObjectName(QStringLiteral("members"));
    members_->setAccessibleName(QStringLiteral("BAND MEMBERS"));
    band_layout->addWidget(members_, 1, 0, 8, 1);
    const struct {
        const char* caption_name;
        const char* caption;
        const char* value_name;
        QLabel** value;
    } details[] = {
        {"Label5", "Gender:", "txtsex", &txtsex_},
        {"Label6", "Age:", "txtage", &txtage_},
        {"Label7", "Instrument:", "txtinstrument", &txtinstrument_},
        {"Label9", "Talent:", "txttalent", &txttalent_},
        {"Label8", "Charisma:", "txtcharisma", &txtcharisma_},
        {"Label10", "Attitude:", "txtattitude", &txtattitude_},
        {"Label11", "Appearance:", "txtlooks", &txtlooks_},
    };
    int row = 1;
    for (const auto& d : details) {
        band_layout->addWidget(make_label(band, d.caption_name, QString::fromLatin1(d.caption)),
                               row, 1);
        *d.value = make_label(band, d.value_name, qs(kUnfilled));
        band_layout->addWidget(*d.value, row, 2);
        ++row;
    }
    sack_ = make_link(band, "Command2", QStringLiteral("SACK THIS MEMBER"));
    band_layout->addWidget(sack_, row, 1, 1, 2);
    band_layout->setColumnStretch(0, 2);
    band_layout->setColumnStretch(2, 1);
    left->addWidget(band, 1);

    // Tracks and promotion.
    auto* right = new QVBoxLayout;
    body->addLayout(right, 2);
    auto* tracks = panel(this, "trackPanel", QStringLiteral("TRACK LIST"));
    auto* tracks_layout = new QVBoxLayout(tracks);
    tracks_layout->addWidget(make_label(tracks, "Label15", QStringLiteral("TRACK LIST")));
    songlist_ = new QListWidget(tracks);
    songlist_->setObjectName(QStringLiteral("songlist"));
    songlist_->setAccessibleName(QStringLiteral("TRACK LIST"));
    tracks_layout->addWidget(songlist_);
    right->addWidget(tracks, 1);

    auto* promotion = panel(this, "promotionPanel", QStringLiteral("PROMOTION"));
    auto* promotion_layout = new QVBoxLayout(promotion);
    promotion_layout->addWidget(make_label(promotion, "Label14", QStringLiteral("PROMOTION")));
    promote_ = new QButtonGroup(this);
    promote_->setExclusive(false);  // "none checked" must be showable while no level is chosen
    const char* options[] = {"None", "Small        £100", "Medium   £250", "High         £400"};
    for (int k = 0; k < 4; ++k) {
        auto* option = new QRadioButton(QString::fromUtf8(options[k]), promotion);
        option->setObjectName(QStringLiteral("promote%1").arg(k));
        option->setAccessibleName(option->text());
        promote_->addButton(option, k);
        promotion_layout->addWidget(option);
    }
    right->addWidget(promotion);

    // The week's commands.
    auto* commands = panel(this, "commandPanel", QStringLiteral("Commands"));
    auto* commands_layout = new QHBoxLayout(commands);
    next_week_ = make_picture(commands, "command6", QStringLiteral("Next Week"));
    record_song_ = make_picture(commands, "command1", QStringLiteral("Record Song"));
    send_demo_ = make_picture(commands, "command3", QStringLiteral("Send Demo CD"));
    play_gig_ = make_picture(commands, "command4", QStringLiteral("Play Gig"));
    save_game_ = make_picture(commands, "command5", QStringLiteral("Save Game"));
    music_chart_ = make_picture(commands, "secret", QStringLiteral("Music Chart"));
    interview_ = make_picture(commands, "interview", QStringLiteral("Interview"));
    holiday_ = make_picture(commands, "holiday", QStringLiteral("Band Holiday"));
    lessons_ = make_picture(commands, "label13", QStringLiteral("Music Lessons"));
    for (QToolButton* b : {next_week_, record_song_, send_demo_, play_gig_, save_game_,
                           music_chart_, interview_, holiday_, lessons_}) {
        commands_layout->addWidget(b);
    }
    commands_layout->addStretch(1);
    root->addWidget(commands);

    connect(hire_, &QPushButton::clicked, this, [this] { run(hire); });
    connect(dismiss_, &QPushButton::clicked, this, [this] { run(dismiss); });
    connect(members_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        click_member(game_, members_->row(item));
        render();
    });
    connect(members_, &QListWidget::itemDoubleClicked, this, [this] { run(member_report); });
    connect(sack_, &QPushButton::clicked, this, [this] { run(sack); });
    connect(promote_, &QButtonGroup::idClicked, this, [this](int index) {
        choose_promotion(game_, index);
        render();
    });
    connect(next_week_, &QToolButton::clicked, this, [this] { run(next_week); });
    connect(interview_, &QToolButton::clicked, this, [this] { run(interview); });
    connect(holiday_, &QToolButton::clicked, this, [this] { run(holiday); });
    connect(lessons_, &QToolButton::clicked, this, [this] { run(music_lesson); });
    connect(record_song_, &QToolButton::clicked, this, [this] { run(record_song); });
    connect(send_demo_, &QToolButton::clicked, this, [this] { run(send_demo); });
    connect(songlist_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        select_song(game_, songlist_->row(item));
        render();
    });
    connect(songlist_, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
        song_double_click(game_, songlist_->row(item));
        render();
    });
    connect(play_gig_, &QToolButton::clicked, this, &MainScreen::gigRequested);
    connect(save_game_, &QToolButton::clicked, this, &MainScreen::saveRequested);
    connect(music_chart_, &QToolButton::clicked, this, &MainScreen::chartRequested);
    connect(exit_, &QPushButton::clicked, this, [this] {
        if (confirm_quit(game_)) {
            emit quitRequested();
        }
    });

    resize(980, 640);
}

void MainScreen::run(void (*operation)(Game&)) {
    operation(game_);
    render();
}

void MainScreen::sync_list(QListWidget* list, const std::vector<std::string>& rows) {
    bool same = list->count() == static_cast<int>(rows.size());
    for (int i = 0; same && i < list->count(); ++i) {
        same = list->item(i)->text() == qs(rows[static_cast<std::size_t>(i)]);
    }
    if (same) {
        return;
    }
    list->clear();
    for (const std::string& row : rows) {
        list->addItem(qs(row));
    }
}

void MainScreen::render() {
    const Office& o = game_.office;
    txtname_->setText(qs(o.txtname));
    txtdate_->setText(qs(o.txtdate));
    txtcash_->setText(qs(o.txtcash));
    txtapplicant_->setText(qs(o.txtapplicant));
    hire_->setEnabled(o.hire_enabled);
    dismiss_->setEnabled(o.dismiss_enabled);
    sync_list(members_, o.members);
    sync_list(songlist_, o.songlist);
    txtsex_->setText(qs(o.txtsex));
    txtage_->setText(qs(o.txtage));
    txtinstrument_->setText(qs(o.txtinstrument));
    txttalent_->setText(qs(o.txttalent));
    txtcharisma_->setText(qs(o.txtcharisma));
    txtattitude_->setText(qs(o.txtattitude));
    txtlooks_->setText(qs(o.txtlooks));
    sack_->setEnabled(o.sack_enabled);

    const int level = game_.state.promotion_level;
    for (int k = 0; k < 4; ++k) {
        promote_->button(k)->setChecked(level == k + 1);
    }

    interview_->setEnabled(o.interview_enabled);
    play_gig_->setEnabled(o.play_gig_enabled);
    music_chart_->setEnabled(o.music_chart_enabled);
}

void MainScreen::closeEvent(QCloseEvent* event) {
    // The window's own close control asks as the "X" does.
    if (confirm_quit(game_)) {
        event->accept();
        emit quitRequested();
    } else {
        event->ignore();
    }
}

}  // namespace gigwright
