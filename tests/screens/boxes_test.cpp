// boxes_test.cpp: the boxes belong to the program's window, wear its look and answer safely.
#include <cstdlib>
#include <functional>
#include <string>

#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include "game/office/update.h"
#include "game/screens/style.h"
#include "platform/qt/qt_dialogs.h"
#include "tests/support/scripted.h"

namespace gigwright {
namespace {

const QColor kBoxBackground(0x21, 0x1c, 0x29);
const QColor kAmber(0xf2, 0xa5, 0x41);
const QColor kRed(0xe0, 0x48, 0x3e);

// Once the box is up, hands it to `check`, then gives it `key` as a player would: to the control
// that has the focus in the box.
void on_box(const std::function<void(QWidget*)>& check, Qt::Key key = Qt::Key_Escape) {
    QTimer::singleShot(0, [check, key] {
        QWidget* box = QApplication::activeModalWidget();
        if (box == nullptr) {
            ADD_FAILURE() << "no modal box is showing";
            return;
        }
        check(box);
        QWidget* target = box->focusWidget() ? box->focusWidget() : box;
        QTest::keyClick(target, key);
        if (box->isVisible()) {
            ADD_FAILURE() << "the box did not close on the key";
            qobject_cast<QDialog*>(box)->reject();
        }
    });
}

// How many pixels of `image` are close to `colour`, the edges' blending aside.
int pixels_like(const QImage& image, const QColor& colour) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c.alpha() == 255 && std::abs(c.red() - colour.red()) < 8 &&
                std::abs(c.green() - colour.green()) < 8 &&
                std::abs(c.blue() - colour.blue()) < 8) {
                ++count;
            }
        }
    }
    return count;
}

// A program window with two text boxes, shown and active, the focus in the second one (not the
// one Qt would pick by itself).
struct Boxes : ::testing::Test {
    Boxes() {
        auto* layout = new QVBoxLayout(&window);
        first = new QLineEdit(&window);
        second = new QLineEdit(&window);
        layout->addWidget(first);
        layout->addWidget(second);
        window.setGeometry(60, 40, 560, 420);
        window.show();
        window.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
        second->setFocus();
        boxes.set_parent(&window);
    }

    QWidget window;
    QPointer<QLineEdit> first;
    QPointer<QLineEdit> second;
    QtDialogs boxes;
};

enum class Kind { notice, question, input };

// Opens the box of `kind` and waits for it to close.
void open_box(QtDialogs& boxes, Kind kind) {
    switch (kind) {
        case Kind::notice:
            boxes.notify("The calendar ends here, Boss.", Icon::critical);
            break;
        case Kind::question:
            boxes.ask_yes_no("Go ahead and book a 2 week holiday?");
            break;
        case Kind::input:
            boxes.input("Please enter the name of the Band:", "NEW BAND");
            break;
    }
}

TEST_F(Boxes, EachBoxIsModalToTheWindowItBelongsToAndCentredOnIt) {
    const struct {
        Kind kind;
        const char* name;
    } cases[] = {
        {Kind::notice, "noticeBox"}, {Kind::question, "questionBox"}, {Kind::input, "inputBox"}};
    for (const auto& c : cases) {
        bool seen = false;
        on_box([&](QWidget* box) {
            seen = true;
            EXPECT_EQ(box->objectName(), c.name);
            EXPECT_EQ(box->parentWidget(), &window) << c.name;
            EXPECT_TRUE(box->isWindow()) << c.name;
            EXPECT_EQ(box->windowModality(), Qt::WindowModal) << c.name;
            const QPoint offset = box->frameGeometry().center() - window.frameGeometry().center();
            EXPECT_LE(offset.manhattanLength(), 4)
                << c.name << " is off the window's centre by " << offset.x() << ", " << offset.y();
            EXPECT_EQ(box->windowIcon().cacheKey(), window.windowIcon().cacheKey()) << c.name;
        });
        open_box(boxes, c.kind);
        EXPECT_TRUE(seen) << c.name;
    }
}

TEST_F(Boxes, BoxesGivenAPageBelongToThePagesWindow) {
    auto* page = new QWidget(&window);
    boxes.set_parent(page);
    on_box([&](QWidget* box) { EXPECT_EQ(box->parentWidget(), &window); });
    open_box(boxes, Kind::question);
}

// Without a window the box must still block every window while the rule waits.
TEST(BoxesWithoutWindow, BlockTheWholeProgram) {
    QtDialogs boxes;
    on_box([](QWidget* box) { EXPECT_EQ(box->windowModality(), Qt::ApplicationModal); });
    boxes.notify("A notice.", Icon::none);
}

