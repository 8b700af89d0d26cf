// widgets.h: small builders for the controls every screen uses, named as the rules name them.
#pragma once

// Button captions and tooltips that carry a name go through literal_caption / literal_tooltip.
#include "platform/qt/literal_text.h"

#include <functional>

#include <QAbstractButton>
#include <QButtonGroup>
#include <QFrame>
#include <QKeySequence>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSvgRenderer>
#include <QToolButton>
#include <QWidget>

namespace gigwright {

// A label that shows its text as written, now and after every setText: never as rich text.
QLabel* make_label(QWidget* parent, const char* name, const QString& text);

// A label used as a button: flat, with its caption as the accessible name; Enter clicks it.
QPushButton* make_link(QWidget* parent, const char* name, const QString& caption);

// The HELP link that opens the guide: a link as above, named "Help" for a screen reader, with the
// F1 key in its tooltip and description (the key itself belongs to the window).
QPushButton* make_help_link(QWidget* parent, const char* name);

// Calls `chosen` with a button's id when it becomes checked, whether by a click, the arrows or a
// screen reader's Toggle (which checks without clicking). A page showing its choice again keeps
// the group quiet with a QSignalBlocker.
void on_chosen(QButtonGroup* group, QObject* context, std::function<void(int)> chosen);

// A picture button: an icon from the resources (see picture_path), the name as tooltip and
// accessible name; Enter clicks it as Space does.
QToolButton* make_picture(QWidget* parent, const char* name, const QString& tooltip,
                          const QString& icon = QString());

// A list box that the keyboard drives as the mouse does: moving the current row is a click on
// the new row (itemClicked), Space clicks the current row, Enter is a double click on it
// (itemDoubleClicked).
QListWidget* make_list(QWidget* parent, const char* name, const QString& accessible_name);

// A thin horizontal line of `thickness` pixels, for rules between blocks.
QFrame* make_rule(QWidget* parent, int thickness);

// A key for a button anywhere in `window` (a page or a box): while the keyboard is in it, it
// clicks the button if the button can be clicked (enabled and shown), and does nothing otherwise. The key is added to the button's
// accessible description so that a screen reader announces it.
void bind_key(QWidget* window, const QKeySequence& key, QAbstractButton* button);

// A picture from the resources, drawn to fit its space at any screen scale, keeping its shape.
class Picture : public QWidget {
public:
    Picture(const QString& path, QWidget* parent = nullptr);
    QSize sizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QSvgRenderer renderer_;
};

}  // namespace gigwright
