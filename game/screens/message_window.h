// message_window.h: the message window (`messageForm`): one staff message at a time, OK for the next.
#pragma once

#include <QDialog>
#include <QLabel>
#include <QPushButton>

#include "game/office/messages.h"

namespace gigwright {

// A box of the game's window (its parent): modal to it, centred on it, never behind it. It does
// not hold up the rule that sent the message: the queue waits in it instead.
class MessageWindow : public QDialog {
    Q_OBJECT
public:
    explicit MessageWindow(Messages& messages, QWidget* parent = nullptr);

    // Shows the message at the head of the queue.
    void show_current();

    // Escape, like OK and the close control, reads the message.
    void reject() override;

signals:
    // The last waiting message has been read.
    void allRead();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void acknowledge();

    Messages& messages_;
    QLabel* to_;
    QLabel* from_;
    QLabel* text_;
    QPushButton* ok_;
};

}  // namespace gigwright
