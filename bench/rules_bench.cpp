// rules_bench.cpp: the rules' costs, each beside the floor of the same work: the weekly turn, save
// against plain writes, flushes and renames of the slot and its history, load against plain reads
// of both, the chart ranking and the start-up initialisation. Run from a folder on the disk the
// saves live on (scripts/bench.sh).
#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

#include <benchmark/benchmark.h>

#include "editor/core/default_bands.h"
#include "game/game.h"
#include "game/office/update.h"
#include "game/saves/history_file.h"
#include "game/saves/save_file.h"
#include "game/state/chart.h"
#include "game/state/startup.h"
#include "game/turn/turn.h"

using namespace gigwright;

namespace {

const std::string kBands = "bench-bands.dat";

class QuietDialogs : public Dialogs {
public:
    bool ask_yes_no(const std::string&, Answer) override { return false; }
    void notify(const std::string&, Icon) override {}
    std::string input(const std::string&, const std::string&) override { return {}; }
};

void drain(Messages& messages) {
    while (messages.waiting()) {
        messages.dismiss();
    }
}

// A signed band of four with twenty singles on sale, the fifty-one rivals from the default
// bands.dat, and money enough never to run out.
struct FullGame {
    FullGame() {
        (void)start_up(game, kBands);
        state.band_name = "The Benchmarks";
        state.player_name = "Boss";
        for (int i = 1; i <= kSlots; ++i) {
            BandMember& m = state.member[i];
            m.member_name = "Member " + std::to_string(i);
            m.member_gender = i % 2 ? "Male" : "Female";
            m.member_age = 20;
            m.member_talent = 5;
            m.member_charisma = 5;
            m.member_attitude = 5;
            m.member_looks = 5;
            m.member_creativity = 2;
        }
        for (int i = 1; i <= kSongs; ++i) {
            state.song[i].song_title = "Single " + std::to_string(i);
            state.song[i].song_quality = 30;
            state.song[i].song_is_single = kTrue;
            state.song[i].single_exposure = 50;
        }
        state.song_count = kSongs;
        state.songs_written = kSongs;
        state.has_contract = kTrue;
        state.promotion_level = 4;
        start_date = state.current_date;
        refresh();
        update(game);
        listupdate(game);
        updatesonglist(game);
        drain(messages);
    }

    // What a week uses up, put back, so that every measured week does the same work.
    void refresh() {
        state.cash = 1000000;
        state.popularity = 5000;
        state.current_date = start_date;
        for (int i = 1; i <= kSlots; ++i) {
            state.member[i].member_happiness = 10;
        }
        for (int i = 1; i <= kSongs; ++i) {
            state.song[i].single_demand = 400;
        }
        office.game_over = false;
        state.career.weeks.clear();  // keeps its room: each week adds one as in a real game
    }

    GameState state;
    Office office;
    MersenneRandom random{42};
    QuietDialogs dialogs;
    Messages messages;
    Game game{state, office, random, dialogs, messages};
    Date start_date = 0;
};

void BM_WeeklyTurn(benchmark::State& bench) {
    FullGame full;
    for (auto _ : bench) {
        full.refresh();
        next_week(full.game);
        drain(full.messages);
    }
    if (!full.state.band_full() || full.state.has_contract != kTrue) {
        bench.SkipWithError("the band changed during the benchmark");
    }
}

// Counts the draws it passes on, to size the turn's floor.
class CountingRandom : public Random {
public:
    explicit CountingRandom(Random& inner) : inner_(inner) {}
    double next() override {
        ++draws;
        return inner_.next();
    }
    long long draws = 0;

private:
    Random& inner_;
};

// The draws one week makes, on average over a year of the benchmark's game.
int draws_per_turn() {
    FullGame full;
    CountingRandom counting(full.random);
    Game game{full.state, full.office, counting, full.dialogs, full.messages};
    constexpr int kWeeks = 52;
    for (int week = 0; week < kWeeks; ++week) {
        full.refresh();
        next_week(game);
        drain(full.messages);
    }
    return static_cast<int>(counting.draws / kWeeks);
}

// The floor of a turn: its random draws alone, which the rules fix in number and order.
void BM_FloorTurnDraws(benchmark::State& bench) {
    static const int draws = draws_per_turn();
    MersenneRandom random(42);
    Random& r = random;
    for (auto _ : bench) {
        int sum = 0;
        for (int d = 0; d < draws; ++d) {
            sum += r.uniform(1, 100);
        }
        benchmark::DoNotOptimize(sum);
    }
    bench.SetLabel(std::to_string(draws) + " draws");
}

void BM_Save(benchmark::State& bench) {
    FullGame full;
    for (auto _ : bench) {
        const std::string error = save_game(full.game, 0, ".");
        if (!error.empty()) {
            bench.SkipWithError(error.c_str());
            break;
        }
    }
}

// A plain write, flush and rename of `bytes` as `name`.
bool plain_write(const std::string& name, const std::string& bytes) {
    const std::string temporary = name + ".tmp";
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    return fd >= 0 && ::write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size()) &&
           ::fsync(fd) == 0 && ::close(fd) == 0 && ::rename(temporary.c_str(), name.c_str()) == 0;
}