TEST_F(Boxes, RefusalsAndQuestionsShowTheGamesPicturesAndPlainNoticesNone) {
    const struct {
        const char* what;
        std::function<void()> open;
        QColor colour;  // the picture's own colour, absent from the other picture
        QColor other;
    } cases[] = {
        {"refusal", [this] { boxes.notify("No room in the van.", Icon::critical); }, kRed, kAmber},
        {"question", [this] { boxes.ask_yes_no("Do you want the band to practise?"); }, kAmber,
         kRed},
    };
    for (const auto& c : cases) {
        on_box([&](QWidget* box) {
            auto* message_box = qobject_cast<QMessageBox*>(box);
            ASSERT_NE(message_box, nullptr);
            const QPixmap picture = message_box->iconPixmap();
            ASSERT_FALSE(picture.isNull()) << c.what;
            // Drawn for the screen's scale, at the size of the office's picture buttons.
            EXPECT_EQ(picture.devicePixelRatio(), window.devicePixelRatio()) << c.what;
            EXPECT_EQ(picture.deviceIndependentSize().toSize(), QSize(40, 40)) << c.what;
            const QImage image = picture.toImage();
            EXPECT_GT(pixels_like(image, c.colour), 200) << c.what;
            EXPECT_EQ(pixels_like(image, c.other), 0) << c.what;
        });
        c.open();
    }

    on_box([](QWidget* box) {
        auto* message_box = qobject_cast<QMessageBox*>(box);
        ASSERT_NE(message_box, nullptr);
        EXPECT_TRUE(message_box->iconPixmap().isNull());
        EXPECT_EQ(message_box->icon(), QMessageBox::NoIcon);
    });
    boxes.notify("Your band has been signed.", Icon::none);
}

// Quitting loses the unsaved weeks: only a deliberate Yes quits. Every other question keeps Yes
// for Enter; Escape is No everywhere.
TEST_F(Boxes, OnlyAClickOnYesQuitsWhileOtherQuestionsTakeEnterAsYes) {
    GameState state;
    Office office;
    testing::ScriptedRandom random;
    Messages messages;
    Game game{state, office, random, boxes, messages};

    const struct {
        bool quit;  // the quit question, else the weekly practice question
        Qt::Key key;
        QMessageBox::StandardButton default_button;
        bool answer;
    } cases[] = {
        {true, Qt::Key_Return, QMessageBox::No, false},
        {true, Qt::Key_Escape, QMessageBox::No, false},
        {false, Qt::Key_Return, QMessageBox::Yes, true},
        {false, Qt::Key_Escape, QMessageBox::Yes, false},
    };
    for (const auto& c : cases) {
        const std::string what = std::string(c.quit ? "quit" : "practice") +
                                 (c.key == Qt::Key_Return ? " + Enter" : " + Escape");
        on_box(
            [&](QWidget* box) {
                auto* message_box = qobject_cast<QMessageBox*>(box);
                ASSERT_NE(message_box, nullptr);
                EXPECT_EQ(message_box->defaultButton(), message_box->button(c.default_button))
                    << what;
                EXPECT_EQ(box->focusWidget(), message_box->button(c.default_button)) << what;
            },
            c.key);
        const bool answer =
            c.quit ? confirm_quit(game) : boxes.ask_yes_no("Do you want the band to practise?");
        EXPECT_EQ(answer, c.answer) << what;
    }
}

TEST(ScriptedBoxes, TheQuitQuestionIsAskedWithNoAsItsDefault) {
    testing::GameFixture f;
    f.dialogs.expect_question("Are you sure you want to quit?", true, Answer::no);
    EXPECT_TRUE(confirm_quit(f.game));
    // The twin does check the default it is given.
    EXPECT_NONFATAL_FAILURE(
        {
            testing::ScriptedDialogs dialogs;
            dialogs.expect_question("Quit?", true, Answer::no);
            dialogs.ask_yes_no("Quit?", Answer::yes);
        },
        "default answer of \"Quit?\"");
}

TEST_F(Boxes, TheFocusGoesBackToTheControlThatHadIt) {
    for (Kind kind : {Kind::notice, Kind::question, Kind::input}) {
        second->setFocus();
        on_box([](QWidget*) {});
        open_box(boxes, kind);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window)) << static_cast<int>(kind);
        EXPECT_EQ(QApplication::focusWidget(), second.data()) << static_cast<int>(kind);
    }
}

// A rule may remove the control that had the focus while its box is up.
TEST_F(Boxes, AControlRemovedWhileTheBoxIsUpIsLeftAlone) {
    on_box([this](QWidget*) { delete second.data(); });
    open_box(boxes, Kind::notice);
    EXPECT_TRUE(second.isNull());
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    EXPECT_EQ(QApplication::focusWidget(), first.data());
}

// Under the shared look a box is a panel of the stage, not the platform's grey.
TEST_F(Boxes, BoxesWearTheStageLook) {
    auto* application = qobject_cast<QApplication*>(QCoreApplication::instance());
    ASSERT_NE(application, nullptr);
    apply_style(*application, "gigwright");
    for (Kind kind : {Kind::notice, Kind::question, Kind::input}) {
        on_box([&](QWidget* box) {
            const QImage shot = box->grab().toImage();
            ASSERT_FALSE(shot.isNull());
            EXPECT_EQ(shot.pixelColor(2, 2), kBoxBackground) << static_cast<int>(kind);
            for (QPushButton* button : box->findChildren<QPushButton*>()) {
                const QColor text = button->palette().color(QPalette::ButtonText);
                EXPECT_GT(text.lightness(), 150) << button->text().toStdString();
            }
        });
        open_box(boxes, kind);
    }
}

}  // namespace
}  // namespace gigwright
