// int16.cpp: rounding of reals into the 16-bit range.
#include "platform/int16.h"

#include <cmath>

namespace gigwright {

std::int16_t round_to_int16(double value) {
    if (std::isnan(value)) {
        return 0;
    }
    const double clamped = std::fmax(-32768.0, std::fmin(32767.0, value));
    return static_cast<std::int16_t>(std::nearbyint(clamped));  // default mode: ties to even
}

}  // namespace gigwright
