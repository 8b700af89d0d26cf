// save_screen.cpp: the save slots and their three buttons; the rules do the saving and loading.
#include "game/screens/save_screen.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QVBoxLayout>

#include "game/saves/save_file.h"
#include "game/screens/stage.h"
#include "game/screens/widgets.h"

namespace gigwright {

// The constructor builds the heading, a grid with one radio button and one detail label per slot,
// and the Save, Load and BACK row, then wires them up. It ends by calling open, so the screen
// starts with every slot captioned and none picked.
SaveScreen::SaveScreen(Game& game, Mode mode, std::string folder, QWidget* parent)
    : QWidget(parent), game_(game), folder_(std::move(folder)) {
    setObjectName(QStringLiteral("savefrm"));
    setWindowTitle(QStringLiteral("Gigwright"));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(18, 16, 18, 16);
    layout->setSpacing(12);
    auto* heading = make_label(this, "Label2", QStringLiteral("FILE OPTIONS"));
    heading->setProperty("role", "title");
    heading->setAlignment(Qt::AlignCenter);
    layout->addWidget(heading);

    auto* slot_panel = new QGroupBox(this);
    slot_panel->setObjectName(QStringLiteral("slotPanel"));
    slot_panel->setAccessibleName(QStringLiteral("FILE OPTIONS"));
    // The captions in one column, what each slot holds in the next.
    auto* slot_layout = new QGridLayout(slot_panel);
    slot_layout->setVerticalSpacing(6);
    slot_layout->setHorizontalSpacing(16);
    slot_layout->setColumnStretch(1, 1);
    layout->addWidget(slot_panel);
    // Button ids are the slot indices 0..kSaveSlots-1, so checkedId() gives save_command and
    // load_command the slot number directly, or -1 when nothing is checked.
    slots_ = new QButtonGroup(this);
    for (int i = 0; i < kSaveSlots; ++i) {
        auto* option = new QRadioButton(slot_panel);
        option->setObjectName(QStringLiteral("saveslot%1").arg(i));
        slots_->addButton(option, i);
        slot_layout->addWidget(option, i, 0);
        // What the slot's file holds now, beside the caption the title found.
        details_[static_cast<std::size_t>(i)] =
            make_label(slot_panel, QStringLiteral("slotdetail%1").arg(i).toLatin1().constData(),
                       QString());
        details_[static_cast<std::size_t>(i)]->setProperty("role", "slotDetail");
        slot_layout->addWidget(details_[static_cast<std::size_t>(i)], i, 1);
    }

    auto* buttons = new QHBoxLayout;
    save_ = make_link(this, "save", QStringLiteral("Save"));
    load_ = make_link(this, "load", QStringLiteral("Load"));
    auto* back = make_link(this, "back", QStringLiteral("BACK"));
    buttons->addStretch(1);
    buttons->addWidget(save_);
    buttons->addWidget(load_);
    buttons->addWidget(back);
    buttons->addStretch(1);
    layout->addLayout(buttons);
    layout->addStretch(1);
    // on_chosen passes on only a button becoming checked, so the two buttons come on at the first
    // pick and stay on; only open turns them off again.
    on_chosen(slots_, this, [this](int) {
        save_->setEnabled(true);
        load_->setEnabled(true);
    });
    // Both lambdas read checkedId() when clicked, not when connected, so they act on whichever
    // slot is picked at that moment.
    connect(save_, &QPushButton::clicked, this,
            [this] {
                save_command(game_, slots_->checkedId(), [this] { emit saved(); }, folder_);
            });
    connect(load_, &QPushButton::clicked, this,
            [this] {
                load_command(game_, slots_->checkedId(), [this] { emit loaded(); }, folder_);
            });
    connect(back, &QPushButton::clicked, this, &SaveScreen::backRequested);
    // Escape presses BACK through bind_key, which clicks only while BACK is enabled and visible
    // and only while the keyboard is inside this page.
    bind_key(this, QKeySequence(Qt::Key_Escape), back);

    // Stage::show_page reads this property each time the page comes to the front, so the keyboard
    // lands on the first slot.
    Stage::set_first_focus(this, slots_->button(0));
    open(mode);
}

// open can run again each time the page is reshown. For every slot it re-reads the caption from
// the game state and the detail from the folder, then clears the pick.
void SaveScreen::open(Mode mode) {
    for (int i = 0; i < kSaveSlots; ++i) {
        // A slot's caption is the band name found in its file.
        const QString caption = QString::fromStdString(slot_caption(game_.state, i));
        QAbstractButton* option = slots_->button(i);
        option->setText(literal_caption(caption));
        const QString detail = QString::fromStdString(slot_detail(i, folder_));
        details_[static_cast<std::size_t>(i)]->setText(detail);
        option->setAccessibleName(caption);
        option->setAccessibleDescription(detail);
    }
    // An exclusive group keeps one button checked, so exclusivity is dropped while all are
    // unchecked, then restored. The unchecks emit idToggled with checked false, which on_chosen
    // ignores.
    slots_->setExclusive(false);
    for (QAbstractButton* option : slots_->buttons()) {
        option->setChecked(false);
    }
    slots_->setExclusive(true);
    // In load mode Save is gone and Load moves into its place; both need a slot to work on.
    save_->setVisible(mode == Mode::save);
    // Both buttons go off after every open, so neither acts until a new slot is picked.
    save_->setEnabled(false);
    load_->setEnabled(false);
}

}  // namespace gigwright
