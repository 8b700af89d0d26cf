// widgets.cpp: control builders.
#include "game/screens/widgets.h"

#include <QIcon>

namespace gigwright {

QLabel* make_label(QWidget* parent, const char* name, const QString& text) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setAccessibleName(text);
    return label;
}

QPushButton* make_link(QWidget* parent, const char* name, const QString& caption) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setFlat(true);
    button->setAccessibleName(caption);
    button->setCursor(Qt::PointingHandCursor);
    return button;
}

QToolButton* make_picture(QWidget* parent, const char* name, const QString& tooltip,
                          const QString& icon) {
    auto* button = new QToolButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setToolTip(tooltip);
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

}  // namespace gigwright
