// career_text.h: the career's plots in words, for a screen reader: a reader cannot see a line
// rise and fall, so each plot also says where it starts and ends, its extremes and its marks.
#pragma once

#include <string>

#include "game/state/career.h"

namespace gigwright {

struct CareerPlotTexts {
    std::string cash;
    std::string popularity;
    std::string position;

    bool operator==(const CareerPlotTexts&) const = default;
};

CareerPlotTexts describe_plots(const CareerHistory& history);

}  // namespace gigwright
