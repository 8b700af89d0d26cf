// startup_screens_test.cpp: the title comes up alone; the screens behind it are built once it has
// been painted, and at once whenever something needs them sooner.
#include <QApplication>
#include <QTest>

#include <filesystem>

#include <gtest/gtest.h>

#include "game/screens/game_app.h"
#include "tests/support/scripted.h"

namespace gigwright {
namespace {

int top_level_windows() {
    return static_cast<int>(QApplication::topLevelWidgets().size());
}

// The office is built once the title is painted, ready for the first click; the other pages the
// first time they are shown.
TEST(StartupScreens, TheOfficeIsBuiltAfterTheTitlesFirstPaintAndTheRestWhenFirstShown) {
    testing::TempDir dir;
    MersenneRandom random;
    testing::ScriptedDialogs dialogs;
    const int before = top_level_windows();
    GameApp app{random, dialogs};
    app.start(dir.file("bands.dat"));
    EXPECT_EQ(top_level_windows(), before + 1);  // the one window
    EXPECT_EQ(app.stage()->findChild<MainScreen*>(), nullptr);  // with the title alone

    ASSERT_TRUE(QTest::qWaitForWindowExposed(app.stage()));
    QTest::qWait(50);  // the paint, then the build it schedules
    EXPECT_NE(app.stage()->findChild<MainScreen*>(), nullptr);
    EXPECT_NE(app.stage()->findChild<MessageWindow*>(), nullptr);
    EXPECT_EQ(app.stage()->findChild<GigScreen*>(), nullptr);
    EXPECT_EQ(app.stage()->findChild<NewspaperScreen*>(), nullptr);
    EXPECT_EQ(app.stage()->findChild<CareerScreen*>(), nullptr);
    EXPECT_EQ(app.stage()->findChild<EndScreen*>(), nullptr);
    EXPECT_FALSE(app.office()->isVisible());
    EXPECT_TRUE(app.title()->isVisible());
    GigScreen* gig = app.gig();
    EXPECT_EQ(app.gig(), gig);  // built once
    EXPECT_EQ(app.stage()->findChildren<GigScreen*>().size(), 1);
}

TEST(StartupScreens, AScreenAskedForBeforeThePaintIsBuiltThenAndOnlyOnce) {
    testing::TempDir dir;
    MersenneRandom random;
    testing::ScriptedDialogs dialogs;
    GameApp app{random, dialogs};
    app.start(dir.file("bands.dat"));
    MainScreen* office = app.office();
    ASSERT_NE(office, nullptr);
    EXPECT_FALSE(office->isVisible());
    EXPECT_EQ(app.office(), office);  // built once
    EXPECT_NE(app.message_window(), nullptr);
    EXPECT_NE(app.gig(), nullptr);
    EXPECT_NE(app.newspaper(), nullptr);
}

// A bands.dat that cannot be read is told over the title once the program runs, not inside start()
// (a box there would hold up the title and everything the program does after it).
TEST(StartupScreens, AnUnreadableBandsFileIsToldOverTheTitleOnceTheProgramRuns) {
    testing::TempDir dir;
    const std::string bands = dir.file("bands.dat");
    std::filesystem::create_directory(bands);
    MersenneRandom random;
    testing::ScriptedDialogs dialogs;
    GameApp app{random, dialogs};
    app.start(bands);
    EXPECT_TRUE(dialogs.seen().empty());
    dialogs.expect_notice("The rival bands were not read. " + bands +
                              " is a folder, not a file. The chart starts without rival bands.",
                          Icon::critical);
    QTest::qWait(50);
    dialogs.expect_done();
    EXPECT_TRUE(app.title()->isVisible());
}

}  // namespace
}  // namespace gigwright
