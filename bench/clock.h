// clock.h: the monotonic clock in nanoseconds, shared by the start-up runner and its programs.
#pragma once

#include <ctime>

namespace gigwright::bench {

inline long long monotonic_ns() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

}  // namespace gigwright::bench
