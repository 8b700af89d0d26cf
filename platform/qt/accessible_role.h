// accessible_role.h: the role a screen reader announces for a widget the toolkit would announce
// as a nameless filler: the programs' windows are plain widgets, the career's plots are graphics
// views. A reader must hear "window" with its title, and "chart" with what it shows.
#pragma once

#include <QAccessible>

class QWidget;

namespace gigwright {

// Makes `widget` announce itself with `role` (a window, a chart); best called in its
// constructor, or as soon as it is made, before a screen reader has heard of it.
void announce_as(QWidget* widget, QAccessible::Role role);

}  // namespace gigwright
