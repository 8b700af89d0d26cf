// weekly_accounts_test.cpp: the Weekly accounts option turns Accounting's weekly report on and
// off, and is kept between runs in the settings store, not in the game.
#include <QCheckBox>
#include <QPushButton>
#include <QToolButton>

#include <gtest/gtest.h>

#include "game/screens/game_app.h"
#include "tests/support/find.h"
#include "tests/support/scripted.h"

namespace gigwright {
namespace {

using testing::find;

struct ProgramRun {
    explicit ProgramRun(const testing::TempDir& dir) {
        app.set_quit([] {});
        app.start(dir.file("bands.dat"));
        find<QPushButton>(app.title(), "New")->click();
    }
    // Whether Next Week brought a report from Accounting; every message is read.
    bool week_brings_accounts() {
        find<QToolButton>(app.office(), "command6")->click();
        bool accounts = false;
        for (const Message& m : app.messages.queue()) {
            accounts = accounts || m.from == "Accounting";
        }
        while (app.messages.waiting()) {
            find<QPushButton>(app.message_window(), "command1")->click();
        }
        return accounts;
    }
    QCheckBox* option() { return find<QCheckBox>(app.office(), "weeklyAccounts"); }

    MersenneRandom random{4};
    testing::NamingPlayer dialogs{"The Accountants", "Sam"};
    GameApp app{random, dialogs};
};

TEST(WeeklyAccounts, TheOptionTurnsTheReportOnAndOffAndIsKeptBetweenRuns) {
    testing::TempDir dir;
    GameApp::settings().remove(QStringLiteral("weeklyAccounts"));
    {
        ProgramRun run(dir);
        EXPECT_FALSE(run.option()->isChecked());
        EXPECT_FALSE(run.week_brings_accounts());
        run.option()->click();
        EXPECT_EQ(run.app.state.show_expenses, kTrue);
        EXPECT_TRUE(run.week_brings_accounts());
    }
    {
        ProgramRun next(dir);  // the next run of the program starts with the option as it was left
        EXPECT_TRUE(next.option()->isChecked());
        EXPECT_EQ(next.app.state.show_expenses, kTrue);
        next.option()->click();
        EXPECT_FALSE(next.week_brings_accounts());
    }
    ProgramRun last(dir);
    EXPECT_FALSE(last.option()->isChecked());
    GameApp::settings().remove(QStringLiteral("weeklyAccounts"));
}

}  // namespace
}  // namespace gigwright
