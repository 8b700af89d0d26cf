// soak_main.cpp: gigwright-soak [--games N] [--weeks N] [--end N] [--seed N] [--dir PATH] plays
// seeded games; --end N starts each within N weeks of the calendar's last day and plays to it.
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>

#include <unistd.h>

#include "tests/soak/soak.h"

int main(int argc, char** argv) {
    gigwright::soak::Options options;
    std::string dir;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string flag = argv[i];
        const char* value = argv[i + 1];
        if (flag == "--games") {
            options.games = std::atoi(value);
        } else if (flag == "--weeks") {
            options.max_weeks = std::atoi(value);
        } else if (flag == "--end") {
            options.weeks_before_end = std::atoi(value);
        } else if (flag == "--seed") {
            options.seed = std::strtoull(value, nullptr, 10);
        } else if (flag == "--dir") {
            dir = value;
        } else {
            std::cerr << "usage: gigwright-soak [--games N] [--weeks N] [--end N] [--seed N] "
                         "[--dir PATH]\n";
            return 2;
        }
    }
    // A folder of its own, removed afterwards, so that runs side by side never share a slot.
    const auto base =
        dir.empty() ? std::filesystem::temp_directory_path() : std::filesystem::path(dir);
    const auto scratch = base / ("gigwright-soak-" + std::to_string(::getpid()));
    std::filesystem::create_directories(scratch);
    options.directory = scratch.string();

    const auto start = std::chrono::steady_clock::now();
    const gigwright::soak::Totals totals = gigwright::soak::run(options);
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::filesystem::remove_all(scratch);

    std::cout << "soak: seeds " << options.seed << ".." << options.seed + options.games - 1 << ", "
              << totals.games << " games, " << totals.weeks << " weeks, " << totals.operations
              << " commands, " << totals.saves << " saves, " << totals.loads << " loads, "
              << totals.round_trips << " save-load-save round trips, " << totals.gigs << " gigs, "
              << totals.bankrupt << " games ended bankrupt, " << totals.calendar_ends
              << " played to the calendar's end, in " << seconds << " s\n";
    for (const std::string& failure : totals.failures) {
        std::cout << "FAILED: " << failure << "\n";
    }
    std::cout << (totals.games - static_cast<long long>(totals.failures.size())) << " passed, "
              << totals.failures.size() << " failed\n";
    return totals.failures.empty() ? 0 : 1;
}
