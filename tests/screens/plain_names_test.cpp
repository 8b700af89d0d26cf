// plain_names_test.cpp: names full of markup are shown exactly as written on every screen and box.
#include <functional>
#include <string>
#include <vector>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTextDocument>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

#include "common/rival_band.h"
#include "editor/window.h"
#include "game/office/update.h"
#include "game/roster/applicants.h"
#include "game/screens/game_app.h"
#include "game/screens/widgets.h"
#include "game/state/startup.h"
#include "platform/qt/qt_dialogs.h"
#include "tests/support/find.h"
#include "tests/support/scripted.h"

namespace gigwright {
namespace {

using testing::find;

// Each would show as something else if the toolkit read it as markup or as a shortcut mark. The
// picture names a file that is not there: one that never ends, such as /dev/zero, would make a
// regression take all the machine's memory instead of failing here.
const std::string kMarkupNames[] = {
    "<b>Bold</b>",
    "<img src=\"no-such-picture.png\">",
    "<a href=\"x\">link</a>",
    "Rock &amp; Roll",
    "Tom & Jerry",
    "1 < 2 Band",
};

QString qs(const std::string& text) {
    return QString::fromStdString(text);
}

// What a plain text shows where '&' marks a shortcut: "&&" is one '&', a lone '&' is not drawn.
QString without_shortcut_marks(const QString& text) {
    QString shown;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == QLatin1Char('&') && i + 1 < text.size()) {
            ++i;
        }
        shown += text[i];
    }
    return shown;
}

// A label shows its text as written only in plain text, and a label with a buddy reads '&'.
void expect_label_shows(QLabel* label, const std::string& literal) {
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->textFormat(), Qt::PlainText) << label->objectName().toStdString();
    const QString shown = label->buddy() ? without_shortcut_marks(label->text()) : label->text();
    EXPECT_EQ(shown.toStdString(), literal) << label->objectName().toStdString();
}

void expect_label_shows(QWidget* screen, const char* name, const std::string& literal) {
    expect_label_shows(find<QLabel>(screen, name), literal);
}

// Every label on a screen, names or not, is plain: none is left to the toolkit's guess.
void expect_every_label_plain(QWidget* screen) {
    for (const QLabel* label : screen->findChildren<QLabel*>()) {
        EXPECT_EQ(label->textFormat(), Qt::PlainText) << label->objectName().toStdString();
    }
}

// The game of a full band, every name set by each test.
struct PlainNames : ::testing::Test {
    PlainNames() {
        app.set_quit([] {});
        initialise_data(app.state, dir.file("bands.dat"));
        for (int i = 1; i <= kSlots; ++i) {
            app.state.member[i].member_name = "Member " + std::to_string(i);
            app.state.member[i].member_gender = "Male";
            app.state.member[i].member_happiness = 10;
        }
        app.state.song_count = 1;
    }

    testing::TempDir dir;
    testing::ScriptedRandom random;
    testing::ScriptedDialogs dialogs;
    GameApp app{random, dialogs};
};

TEST_F(PlainNames, TheOfficeShowsBandPlayerMemberApplicantAndSongNamesAsWritten) {
    MainScreen* office = app.office();
    auto* members = find<QListWidget>(office, "members");
    auto* songlist = find<QListWidget>(office, "songlist");
    for (const std::string& name : kMarkupNames) {
        GameState& s = app.state;
        s.band_name = name;
        s.player_name = name;
        s.member[1].member_name = name;
        s.member[1].member_gender = name;  // as a save file may hold it
        s.song[1].song_title = name;
        update(app.game);  // a full band: no applicant is drawn
        listupdate(app.game);
        updatesonglist(app.game);
        Applicant applicant;
        applicant.applicant_name = name;
        applicant.applicant_gender = "Male";
        applicant.applicant_talent = 5;
        applicant.applicant_looks = 5;
        const std::string description = describe_applicant(s, applicant, 1);
        app.office_model.txtapplicant = description;
        office->render();
        emit members->itemClicked(members->item(0));

        expect_label_shows(office, "txtname", name + "'s Office");
        expect_label_shows(office, "txtapplicant", description);
        expect_label_shows(office, "txtsex", name);
        EXPECT_EQ(members->item(0)->text().toStdString(), name);
        EXPECT_EQ(songlist->item(0)->text().toStdString(), name);
        expect_every_label_plain(office);
    }
}

TEST_F(PlainNames, TheMemberReportShowsTheMemberAndPlayerNamesAsWritten) {
    MainScreen* office = app.office();
    app.stage()->show_page(office);
    app.stage()->show();
    auto* members = find<QListWidget>(office, "members");
    MessageWindow* window = app.message_window();
    for (const std::string& name : kMarkupNames) {
        app.state.player_name = name;
        app.state.member[1].member_name = name;
        listupdate(app.game);
        office->render();
        emit members->itemClicked(members->item(0));
        emit members->itemDoubleClicked(members->item(0));

        ASSERT_TRUE(window->isVisible()) << name;
        const std::string& report = app.state.message_text;
        EXPECT_EQ(report.rfind(name, 0), 0U) << report;
        expect_label_shows(window, "thetxt", report);
        expect_label_shows(window, "txtTo", name);
        expect_label_shows(window, "txtFrom", "Dave");
        expect_every_label_plain(window);
        find<QPushButton>(window, "command1")->click();
    }
}

