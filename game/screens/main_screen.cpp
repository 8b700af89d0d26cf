// main_screen.cpp: the office layout, its rendering and its click handlers.
#include "game/screens/main_screen.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QSignalBlocker>
#include <QPixmap>
#include <QStyle>
#include <QVBoxLayout>

#include "game/music/demo.h"
#include "game/music/songs.h"
#include "game/office/feedback.h"
#include "game/office/update.h"
#include "game/roster/activities.h"
#include "game/roster/applicants.h"
#include "game/roster/members.h"
#include "game/turn/turn.h"
#include "game/screens/style.h"
#include "game/screens/stage.h"
#include "game/screens/widgets.h"

namespace gigwright {

namespace {
QString qs(const std::string& text) { return QString::fromStdString(text); }

// The box gets no visible title. Only screen readers hear `title`; the visible heading is a
// separate panel_title label placed inside the box.
QGroupBox* panel(QWidget* parent, const char* name, const QString& title) {
    auto* box = new QGroupBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setAccessibleName(title);
    return box;
}

QLabel* panel_title(QWidget* parent, const char* name, const QString& text) {
    QLabel* label = make_label(parent, name, text);
    label->setProperty("role", "panelTitle");
    return label;
}

// Returns the same label so that a role can be set inside the expression that creates it.
QLabel* with_role(QLabel* label, const char* role) {
    label->setProperty("role", role);
    return label;
}
}  // namespace

// Builds the whole office: a heading row, a body with applicants and band on the left and tracks
// and promotion on the right, the command pictures, the feedback line and the status strip, and
// then wires every control. Labels start empty or with kUnfilled, and nothing is filled from the
// model here, so render() must run before the office first shows real figures.
MainScreen::MainScreen(Game& game, QWidget* parent) : QWidget(parent), game_(game) {
    setObjectName(QStringLiteral("main"));
    setWindowTitle(QStringLiteral("Gigwright"));

    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(14, 12, 14, 12);
    root->setSpacing(10);

    // Heading: office title, date, cash, quit.
    auto* heading = new QHBoxLayout;
    txtname_ = make_label(this, "txtname", QString());
    txtname_->setProperty("role", "title");
    heading->addWidget(txtname_, 1);
    career_ = make_link(this, "careerbtn", QStringLiteral("CAREER"));
    career_->setToolTip(literal_tooltip(QStringLiteral("The career so far, week by week (Ctrl+E)")));
    career_->setProperty("role", "close");
    heading->addWidget(career_);
    heading->addSpacing(16);
    heading->addWidget(with_role(make_label(this, "Label20", QStringLiteral("DATE:")), "caption"));
    txtdate_ = with_role(make_label(this, "txtdate", QString()), "figure");
    heading->addWidget(txtdate_);
    heading->addSpacing(16);
    heading->addWidget(with_role(make_label(this, "Label19", QStringLiteral("CASH:")), "caption"));
    txtcash_ = with_role(make_label(this, "txtcash", QString()), "figure");
    heading->addWidget(txtcash_);
    heading->addSpacing(16);
    auto* help = make_help_link(this, "officeHelp");
    help->setProperty("role", "headingLink");
    heading->addWidget(help);
    auto* x = make_label(this, "Label3", QStringLiteral("X"));
    x->hide();  // the caption is carried by exitbtn, which lies over it
    exit_ = make_link(this, "exitbtn", QStringLiteral("X"));
    exit_->setAccessibleName(QStringLiteral("Quit"));
    exit_->setToolTip(literal_tooltip(QStringLiteral("Quit")));
    exit_->setProperty("role", "close");
    heading->addWidget(exit_);
    root->addLayout(heading);

    auto* body = new QHBoxLayout;
    body->setSpacing(10);
    // Stretch 1 on the body alone gives spare height to the panels, while the heading, commands,
    // feedback line and strip keep their natural height.
    root->addLayout(body, 1);

    // Applicants and band members.
    auto* left = new QVBoxLayout;
    left->setSpacing(10);
    // The left column takes stretch 3 and the right takes 2, so spare width splits 3:2; for
    // example, 500 extra pixels give about 300 to the left column and 200 to the right.
    body->addLayout(left, 3);

    auto* applicants = panel(this, "applicantPanel", QStringLiteral("APPLICANTS"));
    auto* applicants_layout = new QVBoxLayout(applicants);
    applicants_layout->addWidget(panel_title(applicants, "Label4", QStringLiteral("APPLICANTS")));
    txtapplicant_ = make_label(applicants, "txtapplicant", qs(kUnfilled));
    txtapplicant_->setWordWrap(true);
    txtapplicant_->setProperty("role", "card");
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
    band_layout->addWidget(panel_title(band, "Label16", QStringLiteral("BAND MEMBERS")), 0, 0, 1,
                           3);
    members_ = make_list(band, "members", QStringLiteral("BAND MEMBERS"));
    // The list sits in column 0 and spans rows 1 to 8. That covers the seven detail rows (1 to 7)
    // and the sack row (8) beside it, while row 0 holds the panel title.
    band_layout->addWidget(members_, 1, 0, 8, 1);
    // Each entry names a caption label, its text, a value label, and the member that receives that
    // value label; the loop writes the new label through that pointer.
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
    // Starts below the title row. After the seven details, row is 8, which places the sack link
    // under the last detail.
    int row = 1;
    for (const auto& d : details) {
        band_layout->addWidget(
            with_role(make_label(band, d.caption_name, QString::fromLatin1(d.caption)), "caption"),
            row, 1);
        *d.value = with_role(make_label(band, d.value_name, qs(kUnfilled)), "value");
        band_layout->addWidget(*d.value, row, 2);
        ++row;
    }
    sack_ = make_link(band, "Command2", QStringLiteral("SACK THIS MEMBER"));
    band_layout->addWidget(sack_, row, 1, 1, 2);
    // Spare width goes 2:1 to the member list and the value column. The caption column has no
    // stretch, so it keeps its natural width.
    band_layout->setColumnStretch(0, 2);
    band_layout->setColumnStretch(2, 1);
    left->addWidget(band, 1);

    // Tracks and promotion.
    auto* right = new QVBoxLayout;
    right->setSpacing(10);
    body->addLayout(right, 2);
    auto* tracks = panel(this, "trackPanel", QStringLiteral("TRACK LIST"));
    auto* tracks_layout = new QVBoxLayout(tracks);
    tracks_layout->addWidget(panel_title(tracks, "Label15", QStringLiteral("TRACK LIST")));
    songlist_ = make_list(tracks, "songlist", QStringLiteral("TRACK LIST"));
    songlist_->setIconSize(QSize(16, 16));
    single_mark_ = QIcon(picture_path("single"));
    // A transparent pixmap of the same 16 by 16 size as the list's icon size.
    QPixmap blank(16, 16);
    blank.fill(Qt::transparent);
    no_mark_ = QIcon(blank);
    tracks_layout->addWidget(songlist_);
    right->addWidget(tracks, 1);

    auto* promotion = panel(this, "promotionPanel", QStringLiteral("PROMOTION"));
    auto* promotion_layout = new QVBoxLayout(promotion);
    promotion_layout->addWidget(panel_title(promotion, "Label14", QStringLiteral("PROMOTION")));
    promote_ = new QButtonGroup(this);
    promote_->setExclusive(false);  // "none checked" must be showable while no level is chosen
    // The captions hold a non-ASCII pound sign, so they are decoded with fromUtf8; the spaces line
    // the prices up.
    const char* options[] = {"None", "Small        £100", "Medium   £250", "High         £400"};
    for (int k = 0; k < 4; ++k) {
        auto* option = new QRadioButton(QString::fromUtf8(options[k]), promotion);
        option->setObjectName(QStringLiteral("promote%1").arg(k));
        option->setAccessibleName(option->text());
        // The id k is how render() finds each button again.
        promote_->addButton(option, k);
        promotion_layout->addWidget(option);
    }
    right->addWidget(promotion);

    // The week's commands.
    auto* commands = panel(this, "commandPanel", QStringLiteral("Commands"));
    auto* commands_layout = new QHBoxLayout(commands);
    // Each entry gives a picture's object name, its tooltip, its picture file key, the letter for
    // its Ctrl shortcut, and the member that stores the button. The table's order is the
    // left-to-right order of the row.
    const struct {
        const char* name;
        const char* tooltip;
        const char* picture;
        Qt::Key key;
        QToolButton** button;
    } pictures[] = {
        {"command6", "Next Week", "next-week", Qt::Key_N, &next_week_},
        {"command1", "Record Song", "record-song", Qt::Key_R, &record_song_},
        {"command3", "Send Demo CD", "send-demo", Qt::Key_D, &send_demo_},
        {"command4", "Play Gig", "play-gig", Qt::Key_G, &play_gig_},
        {"command5", "Save Game", "save-game", Qt::Key_S, &save_game_},
        {"secret", "Music Chart", "music-chart", Qt::Key_M, &music_chart_},
        {"interview", "Interview", "interview", Qt::Key_I, &interview_},
        {"holiday", "Band Holiday", "band-holiday", Qt::Key_H, &holiday_},
        {"label13", "Music Lessons", "music-lessons", Qt::Key_L, &lessons_},
    };
    // One stretch before the pictures and one after keep the row centred in the panel.
    commands_layout->addStretch(1);
    for (const auto& p : pictures) {
        *p.button =
            make_picture(commands, p.name, QString::fromLatin1(p.tooltip), picture_path(p.picture));
        commands_layout->addWidget(*p.button);
        bind_key(this, QKeySequence(Qt::CTRL | p.key), *p.button);
    }
    commands_layout->addStretch(1);
    // Quit and CAREER get shortcuts bound the same way as the command pictures: Ctrl+Q and Ctrl+E.
    bind_key(this, QKeySequence(Qt::CTRL | Qt::Key_Q), exit_);
    bind_key(this, QKeySequence(Qt::CTRL | Qt::Key_E), career_);
    root->addWidget(commands);

    // The status strip: the figures that drive the game, each with what it means.
    auto* strip = new QFrame(this);
    strip->setObjectName(QStringLiteral("statusStrip"));
    strip->setAccessibleName(QStringLiteral("Status"));
    auto* strip_layout = new QHBoxLayout(strip);
    // Close together: the strip must not make the office wider than its panels need.
    strip_layout->setContentsMargins(4, 2, 4, 2);
    strip_layout->setSpacing(10);
    // This first strip is used only for each figure's object name and tooltip; render() fills the
    // figure text. status_ is sized from the figures array itself, so index f is always within
    // both.
    const StatusStrip start = status_strip(game_.state);
    for (std::size_t f = 0; f < status_.size(); ++f) {
        const StatusFigure& figure = start.figures[f];
        status_[f] = make_label(strip, figure.name, QString());
        status_[f]->setProperty("role", "status");
        status_[f]->setToolTip(literal_tooltip(QString::fromUtf8(figure.meaning)));
        strip_layout->addWidget(status_[f]);
    }
    strip_layout->addStretch(1);
    weekly_accounts_ = new QCheckBox(QStringLiteral("Weekly accounts"), strip);
    weekly_accounts_->setObjectName(QStringLiteral("weeklyAccounts"));
    weekly_accounts_->setAccessibleName(QStringLiteral("Weekly accounts"));
    weekly_accounts_->setToolTip(
        literal_tooltip(QStringLiteral("Accounting reports the week's wages and expenses every week.")));
    strip_layout->addWidget(weekly_accounts_);
    // render() sets this box under a QSignalBlocker, so only a change made by the player reaches
    // set_weekly_accounts and weeklyAccountsChanged.
    connect(weekly_accounts_, &QCheckBox::toggled, this, [this](bool on) {
        set_weekly_accounts(game_, on);
        emit weeklyAccountsChanged(on);
    });
    // The week's main command takes the first key press, not the quit button in the corner; Enter
    // never quits, sacks or sends an applicant away: those take Space or a click.
    Stage::set_first_focus(this, next_week_);
    for (QPushButton* destructive : {exit_, sack_, dismiss_}) {
        destructive->setAutoDefault(false);
    }
    // What the last command did, until the next one.
    feedback_ = make_label(this, "txtfeedback", QString());
    feedback_->setProperty("role", "feedback");
    root->addWidget(feedback_);
    // Added after the feedback label, so the strip sits at the very bottom, below the feedback
    // line.
    root->addWidget(strip);

    // Commands go through run(), so each gets a feedback line, a fresh render and commandDone.
    connect(hire_, &QPushButton::clicked, this, [this] { run(hire); });
    connect(dismiss_, &QPushButton::clicked, this, [this] { run(dismiss); });
    connect(members_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        // Picking a member only selects: it renders, but it writes no feedback and emits no
        // commandDone, unlike the commands. A double click runs member_report as a full command.
        click_member(game_, members_->row(item));
        render();
    });
    connect(members_, &QListWidget::itemDoubleClicked, this, [this] { run(member_report); });
    connect(sack_, &QPushButton::clicked, this, [this] { run(sack); });
    on_chosen(promote_, this,
              [this](int index) { act([this, index] { choose_promotion(game_, index); }); });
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
        // The row is taken before act() runs, because render() inside act() may rebuild the list
        // and delete `item`.
        const int row = songlist_->row(item);
        act([this, row] { song_double_click(game_, row); });
    });
    // These requests are passed straight on as signals: this screen changes no state for them and
    // writes no feedback.
    connect(help, &QPushButton::clicked, this, &MainScreen::helpRequested);
    connect(play_gig_, &QToolButton::clicked, this, &MainScreen::gigRequested);
    connect(save_game_, &QToolButton::clicked, this, &MainScreen::saveRequested);
    connect(music_chart_, &QToolButton::clicked, this, &MainScreen::chartRequested);
    connect(career_, &QPushButton::clicked, this, &MainScreen::careerRequested);
    connect(exit_, &QPushButton::clicked, this, [this] {
        // Quit is emitted only when confirm_quit agrees; otherwise the click does nothing.
        if (confirm_quit(game_)) {
            emit quitRequested();
        }
    });
}

