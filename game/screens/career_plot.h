// career_plot.h: the career's plots, drawn by Qt Charts in a module of their own that is loaded
// the first time a plot is shown, so that the game starts without loading the charting library.
#pragma once

#include <QString>
#include <QWidget>
#include <QtPlugin>

#include "game/state/career.h"

namespace gigwright {

// What the plots module provides.
class CareerPlots {
public:
    virtual ~CareerPlots() = default;
    // A new, empty plot: cash, popularity and best chart position, one above the other.
    virtual QWidget* create(QWidget* parent) = 0;
    // Shows `history` week by week on a plot made by create(), gigs and singles marked.
    virtual void show_history(QWidget* plot, const CareerHistory& history) = 0;
};

// The module, loaded on first use; null when it cannot be loaded, and `why` then says why.
CareerPlots* career_plots(QString* why = nullptr);

}  // namespace gigwright

#define GIGWRIGHT_CAREER_PLOTS_IID "org.gigwright.CareerPlots/1"
Q_DECLARE_INTERFACE(gigwright::CareerPlots, GIGWRIGHT_CAREER_PLOTS_IID)
