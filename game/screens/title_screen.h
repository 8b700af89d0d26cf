// title_screen.h: the title screen (`Form1`): CONTINUE, NEW GAME, LOAD GAME, HALL OF FAME,
// HELP, EXIT.
#pragma once

#include <QPushButton>
#include <QWidget>

namespace gigwright {


class TitleScreen : public QWidget {
    Q_OBJECT
public:
    explicit TitleScreen(QWidget* parent = nullptr);

    // CONTINUE can be pressed only when there is an autosave to continue; `why_not` says why a
    // autosave there cannot be used (the button's tooltip), empty when there is none.
    void set_continue(bool enabled, const QString& why_not = QString());

signals:
    void continueRequested();
    void newGameRequested();
    void loadRequested();
    void hallOfFameRequested();
    void helpRequested();
    void exitRequested();

private:
    QPushButton* continue_;
    QPushButton* new_game_;
};

}  // namespace gigwright
