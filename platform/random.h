// random.h: the one source of chance, a uniform fraction in [0, 1) and the integer draws built on it.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace gigwright {

class Random {
public:
    virtual ~Random() = default;

    // A uniform fraction in [0, 1).
    virtual double next() = 0;

    // Int(fraction × n): the floor of the next fraction times n. A count of 0 gives 0, as the
    // rules expect when a member's attribute is 0.
    int scaled(int n);

    // A uniform integer lo..hi: Int(fraction × (hi − lo + 1)) + lo.
    int uniform(int lo, int hi) { return scaled(hi - lo + 1) + lo; }
};

// A 64-bit Mersenne Twister (the sequence of std::mt19937_64), turned into a fraction by its top
// 53 bits. The standard distributions are avoided on purpose: their output differs between
// library versions.
class MersenneRandom : public Random {
public:
    explicit MersenneRandom(std::uint64_t seed = kFixedSeed);

    // Seeded from the time of day, once per run of the game.
    static MersenneRandom from_clock();

    double next() override {
        if (used_ == block_.size()) {
            refill();
        }
        return block_[used_++];
    }

    // The seed of a generator that is never seeded (the editor's): every run draws the same.
    static constexpr std::uint64_t kFixedSeed = 5489u;
    static constexpr std::size_t kStateSize = 312;

private:
    // The next 312 fractions at once: the whole state turned over, then every word tempered.
    // The same sequence as drawing from std::mt19937_64 one by one, at under half the cost per
    // draw (a week of play makes some three hundred draws).
    void refill();

    std::array<std::uint64_t, kStateSize> state_{};
    std::array<double, kStateSize> block_{};
    std::size_t used_ = kStateSize;
};

}  // namespace gigwright
