// window_place.cpp: the window put back where the player left it, and never out of reach.
#include "game/screens/window_place.h"

#include <algorithm>

#include <QGuiApplication>
#include <QScreen>

namespace gigwright {

namespace {

qint64 area(const QRect& r) {
    return r.isEmpty() ? 0 : qint64{r.width()} * r.height();
}

}  // namespace

QRect keep_on_screen(QRect window, const QList<QRect>& available, QRect primary) {
    if (available.isEmpty() || window.isEmpty()) {
        return window;
    }
    // The screen holding the largest part of the window is its home.
    QRect home;
    qint64 shown = 0;
    for (const QRect& screen : available) {
        const qint64 part = area(window.intersected(screen));
        if (part > shown) {
            shown = part;
            home = screen;
        }
    }
    const QSize size = window.size().boundedTo((shown * 2 > area(window) ? home : primary).size());
    if (shown * 2 <= area(window)) {
        // Mostly out of sight: the screen it was on has gone or moved.
        QRect placed(QPoint(0, 0), size);
        placed.moveCenter(primary.center());
        return placed;
    }
    QRect placed(window.topLeft(), size);
    if (size != window.size()) {
        // Shrunk to the screen: the whole of it on that screen.
        placed.moveLeft(std::clamp(placed.left(), home.left(), home.right() - size.width() + 1));
        placed.moveTop(std::clamp(placed.top(), home.top(), home.bottom() - size.height() + 1));
    }
    // A title bar above the screen cannot be grabbed to move the window back.
    if (placed.top() < home.top()) {
        placed.moveTop(home.top());
    }
    return placed;
}

void restore_window_place(QWidget* window, const QByteArray& saved) {
    if (saved.isEmpty() || !window->restoreGeometry(saved)) {
        return;
    }
    // Maximised and full screen fill a whole screen, one restoreGeometry found among those there.
    if (window->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)) {
        return;
    }
    QList<QRect> available;
    for (const QScreen* screen : QGuiApplication::screens()) {
        available << screen->availableGeometry();
    }
    const QScreen* primary = QGuiApplication::primaryScreen();
    if (!primary) {
        return;
    }
    const QRect frame = window->frameGeometry();
    const QRect placed = keep_on_screen(frame, available, primary->availableGeometry());
    if (placed != frame) {
        const QRect inner = window->geometry();
        window->setGeometry(placed.adjusted(inner.left() - frame.left(), inner.top() - frame.top(),
                                            inner.right() - frame.right(),
                                            inner.bottom() - frame.bottom()));
    }
}

}  // namespace gigwright
