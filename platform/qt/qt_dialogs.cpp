// qt_dialogs.cpp: the boxes, each modal to the program's window: the rule waits for the answer.
#include "platform/qt/qt_dialogs.h"

#include <QApplication>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>

#include "platform/qt/literal_text.h"

namespace gigwright {

namespace {
// Box texts carry band and member names: markup in them is shown, never followed. The box is
// made without its text and the format set first, so that the text is never read as markup.
void show_plain(QMessageBox& box, const std::string& text) {
    box.setTextFormat(Qt::PlainText);
    box.setText(QString::fromStdString(text));
}
}  // namespace

QWidget* QtDialogs::owner() const { return parent_ ? parent_->window() : nullptr; }

int QtDialogs::run(QDialog& box) {
    // Modal to its own window only, so that it stays in front of it; without a window it must
    // still keep every other window of the program from taking a click while the rule waits.
    box.setWindowModality(box.parentWidget() ? Qt::WindowModal : Qt::ApplicationModal);
    const QPointer<QWidget> window = QApplication::activeWindow();
    const QPointer<QWidget> focus = QApplication::focusWidget();
    const int result = box.exec();
    // Back to the window and the control the player was in, whatever the window system picks
    // next. The rule may have hidden or removed the control meanwhile: then the window's own
    // choice stands.
    if (window && window->isVisible()) {
        window->activateWindow();
    }
    if (focus && focus->isVisible()) {
        focus->setFocus(Qt::OtherFocusReason);
    }
    return result;
}

bool QtDialogs::ask_yes_no(const std::string& text, Answer default_answer) {
    QMessageBox box(QMessageBox::NoIcon, title_, QString(), QMessageBox::Yes | QMessageBox::No,
                    owner());
    box.setObjectName(QStringLiteral("questionBox"));
    show_plain(box, text);
    box.setDefaultButton(default_answer == Answer::yes ? QMessageBox::Yes : QMessageBox::No);
    box.setEscapeButton(QMessageBox::No);
    return run(box) == QMessageBox::Yes;
}

void QtDialogs::notify(const std::string& text, Icon icon) {
    QMessageBox box(icon == Icon::critical ? QMessageBox::Critical : QMessageBox::NoIcon, title_,
                    QString(), QMessageBox::Ok, owner());
    box.setObjectName(QStringLiteral("noticeBox"));
    show_plain(box, text);
    run(box);
}

std::string QtDialogs::input(const std::string& prompt, const std::string& title) {
    QInputDialog dialog(owner());
    dialog.setObjectName(QStringLiteral("inputBox"));
    dialog.setWindowTitle(QString::fromStdString(title));
    // The dialog makes its label with the first label text: an empty one, made plain before the
    // prompt reaches it. The label is the text box's buddy, so '&' in the prompt is escaped too.
    dialog.setLabelText(QString());
    if (auto* label = dialog.findChild<QLabel*>()) {
        label->setTextFormat(Qt::PlainText);
    }
    dialog.setLabelText(literal_caption(QString::fromStdString(prompt)));
    dialog.setTextValue(QString());
    if (run(dialog) != QDialog::Accepted) {
        return {};
    }
    return dialog.textValue().toStdString();
}

}  // namespace gigwright
