// random_sequence_test.cpp: the game's generator draws exactly the sequence of std::mt19937_64
// (saved games, the default bands.dat and every seeded test rely on it), across many blocks.
#include <random>

#include <gtest/gtest.h>

#include "platform/random.h"

namespace gigwright {
namespace {

TEST(MersenneRandom, DrawsTheSequenceOfTheStandardEngineForEverySeed) {
    for (const std::uint64_t seed : {std::uint64_t{0}, std::uint64_t{1}, std::uint64_t{42},
                                     std::uint64_t{MersenneRandom::kFixedSeed},
                                     std::uint64_t{0xFFFFFFFFFFFFFFFFULL}}) {
        MersenneRandom random(seed);
        std::mt19937_64 standard(seed);
        for (int i = 0; i < 5 * 312 + 7; ++i) {  // past several refills
            const double expected = static_cast<double>(standard() >> 11) * 0x1.0p-53;
            ASSERT_EQ(random.next(), expected) << "seed " << seed << ", draw " << i;
        }
    }
}

TEST(MersenneRandom, ACopyGoesOnWithTheSameDraws) {
    MersenneRandom random(7);
    for (int i = 0; i < 300; ++i) {
        random.next();
    }
    MersenneRandom copy = random;
    for (int i = 0; i < 400; ++i) {
        ASSERT_EQ(copy.next(), random.next()) << i;
    }
}

}  // namespace
}  // namespace gigwright
