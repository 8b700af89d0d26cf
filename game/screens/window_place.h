// window_place.h: where the game's window opens: the place the player left it, kept on a screen
// that is still there.
#pragma once

#include <QByteArray>
#include <QList>
#include <QRect>
#include <QWidget>

namespace gigwright {

// The place for a window whose frame is `window`, given each screen's available geometry and the
// primary screen's. A window mostly on one screen stays where it is, only shrunk and pushed in if
// it is larger than that screen, and with its title bar below the screen's top edge; a window
// wholly or mostly off every screen is centred on the primary one, shrunk to fit it.
QRect keep_on_screen(QRect window, const QList<QRect>& available, QRect primary);

// Puts `window` (not shown yet) where saveGeometry() left it: size, position, maximised and full
// screen, then on a screen that is there now. Nothing saved, or unreadable: the window stays as
// it is.
void restore_window_place(QWidget* window, const QByteArray& saved);

}  // namespace gigwright
