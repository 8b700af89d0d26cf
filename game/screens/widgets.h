// widgets.h: small builders for the controls every screen uses, named as the rules name them.
#pragma once

#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QWidget>

namespace gigwright {

QLabel* make_label(QWidget* parent, const char* name, const QString& text);

// A label used as a button: flat, with its caption as the accessible name.
QPushButton* make_link(QWidget* parent, const char* name, const QString& caption);

// A picture button: an icon from the resources, the name as tooltip and accessible name.
QToolButton* make_picture(QWidget* parent, const char* name, const QString& tooltip,
                          const QString& icon = QString());

}  // namespace gigwright
