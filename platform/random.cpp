// random.cpp: the generator and the integer draws.
#include "platform/random.h"

#include <chrono>
#include <cmath>

namespace gigwright {

int Random::scaled(int n) {
    const double x = next() * static_cast<double>(n);
    // For x >= 0, the usual case, truncation is the floor and needs no call into the maths
    // library; the weekly turn makes some three hundred draws.
    return x >= 0 ? static_cast<int>(x) : static_cast<int>(std::floor(x));
}

MersenneRandom MersenneRandom::from_clock() {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    return MersenneRandom(static_cast<std::uint64_t>(
        std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()));
}

void MersenneRandom::refill() {
    for (double& fraction : block_) {
        fraction = static_cast<double>(engine_() >> 11) * 0x1.0p-53;
    }
    used_ = 0;
}

}  // namespace gigwright
