// message_window.h: the message window (`messageForm`): one staff message at a time, OK for the next.
#pragma once

#include <QLabel>
#include <QPushButton>
#include <QWidget>

#include "game/office/messages.h"

namespace gigwright {

class MessageWindow : public QWidget {
    Q_OBJECT
public:
    explicit MessageWindow(Messages& messages, QWidget* parent = nullptr);

    // Shows the message at the head of the queue.
    void show_current();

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
