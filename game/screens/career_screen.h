// career_screen.h: the career page (`career`), reached from the office, and the end page (`end`)
// that a game over brings up: the plots of the career week by week, and what it came to.
#pragma once

#include <optional>

#include <QLabel>
#include <QPushButton>
#include <QWidget>

#include "game/state/game_state.h"

namespace gigwright {

// The plots of a career, or a line saying why there is nothing to plot.
class CareerView : public QWidget {
    Q_OBJECT
public:
    explicit CareerView(QWidget* parent = nullptr);
    void show_history(const CareerHistory& history);

private:
    QLabel* note_;
    QWidget* plot_ = nullptr;
    std::optional<CareerHistory> shown_;
};

class CareerScreen : public QWidget {
    Q_OBJECT
public:
    explicit CareerScreen(const GameState& state, QWidget* parent = nullptr);
    void render();

signals:
    void closed();

private:
    const GameState& state_;
    QLabel* heading_;
    CareerView* view_;
};

class EndScreen : public QWidget {
    Q_OBJECT
public:
    explicit EndScreen(const GameState& state, QWidget* parent = nullptr);
    void render();
    // Where the career ranks in the hall of fame, and what went wrong with its file, if anything.
    void show_fame(const QString& rank, const QString& note);

signals:
    void newGameRequested();
    void exitRequested();

private:
    const GameState& state_;
    QLabel* heading_;
    QLabel* date_;
    QLabel* weeks_;
    QLabel* best_;
    QLabel* singles_;
    QLabel* rank_;
    QLabel* fame_note_;
    CareerView* view_;
};

}  // namespace gigwright
