// chart_screen.cpp: the chart's ten lines, the band's own entries in yellow.
#include "game/screens/chart_screen.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "game/screens/stage.h"
#include "game/screens/widgets.h"
#include "game/state/chart.h"

namespace gigwright {

namespace {
// render() compares a label's current style sheet with these strings, so the same strings must be
// used both to set the colour and to compare it.
const QString kYellow = QStringLiteral("color: #ffff00;");
const QString kWhite = QStringLiteral("color: #ffffff;");
const QString kSilver = QStringLiteral("color: #c0c0c0;");

// The position numbers are track0 ("1") and track11..track19 ("2".."10").
QString number_name(int position) {
    // For example, position 1 gives track0, 2 gives track11 and 10 gives track19. These names
    // never clash with the entry labels, which are named track1..track10.
    return position == 1 ? QStringLiteral("track0") : QStringLiteral("track%1").arg(position + 9);
}
}  // namespace

ChartScreen::ChartScreen(GameState& state, QWidget* parent) : QWidget(parent), state_(state) {
    setObjectName(QStringLiteral("Chart"));
    setWindowTitle(QStringLiteral("Gigwright - Music Chart"));
    setAttribute(Qt::WA_StyledBackground);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(18, 14, 18, 14);
    layout->setSpacing(10);
    auto* headings = new QGridLayout;
    // Both headings go in the same grid cell, 0,0, so one of them must be hidden.
    for (const char* name : {"Label1", "Label2"}) {
        auto* heading = make_label(this, name, QStringLiteral("MUSIC CHART"));
        heading->setProperty("role", "title");
        heading->setAlignment(Qt::AlignCenter);
        heading->setStyleSheet(kWhite);
        headings->addWidget(heading, 0, 0);
        if (std::string(name) == "Label1") {
            heading->hide();  // the second heading lies over the first
        }
    }
    layout->addLayout(headings);

    // The board: one line per position, the number in its own column.
    auto* board = new QFrame(this);
    board->setObjectName(QStringLiteral("chartBoard"));
    auto* board_layout = new QVBoxLayout(board);
    board_layout->setContentsMargins(8, 6, 8, 6);
    board_layout->setSpacing(0);
    for (int p = 1; p <= kChartRows; ++p) {
        auto* line = new QFrame(board);
        line->setProperty("role", "chartRow");
        // Only the first line is marked "top", so a style sheet can pick it out.
        line->setProperty("top", p == 1);
        line->setAttribute(Qt::WA_StyledBackground);
        auto* line_layout = new QHBoxLayout(line);
        line_layout->setContentsMargins(6, 4, 6, 4);
        line_layout->setSpacing(12);
        auto* number = make_label(line, number_name(p).toLatin1().constData(), QString::number(p));
        number->setProperty("role", "chartPosition");
        number->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // The number for position 1 is yellow; every other number is silver.
        number->setStyleSheet(p == 1 ? kYellow : kSilver);
        line_layout->addWidget(number);
        // Entry p is named track<p> and kept at tracks_[p-1], the slot that render() fills for
        // that position.
        auto* track = make_label(line, QStringLiteral("track%1").arg(p).toLatin1().constData(),
                                 QStringLiteral("..."));
        track->setProperty("role", "chartEntry");
        // Every entry starts as not the band's own; render() sets this from each row.
        track->setProperty("players", false);
        track->setStyleSheet(kWhite);
        tracks_[p - 1] = track;
        line_layout->addWidget(track, 1);
        board_layout->addWidget(line);
    }
    layout->addWidget(board, 1);

    auto* ok = make_link(this, "command1", QStringLiteral("OK"));
    ok->setStyleSheet(kWhite);
    layout->addWidget(ok, 0, Qt::AlignRight);
    connect(ok, &QPushButton::clicked, this, &ChartScreen::closed);
    Stage::set_first_focus(this, ok);
    // Return, Enter and Escape all press OK, so every one of them closes the chart.
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape}) {
        bind_key(this, QKeySequence(key), ok);
    }
}

// Each of the kChartRows labels is filled from the row at the same index of open_chart's result:
// its text, its spoken name, its players flag and its colour.
void ChartScreen::render() {
    const ChartRows rows = open_chart(state_);
    for (int p = 1; p <= kChartRows; ++p) {
        // Position p is the row at index p-1, so positions 1..10 read rows 0..9.
        const ChartRow& row = rows[static_cast<std::size_t>(p - 1)];
        QLabel* track = tracks_[p - 1];
        const QString caption = QString::fromStdString(row.caption);
        track->setText(caption);
        // The band's own entries are yellow, which a screen reader cannot show: it says so.
        track->setAccessibleName(row.players ? caption + QStringLiteral(", your single")
                                             : caption);
        track->setProperty("players", row.players);
        // A style sheet set again costs a restyle: only where the colour changes.
        const QString& colour = row.players ? kYellow : kWhite;
        // For example, an entry that was white and is still white keeps its style sheet and is not
        // restyled.
        if (track->styleSheet() != colour) {
            track->setStyleSheet(colour);
        }
    }
}

}  // namespace gigwright
