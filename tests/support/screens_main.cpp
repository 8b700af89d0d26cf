// screens_main.cpp: runs the screen tests headless, from a scratch folder.
#include <cstdlib>
#include <filesystem>

#include <unistd.h>

#include <QApplication>
#include <QStandardPaths>

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    // Before QApplication, so that test discovery runs headless too.
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    // The player's settings of a test run go to the toolkit's test folders, never the user's.
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    const auto scratch = std::filesystem::temp_directory_path() /
                         ("gigwright-screens-" + std::to_string(::getpid()));
    std::filesystem::create_directories(scratch);
    std::filesystem::current_path(scratch);
    const int result = RUN_ALL_TESTS();
    std::filesystem::current_path("/");
    std::filesystem::remove_all(scratch);
    return result;
}
