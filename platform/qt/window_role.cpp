// window_role.cpp: a factory of accessible interfaces that answers for the marked windows only.
#include "platform/qt/window_role.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QWidget>

namespace gigwright {

namespace {

constexpr char kMark[] = "gigwrightAnnouncedAsWindow";

QAccessibleInterface* window_interface(const QString&, QObject* object) {
    if (object && object->isWidgetType() && object->property(kMark).toBool()) {
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Window);
    }
    return nullptr;  // everything else as the toolkit announces it
}

}  // namespace

void announce_as_window(QWidget* window) {
    static const bool installed = [] {
        QAccessible::installFactory(window_interface);
        return true;
    }();
    (void)installed;
    window->setProperty(kMark, true);
}

}  // namespace gigwright