// What a save writes: the slot and, beside it, the career history (here a game's first week).
struct SaveFloor {
    std::string slot = std::string(kSaveBytes, 'x');
    std::string history =
        "gigwright-history 1\nband The Benchmarks\nweek 37142 1000000 5000 1\n";
};

void BM_FloorWriteFsyncRename(benchmark::State& bench) {
    const SaveFloor files;
    for (auto _ : bench) {
        if (!plain_write("floor.history", files.history) || !plain_write("floor.gws", files.slot)) {
            bench.SkipWithError("the plain write failed");
            break;
        }
    }
}

// The same, and the folder flushed after the renames as the game's save does, so that the new
// names themselves survive a power cut.
void BM_FloorWithFolderFlush(benchmark::State& bench) {
    const SaveFloor files;
    for (auto _ : bench) {
        if (!plain_write("floor.history", files.history) || !plain_write("floor.gws", files.slot)) {
            bench.SkipWithError("the plain write failed");
            break;
        }
        const int dir = ::open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (dir < 0 || ::fsync(dir) != 0 || ::close(dir) != 0) {
            bench.SkipWithError("the folder flush failed");
            break;
        }
    }
}

void BM_Load(benchmark::State& bench) {
    FullGame full;
    if (!save_game(full.game, 1, ".").empty()) {
        bench.SkipWithError("cannot save the game to load");
        return;
    }
    for (auto _ : bench) {
        if (!load_game(full.game, 1, ".")) {
            bench.SkipWithError("the save did not load");
            break;
        }
    }
}

void BM_FloorRead(benchmark::State& bench) {
    FullGame full;
    save_game(full.game, 1, ".");
    const std::string path = slot_file_name(1);
    const std::string history = history_path(1, ".");
    std::string bytes(kSaveBytes, '\0');
    std::string history_bytes(4096, '\0');
    for (auto _ : bench) {
        const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0 ||
            ::read(fd, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size())) {
            bench.SkipWithError("the plain read failed");
            break;
        }
        ::close(fd);
        // And the history beside it, as a load reads it.
        const int beside = ::open(history.c_str(), O_RDONLY | O_CLOEXEC);
        if (beside < 0 || ::read(beside, history_bytes.data(), history_bytes.size()) <= 0) {
            bench.SkipWithError("the plain read of the history failed");
            break;
        }
        ::close(beside);
        benchmark::DoNotOptimize(bytes.data());
        benchmark::DoNotOptimize(history_bytes.data());
    }
}

void BM_RankChart(benchmark::State& bench) {
    FullGame full;
    for (int week = 0; week < 10; ++week) {  // sales spread out as in play
        next_week(full.game);
        drain(full.messages);
    }
    for (auto _ : bench) {
        rank_chart(full.state);
        benchmark::DoNotOptimize(full.state.chart[1].chart_position);
    }
}

// The floor of ranking: sorting seventy (sales, entry) pairs.
void BM_FloorSort70(benchmark::State& bench) {
    FullGame full;
    for (int week = 0; week < 10; ++week) {
        next_week(full.game);
        drain(full.messages);
    }
    std::array<std::pair<std::int32_t, int>, kChartEntries> pairs{};
    for (auto _ : bench) {
        for (int i = 1; i <= kChartEntries; ++i) {
            pairs[static_cast<std::size_t>(i - 1)] = {-full.state.chart[i].chart_sales, i};
        }
        std::sort(pairs.begin(), pairs.end());
        benchmark::DoNotOptimize(pairs.data());
    }
}

void BM_InitialiseData(benchmark::State& bench) {
    for (auto _ : bench) {
        GameState state;
        initialise_data(state, kBands);
        benchmark::DoNotOptimize(state.chart[kFirstRival].chart_track_strength);
    }
}

// The floor of initialisation: reading bands.dat (50 bands, 32,000 bytes) once.
void BM_FloorReadBandsDat(benchmark::State& bench) {
    std::string bytes(64 * 1024, '\0');
    for (auto _ : bench) {
        const int fd = ::open(kBands.c_str(), O_RDONLY | O_CLOEXEC);
        const ssize_t n = fd < 0 ? -1 : ::read(fd, bytes.data(), bytes.size());
        if (n <= 0) {
            bench.SkipWithError("the plain read failed");
            break;
        }
        ::close(fd);
        benchmark::DoNotOptimize(bytes.data());
    }
}

