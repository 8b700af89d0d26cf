// stage.cpp: the page stack inside the one game window.
#include "game/screens/stage.h"

#include <QCloseEvent>
#include <QVariant>
#include <QVBoxLayout>

#include "platform/qt/accessible_role.h"

namespace gigwright {

namespace {
constexpr const char* kFirstFocus = "firstFocus";
}  // namespace

// pages_ is created in the initialiser with the stage as its parent, so the stack exists before
// the layout takes it.
Stage::Stage(QWidget* parent) : QWidget(parent), pages_(new QStackedWidget(this)) {
    announce_as(this, QAccessible::Window);
    setObjectName(QStringLiteral("stage"));
    setWindowTitle(QStringLiteral("Gigwright"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(pages_);
    // The office, the largest page, fits; the smaller pages sit in the middle of it.
    resize(1000, 660);
}

// The indexOf check keeps a page from being stacked twice, so show_page can call add for a page
// already on the stack.
void Stage::add(QWidget* page) {
    if (pages_->indexOf(page) < 0) {
        pages_->addWidget(page);
    }
}

void Stage::remove(QWidget* page) {
    pages_->removeWidget(page);
}

// The window title and accessible name follow the page each time. Focus falls back to the next
// widget in the focus chain when no first-focus control is set or it is disabled. isAncestorOf
// stops focus from leaving the page when that chain runs past it.
void Stage::show_page(QWidget* page) {
    add(page);
    pages_->setCurrentWidget(page);
    setWindowTitle(page->windowTitle());
    setAccessibleName(page->windowTitle());
    auto* focus = qobject_cast<QWidget*>(page->property(kFirstFocus).value<QObject*>());
    if (!focus || !focus->isEnabled()) {
        focus = page->nextInFocusChain();
    }
    if (focus && page->isAncestorOf(focus)) {
        focus->setFocus(Qt::OtherFocusReason);
    }
}

void Stage::set_first_focus(QWidget* page, QWidget* control) {
    page->setProperty(kFirstFocus, QVariant::fromValue(static_cast<QObject*>(control)));
}

// Ignoring the event keeps the window open; what happens next is up to the closeRequested handler.
void Stage::closeEvent(QCloseEvent* event) {
    event->ignore();
    emit closeRequested();
}

}  // namespace gigwright