TEST_F(PlainNames, TheChartShowsRivalBandAndTrackNamesAsWritten) {
    for (const std::string& name : kMarkupNames) {
        ChartEntry& entry = app.state.chart[20];
        entry.chart_band_name = name;
        entry.chart_track_name = name;
        entry.chart_sales = 1000;
        ChartScreen chart(app.state);
        chart.render();
        expect_label_shows(&chart, "track1", std::string(name).append(" with ").append(name));
        expect_every_label_plain(&chart);
    }
}

TEST_F(PlainNames, TheNewspaperShowsTheReviewAsWritten) {
    NewspaperScreen* paper = app.newspaper();
    for (const std::string& name : kMarkupNames) {
        app.newspaper_model.txtnews = name + " were the best band in town.";
        paper->render();
        expect_label_shows(paper, "txtnews", app.newspaper_model.txtnews);
        expect_every_label_plain(paper);
    }
}

TEST_F(PlainNames, TheGigScreenShowsSongTitlesAsWritten) {
    GigScreen* gig = app.gig();
    for (const std::string& name : kMarkupNames) {
        app.gig_booking.combo1 = {name};
        app.gig_booking.tracks = {"1. " + name, "", ""};
        gig->render();
        EXPECT_EQ(find<QComboBox>(gig, "Combo1")->itemText(0).toStdString(), name);
        expect_label_shows(gig, "tracks0", "1. " + name);
        expect_every_label_plain(gig);
    }
}

TEST_F(PlainNames, TheSaveSlotsShowTheBandNamesOfTheirFilesAsWritten) {
    for (const std::string& name : kMarkupNames) {
        for (std::string& slot : app.state.slot_band_name) {
            slot = name;
        }
        SaveScreen screen(app.game, SaveScreen::Mode::save);
        for (const char* slot : {"saveslot0", "saveslot3"}) {
            auto* option = find<QRadioButton>(&screen, slot);
            // A button reads '&' as a shortcut mark: what it draws must be the name.
            EXPECT_EQ(without_shortcut_marks(option->text()).toStdString(), name) << slot;
            EXPECT_EQ(option->accessibleName().toStdString(), name) << slot;
        }
        expect_every_label_plain(&screen);
    }
}

TEST(PlainNamesEditor, TheEditorShowsBandAndTrackNamesAsWritten) {
    testing::TempDir dir;
    const std::string path = dir.file("bands.dat");
    std::vector<RivalBand> bands;
    for (int k = 0; k < editor::kBands; ++k) {
        const std::string& name =
            kMarkupNames[static_cast<std::size_t>(k) % std::size(kMarkupNames)];
        bands.push_back({name, 100, name, 10, 50});
    }
    ASSERT_EQ(write_rival_bands(path, bands), "");
    editor::Editor editor;
    testing::ScriptedRandom random;
    testing::ScriptedDialogs dialogs;
    editor::EditorWindow window(editor, random, dialogs, path);
    for (const std::string& name : kMarkupNames) {
        EXPECT_EQ(find<QLineEdit>(&window, "txtBandName")->text().toStdString(), name);
        EXPECT_EQ(find<QLineEdit>(&window, "txtTrackName")->text().toStdString(), name);
        expect_every_label_plain(&window);
        find<QAbstractButton>(&window, "next")->click();
    }
}

TEST(PlainTooltips, ATooltipShowsItsTextAsWritten) {
    QWidget parent;
    for (const std::string& name : kMarkupNames) {
        const QString tip = make_picture(&parent, "picture", qs(name))->toolTip();
        // Qt shows a tooltip as rich text exactly when it might be: then the markup must be text.
        if (Qt::mightBeRichText(tip)) {
            QTextDocument shown;
            shown.setHtml(tip);
            EXPECT_EQ(shown.toPlainText().toStdString(), name) << tip.toStdString();
        } else {
            EXPECT_EQ(tip.toStdString(), name);
        }
    }
}

// Checks the modal box on show once the dialog's own loop runs, then closes it.
void on_box(const std::function<void(QWidget*)>& check) {
    QTimer::singleShot(0, [check] {
        QWidget* box = QApplication::activeModalWidget();
        if (box == nullptr) {
            ADD_FAILURE() << "no modal box is showing";
            return;
        }
        check(box);
        qobject_cast<QDialog*>(box)->reject();
    });
}

// The box's one label that shows `literal`, checked plain.
void expect_box_shows(QWidget* box, const std::string& literal) {
    for (QLabel* label : box->findChildren<QLabel*>()) {
        if (!label->text().isEmpty()) {
            expect_label_shows(label, literal);
            return;
        }
    }
    ADD_FAILURE() << "no label with text in " << box->objectName().toStdString();
}

TEST(PlainBoxes, NoticeQuestionAndInputBoxesShowTheirTextAsWritten) {
    QtDialogs boxes;
    for (const std::string& name : kMarkupNames) {
        on_box([&name](QWidget* box) {
            EXPECT_EQ(box->objectName(), "noticeBox");
            EXPECT_EQ(qobject_cast<QMessageBox*>(box)->textFormat(), Qt::PlainText);
            expect_box_shows(box, name);
        });
        boxes.notify(name, Icon::critical);

        on_box([&name](QWidget* box) {
            EXPECT_EQ(box->objectName(), "questionBox");
            expect_box_shows(box, name);
        });
        EXPECT_FALSE(boxes.ask_yes_no(name));

        on_box([&name](QWidget* box) {
            EXPECT_EQ(box->objectName(), "inputBox");
            expect_box_shows(box, name);
        });
        EXPECT_EQ(boxes.input(name, "NEW BAND"), "");
    }
}

}  // namespace
}  // namespace gigwright
