// chart_screen.cpp: the chart's ten lines, the band's own entries in yellow.
#include "game/screens/chart_screen.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

#include "game/screens/widgets.h"
#include "game/state/chart.h"

namespace gigwright {

namespace {
const QString kYellow = QStringLiteral("color: #ffff00;");
const QString kWhite = QStringLiteral("color: #ffffff;");
const QString kSilver = QStringLiteral("color: #c0c0c0;");

// The position numbers are track0 ("1") and track11..track19 ("2".."10").
QString number_name(int position) {
    return position == 1 ? QStringLiteral("track0") : QStringLiteral("track%1").arg(position + 9);
}
}  // namespace

ChartScreen::ChartScreen(GameState& state, QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("Chart"));
    setWindowTitle(QStringLiteral("Gigwright"));
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("#Chart { background: #101020; }"));

    const ChartRows rows = open_chart(state);

    auto* layout = new QGridLayout(this);
    for (const char* name : {"Label1", "Label2"}) {
        auto* heading = make_label(this, name, QStringLiteral("MUSIC CHART"));
        heading->setProperty("role", "title");
        heading->setAlignment(Qt::AlignCenter);
        heading->setStyleSheet(kWhite);
        layout->addWidget(heading, 0, 0, 1, 2);
        if (std::string(name) == "Label1") {
            heading->hide();  // the second heading lies over the first
        }
    }
    for (int p = 1; p <= kChartRows; ++p) {
        const ChartRow& row = rows[static_cast<std::size_t>(p - 1)];
        auto* number = make_label(this, number_name(p).toLatin1().constData(), QString::number(p));
        number->setStyleSheet(p == 1 ? kYellow : kSilver);
        layout->addWidget(number, p, 0, Qt::AlignRight);
        const QString caption = QString::fromStdString(row.caption);
        auto* track =
            make_label(this, QStringLiteral("track%1").arg(p).toLatin1().constData(), caption);
        track->setProperty("players", row.players);
        track->setStyleSheet(row.players ? kYellow : kWhite);
        layout->addWidget(track, p, 1);
    }
    layout->setColumnStretch(1, 1);
    auto* ok = make_link(this, "command1", QStringLiteral("OK"));
    ok->setStyleSheet(kWhite);
    layout->addWidget(ok, kChartRows + 1, 1, Qt::AlignRight);
    connect(ok, &QPushButton::clicked, this, &QWidget::close);
    setAttribute(Qt::WA_DeleteOnClose);

    resize(460, 380);
}

}  // namespace gigwright
