// save_screen.h: the save screen (`savefrm`): four slots, Save, Load and BACK.
#pragma once

#include <string>

#include <array>

#include <QButtonGroup>
#include <QLabel>
#include <QPushButton>
#include <QWidget>

#include "game/game.h"

namespace gigwright {

class SaveScreen : public QWidget {
    Q_OBJECT
public:
    // From the office: Save and Load; from the title: Load only.
    enum class Mode { save, load };

    // The slots are those of the game folder `folder`.
    SaveScreen(Game& game, Mode mode, std::string folder = ".", QWidget* parent = nullptr);

    // Opening the page in a mode: the slots captioned as the title found them, none picked.
    void open(Mode mode);
    // The slot picked, 0..3, or -1.
    int slot() const { return slots_->checkedId(); }

signals:
    // The slot has been written: show the office, close this screen.
    void saved();
    // A game has been loaded: close the title and this screen, show the office.
    void loaded();
    // BACK: close this screen, nothing else.
    void backRequested();

private:
    Game& game_;
    std::string folder_;
    QButtonGroup* slots_;
    QPushButton* save_;
    QPushButton* load_;
    std::array<QLabel*, kSaveSlots> details_{};
};

}  // namespace gigwright
