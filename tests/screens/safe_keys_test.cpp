// safe_keys_test.cpp: Enter pressed again and again from the office, boxes and all, keeps playing
// the game and never quits it.
#include <QApplication>
#include <QKeyEvent>
#include <QTest>
#include <QTimer>

#include <filesystem>
#include <functional>

#include <gtest/gtest.h>

#include "game/screens/game_app.h"
#include "platform/qt/qt_dialogs.h"
#include "tests/support/scripted.h"

namespace gigwright {
namespace {

// The real boxes of the game, but for the two names, which are typed in for the player.
class RealBoxes : public Dialogs {
public:
    bool ask_yes_no(const std::string& text, Answer default_answer) override {
        const bool yes = boxes.ask_yes_no(text, default_answer);
        answers.push_back(text + (yes ? " Yes" : " No"));
        return yes;
    }
    void notify(const std::string& text, Icon icon) override { boxes.notify(text, icon); }
    std::string input(const std::string& prompt, const std::string&) override {
        return prompt == "Please enter your name:" ? "Sam" : "The Enter Keys";
    }

    QtDialogs boxes;
    std::vector<std::string> answers;
};

TEST(SafeKeys, EnterPressedAgainAndAgainFromTheOfficeNeverQuits) {
    testing::TempDir dir;
    const std::filesystem::path old = std::filesystem::current_path();
    std::filesystem::current_path(dir.path());
    {
        MersenneRandom random(3);
        RealBoxes dialogs;
        GameApp app(random, dialogs);
        dialogs.boxes.set_parent(app.stage());
        bool quit = false;
        app.set_quit([&quit] { quit = true; });
        app.start();
        QTest::mouseClick(app.title()->findChild<QWidget*>(QStringLiteral("New")), Qt::LeftButton);
        ASSERT_TRUE(app.office()->isVisible());
        app.stage()->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(app.stage()));

        // Enter goes wherever the keyboard is: a box when one is up, else the focused control.
        // Each press sets up the next before it lands, so presses go on inside a box's own wait.
        int presses = 0;
        std::function<void()> press = [&] {
            if (presses >= 60 || quit) {
                return;
            }
            ++presses;
            QTimer::singleShot(5, &app, press);
            QWidget* target = QApplication::activeModalWidget();
            if (!target) {
                target = QApplication::focusWidget() ? QApplication::focusWidget() : app.stage();
            }
            QTest::keyClick(target, Qt::Key_Return);
        };
        press();
        while (presses < 60 && !quit) {
            QTest::qWait(10);
        }
        EXPECT_FALSE(quit) << "after " << presses << " presses";
        for (const std::string& answer : dialogs.answers) {
            EXPECT_NE(answer, "Are you sure you want to quit? Yes");
        }
        // The presses played the game: weeks went by.
        EXPECT_NE(app.state.current_date, make_date(2001, 9, 1));
    }
    std::filesystem::current_path(old);
}

}  // namespace
}  // namespace gigwright
