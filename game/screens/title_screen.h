// title_screen.h: the title screen (`Form1`): NEW GAME, LOAD GAME, HALL OF FAME, HELP,
// EXIT.
#pragma once

#include <QPushButton>
#include <QWidget>

namespace gigwright {

class TitleScreen : public QWidget {
    Q_OBJECT
public:
    explicit TitleScreen(QWidget* parent = nullptr);

signals:
    void newGameRequested();
    void loadRequested();
    void hallOfFameRequested();
    void helpRequested();
    void exitRequested();
};

}  // namespace gigwright
