// message_window.cpp: the message window.
#include "game/screens/message_window.h"

#include <QCloseEvent>
#include <QGridLayout>

#include "game/screens/widgets.h"

namespace gigwright {

// Keeps a reference to the queue, so `messages` must outlive the window. The To, From and text
// labels stay empty until show_current() fills them.
MessageWindow::MessageWindow(Messages& messages, QWidget* parent)
    : QDialog(parent), messages_(messages) {
    setObjectName(QStringLiteral("messageForm"));
    // Blocks input only to the parent window and its ancestors, not to the whole application.
    setWindowModality(Qt::WindowModal);
    setWindowTitle(QStringLiteral("Gigwright - Message"));
    auto* layout = new QGridLayout(this);
    auto* heading = make_label(this, "Label1", QStringLiteral("MESSAGE"));
    heading->setProperty("role", "title");
    layout->addWidget(heading, 0, 0, 1, 2);
    auto* to_caption = make_label(this, "Label2", QStringLiteral("TO:"));
    to_caption->setProperty("role", "caption");
    layout->addWidget(to_caption, 1, 0);
    to_ = make_label(this, "txtTo", QString());
    to_->setProperty("role", "value");
    layout->addWidget(to_, 1, 1);
    auto* from_caption = make_label(this, "Label3", QStringLiteral("FROM:"));
    from_caption->setProperty("role", "caption");
    layout->addWidget(from_caption, 2, 0);
    from_ = make_label(this, "txtFrom", QString());
    from_->setProperty("role", "value");
    layout->addWidget(from_, 2, 1);
    text_ = make_label(this, "thetxt", QString());
    text_->setWordWrap(true);
    text_->setMinimumHeight(96);
    // The text takes neither focus nor selection, so key presses stay with OK.
    text_->setTextInteractionFlags(Qt::NoTextInteraction);
    text_->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    layout->addWidget(text_, 3, 0, 1, 2);
    ok_ = make_link(this, "command1", QStringLiteral("OK"));
    ok_->setDefault(true);
    ok_->setAutoDefault(true);
    layout->addWidget(ok_, 4, 1, Qt::AlignRight);
    layout->setColumnStretch(1, 1);
    layout->setRowStretch(3, 1);
    layout->setContentsMargins(18, 16, 18, 16);
    layout->setVerticalSpacing(8);
    connect(ok_, &QPushButton::clicked, this, &MessageWindow::acknowledge);
    // OK is the only answer: Enter and Escape both give it, wherever the focus is.
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape}) {
        bind_key(this, QKeySequence(key), ok_);
    }
    resize(460, 260);
}

// Does nothing when the queue is empty. It opens the window only when it is hidden; a window
// already showing simply takes the next message in place. It then raises and focuses OK, so Enter
// answers this message.
void MessageWindow::show_current() {
    if (!messages_.waiting()) {
        return;
    }
    const Message& m = messages_.current();
    to_->setText(QString::fromStdString(m.to));
    from_->setText(QString::fromStdString(m.from));
    text_->setText(QString::fromStdString(m.text));
    if (!isVisible()) {
        open();
    }
    raise();
    activateWindow();
    ok_->setFocus();
}

// The window stays open while messages remain and moves on to the next one. It hides only after
// the last message, and allRead is emitted only then.
void MessageWindow::acknowledge() {
    messages_.dismiss();
    if (messages_.waiting()) {
        show_current();
        return;
    }
    hide();
    emit allRead();
}

// Without this override, QDialog's Escape would only close the window and leave the message unread
// in the queue.
void MessageWindow::reject() { acknowledge(); }

void MessageWindow::closeEvent(QCloseEvent* event) {
    // Closing the window reads the message, as OK does: no message is ever lost behind it.
    event->ignore();
    acknowledge();
}

}  // namespace gigwright
