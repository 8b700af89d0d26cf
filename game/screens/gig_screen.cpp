// gig_screen.cpp: the gig screen's layout, rendering and click handlers.
#include "game/screens/gig_screen.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "game/screens/stage.h"
#include "game/screens/widgets.h"

namespace gigwright {

namespace {
// Converts UTF-8 model text for Qt widgets; every string the booking model holds passes through
// here before it is shown.
QString qs(const std::string& text) {
    return QString::fromStdString(text);
}

// Builds a figure box that shows "0" until the first render and cannot be typed into. Its
// accessible name is the caption beside it, so a screen reader announces "Capacity:" rather than a
// bare number.
QLineEdit* make_field(QWidget* parent, const char* name, const QString& caption) {
    auto* field = new QLineEdit(QStringLiteral("0"), parent);
    field->setObjectName(QString::fromLatin1(name));
    field->setAccessibleName(caption);
    field->setReadOnly(true);
    return field;
}
}  // namespace

GigScreen::GigScreen(Game& game, GigBooking& booking, QWidget* parent)
    : QWidget(parent), game_(game), booking_(booking) {
    setObjectName(QStringLiteral("gig"));
    setWindowTitle(QStringLiteral("Gigwright - Gig"));
    auto* root = new QHBoxLayout(this);
    root->setContentsMargins(14, 14, 14, 14);
    root->setSpacing(12);

    // Where to play.
    auto* where_panel = new QGroupBox(this);
    where_panel->setObjectName(QStringLiteral("venuePanel"));
    where_panel->setAccessibleName(QStringLiteral("CHOOSE LOCATION"));
    auto* where = new QVBoxLayout(where_panel);
    root->addWidget(where_panel, 1);
    auto* location_heading = make_label(this, "Label1", QStringLiteral("CHOOSE LOCATION"));
    location_heading->setProperty("role", "title");
    where->addWidget(location_heading);
    location_ = new QButtonGroup(this);
    // Non-exclusive so that all venues can stand unchecked; which button is checked is decided in
    // render from the booking's chosen venue, not by the group.
    location_->setExclusive(false);  // no venue is chosen when the screen opens
    // Button id k stands for venue k + 1 in the game state, because render reads venue[k + 1] and
    // checks the button whose k + 1 equals the chosen venue.
    for (int k = 0; k < kVenues; ++k) {
        auto* option = new QRadioButton(this);
        option->setObjectName(QStringLiteral("location%1").arg(k));
        location_->addButton(option, k);
        where->addWidget(option);
    }
    auto* details = new QGridLayout;
    // Each row pairs a caption label with a read-only field. The field's address is a member
    // pointer, so the loop below fills txtcapacity_, txtticket_ and txthire_ in row order 0, 1, 2.
    const struct {
        const char* caption_name;
        const char* caption;
        const char* field_name;
        QLineEdit** field;
    } fields[] = {
        {"Label2", "Capacity:", "txtcapacity", &txtcapacity_},
        {"Label3", "Ticket Price:", "txtticket", &txtticket_},
        {"Label4", "Hire Cost:", "txthire", &txthire_},
    };
    int row = 0;
    for (const auto& f : fields) {
        const QString caption = QString::fromLatin1(f.caption);
        auto* label = make_label(this, f.caption_name, caption);
        label->setProperty("role", "caption");
        details->addWidget(label, row, 0);
        *f.field = make_field(this, f.field_name, caption);
        details->addWidget(*f.field, row, 1);
        ++row;
    }
    where->addLayout(details);
    apply_ = make_link(this, "command1", QStringLiteral("APPLY"));
    where->addWidget(apply_, 0, Qt::AlignLeft);
    where->addStretch(1);

    // What to play.
    auto* what_panel = new QGroupBox(this);
    what_panel->setObjectName(QStringLiteral("setListPanel"));
    what_panel->setAccessibleName(QStringLiteral("CHOOSE TRACKS"));
    auto* what = new QVBoxLayout(what_panel);
    root->addWidget(what_panel, 1);
    auto* tracks_heading = make_label(this, "Label5", QStringLiteral("CHOOSE TRACKS"));
    tracks_heading->setProperty("role", "title");
    what->addWidget(tracks_heading);
    auto* instruction = make_label(
        this, "Label6", QStringLiteral("Choose the three tracks you are going to play."));
    instruction->setWordWrap(true);
    what->addWidget(instruction);
    combo1_ = new QComboBox(this);
    combo1_->setObjectName(QStringLiteral("Combo1"));
    combo1_->setAccessibleName(QStringLiteral("Tracks"));
    what->addWidget(combo1_);
    // One label per set-list slot; render fills them from the booking's tracks, and an empty
    // string leaves a slot blank.
    for (int t = 0; t < kSetListTracks; ++t) {
        const QByteArray name = QStringLiteral("tracks%1").arg(t).toLatin1();
        tracks_[t] = make_label(this, name.constData(), QString());
        tracks_[t]->setMinimumHeight(30);
        tracks_[t]->setProperty("role", "slot");
        what->addWidget(tracks_[t]);
    }
    clear_ = make_link(this, "command3", QStringLiteral("CLEAR LIST"));
    what->addWidget(clear_, 0, Qt::AlignLeft);
    what->addStretch(1);
    auto* buttons = new QHBoxLayout;
    play_ = make_link(this, "command4", QStringLiteral("PLAY GIG"));
    back_ = make_link(this, "Command2", QStringLiteral("BACK"));
    buttons->addStretch(1);
    buttons->addWidget(play_);
    buttons->addWidget(back_);
    what->addLayout(buttons);

    // Every handler follows the same pattern: a game function changes the booking, then render
    // redraws the whole screen from it. The screen keeps no choice of its own between clicks.
    on_chosen(location_, this, [this](int index) {
        choose_venue(game_, booking_, index);
        render();
    });
    connect(apply_, &QPushButton::clicked, this, [this] {
        apply_for_venue(game_, booking_);
        render();
    });
    // activated fires only when the player picks an entry, not when render sets the current index.
    // Redrawing therefore never adds a track by itself.
    connect(combo1_, &QComboBox::activated, this, [this](int entry) {
        add_track(game_, booking_, entry);
        render();
    });
    connect(clear_, &QPushButton::clicked, this, [this] {
        clear_setlist(game_, booking_);
        render();
    });
    connect(back_, &QPushButton::clicked, this, &GigScreen::backRequested);
    // A played gig hands over to the next page through gigPlayed without a redraw here. A refused
    // gig redraws, so whatever the booking now holds is shown.
    connect(play_, &QPushButton::clicked, this, [this] {
        if (play_gig(game_, booking_)) {
            emit gigPlayed();
        } else {
            render();
        }
    });

    // Esc clicks BACK, so it obeys BACK's enabled state as set in render.
    bind_key(this, QKeySequence(Qt::Key_Escape), back_);
    // Enter never empties the set list: CLEAR LIST takes Space or a click.
    clear_->setAutoDefault(false);
    // The first venue option is where focus lands when the page is shown.
    Stage::set_first_focus(this, location_->button(0));
}

void GigScreen::render() {
    const GigBooking& b = booking_;
    const QSignalBlocker quiet(location_);  // showing the choice is not making one
    for (int k = 0; k < kVenues; ++k) {
        QAbstractButton* option = location_->button(k);
        // Example: with the booking's chosen venue at 2, only button 1 is checked. A chosen venue
        // of 0 or less matches no button, so none is checked.
        option->setText(qs(game_.state.venue[k + 1].venue_name));
        option->setAccessibleName(option->text());
        option->setEnabled(b.location_enabled[static_cast<std::size_t>(k)]);
        option->setChecked(b.gig_venue == k + 1);
    }
    txtcapacity_->setText(qs(b.txtcapacity));
    txtticket_->setText(qs(b.txtticket));
    txthire_->setText(qs(b.txthire));
    apply_->setEnabled(b.apply_enabled);

    // The list is rebuilt only when its length or any title differs from the booking's. A redraw
    // that leaves the titles as they were keeps the combo's items untouched.
    bool same = combo1_->count() == static_cast<int>(b.combo1.size());
    for (int i = 0; same && i < combo1_->count(); ++i) {
        same = combo1_->itemText(i) == qs(b.combo1[static_cast<std::size_t>(i)]);
    }
    if (!same) {
        combo1_->clear();
        for (const std::string& title : b.combo1) {
            combo1_->addItem(qs(title));
        }
    }
    // The index is applied after any rebuild, because clearing and refilling the combo moves its
    // current entry.
    combo1_->setCurrentIndex(b.combo1_index);
    combo1_->setEnabled(b.combo1_enabled);

    for (int t = 0; t < kSetListTracks; ++t) {
        tracks_[t]->setText(qs(b.tracks[static_cast<std::size_t>(t)]));
    }
    clear_->setEnabled(b.clear_enabled);
    play_->setEnabled(b.play_enabled);
    back_->setEnabled(b.back_enabled);
}

}  // namespace gigwright
