// widgets.cpp: control builders.
#include "game/screens/widgets.h"

#include <QIcon>
#include <QKeyEvent>
#include <QPainter>
#include <QShortcut>

#include "game/screens/style.h"

namespace gigwright {

namespace {
// Both the main Return key and the keypad Enter count.
bool is_enter(const QKeyEvent* event) {
    return event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
}

// Enter with no modifier clicks the button. Every other key, and Enter with a modifier, goes to
// the normal tool button handling.
class PictureButton : public QToolButton {
public:
    using QToolButton::QToolButton;

protected:
    void keyPressEvent(QKeyEvent* event) override {
        if (is_enter(event) && event->modifiers() == Qt::NoModifier) {
            click();
            event->accept();
            return;
        }
        QToolButton::keyPressEvent(event);
    }
};

// Keys are turned into the signals a mouse gives. Enter emits itemDoubleClicked, while Space and
// any key that moves the current row emit itemClicked, so handlers connected to clicks also work
// from the keyboard.
class KeyboardList : public QListWidget {
public:
    using QListWidget::QListWidget;

protected:
    void keyPressEvent(QKeyEvent* event) override {
        if (is_enter(event) && event->modifiers() == Qt::NoModifier) {
            if (QListWidgetItem* item = currentItem()) {
                // The signal is emitted directly rather than through the list's double-click
                // handling. With no current row nothing is emitted, but the key is still accepted.
                emit itemDoubleClicked(item);
            }
            event->accept();
            return;
        }
        // Focus from the keyboard makes the first row current without a click: Space clicks it.
        if (event->key() == Qt::Key_Space && event->modifiers() == Qt::NoModifier) {
            if (QListWidgetItem* item = currentItem()) {
                item->setSelected(true);
                emit itemClicked(item);
            }
            event->accept();
            return;
        }
        // The row before the key is kept so a move made by the base handler can be told apart.
        const int before = currentRow();
        QListWidget::keyPressEvent(event);
        // Only a move made by the key counts: rows refilled by a render are no click.
        if (currentRow() != before) {
            if (QListWidgetItem* item = currentItem()) {
                emit itemClicked(item);
            }
        }
    }
};
}  // namespace

// The accessible name is taken from this first text only; a later setText leaves it unchanged, as
// with the empty detail labels of the save screen.
QLabel* make_label(QWidget* parent, const char* name, const QString& text) {
    auto* label = new QLabel(parent);
    // Set before any text: a label never reads markup, so a name such as "<img src=...>" is shown
    // as typed instead of loading a file, and "<b>" or a link changes nothing.
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    label->setObjectName(QString::fromLatin1(name));
    label->setAccessibleName(text);
    return label;
}

// A flat button with a pointing cursor reads as a link, and its caption doubles as the accessible
// name.
QPushButton* make_link(QWidget* parent, const char* name, const QString& caption) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setFlat(true);
    button->setAccessibleName(caption);
    button->setCursor(Qt::PointingHandCursor);
    // Outside a dialog a push button ignores Enter unless it is an auto-default button.
    button->setAutoDefault(true);
    return button;
}

// The caption stays HELP while the accessible name is Help. The F1 in the tooltip and description
// is text only; no shortcut is bound here.
QPushButton* make_help_link(QWidget* parent, const char* name) {
    QPushButton* help = make_link(parent, name, QStringLiteral("HELP"));
    help->setAccessibleName(QStringLiteral("Help"));
    help->setToolTip(QStringLiteral("Help (F1)"));
    help->setAccessibleDescription(QStringLiteral("Shortcut: F1"));
    return help;
}

// Only the checking half of a toggle reaches the callback. In an exclusive group a pick toggles
// two buttons, but chosen runs once, with the new id. The connection ends when context is
// destroyed.
void on_chosen(QButtonGroup* group, QObject* context, std::function<void(int)> chosen) {
    QObject::connect(group, &QButtonGroup::idToggled, context,
                     [chosen = std::move(chosen)](int id, bool checked) {
                         if (checked) {
                             chosen(id);
                         }
                     });
}

QToolButton* make_picture(QWidget* parent, const char* name, const QString& tooltip,
                          const QString& icon) {
    // Resources are registered first so that a path from picture_path resolves. An empty icon
    // leaves a text-only button, while the text and accessible name take the tooltip as given.
    init_resources();
    auto* button = new PictureButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setToolTip(literal_tooltip(tooltip));
    button->setAccessibleName(tooltip);
    button->setText(tooltip);
    if (!icon.isEmpty()) {
        button->setIcon(QIcon(icon));
        button->setIconSize(QSize(40, 40));
    }
    button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    button->setAutoRaise(true);
    button->setCursor(Qt::PointingHandCursor);
    return button;
}

QListWidget* make_list(QWidget* parent, const char* name, const QString& accessible_name) {
    auto* list = new KeyboardList(parent);
    list->setObjectName(QString::fromLatin1(name));
    list->setAccessibleName(accessible_name);
    return list;
}

// The frame draws nothing itself; WA_StyledBackground lets the style sheet paint the rule through
// its role property at the fixed thickness.
QFrame* make_rule(QWidget* parent, int thickness) {
    auto* rule = new QFrame(parent);
    rule->setProperty("role", "rule");
    rule->setFixedHeight(thickness);
    rule->setFrameShape(QFrame::NoFrame);
    rule->setAttribute(Qt::WA_StyledBackground);
    return rule;
}

// The shortcut belongs to the page, and the button is the connection's context, so the binding
// ends when either is destroyed.
void bind_key(QWidget* window, const QKeySequence& key, QAbstractButton* button) {
    auto* shortcut = new QShortcut(key, window);
    // Only while the keyboard is on this page: the pages of the one window share its keys.
    shortcut->setContext(Qt::WidgetWithChildrenShortcut);
    QObject::connect(shortcut, &QShortcut::activated, button, [button] {
        // A hidden or disabled button is not clicked, so the key does nothing while the button is
        // off or out of view.
        if (button->isEnabled() && button->isVisible()) {
            button->click();
        }
    });
    // Each binding appends its key to the button's description. For example, "Shortcut: F1"
    // followed by an Esc binding gives "Shortcut: F1, Esc".
    const QString described = key.toString(QKeySequence::NativeText);
    const QString before = button->accessibleDescription();
    button->setAccessibleDescription(before.isEmpty() ? QStringLiteral("Shortcut: ") + described
                                                      : before + QStringLiteral(", ") + described);
}

Picture::Picture(const QString& path, QWidget* parent) : QWidget(parent), renderer_(path) {
    // The renderer loads the SVG once, at construction, and keeps its aspect ratio whenever it
    // draws.
    renderer_.setAspectRatioMode(Qt::KeepAspectRatio);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
}

QSize Picture::sizeHint() const {
    return renderer_.defaultSize();
}

// The height keeps the picture's own proportions: an 800×400 picture at width 300 gives
// 300×400/800 = 150. A default size of zero width, as when the file did not load, gives 0.
int Picture::heightForWidth(int width) const {
    const QSize size = renderer_.defaultSize();
    return size.width() > 0 ? width * size.height() / size.width() : 0;
}

void Picture::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The picture is fitted into the whole widget rectangle; KeepAspectRatio keeps it from being
    // stretched to that shape.
    renderer_.render(&painter, QRectF(rect()));
}

}  // namespace gigwright
