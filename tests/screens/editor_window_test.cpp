// editor_window_test.cpp: the editor's window, driven by its named controls with scripted boxes.
#include <filesystem>

#include <QAbstractButton>
#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

#include <gtest/gtest.h>

#include "common/rival_band.h"
#include "editor/window.h"
#include "tests/support/scripted.h"

namespace gigwright::editor {
namespace {

using testing::ScriptedDialogs;
using testing::ScriptedRandom;
using testing::TempDir;

struct EditorWindowTest : ::testing::Test {
    TempDir dir;
    std::string path = dir.file("bands.dat");
    ScriptedDialogs dialogs;
    ScriptedRandom random;
    Editor editor;
    std::unique_ptr<EditorWindow> window;

    // Writes kBands records to bands.dat, record k holding "Band k", popularity 100, "Track k",
    // track popularity 10 and advertising 50, then opens the window on that file. If the write
    // fails, the test stops here.
    void SetUp() override {
        std::vector<RivalBand> bands;
        for (int k = 1; k <= kBands; ++k) {
            bands.push_back(
                {"Band " + std::to_string(k), 100, "Track " + std::to_string(k), 10, 50});
        }
        ASSERT_EQ(write_rival_bands(path, bands), "");
        window = std::make_unique<EditorWindow>(editor, random, dialogs, path);
    }

