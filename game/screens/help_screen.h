// help_screen.h: the help page: a short guide to playing, shown from the game's own resources.
#pragma once

#include <QString>
#include <QTextBrowser>
#include <QWidget>

namespace gigwright {

class HelpScreen : public QWidget {
    Q_OBJECT
public:
    explicit HelpScreen(QWidget* parent = nullptr);

    // Opening the page: the guide at the section named `topic` (an anchor of the guide), or at
    // its top when `topic` is empty.
    void open(const QString& topic);

signals:
    // BACK: the player is done reading.
    void backRequested();

private:
    QTextBrowser* text_;
};

}  // namespace gigwright
