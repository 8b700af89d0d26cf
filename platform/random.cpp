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

// The constants of MT19937-64.
namespace {
constexpr std::size_t kShift = 156;
constexpr std::uint64_t kMatrix = 0xB5026F5AA96619E9ULL;
constexpr std::uint64_t kUpper = 0xFFFFFFFF80000000ULL;
constexpr std::uint64_t kLower = 0x7FFFFFFFULL;

std::uint64_t twist(std::uint64_t upper, std::uint64_t lower, std::uint64_t far) {
    const std::uint64_t y = (upper & kUpper) | (lower & kLower);
    // The matrix is applied by mask, not by branch: the low bit is a coin toss to a predictor.
    return far ^ (y >> 1) ^ (kMatrix & (0 - (y & 1)));
}
}  // namespace

MersenneRandom::MersenneRandom(std::uint64_t seed) {
    state_[0] = seed;
    for (std::size_t i = 1; i < kStateSize; ++i) {
        const std::uint64_t previous = state_[i - 1];
        state_[i] = 6364136223846793005ULL * (previous ^ (previous >> 62)) + i;
    }
}

void MersenneRandom::refill() {
    constexpr std::size_t n = kStateSize;
    std::size_t i = 0;
    for (; i < n - kShift; ++i) {
        state_[i] = twist(state_[i], state_[i + 1], state_[i + kShift]);
    }
    for (; i < n - 1; ++i) {
        state_[i] = twist(state_[i], state_[i + 1], state_[i + kShift - n]);
    }
    state_[n - 1] = twist(state_[n - 1], state_[0], state_[kShift - 1]);
    for (i = 0; i < n; ++i) {
        std::uint64_t z = state_[i];
        z ^= (z >> 29) & 0x5555555555555555ULL;
        z ^= (z << 17) & 0x71D67FFFEDA60000ULL;
        z ^= (z << 37) & 0xFFF7EEE000000000ULL;
        z ^= z >> 43;
        block_[i] = static_cast<double>(z >> 11) * 0x1.0p-53;
    }
    used_ = 0;
}

}  // namespace gigwright