    template <typename T>
    T* find(const char* name) {
        // Looks the control up by its object name anywhere under the window, and records a failure
        // that names it when it is missing.
        T* control = window->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(control, nullptr) << name;
        return control;
    }
    QString box(const char* name) { return find<QLineEdit>(name)->text(); }
    void click(const char* name) { find<QAbstractButton>(name)->click(); }
    // As a person types: replaces the box's text through the editing path.
    void type(const char* name, const QString& text) {
        QLineEdit* line = find<QLineEdit>(name);
        // Selecting everything first makes the inserted text replace the whole box instead of
        // landing at the cursor.
        line->selectAll();
        line->insert(text);
    }
};

TEST_F(EditorWindowTest, HasTheNamedControlsAndShowsTheFirstBand) {
    // The object names and label texts are the ones the tests drive and read. txtcounter shows the
    // band's position counted from 1.
    EXPECT_EQ(window->objectName(), "Form1");
    EXPECT_EQ(window->windowTitle(), "Gigwright Editor V1.0");
    // A screen reader hears a window with its title, not a nameless filler.
    QAccessibleInterface* announced = QAccessible::queryAccessibleInterface(window.get());
    ASSERT_NE(announced, nullptr);
    EXPECT_EQ(announced->role(), QAccessible::Window);
    EXPECT_EQ(announced->text(QAccessible::Name), "Gigwright Editor V1.0");
    const struct {
        const char* name;
        const char* text;
    } labels[] = {
        {"Label9", "Band Index:"}, {"Label1", "Band Name:"},   {"Label3", "Band Popularity:"},
        {"Label5", "Max = 4000"},  {"Label2", "Track Name:"},  {"Label4", "Track Popularity:"},
        {"Label6", "Max = 80"},    {"Label7", "Advertising:"}, {"Label8", "Max = 150"},
        {"txtcounter", "1"},
    };
    for (const auto& l : labels) {
        EXPECT_EQ(find<QLabel>(l.name)->text(), l.text) << l.name;
    }
    EXPECT_EQ(find<QAbstractButton>("Previous")->text(), "Previous");
    EXPECT_EQ(find<QAbstractButton>("next")->text(), "Next");
    EXPECT_EQ(find<QAbstractButton>("Command1")->text(), "Confirm Changes");
    EXPECT_EQ(find<QAbstractButton>("Command2")->text(), "Randomise");
    EXPECT_EQ(find<QAbstractButton>("Command2")->toolTip(), "Creates random band");
    auto* save = find<QToolButton>("Image1");
    EXPECT_EQ(save->toolTip(), "Save Changes");
    EXPECT_FALSE(save->icon().isNull());
    // Asks for a 40 by 40 picture, so an icon object with nothing drawable behind it still fails.
    EXPECT_FALSE(save->icon().pixmap(40, 40).isNull());  // the picture is really there

    EXPECT_EQ(box("txtBandName"), "Band 1");
    EXPECT_EQ(box("txtbandPop"), "100");
    EXPECT_EQ(box("txtTrackName"), "Track 1");
    EXPECT_EQ(box("txtTrackPop"), "10");
    EXPECT_EQ(box("txtAdvert"), "50");
}

TEST_F(EditorWindowTest, EditsStepsRandomisesAndSaves) {
    click("next");
    // One Next from the first band shows the second, so the counter reads 2 and the file's second
    // record is on screen.
    EXPECT_EQ(find<QLabel>("txtcounter")->text(), "2");
    EXPECT_EQ(box("txtBandName"), "Band 2");

    // Confirm with the clamps: the boxes show them.
    type("txtBandName", QString::fromUtf8("Bj\xC3\xB6rk"));
    // The values go above the maximums shown on the labels: 5000 is cut to 4000 and 100 is cut to
    // 80, and the boxes are rewritten with the cut values on Confirm.
    type("txtbandPop", "5000");
    type("txtTrackPop", "100");
    click("Command1");
    EXPECT_EQ(box("txtbandPop"), "4000");
    EXPECT_EQ(box("txtTrackPop"), "80");

    // A refused number keeps the typing and the record.
    type("txtAdvert", "lots");
    dialogs.expect_notice("The Advertising \"lots\" is not a number. The band was not changed.",
                          Icon::critical);
    click("Command1");
    EXPECT_EQ(box("txtAdvert"), "lots");
    EXPECT_EQ(editor.rival_bands[2].rival_advertising, 50);

    // Stepping away drops unconfirmed typing; stepping back shows the record.
    click("next");
    click("Previous");
    EXPECT_EQ(box("txtAdvert"), "50");
    EXPECT_EQ(box("txtBandName"), QString::fromUtf8("Bj\xC3\xB6rk"));

    // From band 2 the first Previous reaches band 1. Every later Previous at band 1 does nothing,
    // so text typed there is kept and the counter stays at 1.
    click("Previous");
    click("Previous");  // at the first band: nothing happens, typing included
    type("txtTrackName", "half typed");
    click("Previous");
    EXPECT_EQ(find<QLabel>("txtcounter")->text(), "1");
    EXPECT_EQ(box("txtTrackName"), "half typed");

    // ScriptedRandom hands the draws out in the order they were added, each one with the range the
    // editor is expected to ask for: four draws from 1 to 20 and then one each for band
    // popularity, track popularity and advertising. Reordering them changes what Randomise
    // produces.
    random.add_draw(3, 1, 20);
    random.add_draw(5, 1, 20);
    random.add_draw(1, 1, 20);
    random.add_draw(6, 1, 20);
    random.add_draw(3999, 1000, 3999);
    random.add_draw(10, 10, 79);
    random.add_draw(149, 30, 149);
    click("Command2");
    EXPECT_EQ(box("txtBandName"), "Monster Men");
    EXPECT_EQ(box("txtbandPop"), "3999");
    EXPECT_EQ(box("txtTrackName"), "Wild Love");
    EXPECT_EQ(box("txtTrackPop"), "10");
    EXPECT_EQ(box("txtAdvert"), "149");

    dialogs.expect_notice("File Saved");
    click("Image1");
    // Saving rewrites the whole file at a fixed size, whatever was edited.
    EXPECT_EQ(std::filesystem::file_size(path), 32000u);
    std::vector<RivalBand> saved(kBands);
    read_rival_bands(path, saved);
    // The first record holds the randomised band, although Confirm was not clicked after
    // Randomise. The second record holds the confirmed name and the clamped numbers, and the third
    // record is untouched.
    EXPECT_EQ(saved[0], (RivalBand{"Monster Men", 3999, "Wild Love", 10, 149}));
    EXPECT_EQ(saved[1], (RivalBand{"Bj\xC3\xB6rk", 4000, "Track 2", 80, 50}));
    EXPECT_EQ(saved[2].rival_band_name, "Band 3");
}

}  // namespace
}  // namespace gigwright::editor
