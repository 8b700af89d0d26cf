// charts_plots.cpp: the career's plots in Qt Charts: cash, popularity and best chart position
// week by week, one above the other on the same span of dates, with gigs and singles marked.
#include <QChart>
#include <QChartView>
#include <QDateTimeAxis>
#include <QLegendMarker>
#include <QLineSeries>
#include <QObject>
#include <QScatterSeries>
#include <QValueAxis>
#include <QVBoxLayout>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "game/screens/career_plot.h"

namespace gigwright {

namespace {

const QColor kAccent(0xf2, 0xa5, 0x41);  // the game's amber
const QColor kText(0xef, 0xe7, 0xda);
const QColor kGrid(0x3b, 0x33, 0x47);
const QColor kGig(0x6c, 0xc4, 0xff);
const QColor kSingle(0xff, 0x6f, 0x91);

// A game date (whole days since 30 December 1899) as the axis's milliseconds.
qreal axis_time(Date date) {
    static const QDateTime epoch(QDate(1899, 12, 30), QTime(0, 0), Qt::UTC);
    return static_cast<qreal>(epoch.addDays(static_cast<qint64>(date)).toMSecsSinceEpoch());
}

// One of the three panels: a chart with a date axis below and a value axis at the left.
struct Panel {
    QChart* chart;
    QDateTimeAxis* dates;
    QValueAxis* values;
    QLineSeries* line;
};

// `stretch` shares the height out: the cash panel also holds the legend of the marks.
Panel make_panel(const QString& title, const QColor& colour, QVBoxLayout* layout, QWidget* host,
                 const char* name, int stretch) {
    auto* chart = new QChart;
    chart->setAnimationOptions(QChart::NoAnimation);
    chart->setBackgroundVisible(false);
    chart->setMargins(QMargins(4, 2, 4, 2));
    chart->setTitle(title);
    chart->setTitleBrush(kText);
    chart->legend()->setLabelColor(kText);

    auto* line = new QLineSeries;
    line->setName(title);
    line->setPen(QPen(colour, 2));
    chart->addSeries(line);
    chart->legend()->hide();  // the title names the line; only the cash panel's marks need one

    auto* dates = new QDateTimeAxis;
    dates->setFormat(QStringLiteral("MM/yyyy"));
    dates->setTickCount(6);
    auto* values = new QValueAxis;
    values->setLabelFormat(QStringLiteral("%d"));
    values->setTickCount(4);  // few enough labels to fit a short panel
    for (QAbstractAxis* axis : {static_cast<QAbstractAxis*>(dates), static_cast<QAbstractAxis*>(values)}) {
        axis->setLabelsColor(kText);
        axis->setGridLineColor(kGrid);
        axis->setLinePenColor(kGrid);
    }
    chart->addAxis(dates, Qt::AlignBottom);
    chart->addAxis(values, Qt::AlignLeft);
    line->attachAxis(dates);
    line->attachAxis(values);

    auto* view = new QChartView(chart, host);
    view->setObjectName(QString::fromLatin1(name));
    view->setRenderHint(QPainter::Antialiasing);
    view->setAccessibleName(title);
    view->setMinimumHeight(120);
    view->setStyleSheet(QStringLiteral("background: transparent;"));
    layout->addWidget(view, stretch);
    return {chart, dates, values, line};
}

QScatterSeries* make_marks(QChart* chart, const QString& name, const QColor& colour,
                           QScatterSeries::MarkerShape shape, const Panel& panel) {
    auto* marks = new QScatterSeries;
    marks->setName(name);
    marks->setMarkerShape(shape);
    marks->setMarkerSize(9);
    marks->setColor(colour);
    marks->setBorderColor(colour);
    chart->addSeries(marks);
    marks->attachAxis(panel.dates);
    marks->attachAxis(panel.values);
    return marks;
}

// The widget the game holds: three panels and what they show.
class PlotWidget : public QWidget {
public:
    explicit PlotWidget(QWidget* parent) : QWidget(parent) {
        setObjectName(QStringLiteral("careerPlot"));
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);
        cash = make_panel(QStringLiteral("Cash (£)"), kAccent, layout, this, "plotCash", 4);
        popularity =
            make_panel(QStringLiteral("Popularity"), QColor(0x9a, 0xd6, 0x7a), layout, this,
                       "plotPopularity", 3);
        position = make_panel(QStringLiteral("Best chart position"), QColor(0xc9, 0x9b, 0xff),
                              layout, this, "plotPosition", 3);
        position.values->setReverse(true);  // first place at the top
        gigs = make_marks(cash.chart, QStringLiteral("Gig"), kGig,
                          QScatterSeries::MarkerShapeCircle, cash);
        singles = make_marks(cash.chart, QStringLiteral("Single"), kSingle,
                             QScatterSeries::MarkerShapeRectangle, cash);
        // Above the plot, so that the three panels keep the same width and their dates line up.
        cash.chart->legend()->setAlignment(Qt::AlignTop);
        cash.chart->legend()->show();
        cash.chart->legend()->markers(cash.line).constFirst()->setVisible(false);
    }

