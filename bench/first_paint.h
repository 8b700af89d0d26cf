// first_paint.h: reports the first paint of a window as microseconds since the moment the
// start-up runner recorded before starting this process, then ends the program.
#pragma once

#include <cstdio>
#include <cstdlib>

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QTimer>

#include "bench/clock.h"

namespace gigwright::bench {

// Watches one widget: at its first Paint event prints "first-paint-us N", and quits a moment
// later, so that the peak memory also holds what the program builds once its first window is up.
class FirstPaint : public QObject {
public:
    explicit FirstPaint(QObject* target) : target_(target) { target->installEventFilter(this); }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!seen_ && watched == target_ && event->type() == QEvent::Paint) {
            seen_ = true;
            const char* start = std::getenv("GIGWRIGHT_BENCH_T0");
            const long long t0 = start ? std::atoll(start) : 0;
            std::printf("first-paint-us %lld\n", (monotonic_ns() - t0) / 1000);
            std::fflush(stdout);
            QTimer::singleShot(kSettle, QCoreApplication::instance(), &QCoreApplication::quit);
        }
        return false;
    }

private:
    static constexpr int kSettle = 300;  // ms

    QObject* target_;
    bool seen_ = false;
};

}  // namespace gigwright::bench
