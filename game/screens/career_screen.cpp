// career_screen.cpp: the career and end pages.
#include "game/screens/career_screen.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "game/office/career_text.h"
#include "game/screens/career_plot.h"
#include "game/screens/stage.h"
#include "game/screens/widgets.h"
#include "platform/date.h"
#include "platform/qt/accessible_role.h"

namespace gigwright {

namespace {
// The plots module's panels, by name: cash, popularity, best chart position.
constexpr const char* kPanels[] = {"plotCash", "plotPopularity", "plotPosition"};
}  // namespace

// The module is asked for once, here: if it loads, the plot widget is made; if not, the note shows
// the reason and a stretch takes the plot's room. show_history decides what the note says after
// that.
CareerView::CareerView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("careerView"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    note_ = make_label(this, "careerNote", QString());
    note_->setWordWrap(true);
    note_->setProperty("role", "card");
    layout->addWidget(note_);
    QString why;
    // career_plots keeps its result, so every CareerView gets the same module, or the same reason,
    // without searching again.
    if (CareerPlots* plots = career_plots(&why)) {
        plot_ = plots->create(this);
        // A screen reader hears each panel as a chart (the toolkit has it as a nameless
        // filler), and its description says what the lines show.
        for (const char* name : kPanels) {
            // Panels are found by the object names that the module gives them. A panel that is not
            // found is skipped: the plot still shows, but that panel is not announced as a chart.
            if (auto* panel = plot_->findChild<QWidget*>(QLatin1String(name))) {
                announce_as(panel, QAccessible::Chart);
            }
        }
        // A stretch factor of 1 gives the plot all the height left below the note.
        layout->addWidget(plot_, 1);
    } else {
        note_->setText(why);
        layout->addStretch(1);
    }
}

void CareerView::show_history(const CareerHistory& history) {
    QString why;
    CareerPlots* plots = career_plots(&why);
    // plot_ is null only when the module failed when this view was built. Returning here leaves
    // the note showing that reason.
    if (!plots || !plot_) {
        return;  // the note already says why there are no plots
    }
    // Feeding the plots costs more than painting them: only a changed history is fed again.
    if (shown_ && *shown_ == history) {
        return;
    }
    plots->show_history(plot_, history);
    // What a reader cannot see of the lines, it hears as the panel's description.
    const CareerPlotTexts words = describe_plots(history);
    // The texts are in the same order as kPanels (cash, popularity, position), so index p pairs
    // each panel with its text.
    const std::string* texts[] = {&words.cash, &words.popularity, &words.position};
    for (std::size_t p = 0; p < std::size(kPanels); ++p) {
        if (auto* panel = plot_->findChild<QWidget*>(QLatin1String(kPanels[p]))) {
            panel->setAccessibleDescription(QString::fromStdString(*texts[p]));
        }
    }
    // The history is kept only after it has been fed, so that an unchanged history is skipped next
    // time.
    shown_ = history;
    QString note;
    // A history that could not be read comes before an empty one: its reason is added after the
    // fixed sentence.
    if (!history.unread.empty()) {
        note = QStringLiteral("The plots are empty: the history kept with this game could not be "
                              "used. ") +
               QString::fromStdString(history.unread);
    } else if (history.weeks.empty()) {
        note = QStringLiteral("The plots fill in as the weeks pass. A game saved before this "
                              "version of Gigwright starts its plots from the day it is loaded.");
    }
    note_->setText(note);
    // The note is hidden when it is empty, so it takes no room above the plots.
    note_->setVisible(!note.isEmpty());
}

// The game state is held by reference: render() reads the band name and career as they are at that
// moment, not as they were when the page was built.
CareerScreen::CareerScreen(const GameState& state, QWidget* parent)
    : QWidget(parent), state_(state) {
    setObjectName(QStringLiteral("career"));
    setWindowTitle(QStringLiteral("Gigwright - Career"));
    setAttribute(Qt::WA_StyledBackground);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(18, 14, 18, 14);
    layout->setSpacing(10);
    auto* top = new QHBoxLayout;
    heading_ = make_label(this, "careerTitle", QString());
    heading_->setProperty("role", "title");
    top->addWidget(heading_, 1);
    auto* back = make_link(this, "careerBack", QStringLiteral("BACK"));
    back->setToolTip(literal_tooltip(QStringLiteral("Back to the office (Esc)")));
    top->addWidget(back);
    layout->addLayout(top);
    view_ = new CareerView(this);
    layout->addWidget(view_, 1);
    // BACK and Escape both end in closed(): the key is bound to the same button.
    connect(back, &QPushButton::clicked, this, &CareerScreen::closed);
    bind_key(this, QKeySequence(Qt::Key_Escape), back);
    Stage::set_first_focus(this, back);
}

void CareerScreen::render() {
    heading_->setText(QString::fromStdString(state_.band_name) + QStringLiteral(": career"));
    // The career view feeds the plots again only when the career has changed since the last
    // render.
    view_->show_history(state_.career);
}

EndScreen::EndScreen(const GameState& state, QWidget* parent) : QWidget(parent), state_(state) {
    setObjectName(QStringLiteral("end"));
    setWindowTitle(QStringLiteral("Gigwright - Game Over"));
    setAttribute(Qt::WA_StyledBackground);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(18, 14, 18, 14);
    layout->setSpacing(10);
    heading_ = make_label(this, "endTitle", QString());
    heading_->setProperty("role", "title");
    layout->addWidget(heading_);

    auto* figures = new QGridLayout;
    // Each row points at the member label it fills, so one loop both builds the labels and stores
    // them.
    const struct {
        const char* caption;
        const char* name;
        QLabel** value;
    } rows[] = {
        {"Final date:", "endDate", &date_},
        {"Weeks played:", "endWeeks", &weeks_},
        {"Best chart position:", "endBest", &best_},
        {"Singles released:", "endSingles", &singles_},
    };
    // One row of figures, caption over value, so that the plots keep their height.
    int column = 0;
    for (const auto& r : rows) {
        // Captions get an empty object name: only the value labels are looked up by name.
        auto* caption = make_label(this, "", QString::fromLatin1(r.caption));
        caption->setProperty("role", "caption");
        figures->addWidget(caption, 0, column);
        *r.value = make_label(this, r.name, QString());
        (*r.value)->setProperty("role", "figure");
        (*r.value)->setAccessibleName(QString::fromLatin1(r.caption).chopped(1));
        figures->addWidget(*r.value, 1, column);
        ++column;
    }
    figures->setHorizontalSpacing(40);
    // After the loop, column is 4. Stretching that empty fifth column takes the spare width, so
    // the four figures stay packed to the left.
    figures->setColumnStretch(column, 1);
    layout->addLayout(figures);
    rank_ = make_label(this, "endRank", QString());
    rank_->setProperty("role", "caption");
    layout->addWidget(rank_);
    fame_note_ = make_label(this, "endFameNote", QString());
    fame_note_->setWordWrap(true);
    fame_note_->setProperty("role", "card");
    // The note stays hidden until show_fame gives it some text.
    fame_note_->hide();
    layout->addWidget(fame_note_);

    view_ = new CareerView(this);
    layout->addWidget(view_, 1);

    auto* commands = new QHBoxLayout;
    commands->addStretch(1);
    auto* new_game = make_link(this, "endNewGame", QStringLiteral("NEW GAME"));
    auto* exit = make_link(this, "endExit", QStringLiteral("EXIT"));
    for (QPushButton* b : {new_game, exit}) {
        b->setProperty("role", "titleCommand");
        commands->addWidget(b);
    }
    commands->addStretch(1);
    layout->addLayout(commands);
    // Enter never ends the program: EXIT takes Space or a click.
    exit->setAutoDefault(false);
    connect(new_game, &QPushButton::clicked, this, &EndScreen::newGameRequested);
    connect(exit, &QPushButton::clicked, this, &EndScreen::exitRequested);
    Stage::set_first_focus(this, new_game);
}

void EndScreen::render() {
    const CareerSummary summary = summarise_career(state_);
    heading_->setText(QStringLiteral("Game over: the story of ") +
                      QString::fromStdString(state_.band_name));
    date_->setText(QString::fromStdString(short_date_text(summary.final_date)));
    weeks_->setText(QString::number(summary.weeks_played));
    // A best position of 0 or less means the band never charted. For example, 0 shows "never in
    // the chart" and 3 shows "3".
    best_->setText(summary.best_position > 0 ? QString::number(summary.best_position)
                                             : QStringLiteral("never in the chart"));
    singles_->setText(QString::number(summary.singles_released));
    view_->show_history(state_.career);
}

void EndScreen::show_fame(const QString& rank, const QString& note) {
    rank_->setText(rank);
    fame_note_->setText(note);
    // The rank is always set, even when empty; the note shows only when there is something to say.
    fame_note_->setVisible(!note.isEmpty());
}

}  // namespace gigwright
