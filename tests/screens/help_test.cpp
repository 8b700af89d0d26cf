// help_test.cpp: the guide opens over any page, by F1 or the HELP links, and gives the keyboard
// back to the page it came from; its text names the game's commands and its pictures load.
#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSet>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTimer>
#include <QToolButton>

#include <filesystem>
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "game/office/update.h"
#include "game/screens/game_app.h"
#include "platform/qt/qt_dialogs.h"
#include "tests/support/box_keys.h"
#include "tests/support/find.h"
#include "tests/support/gig_ready.h"
#include "tests/support/scripted.h"

namespace gigwright {
namespace {

using testing::find;

// Every fragment of the guide, in order.
void for_each_fragment(const QTextDocument* doc,
                       const std::function<void(const QTextFragment&)>& f) {
    for (QTextBlock block = doc->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            if (it.fragment().isValid()) {
                f(it.fragment());
            }
        }
    }
}

class Help : public ::testing::Test {
protected:
    Help() : old_(std::filesystem::current_path()) {
        std::filesystem::current_path(dir_.path());
        app.set_quit([this] { quit = true; });
        app.start(dir_.file("bands.dat"));
        app.stage()->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(app.stage()));
    }
    ~Help() override {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        std::filesystem::current_path(old_);
    }

    QWidget* current() const { return app.stage()->current(); }
    QTextBrowser* text() { return find<QTextBrowser>(app.help(), "helpText"); }

    // A key as a player gives it: to whatever has the keyboard in the window.
    void press(Qt::Key key) {
        QWidget* target = QApplication::focusWidget();
        QTest::keyClick(target ? target : app.stage(), key);
    }

    void new_game() { find<QPushButton>(app.title(), "New")->click(); }

    void read_messages() {
        while (app.message_window()->isVisible()) {
            find<QPushButton>(app.message_window(), "command1")->click();
        }
    }

    // On the gig page, with a band that can play this week at The Queens Head.
    void ready_for_a_gig() {
        new_game();
        testing::ready_for_a_gig(app);
        find<QToolButton>(app.office(), "command4")->click();
        ASSERT_EQ(current(), app.gig());
    }

    testing::TempDir dir_;
    std::filesystem::path old_;
    MersenneRandom random{7};
    testing::NamingPlayer dialogs{"The Walkers", "Sam"};
    GameApp app{random, dialogs};
    bool quit = false;
};

enum class Open { f1, button };
enum class Close { back, escape };

struct Case {
    const char* page;
    Open open;
    Close close;
    bool at_top;  // the guide opens at its beginning, else at the page's own section
};

void PrintTo(const Case& c, std::ostream* os) {
    *os << c.page << (c.open == Open::f1 ? " F1" : " button")
        << (c.close == Close::back ? " BACK" : " Escape");
}

class HelpFrom : public Help, public ::testing::WithParamInterface<Case> {
protected:
    // Goes to `page` as a player would, and leaves the keyboard where the stage puts it there.
    QWidget* go_to(const std::string& page) {
        if (page == "title") {
            return app.title();
        }
        if (page == "load") {
            find<QPushButton>(app.title(), "load")->click();
            return app.save_screen();
        }
        if (page == "halloffame") {
            find<QPushButton>(app.title(), "famebtn")->click();
            return app.hall_of_fame();
        }
        if (page == "gig" || page == "newspaper") {
            ready_for_a_gig();
            if (page == "gig") {
                return app.gig();
            }
            find<QRadioButton>(app.gig(), "location1")->click();
            find<QPushButton>(app.gig(), "command1")->click();  // APPLY
            auto* picker = find<QComboBox>(app.gig(), "Combo1");
            for (int pick = 0; pick < 3; ++pick) {
                emit picker->activated(pick);
            }
            find<QPushButton>(app.gig(), "command4")->click();  // PLAY GIG
            read_messages();
            return app.newspaper();
        }
        new_game();
        if (page == "save") {
            find<QToolButton>(app.office(), "command5")->click();
            return app.save_screen();
        }
        if (page == "chart") {
            app.office_model.music_chart_enabled = true;
            app.office()->render();
            find<QToolButton>(app.office(), "secret")->click();
            return app.chart();
        }
        return app.office();
    }
};

