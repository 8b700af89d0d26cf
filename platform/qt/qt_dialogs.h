// qt_dialogs.h: the modal boxes over QMessageBox and QInputDialog.
#pragma once

#include <QDialog>
#include <QPointer>
#include <QString>
#include <QWidget>

#include "platform/dialogs.h"

namespace gigwright {

// Every box carries the program's title and its window icon; questions show the question
// picture and refusals the critical one, drawn for the game; plain notices show none.
class QtDialogs : public Dialogs {
public:
    explicit QtDialogs(QString title = QStringLiteral("Gigwright")) : title_(std::move(title)) {}

    // The window the boxes belong to: each box is its child, modal to it and centred on it, so
    // it can never fall behind it. Without one a box blocks every window of the program.
    void set_parent(QWidget* parent) { parent_ = parent; }

    // The port's default, repeated for calls made on this class.
    bool ask_yes_no(const std::string& text, Answer default_answer = Answer::yes) override;
    void notify(const std::string& text, Icon icon) override;
    std::string input(const std::string& prompt, const std::string& title) override;

private:
    // The window set by set_parent (the top of whatever widget was given), or none.
    QWidget* owner() const;
    // Waits for the answer, modal to the owner; then gives the focus back to where it was.
    static int run(QDialog& box);

    QString title_;
    QPointer<QWidget> parent_;
};

}  // namespace gigwright