    Panel cash{};
    Panel popularity{};
    Panel position{};
    QScatterSeries* gigs = nullptr;
    QScatterSeries* singles = nullptr;
};

// The cash a week shows at `date`: the last week on or before it, else the first.
qreal cash_on(const CareerHistory& h, Date date) {
    const auto after = std::upper_bound(h.weeks.begin(), h.weeks.end(), date,
                                        [](Date d, const CareerWeek& w) { return d < w.date; });
    return static_cast<qreal>(after == h.weeks.begin() ? h.weeks.front().cash
                                                       : std::prev(after)->cash);
}

// Whole numbers only on the labels: a short span gets a tick for each unit, a longer one a few
// round ticks.
void set_range(QValueAxis* axis, qreal lo, qreal hi) {
    lo = std::floor(lo);
    hi = std::ceil(hi);
    if (hi - lo < 4) {
        if (hi == lo) {
            lo -= 1;
            hi += 1;
        }
        axis->setRange(lo, hi);
        axis->setTickCount(static_cast<int>(hi - lo) + 1);
        return;
    }
    axis->setTickCount(4);
    axis->setRange(lo, hi);
    axis->applyNiceNumbers();
}

class ChartsPlots : public QObject, public CareerPlots {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID GIGWRIGHT_CAREER_PLOTS_IID)
    Q_INTERFACES(gigwright::CareerPlots)
public:
    QWidget* create(QWidget* parent) override { return new PlotWidget(parent); }

    void show_history(QWidget* plot, const CareerHistory& h) override {
        auto* p = dynamic_cast<PlotWidget*>(plot);
        if (!p) {
            return;
        }
        QList<QPointF> cash;
        QList<QPointF> popularity;
        QList<QPointF> position;
        cash.reserve(static_cast<qsizetype>(h.weeks.size()));
        popularity.reserve(static_cast<qsizetype>(h.weeks.size()));
        qreal cash_lo = 0;
        qreal cash_hi = 0;
        qreal popularity_lo = 0;
        qreal popularity_hi = 0;
        for (const CareerWeek& w : h.weeks) {
            const qreal x = axis_time(w.date);
            cash.append({x, static_cast<qreal>(w.cash)});
            popularity.append({x, static_cast<qreal>(w.popularity)});
            if (w.best_position > 0) {
                position.append({x, static_cast<qreal>(w.best_position)});
            }
            cash_lo = std::min(cash_lo, static_cast<qreal>(w.cash));
            cash_hi = std::max(cash_hi, static_cast<qreal>(w.cash));
            popularity_lo = std::min(popularity_lo, static_cast<qreal>(w.popularity));
            popularity_hi = std::max(popularity_hi, static_cast<qreal>(w.popularity));
        }
        // One call each: the series redraws once, not once a point.
        p->cash.line->replace(cash);
        p->popularity.line->replace(popularity);
        p->position.line->replace(position);
        p->position.chart->setTitle(position.isEmpty()
                                        ? QStringLiteral("Best chart position: no single in the chart yet")
                                        : QStringLiteral("Best chart position"));

        QList<QPointF> gigs;
        QList<QPointF> singles;
        if (!h.weeks.empty()) {
            for (const CareerEvent& e : h.events) {
                (e.kind == CareerEventKind::gig ? gigs : singles)
                    .append({axis_time(e.date), cash_on(h, e.date)});
            }
        }
        p->gigs->replace(gigs);
        p->singles->replace(singles);

        if (!h.weeks.empty()) {
            const QDateTime first = QDateTime::fromMSecsSinceEpoch(
                static_cast<qint64>(axis_time(h.weeks.front().date - 7)), Qt::UTC);
            const QDateTime last = QDateTime::fromMSecsSinceEpoch(
                static_cast<qint64>(axis_time(h.weeks.back().date)), Qt::UTC);
            for (Panel* panel : {&p->cash, &p->popularity, &p->position}) {
                panel->dates->setRange(first, last);
            }
        }
        set_range(p->cash.values, cash_lo, cash_hi);
        set_range(p->popularity.values, popularity_lo, popularity_hi);
        p->position.values->setRange(1, 70);
    }
};

}  // namespace

}  // namespace gigwright

#include "charts_plots.moc"
