// game_folder_test.cpp: the command line both programs read, the game folder they choose and
// make, and the first start's copy of the default bands.dat.
#include <QCoreApplication>
#include <QStandardPaths>

#include <filesystem>
#include <fstream>
#include <string>

#include <sys/stat.h>

#include <gtest/gtest.h>

#include "common/record_file.h"
#include "platform/qt/command_line.h"
#include "platform/qt/game_folder.h"
#include "tests/support/scripted.h"

namespace gigwright {
namespace {

namespace fs = std::filesystem;

CommandLine read(const QStringList& options) {
    return read_command_line(QStringList{QStringLiteral("gigwright")} + options,
                             QStringLiteral("gigwright"), QStringLiteral("The game."));
}

TEST(CommandLine, ReadsTheOptionsAndRefusesAnythingElseWithTheReason) {
    using A = CommandLine::Action;
    const struct {
        QStringList options;
        A action;
        QString data_dir;
        QString text;  // the start of what is printed
    } cases[] = {
        {{}, A::run, {}, {}},
        {{"--data-dir", "/srv/games"}, A::run, "/srv/games", {}},
        {{"--data-dir=."}, A::run, ".", {}},
        {{"-platform", "offscreen"}, A::run, {}, {}},  // the toolkit's, read by the toolkit
        {{"--version"}, A::version, {}, "gigwright 1.0\n"},
        {{"-v"}, A::version, {}, "gigwright 1.0\n"},
        {{"--help"}, A::help, {}, "Usage: gigwright [options]\nThe game.\n"},
        {{"-h"}, A::help, {}, "Usage: gigwright [options]\nThe game.\n"},
        {{"--bogus"}, A::error, {}, "gigwright: Unknown option 'bogus'.\nTry 'gigwright --help'"},
        {{"--data-dir"}, A::error, {}, "gigwright: Missing value after '--data-dir'."},
        {{"--data-dir="}, A::error, {}, "gigwright: --data-dir needs a folder."},
        {{"gwsave0.gws"}, A::error, {}, "gigwright: unexpected argument 'gwsave0.gws'"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.options.join(' ').toStdString());
        const CommandLine line = read(c.options);
        EXPECT_EQ(line.action, c.action);
        EXPECT_EQ(line.data_dir, c.data_dir);
        EXPECT_TRUE(line.text.startsWith(c.text)) << line.text.toStdString();
    }
    EXPECT_TRUE(read({"--help"}).text.contains("--data-dir <dir>"));
    EXPECT_FALSE(read({"--help"}).text.contains("-platform")) << "the toolkit's options stay hidden";
}

TEST(GameFolder, IsTheChosenFolderOrTheStandardOneMadeForThisPlayerOnly) {
    testing::TempDir dir;
    // --data-dir: made when missing, with the folders above it, for this user only.
    const std::string chosen = dir.file("games/mine");
    GameFolder folder = open_game_folder(QString::fromStdString(chosen));
    EXPECT_EQ(folder.path, chosen);
    EXPECT_EQ(folder.problem, "");
    struct stat seen {};
    ASSERT_EQ(::stat(chosen.c_str(), &seen), 0);
    EXPECT_TRUE(S_ISDIR(seen.st_mode));
    EXPECT_EQ(seen.st_mode & 0777, 0700u);
    // An existing folder is used as it is.
    EXPECT_EQ(open_game_folder(QString::fromStdString(dir.path())).path, dir.path());
    EXPECT_EQ(open_game_folder(QStringLiteral(".")).path, ".");

    // No --data-dir: "gigwright" in the standard per-user data location (the toolkit's test
    // location while testing).
    const std::string standard =
        QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation).toStdString() +
        "/gigwright";
    fs::remove_all(standard);
    folder = open_game_folder(QString());
    EXPECT_EQ(folder.path, standard);
    EXPECT_EQ(folder.problem, "");
    EXPECT_TRUE(fs::is_directory(standard));
    fs::remove_all(standard);
}

TEST(GameFolder, AFolderThatCannotBeMadeOrIsAFileIsReportedAndKept) {
    testing::TempDir dir;
    std::ofstream(dir.file("a-file")) << "not a folder";
    const struct {
        std::string chosen;
        std::string problem;
    } cases[] = {
        {dir.file("a-file/games"), "The game folder " + dir.file("a-file/games") +
                                       " cannot be made: Not a directory. Nothing can be saved "
                                       "until it can; choose another with --data-dir."},
        {dir.file("a-file"), "The game folder " + dir.file("a-file") +
                                 " is not a folder. Nothing can be saved; choose another with "
                                 "--data-dir."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.chosen);
        const GameFolder folder = open_game_folder(QString::fromStdString(c.chosen));
        EXPECT_EQ(folder.path, c.chosen) << "nothing is written anywhere else";
        EXPECT_EQ(folder.problem, c.problem);
    }
}

TEST(GameFolder, AFirstStartCopiesTheDefaultBandsOnceAndNeverOverAFileThere) {
    testing::TempDir dir;
    const std::string installed = dir.file("installed-bands.dat");
    const std::string bands(25 * kRecordSize, 'b');
    std::ofstream(installed, std::ios::binary) << bands;
    const std::string folder = dir.file("folder");
    fs::create_directory(folder);
    const std::string copy = folder + "/bands.dat";

    EXPECT_EQ(seed_bands(folder, QString::fromStdString(installed)), "");
    EXPECT_EQ(testing::read_file(copy), bands);
    // The player's own, edited file is never replaced, whatever it holds.
    std::ofstream(copy, std::ios::binary | std::ios::trunc) << "edited";
    EXPECT_EQ(seed_bands(folder, QString::fromStdString(installed)), "");
    EXPECT_EQ(testing::read_file(copy), "edited");
    fs::remove(copy);
    fs::create_symlink("/nonexistent", copy);
    EXPECT_EQ(seed_bands(folder, QString::fromStdString(installed)), "");
    EXPECT_TRUE(fs::is_symlink(copy)) << "not even a dangling link";
    fs::remove(copy);

    // No installed file: nothing is copied, and the game starts without rivals, as before.
    EXPECT_EQ(seed_bands(folder, QString()), "");
    EXPECT_FALSE(fs::exists(copy));
    // An installed file that cannot be read is reported, and nothing is copied.
    EXPECT_EQ(seed_bands(folder, QString::fromStdString(dir.path())),
              "The default rival bands were not copied. " + dir.path() +
                  " is a folder, not a file.");
    EXPECT_FALSE(fs::exists(copy));
    for (const auto& entry : fs::directory_iterator(folder)) {
        EXPECT_FALSE(entry.path().filename().string().ends_with(".tmp"));
    }
}

// The default is the installed file, or the build's: never the player's own game folder's.
TEST(GameFolder, TheDefaultBandsAreTheInstalledOrTheBuildsNeverThePlayers) {
    const std::string own =
        QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation).toStdString() +
        "/gigwright";
    fs::create_directories(own);
    std::ofstream(own + "/bands.dat") << "the player's edited bands";
    const QString found = default_bands_file();
    EXPECT_FALSE(found.isEmpty()) << "a build makes one beside its programs";
    EXPECT_TRUE(found.endsWith(QStringLiteral("/bands.dat")));
    EXPECT_FALSE(found.startsWith(QString::fromStdString(own)));
    fs::remove_all(own);
}

}  // namespace
}  // namespace gigwright
