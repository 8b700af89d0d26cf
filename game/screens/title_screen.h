// title_screen.h: the title screen (`Form1`): NEW GAME, LOAD GAME, EXIT.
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
    void exitRequested();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    bool leaving_ = false;
    friend class GameApp;
};

}  // namespace gigwright
