// box_keys.h: a key pressed while one of the window's real boxes is up, both in the box and on
// the window, for the screen tests of window-wide keys that must wait for the box.
#pragma once

#include <QApplication>
#include <QDialog>
#include <QTest>
#include <QTimer>

#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "platform/qt/qt_dialogs.h"

namespace gigwright::testing {

// Shows a real notice over `window`; while it is up, presses `key` in it and on the window, lets
// `look` see what happened, then closes the box.
inline void press_while_a_box_is_up(QWidget* window, Qt::Key key,
                                    const std::function<void()>& look) {
    QtDialogs boxes;
    boxes.set_parent(window);
    QTimer::singleShot(0, [&] {
        QWidget* box = QApplication::activeModalWidget();
        if (!box) {
            ADD_FAILURE() << "no box is showing";
            return;
        }
        QTest::keyClick(box->focusWidget() ? box->focusWidget() : box, key);
        QTest::keyClick(window, key);
        look();
        qobject_cast<QDialog*>(box)->accept();
    });
    boxes.notify("Game Saved", Icon::none);
}

}  // namespace gigwright::testing
