// status.h: the office's status strip: the figures that drive the game, as the player reads them,
// worked out from the state alone.
#pragma once

#include <array>
#include <string>

#include "game/state/game_state.h"

namespace gigwright {

// One figure of the strip: what it is called, what it shows now, and what it means.
struct StatusFigure {
    const char* name;     // the control's name: statusDate, statusCash, ...
    const char* caption;  // what a screen reader calls it: "Date", "Cash", ...
    std::string text;
    const char* meaning;  // the tooltip

    bool operator==(const StatusFigure&) const = default;
};

struct StatusStrip {
    std::array<StatusFigure, 8> figures;
    bool cash_negative = false;  // shown in the warning colour

    bool operator==(const StatusStrip&) const = default;
};

// The strip for `state`: date, cash, popularity, contract, the song in progress, tiredness,
// members and singles. Draws nothing and changes nothing.
StatusStrip status_strip(const GameState& state);

}  // namespace gigwright