TEST_P(HelpFrom, OpensTheGuideAndReturnsToTheOpenerWithItsKeyboard) {
    const Case c = GetParam();
    QWidget* opener = go_to(c.page);
    ASSERT_EQ(current(), opener);
    app.stage()->show_page(opener);
    QWidget* keyboard = opener->focusWidget();
    ASSERT_NE(keyboard, nullptr);
    const QString caption = app.stage()->windowTitle();

    if (c.open == Open::f1) {
        press(Qt::Key_F1);
    } else {
        const char* link = opener == app.title() ? "helpbtn" : "officeHelp";
        find<QPushButton>(opener, link)->click();
    }
    ASSERT_EQ(current(), app.help());
    EXPECT_EQ(app.stage()->windowTitle(), "Gigwright Help");
    EXPECT_EQ(QApplication::focusWidget(), text());
    if (c.at_top) {
        EXPECT_EQ(text()->verticalScrollBar()->value(), 0);
    } else {
        EXPECT_GT(text()->verticalScrollBar()->value(), 0);
    }

    // F1 again on the guide changes nothing: BACK still knows where to go.
    press(Qt::Key_F1);
    EXPECT_EQ(current(), app.help());

    if (c.close == Close::back) {
        find<QPushButton>(app.help(), "helpBack")->click();
    } else {
        press(Qt::Key_Escape);
    }
    EXPECT_EQ(current(), opener);
    EXPECT_EQ(app.stage()->windowTitle(), caption);
    EXPECT_EQ(QApplication::focusWidget(), keyboard);
    EXPECT_FALSE(quit);
}

INSTANTIATE_TEST_SUITE_P(EveryPage, HelpFrom,
                         ::testing::Values(Case{"title", Open::f1, Close::back, true},
                                           Case{"title", Open::button, Close::escape, true},
                                           Case{"load", Open::f1, Close::escape, false},
                                           Case{"halloffame", Open::f1, Close::back, true},
                                           Case{"office", Open::f1, Close::escape, true},
                                           Case{"office", Open::button, Close::back, true},
                                           Case{"save", Open::f1, Close::back, false},
                                           Case{"chart", Open::f1, Close::escape, false},
                                           Case{"gig", Open::f1, Close::back, false},
                                           Case{"newspaper", Open::f1, Close::escape, false}),
                         [](const ::testing::TestParamInfo<Case>& info) {
                             return std::string(info.param.page) +
                                    (info.param.open == Open::f1 ? "F1" : "Button") +
                                    (info.param.close == Close::back ? "Back" : "Escape");
                         });

// The guide reads from the keyboard as soon as it opens.
TEST_F(Help, TheKeyboardScrollsTheGuide) {
    press(Qt::Key_F1);
    ASSERT_EQ(current(), app.help());
    QScrollBar* bar = text()->verticalScrollBar();
    ASSERT_GT(bar->maximum(), 0) << "the guide fits the page: nothing to scroll";
    press(Qt::Key_PageDown);
    const int paged = bar->value();
    EXPECT_GT(paged, 0);
    press(Qt::Key_Down);
    EXPECT_GT(bar->value(), paged);
    const int down = bar->value();
    press(Qt::Key_PageUp);
    EXPECT_LT(bar->value(), down);
}

// Tab leaves the guide for BACK and comes back to it: the guide's links must not hold the
// keyboard, or a player who cannot use a mouse never reaches BACK by Tab.
TEST_F(Help, TabGoesFromTheGuideToBackAndRound) {
    press(Qt::Key_F1);
    ASSERT_EQ(current(), app.help());
    ASSERT_EQ(QApplication::focusWidget(), text());
    press(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), find<QPushButton>(app.help(), "helpBack"));
    press(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), text());
    press(Qt::Key_Backtab);
    EXPECT_EQ(QApplication::focusWidget(), find<QPushButton>(app.help(), "helpBack"));
}

TEST_F(Help, F1WaitsWhileAStaffMessageIsUp) {
    new_game();
    message(app.game, "A word from the staff.", "Dave");
    ASSERT_TRUE(app.message_window()->isVisible());
    press(Qt::Key_F1);
    QTest::keyClick(app.stage(), Qt::Key_F1);
    EXPECT_EQ(current(), app.office());
    read_messages();
    press(Qt::Key_F1);
    EXPECT_EQ(current(), app.help());
}

TEST_F(Help, F1WaitsWhileABoxIsUp) {
    new_game();
    QWidget* page_during_box = nullptr;
    testing::press_while_a_box_is_up(app.stage(), Qt::Key_F1,
                                     [&] { page_during_box = current(); });
    EXPECT_EQ(page_during_box, app.office());
    EXPECT_EQ(current(), app.office());
}

