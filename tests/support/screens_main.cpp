// screens_main.cpp: runs the screen tests headless, from a scratch folder.
#include <cstdlib>
#include <filesystem>

#include <unistd.h>

#include <QApplication>
#include <QSettings>
#include <QStandardPaths>

#include <gtest/gtest.h>

#include "game/screens/game_app.h"

namespace {

// Every test opens the window as a fresh install does: at its own size, not where the last
// test's window was left.
class ForgetWindowPlace : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override {
        gigwright::GameApp::settings().remove(QStringLiteral("window"));
    }
};

}  // namespace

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
    // Each run keeps its settings to itself: runs side by side never read each other's.
    const QString settings_folder = QString::fromStdString((scratch / "settings").string());
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings_folder);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settings_folder);
    ::testing::UnitTest::GetInstance()->listeners().Append(new ForgetWindowPlace);
    const int result = RUN_ALL_TESTS();
    std::filesystem::current_path("/");
    std::filesystem::remove_all(scratch);
    return result;
}
