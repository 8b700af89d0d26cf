// qt_dialogs.h: the modal boxes over QMessageBox and QInputDialog.
#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>

#include "platform/dialogs.h"

namespace gigwright {

// Every box carries the program's title; the critical icon where a rule asks for it.
class QtDialogs : public Dialogs {
public:
    explicit QtDialogs(QString title = QStringLiteral("Gigwright")) : title_(std::move(title)) {}

    // The window the boxes are centred on; may change as screens come and go.
    void set_parent(QWidget* parent) { parent_ = parent; }

    // The port's default, repeated for calls made on this class.
    bool ask_yes_no(const std::string& text, Answer default_answer = Answer::yes) override;
    void notify(const std::string& text, Icon icon) override;
    std::string input(const std::string& prompt, const std::string& title) override;

private:
    QString title_;
    QPointer<QWidget> parent_;
};

}  // namespace gigwright
