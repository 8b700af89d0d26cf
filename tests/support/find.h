// find.h: finds a screen's control by its name, failing the test when it is not there.
#pragma once

#include <QString>
#include <QWidget>

#include <gtest/gtest.h>

namespace gigwright::testing {

template <typename T = QWidget>
T* find(QWidget* screen, const char* name) {
    EXPECT_NE(screen, nullptr) << "no screen to find " << name << " in";
    if (!screen) {
        return nullptr;
    }
    T* widget = screen->findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(widget, nullptr) << name;
    return widget;
}

}  // namespace gigwright::testing
