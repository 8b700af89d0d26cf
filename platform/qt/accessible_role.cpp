// accessible_role.cpp: a factory of accessible interfaces that answers for the marked widgets
// only, and leaves every other to the toolkit.
#include "platform/qt/accessible_role.h"

#include <QAccessibleWidget>
#include <QVariant>
#include <QWidget>

namespace gigwright {

namespace {

constexpr char kRole[] = "gigwrightAccessibleRole";

QAccessibleInterface* marked_interface(const QString&, QObject* object) {
    if (!object || !object->isWidgetType()) {
        return nullptr;
    }
    const QVariant role = object->property(kRole);
    if (!role.isValid()) {
        return nullptr;
    }
    return new QAccessibleWidget(static_cast<QWidget*>(object),
                                 static_cast<QAccessible::Role>(role.toInt()));
}

}  // namespace

void announce_as(QWidget* widget, QAccessible::Role role) {
    static const bool installed = [] {
        QAccessible::installFactory(marked_interface);
        return true;
    }();
    (void)installed;
    widget->setProperty(kRole, static_cast<int>(role));
    // A widget announced already (its name set, say) keeps the interface it was given: drop
    // that one, so that the next question gets the marked role.
    if (QAccessibleInterface* told = QAccessible::queryAccessibleInterface(widget);
        told && told->role() != role) {
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(told));
    }
}

}  // namespace gigwright
