// stage.h: the game's one window: every screen is a page of it, shown one at a time.
#pragma once

#include <QStackedWidget>
#include <QWidget>

namespace gigwright {

class Stage : public QWidget {
    Q_OBJECT
public:
    explicit Stage(QWidget* parent = nullptr);

    // Adds a page (the stage takes it over); it is shown only through show_page.
    void add(QWidget* page);
    // Takes a page off the stage; the caller deletes it.
    void remove(QWidget* page);
    // Brings `page` to the front: its caption becomes the window's, and the keyboard goes to the
    // control the page named with set_first_focus, or else to its first control.
    void show_page(QWidget* page);
    // The control that takes the keyboard when `page` comes to the front: its forward action.
    // (A focus proxy would do it too, but it also bends the Tab chain around the page.)
    static void set_first_focus(QWidget* page, QWidget* control);
    QWidget* current() const { return pages_->currentWidget(); }

signals:
    // The window's own close control: the game decides what closing means on each page.
    void closeRequested();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QStackedWidget* pages_;
};

}  // namespace gigwright
