// page_paint.cpp: gigwright-bench-pages [RUNS] measures, on a game in full swing, the time from a
// click to the painted page for the office's main commands, each beside a plain repaint of the
// same window measured in the same run, and prints the medians.
#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QPushButton>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "bench/clock.h"
#include "editor/core/default_bands.h"
#include "game/screens/style.h"
#include "tools/scene.h"

namespace gigwright {
namespace {

// Counts the paints of every widget while it is installed on the application.
class PaintWatch : public QObject {
public:
    int paints = 0;
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            ++paints;
        }
        return false;
    }
};

// Microseconds from `act` until `page` has been painted and every paint that followed from it
// (the rest of the window, a box that opened) is done: until a pass of the event loop paints
// nothing more.
double time_to_paint(QWidget* page, const std::function<void()>& act) {
    PaintWatch page_watch;
    PaintWatch all;
    page->installEventFilter(&page_watch);
    QCoreApplication::instance()->installEventFilter(&all);
    const long long start = bench::monotonic_ns();
    act();
    while (page_watch.paints == 0) {
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    }
    for (int before = -1; before != all.paints;) {
        before = all.paints;
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    }
    const long long end = bench::monotonic_ns();
    QCoreApplication::instance()->removeEventFilter(&all);
    page->removeEventFilter(&page_watch);
    return static_cast<double>(end - start) / 1000.0;
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

QAbstractButton* button(QWidget* page, const char* name) {
    auto* found = page->findChild<QAbstractButton*>(QString::fromLatin1(name));
    if (!found) {
        std::fprintf(stderr, "no control %s\n", name);
        std::exit(1);
    }
    return found;
}

struct Row {
    const char* what;
    std::vector<double> click_us;
    std::vector<double> repaint_us;
    // The plots lay out three charts whenever their page comes to the front, which a plain
    // repaint never does: their goal is the frame time alone.
    bool ratio_goal = true;
};

int run(int runs) {
    const auto scratch = std::filesystem::temp_directory_path() /
                         ("gigwright-bench-pages-" + std::to_string(QCoreApplication::applicationPid()));
    std::filesystem::create_directories(scratch);
    std::filesystem::current_path(scratch);
    editor::write_default_bands("bands.dat");

    scene::AutoDialogs dialogs;
    MersenneRandom random(11);
    GameApp app(random, dialogs);
    app.set_quit([] {});
    app.start();
    scene::set_the_scene(app);
    Stage* stage = app.stage();
    MainScreen* office = app.office();
    QCoreApplication::processEvents();

    const auto repaint = [&](QWidget* page) {
        return time_to_paint(page, [stage] { stage->update(); });
    };
    std::vector<Row> rows = {{"Next Week, news read (autosave on)", {}, {}},
                             {"Music Chart (chart page)", {}, {}},
                             {"Play Gig (gig page)", {}, {}},
                             {"Save Game (save page)", {}, {}},
                             {"Career, 500 weeks (career page)", {}, {}, false},
                             {"Next Week, news read (autosave off)", {}, {}}};
    // A long career to plot: 500 weeks, a gig every fourth and a single every tenth.
    for (int w = 1; w <= 500; ++w) {
        const Date day = app.state.current_date + 7.0 * (w - 500);
        app.state.career.weeks.push_back({day, 3000 + (w * 37) % 900 - w, static_cast<std::int16_t>(w),
                                          static_cast<std::int16_t>(1 + w % 70)});
        if (w % 4 == 0) {
            app.state.career.events.push_back({day, CareerEventKind::gig});
        }
        if (w % 10 == 0) {
            app.state.career.events.push_back({day, CareerEventKind::single});
        }
    }
    for (int r = 0; r < runs; ++r) {
        // Next Week with the autosave and without, on the same week: the game and the dice are
        // put back, so both turns bring the same news. Each goes first in turn. The turn runs,
        // the news is read (the autosave is taken once it has been) and the office is painted.
        const GameState week_before = app.state;
        const MersenneRandom dice_before = random;
        for (int k = 0; k < 2; ++k) {
            const bool autosave = (r + k) % 2 == 0;
            Row& row = rows[autosave ? 0 : 5];
            app.state = week_before;
            random = dice_before;
            app.set_autosave(autosave);
            app.state.cash = 1000000;  // the game never ends while it is measured
            row.click_us.push_back(time_to_paint(office, [&] {
                button(office, "command6")->click();
                scene::read_messages(app);
            }));
            row.repaint_us.push_back(repaint(office));
            app.wait_for_autosaves();  // the disk is quiet again before the next measure
        }
        app.set_autosave(true);

        rows[1].click_us.push_back(time_to_paint(stage, [&] { button(office, "secret")->click(); }));
        rows[1].repaint_us.push_back(repaint(app.chart()));
        button(app.chart(), "command1")->click();

        app.office_model.play_gig_enabled = true;
        office->render();
        rows[2].click_us.push_back(
            time_to_paint(app.gig(), [&] { button(office, "command4")->click(); }));
        rows[2].repaint_us.push_back(repaint(app.gig()));
        button(app.gig(), "Command2")->click();
        scene::read_messages(app);

        rows[3].click_us.push_back(
            time_to_paint(stage, [&] { button(office, "command5")->click(); }));
        rows[3].repaint_us.push_back(repaint(app.save_screen()));
        button(app.save_screen(), "back")->click();
        QCoreApplication::processEvents();

        rows[4].click_us.push_back(
            time_to_paint(stage, [&] { button(office, "careerbtn")->click(); }));
        rows[4].repaint_us.push_back(repaint(app.career()));
        button(app.career(), "careerBack")->click();
        QCoreApplication::processEvents();
    }
    std::filesystem::current_path("/");
    std::filesystem::remove_all(scratch);

    std::printf("\nclick to painted page, medians of %d runs (QT_QPA_PLATFORM=%s)\n", runs,
                qgetenv("QT_QPA_PLATFORM").constData());
    std::printf("%-34s %12s %16s %8s  %s\n", "click", "to paint (ms)", "repaint (ms)", "ratio",
                "goal < 16 ms, <= 2x (* < 16 ms)");
    for (const Row& row : rows) {
        const double click = median(row.click_us) / 1000.0;
        const double plain = median(row.repaint_us) / 1000.0;
        const double ratio = click / plain;
        const bool met = click < 16.0 && (!row.ratio_goal || ratio <= 2.0);
        std::printf("%-34s %12.2f %16.2f %7.2fx  %s%s\n", row.what, click, plain, ratio,
                    met ? "met" : "MISSED", row.ratio_goal ? "" : " *");
    }
    const double on = median(rows[0].click_us);
    const double off = median(rows[5].click_us);
    std::printf("Next Week with autosave against without: %.2fx  goal <= 1.2x %s\n", on / off,
                on / off <= 1.2 ? "met" : "MISSED");
    return 0;
}

}  // namespace
}  // namespace gigwright

int main(int argc, char** argv) {
    if (!std::getenv("QT_QPA_PLATFORM")) {
        ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Gigwright"));
    gigwright::apply_style(app, "gigwright");
    const int runs = argc > 1 ? std::atoi(argv[1]) : 21;
    return gigwright::run(runs > 0 ? runs : 21);
}