// Closing the window from the guide counts as closing the page behind it: before a game has
// started nothing is asked and the program ends.
TEST_F(Help, ClosingTheWindowFromTheGuideBeforeAGameEndsWithoutAQuestion) {
    for (const char* opener : {"title", "load"}) {
        quit = false;
        app.stage()->show();
        app.stage()->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(app.stage()));
        if (std::string(opener) == "load") {
            find<QPushButton>(app.title(), "load")->click();
        }
        press(Qt::Key_F1);
        ASSERT_EQ(current(), app.help()) << opener;
        app.stage()->close();
        EXPECT_TRUE(quit) << opener;  // NamingPlayer would have answered a question with No
        find<QPushButton>(app.help(), "helpBack")->click();
    }
}

TEST_F(Help, TheGuideNamesEveryOfficeCommandAndItsLinksLeadToItsOwnSections) {
    new_game();
    const QString guide = text()->toPlainText();
    ASSERT_FALSE(guide.trimmed().isEmpty());
    // Every picture command of the office, by the name its tooltip gives it.
    const QList<QToolButton*> commands = app.office()->findChildren<QToolButton*>();
    ASSERT_EQ(commands.size(), 9);
    for (QToolButton* command : commands) {
        EXPECT_TRUE(guide.contains(command->toolTip())) << command->toolTip().toStdString();
    }
    for (const char* words : {"HIRE", "DISMISS", "SACK THIS MEMBER", "APPLY", "PLAY GIG",
                              "CLEAR LIST", "PROMOTION", "Weekly accounts", "status strip", "F1",
                              "Daraveziv Avizodo", "£3000", "£1500", "£75", "£300"}) {
        EXPECT_TRUE(guide.contains(QString::fromUtf8(words))) << words;
    }

    QSet<QString> anchors;
    QStringList links;
    for_each_fragment(text()->document(), [&](const QTextFragment& fragment) {
        const QTextCharFormat format = fragment.charFormat();
        for (const QString& name : format.anchorNames()) {
            anchors.insert(name);
        }
        if (format.isAnchor() && !format.anchorHref().isEmpty()) {
            links << format.anchorHref();
        }
    });
    ASSERT_FALSE(links.isEmpty());
    for (const QString& link : links) {
        ASSERT_TRUE(link.startsWith('#')) << "a link out of the guide: " << link.toStdString();
        EXPECT_TRUE(anchors.contains(link.mid(1))) << link.toStdString();
    }
    // The pages' own sections, which F1 opens the guide at.
    for (const char* topic : {"gigs", "chart", "saving"}) {
        EXPECT_TRUE(anchors.contains(QString::fromLatin1(topic))) << topic;
    }
}

// Each picture of the guide is one of the game's own, found in the resources and decoded at the
// size the guide shows it (a picture that cannot be read would show as a stock file sign).
TEST_F(Help, EveryPictureOfTheGuideLoads) {
    QTextDocument* doc = text()->document();
    int pictures = 0;
    for_each_fragment(doc, [&](const QTextFragment& fragment) {
        if (!fragment.charFormat().isImageFormat()) {
            return;
        }
        ++pictures;
        const QTextImageFormat image = fragment.charFormat().toImageFormat();
        const QString name = image.name();
        EXPECT_TRUE(name.startsWith(QStringLiteral(":/gigwright/icons/"))) << name.toStdString();
        const QVariant data =
            doc->resource(QTextDocument::ImageResource, QUrl(QStringLiteral("qrc") + name));
        QImage decoded;
        if (data.userType() == QMetaType::QByteArray) {
            decoded = QImage::fromData(data.toByteArray());
        } else {
            decoded = data.value<QImage>();
        }
        ASSERT_FALSE(decoded.isNull()) << name.toStdString();
        EXPECT_EQ(decoded.size(), QSize(qRound(image.width()), qRound(image.height())))
            << name.toStdString();
    });
    EXPECT_GE(pictures, 10);
}

TEST_F(Help, TheHelpLinksAndBackAreNamedForAScreenReader) {
    new_game();
    for (QPushButton* link : {find<QPushButton>(app.title(), "helpbtn"),
                              find<QPushButton>(app.office(), "officeHelp")}) {
        EXPECT_EQ(link->text(), "HELP");
        EXPECT_EQ(link->accessibleName(), "Help");
        EXPECT_EQ(link->toolTip(), "Help (F1)");
        EXPECT_TRUE(link->accessibleDescription().contains("F1"));
    }
    auto* back = find<QPushButton>(app.help(), "helpBack");
    EXPECT_EQ(back->text(), "BACK");
    EXPECT_TRUE(back->isFlat());
    EXPECT_FALSE(text()->accessibleName().isEmpty());
    EXPECT_FALSE(text()->openExternalLinks());
}

}  // namespace
}  // namespace gigwright