constexpr int kRepetitions = 5;

BENCHMARK(BM_WeeklyTurn)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(kRepetitions)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_FloorTurnDraws)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(kRepetitions)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_Save)
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime()
    ->Repetitions(kRepetitions)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_FloorWriteFsyncRename)
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime()
    ->Repetitions(kRepetitions)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_FloorWithFolderFlush)
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime()
    ->Repetitions(kRepetitions)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_Load)
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime()
    ->Repetitions(kRepetitions)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_FloorRead)
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime()
    ->Repetitions(kRepetitions)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_RankChart)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(kRepetitions)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_FloorSort70)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(kRepetitions)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_InitialiseData)
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime()
    ->Repetitions(kRepetitions)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_FloorReadBandsDat)
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime()
    ->Repetitions(kRepetitions)
    ->ReportAggregatesOnly(true);

// Keeps the medians as the console prints them, for the table of ratios at the end: wall-clock
// time for the work that waits on the disk, processor time for the rest, so that the other
// programs on a shared machine disturb the figures as little as possible.
class Collector : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median") {
                const std::string& name = run.run_name.function_name;
                medians[name] =
                    kWallClock.count(name) ? run.GetAdjustedRealTime() : run.GetAdjustedCPUTime();
            }
        }
    }
    std::map<std::string, double> medians;  // µs

private:
    inline static const std::set<std::string> kWallClock = {
        "BM_Save",      "BM_FloorWriteFsyncRename", "BM_FloorWithFolderFlush", "BM_Load",
        "BM_FloorRead", "BM_InitialiseData",        "BM_FloorReadBandsDat"};
};

struct Line {
    const char* what;
    const char* measured;
    const char* floor;
    const char* floor_what;
    double goal_ratio;   // 0: no ratio goal
    double goal_micros;  // 0: no absolute goal
};

constexpr Line kLines[] = {
    {"weekly turn (full band, contract, 20 singles, 51 rivals)", "BM_WeeklyTurn",
     "BM_FloorTurnDraws", "its random draws alone", 0, 5},
    {"save (97,152 bytes and its history)", "BM_Save", "BM_FloorWriteFsyncRename",
     "write+fsync+rename of both", 1.5, 0},
    {"save, against the floor with the folder flushed too", "BM_Save", "BM_FloorWithFolderFlush",
     "write+fsync+rename+fsync of the folder", 0, 0},
    {"load (97,152 bytes and its history)", "BM_Load", "BM_FloorRead", "open+read of both", 2.0,
     0},
    {"chart ranking (70 entries)", "BM_RankChart", "BM_FloorSort70", "sort of 70 pairs", 0, 0},
    {"start-up initialisation", "BM_InitialiseData", "BM_FloorReadBandsDat", "read of bands.dat", 0,
     0},
};

void print_table(const std::map<std::string, double>& medians) {
    std::printf("\n%-58s %12s %12s %8s  %s\n", "benchmark (medians of 5; I/O wall clock, else CPU)",
                "time µs", "floor µs", "ratio", "goal");
    for (const Line& line : kLines) {
        const auto m = medians.find(line.measured);
        if (m == medians.end()) {
            continue;
        }
        const double time = m->second;
        std::string goal = "-";
        std::string verdict;
        double floor = 0;
        if (line.floor) {
            const auto f = medians.find(line.floor);
            floor = f == medians.end() ? 0 : f->second;
        }
        const double ratio = floor > 0 ? time / floor : 0;
        char text[64];
        if (line.goal_ratio > 0) {
            std::snprintf(text, sizeof text, "<= %.1fx", line.goal_ratio);
            goal = text;
            verdict = ratio <= line.goal_ratio ? " met" : " MISSED";
        } else if (line.goal_micros > 0) {
            std::snprintf(text, sizeof text, "<= %.0f µs", line.goal_micros);
            goal = text;
            verdict = time <= line.goal_micros ? " met" : " MISSED";
        }
        std::printf("%-58s %12.2f %12.2f %7.2fx  %s%s   (floor: %s)\n", line.what, time, floor,
                    ratio, goal.c_str(), verdict.c_str(), line.floor_what);
    }
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    const std::string error = editor::write_default_bands(kBands);
    if (!error.empty()) {
        std::cerr << "cannot write " << kBands << ": " << error << "\n";
        return 1;
    }
    Collector collector;
    benchmark::RunSpecifiedBenchmarks(&collector);
    print_table(collector.medians);
    benchmark::Shutdown();
    return 0;
}
