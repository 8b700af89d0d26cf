// chart_screen.h: the music chart screen (`Chart`): the top ten, ranked when it opens.
#pragma once

#include <QWidget>

#include "game/state/game_state.h"

namespace gigwright {

class ChartScreen : public QWidget {
    Q_OBJECT
public:
    // Ranks the chart and shows positions 1..10.
    explicit ChartScreen(GameState& state, QWidget* parent = nullptr);

signals:
    // OK: the player has seen the chart.
    void closed();
};

}  // namespace gigwright
