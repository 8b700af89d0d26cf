// hall_of_fame_screen.cpp: the ten best careers in a table.
#include "game/screens/hall_of_fame_screen.h"

#include <QAbstractButton>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QTableWidgetItem>
#include <QVBoxLayout>

#include "game/office/update.h"
#include "game/screens/stage.h"
#include "game/screens/widgets.h"
#include "platform/date.h"

namespace gigwright {

HallOfFameScreen::HallOfFameScreen(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("halloffame"));
    setWindowTitle(QStringLiteral("Gigwright - Hall of Fame"));
    setAttribute(Qt::WA_StyledBackground);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(18, 14, 18, 14);
    layout->setSpacing(10);
    auto* top = new QHBoxLayout;
    auto* heading = make_label(this, "fameTitle", QStringLiteral("Hall of Fame"));
    heading->setProperty("role", "title");
    top->addWidget(heading, 1);
    auto* back = make_link(this, "fameBack", QStringLiteral("BACK"));
    back->setToolTip(literal_tooltip(QStringLiteral("Back to the title (Esc)")));
    top->addWidget(back);
    layout->addLayout(top);

    auto* ranking = make_label(this, "fameRanking",
                               QStringLiteral("Ranked by weeks survived, then best chart "
                                              "position, then singles released, then highest "
                                              "cash."));
    ranking->setWordWrap(true);
    ranking->setProperty("role", "caption");
    layout->addWidget(ranking);
    note_ = make_label(this, "fameNote", QString());
    note_->setWordWrap(true);
    note_->setProperty("role", "card");
    note_->hide();
    layout->addWidget(note_);
    empty_ = make_label(this, "fameEmpty", QStringLiteral("No careers yet."));
    layout->addWidget(empty_);

    // Eight columns, matching the eight cells built for each career in show_careers.
    table_ = new QTableWidget(0, 8, this);
    table_->setObjectName(QStringLiteral("fameTable"));
    table_->setAccessibleName(QStringLiteral("Hall of fame"));
    table_->setHorizontalHeaderLabels({QStringLiteral("Rank"), QStringLiteral("Band"),
                                       QStringLiteral("Player"), QStringLiteral("Weeks"),
                                       QStringLiteral("Best position"), QStringLiteral("Singles"),
                                       QStringLiteral("Highest cash"),
                                       QStringLiteral("Final date")});
    table_->verticalHeader()->hide();
    // Every part a screen reader can reach carries a name: the headers and the corner too.
    table_->horizontalHeader()->setObjectName(QStringLiteral("fameColumns"));
    table_->horizontalHeader()->setAccessibleName(QStringLiteral("Columns"));
    table_->verticalHeader()->setObjectName(QStringLiteral("fameRows"));
    table_->verticalHeader()->setAccessibleName(QStringLiteral("Rows"));
    // The corner button cannot be clicked. The loop then names every button found inside the
    // table, the corner button among them.
    table_->setCornerButtonEnabled(false);
    for (QAbstractButton* corner : table_->findChildren<QAbstractButton*>()) {
        corner->setObjectName(QStringLiteral("fameCorner"));
        corner->setAccessibleName(QStringLiteral("Corner"));
    }
    // Tab leaves the table for BACK (it would walk every cell first); the arrows walk them.
    table_->setTabKeyNavigation(false);
    // Cells can be neither edited nor selected; the table only displays the ranking.
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setSelectionMode(QAbstractItemView::NoSelection);
    table_->setWordWrap(false);
    // Columns fit their content, except band and player, which share whatever width is left over.
    table_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    table_->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    table_->horizontalHeader()->setSectionResizeMode(2, QHeaderView::Stretch);
    layout->addWidget(table_, 1);
    layout->addStretch(0);

    connect(back, &QPushButton::clicked, this, &HallOfFameScreen::backRequested);
    bind_key(this, QKeySequence(Qt::Key_Escape), back);
    Stage::set_first_focus(this, back);
}

void HallOfFameScreen::show_careers(const HallOfFame& careers, const QString& note) {
    table_->clearContents();
    // Rows are cleared and resized to the list on each call, so showing a shorter hall leaves no
    // stale rows.
    table_->setRowCount(static_cast<int>(careers.size()));
    int row = 0;
    for (const FameEntry& e : careers) {
        // The rank shown is the entry's position in the list, so the careers must arrive in ranked
        // order, as decode_hall_of_fame leaves them. A best position of 0 shows a dash.
        const QString cells[] = {
            QString::number(row + 1),
            QString::fromStdString(e.band),
            QString::fromStdString(e.player),
            QString::number(e.weeks),
            e.best_position > 0 ? QString::number(e.best_position) : QStringLiteral("—"),
            QString::number(e.singles),
            QString::fromStdString(cash_text(e.highest_cash)),
            QString::fromStdString(short_date_text(e.final_date)),
        };
        int column = 0;
        for (const QString& text : cells) {
            // An item's text is always drawn as written: names are never read as markup.
            auto* item = new QTableWidgetItem(text);
            // Only enabled: the cell can be neither selected nor edited.
            item->setFlags(Qt::ItemIsEnabled);
            // Band and player keep the default alignment; every number and the date are
            // right-aligned so that columns line up.
            if (column != 1 && column != 2) {
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            }
            table_->setItem(row, column++, item);
        }
        ++row;
    }
    // An empty hall shows "No careers yet." in place of the table. The note appears whenever it
    // has text, so an unreadable file shows both the empty message and the reason.
    table_->setVisible(!careers.empty());
    empty_->setVisible(careers.empty());
    note_->setText(note);
    note_->setVisible(!note.isEmpty());
}

}  // namespace gigwright
