// chart_screen.h: the music chart screen (`Chart`): the top ten, ranked when it opens.
#pragma once

#include <QLabel>
#include <QWidget>

#include "game/state/chart.h"
#include "game/state/game_state.h"

namespace gigwright {

class ChartScreen : public QWidget {
    Q_OBJECT
public:
    // The page, built once; render() fills it.
    explicit ChartScreen(GameState& state, QWidget* parent = nullptr);

    // Opening the chart: ranks it and shows positions 1..10.
    void render();

signals:
    // OK: the player has seen the chart.
    void closed();

private:
    GameState& state_;
    QLabel* tracks_[kChartRows];
};

}  // namespace gigwright
