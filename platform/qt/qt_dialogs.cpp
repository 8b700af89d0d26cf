// qt_dialogs.cpp: the boxes, each modal to the program's window: the rule waits for the answer.
#include "platform/qt/qt_dialogs.h"

#include <QApplication>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>

#include "platform/qt/literal_text.h"

// The pictures live in the screens' static library, registered by name before the first use;
// registering twice is harmless. The macro only works outside a namespace.
static void register_box_pictures() {
    Q_INIT_RESOURCE(resources);
}

namespace gigwright {

namespace {
// The side of a box's picture in logical pixels, as big as the office's picture buttons.
constexpr int kPictureSide = 40;

// Box texts carry band and member names: markup in them is shown, never followed. The box is
// made without its text and the format set first, so that the text is never read as markup.
void show_plain(QMessageBox& box, const std::string& text) {
    box.setTextFormat(Qt::PlainText);
    box.setText(QString::fromStdString(text));
}

// A picture of the shared resources drawn for the screen it is shown on, so that it stays sharp
// when the desktop is scaled.
QPixmap box_picture(const char* name, qreal ratio) {
    static const bool registered = [] {
        register_box_pictures();
        return true;
    }();
    (void)registered;
    QSvgRenderer renderer(QStringLiteral(":/gigwright/icons/%1.svg").arg(QLatin1String(name)));
    QPixmap pixmap(QSize(kPictureSide, kPictureSide) * ratio);
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    renderer.render(&painter, QRectF(0, 0, kPictureSide, kPictureSide));
    return pixmap;
}

qreal ratio_for(const QWidget* owner) {
    return owner ? owner->devicePixelRatio() : qApp->devicePixelRatio();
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
    QWidget* window = owner();
    QMessageBox box(QMessageBox::NoIcon, title_, QString(), QMessageBox::Yes | QMessageBox::No,
                    window);
    box.setObjectName(QStringLiteral("questionBox"));
    show_plain(box, text);
    box.setIconPixmap(box_picture("question", ratio_for(window)));
    box.setDefaultButton(default_answer == Answer::yes ? QMessageBox::Yes : QMessageBox::No);
    box.setEscapeButton(QMessageBox::No);
    return run(box) == QMessageBox::Yes;
}

void QtDialogs::notify(const std::string& text, Icon icon) {
    QWidget* window = owner();
    QMessageBox box(QMessageBox::NoIcon, title_, QString(), QMessageBox::Ok, window);
    box.setObjectName(QStringLiteral("noticeBox"));
    show_plain(box, text);
    if (icon == Icon::critical) {
        box.setIconPixmap(box_picture("critical", ratio_for(window)));
    }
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
