// startup_runner.cpp: gigwright-bench-startup TITLE WINDOW [RUNS] starts both programs in turn in
// a scratch folder holding a bands.dat, and prints the medians of the time from process start to
// first paint and of the peak memory (maxrss), with the game's ratio to the minimal window; then
// the game's peak memory with a 100 GB sparse bands.dat against its normal start.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "bench/clock.h"
#include "editor/core/default_bands.h"

namespace {

struct Sample {
    long long first_paint_us = -1;
    long long maxrss_kib = -1;
};

// One start of `program`: the start time goes to the child in the environment; its first line
// says when it painted, and wait4 gives its peak resident memory.
Sample run_once(const std::string& program) {
    int out[2];
    if (::pipe(out) != 0) {
        return {};
    }
    const long long t0 = gigwright::bench::monotonic_ns();
    const pid_t child = ::fork();
    if (child == 0) {
        ::dup2(out[1], STDOUT_FILENO);
        const int quiet = ::open("/dev/null", O_WRONLY);  // Qt's platform notes
        ::dup2(quiet, STDERR_FILENO);
        ::close(out[0]);
        ::close(out[1]);
        ::setenv("GIGWRIGHT_BENCH_T0", std::to_string(t0).c_str(), 1);
        ::execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
        ::_exit(127);
    }
    ::close(out[1]);
    std::string text;
    char buffer[256];
    ssize_t n;
    while ((n = ::read(out[0], buffer, sizeof buffer)) > 0) {
        text.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(out[0]);
    int status = 0;
    rusage usage{};
    ::wait4(child, &status, 0, &usage);
    Sample sample;
    const auto at = text.find("first-paint-us ");
    if (at != std::string::npos && WIFEXITED(status) && WEXITSTATUS(status) == 0) {
        sample.first_paint_us = std::atoll(text.c_str() + at + 15);
        sample.maxrss_kib = usage.ru_maxrss;
    }
    return sample;
}

long long median(std::vector<long long> values) {
    std::sort(values.begin(), values.end());
    return values.empty() ? -1 : values[values.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: gigwright-bench-startup TITLE WINDOW [RUNS]\n");
        return 2;
    }
    const std::string title = std::filesystem::absolute(argv[1]).string();
    const std::string window = std::filesystem::absolute(argv[2]).string();
    const int runs = argc > 3 ? std::atoi(argv[3]) : 11;
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);  // unless the caller chose a platform

    const auto scratch = std::filesystem::temp_directory_path() /
                         ("gigwright-bench-startup-" + std::to_string(::getpid()));
    std::filesystem::create_directories(scratch);
    std::filesystem::current_path(scratch);
    gigwright::editor::write_default_bands("bands.dat");

    std::vector<long long> title_us, title_kib, window_us, window_kib;
    run_once(title);  // warm the page cache for both, unmeasured
    run_once(window);
    for (int r = 0; r < runs; ++r) {
        for (const bool game : {true, false}) {
            const Sample s = run_once(game ? title : window);
            if (s.first_paint_us < 0) {
                std::fprintf(stderr, "%s did not report a first paint\n",
                             game ? "title" : "window");
                return 1;
            }
            (game ? title_us : window_us).push_back(s.first_paint_us);
            (game ? title_kib : window_kib).push_back(s.maxrss_kib);
        }
    }
    // The same start with a 100 GB sparse file in place of bands.dat: it must be refused
    // without being read, so the peak memory stays that of a normal start.
    std::filesystem::remove("bands.dat");
    const int huge = ::open("bands.dat", O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
    if (huge < 0 || ::ftruncate(huge, 100LL << 30) != 0) {
        std::fprintf(stderr, "cannot make a 100 GB sparse bands.dat\n");
        return 1;
    }
    ::close(huge);
    std::vector<long long> huge_kib;
    for (int r = 0; r < runs; ++r) {
        const Sample s = run_once(title);
        if (s.first_paint_us < 0) {
            std::fprintf(stderr, "title with a 100 GB bands.dat did not report a first paint\n");
            return 1;
        }
        huge_kib.push_back(s.maxrss_kib);
    }
    std::filesystem::current_path("/");
    std::filesystem::remove_all(scratch);

    const double time_ratio =
        static_cast<double>(median(title_us)) / static_cast<double>(median(window_us));
    const double memory_ratio =
        static_cast<double>(median(title_kib)) / static_cast<double>(median(window_kib));
    std::printf("\nstart-up, medians of %d runs each (QT_QPA_PLATFORM=%s)\n", runs,
                std::getenv("QT_QPA_PLATFORM"));
    std::printf("%-40s %12s %14s %8s  %s\n", "measure", "game", "minimal window", "ratio", "goal");
    std::printf("%-40s %12lld %14lld %7.2fx  <= 1.3x %s\n", "process start to first paint (µs)",
                median(title_us), median(window_us), time_ratio,
                time_ratio <= 1.3 ? "met" : "MISSED");
    std::printf("%-40s %12lld %14lld %7.2fx  <= 1.3x %s\n", "peak memory, maxrss (KiB)",
                median(title_kib), median(window_kib), memory_ratio,
                memory_ratio <= 1.3 ? "met" : "MISSED");
    const double huge_ratio =
        static_cast<double>(median(huge_kib)) / static_cast<double>(median(title_kib));
    std::printf("\nthe game with a 100 GB sparse bands.dat, against its normal start\n");
    std::printf("%-40s %12lld %14lld %7.2fx  <= 1.3x %s\n", "peak memory, maxrss (KiB)",
                median(huge_kib), median(title_kib), huge_ratio,
                huge_ratio <= 1.3 ? "met" : "MISSED");
    return 0;
}