// Adapts a plain rule taking Game& to act(), so each rule gets the same feedback and render
// handling.
void MainScreen::run(void (*operation)(Game&)) {
    act([this, operation] { operation(game_); });
}

// The snapshots must be taken before the command runs, because describe_change compares whole
// copies of state and office before and after. The feedback is set before render() and commandDone
// is emitted last, so listeners see the office already showing the result.
void MainScreen::act(const std::function<void()>& command) {
    const GameState before = game_.state;
    const Office office_before = game_.office;
    command();
    set_feedback(qs(describe_change(before, office_before, game_.state, game_.office)));
    render();
    emit commandDone();
}

void MainScreen::set_feedback(const QString& text) {
    feedback_->setText(text);
    // An empty feedback line is still announced, as "No news", so a screen reader never reads a
    // blank.
    feedback_->setAccessibleName(text.isEmpty() ? QStringLiteral("No news") : text);
}

// Rebuilds the list only when the row count or any row text differs. Unchanged rows keep their
// current row and scroll position; for example, three members with the same three names leave the
// list untouched, while one changed name clears and refills all three, which drops the highlight.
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

// Copies every office field into its widget, then lays over the promotion level, the single marks,
// the status strip and the cash warning taken from the game state.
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
    // Nobody picked in the model, nobody highlighted on screen (the rows may be the same ones).
    if (o.selected_member == 0) {
        members_->setCurrentRow(-1);
    }
    if (o.selected_song == 0) {
        songlist_->setCurrentRow(-1);
    }
    txtsex_->setText(qs(o.txtsex));
    txtage_->setText(qs(o.txtage));
    txtinstrument_->setText(qs(o.txtinstrument));
    txttalent_->setText(qs(o.txttalent));
    txtcharisma_->setText(qs(o.txtcharisma));
    txtattitude_->setText(qs(o.txtattitude));
    txtlooks_->setText(qs(o.txtlooks));
    sack_->setEnabled(o.sack_enabled);

    const int level = game_.state.promotion_level;
    const QSignalBlocker quiet_promotion(promote_);  // showing the level is not choosing one
    // Levels run from 1 to 4 onto buttons 0 to 3, and level 0 checks none. For example, level 3
    // checks button 2 (Medium), and level 1 checks button 0 (None).
    for (int k = 0; k < 4; ++k) {
        promote_->button(k)->setChecked(level == k + 1);
    }

    // Released songs carry a mark, and say so to a screen reader; the others keep its room, so
    // the titles stay in one column.
    for (int row = 0; row < songlist_->count(); ++row) {
        QListWidgetItem* item = songlist_->item(row);
        // Songs in the state are numbered from 1, so row 0 reads song[1]. Rows past kSongs are
        // never looked up and count as not single.
        const bool single = row + 1 <= kSongs && game_.state.song[row + 1].song_is_single == kTrue;
        item->setIcon(single ? single_mark_ : no_mark_);
        item->setData(Qt::AccessibleTextRole, single ? item->text() + QStringLiteral(", single")
                                                     : item->text());
        item->setToolTip(single ? QStringLiteral("Released as a single") : QString());
    }

    const StatusStrip strip = status_strip(game_.state);
    for (std::size_t f = 0; f < status_.size(); ++f) {
        const StatusFigure& figure = strip.figures[f];
        const QString text = qs(figure.text);
        status_[f]->setText(text);
        status_[f]->setAccessibleName(QString::fromUtf8(figure.caption) + QStringLiteral(": ") +
                                      text);
    }
    // Showing the stored option must not count as the player toggling it.
    const QSignalBlocker quiet(weekly_accounts_);
    weekly_accounts_->setChecked(game_.state.show_expenses == kTrue);
    // status_[1] is taken as the cash figure. The property changes, and the style is unpolished
    // and polished again, only when the warning flips, because a style sheet does not re-read a
    // dynamic property until the widget is repolished.
    QLabel* cash = status_[1];
    if (cash->property("warning").toBool() != strip.cash_negative) {
        cash->setProperty("warning", strip.cash_negative);
        cash->style()->unpolish(cash);
        cash->style()->polish(cash);
    }

    // Only these three command pictures are enabled or disabled here; the other six are not
    // touched by render().
    interview_->setEnabled(o.interview_enabled);
    play_gig_->setEnabled(o.play_gig_enabled);
    music_chart_->setEnabled(o.music_chart_enabled);
}

}  // namespace gigwright
