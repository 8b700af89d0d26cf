// screenshots.cpp: renders every screen of Gigwright and Gigwright Editor, with a game in full
// swing, to PNG files (run under the offscreen platform; QT_SCALE_FACTOR sets the scale).
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <iostream>
#include <string>

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QSvgRenderer>
#include <QToolButton>

#include "editor/core/default_bands.h"
#include "editor/core/editor.h"
#include "editor/window.h"
#include "game/office/update.h"
#include "game/roster/members.h"
#include "game/screens/game_app.h"
#include "game/screens/style.h"
#include "game/state/startup.h"
#include "platform/dialogs.h"
#include "platform/random.h"

namespace gigwright {
namespace {

// Answers every box at once: the names when asked, Yes to questions.
class AutoDialogs : public Dialogs {
public:
    bool ask_yes_no(const std::string&, Answer) override { return true; }
    void notify(const std::string&, Icon) override {}
    std::string input(const std::string&, const std::string&) override { return "Sam"; }
};

class Shooter {
public:
    explicit Shooter(const QDir& folder) : folder_(folder) {}

    // Shows the window, lets it lay itself out, and writes what it shows.
    void shoot(QWidget* window, const char* name) {
        window->show();
        for (int i = 0; i < 3; ++i) {
            QCoreApplication::processEvents();
        }
        save(window->grab().toImage(), name);
    }

    void save(const QImage& image, const char* name) {
        const QString path = folder_.filePath(QString::fromLatin1(name) + QStringLiteral(".png"));
        // Quality 0 is PNG's strongest compression: the files stay small.
        if (!image.save(path, "PNG", 0)) {
            std::cerr << "could not write " << path.toStdString() << "\n";
            failed_ = true;
            return;
        }
        std::cout << path.toStdString() << "\n";
    }

    bool failed() const { return failed_; }

private:
    QDir folder_;
    bool failed_ = false;
};

// Clicks OK on every waiting staff message.
void read_messages(GameApp& app) {
    auto* ok = app.message_window()->findChild<QPushButton*>(QStringLiteral("command1"));
    while (app.message_window()->isVisible()) {
        ok->click();
    }
}

// A game some months in: a full band, songs, two singles in the chart, money in the bank.
void set_the_scene(GameApp& app) {
    GameState& s = app.state;
    s.band_name = "The Wild Ones";
    s.player_name = "Sam";
    s.cash = 4870;
    s.popularity = 400;
    s.has_contract = kTrue;
    s.current_date = add_days(s.current_date, 7 * 23);
    const struct {
        const char* name;
        const char* gender;
        int age;
    } members[] = {{"", "", 0},
                   {"Sarah Young", "Female", 19},
                   {"Jack Cook", "Male", 21},
                   {"Mia Warren", "Female", 18},
                   {"Ryan Hill", "Male", 22}};
    for (int i = 1; i <= kSlots; ++i) {
        BandMember& m = s.member[i];
        m.member_name = members[i].name;
        m.member_gender = members[i].gender;
        m.member_age = static_cast<std::int16_t>(members[i].age);
        m.member_talent = static_cast<std::int16_t>(6 + i);
        m.member_charisma = static_cast<std::int16_t>(9 - i);
        m.member_attitude = 7;
        m.member_looks = static_cast<std::int16_t>(5 + i % 3);
        m.member_happiness = 12;
        m.member_friction = 1;
    }
    const char* titles[] = {
        "", "Midnight Grooves", "Blue Velvet", "Silver Voltage", "Wicked Funk", "Cold Feelings"};
    for (int i = 1; i <= 5; ++i) {
        s.song[i].song_title = titles[i];
        s.song[i].song_quality = static_cast<std::int16_t>(30 + 7 * i);
    }
    s.song_count = 5;
    for (int i : {1, 2}) {
        s.song[i].song_is_single = kTrue;
        s.song[i].single_sales = 4200 / i;
        s.chart[i].chart_band_name = s.band_name;
        s.chart[i].chart_track_name = titles[i];
        s.chart[i].chart_sales = i == 1 ? 6640 : 6110;
    }
    // The rivals sell on a gentle slope, so the top ten mixes them with the band's singles.
    for (int e = kFirstRival; e <= kChartEntries; ++e) {
        s.chart[e].chart_sales = 6800 - 97 * (e - kFirstRival) - (e % 7) * 41;
    }
    s.promotion_level = 2;
    for (int v = 1; v <= kVenues; ++v) {
        s.venue[v].venue_available = v == 3 ? kFalse : kTrue;
    }
    s.slot_band_name = {"The Wild Ones", "Velvet Static", "", ""};

    update(app.game);
    listupdate(app.game);
    updatesonglist(app.game);
    app.office_model.music_chart_enabled = true;
    app.office_model.play_gig_enabled = true;
    app.office_model.interview_enabled = true;
    click_member(app.game, 1);
    app.office()->render();
    app.office()->findChild<QListWidget*>(QStringLiteral("members"))->setCurrentRow(1);
    app.office()->findChild<QListWidget*>(QStringLiteral("songlist"))->setCurrentRow(2);
}

int run(const QDir& folder) {
    Shooter shooter(folder);
    const std::filesystem::path scratch =
        std::filesystem::temp_directory_path() / "gigwright-screenshots";
    std::filesystem::create_directories(scratch);
    // The game makes its save slots in the working folder: keep them out of the caller's.
    std::filesystem::current_path(scratch);
    const std::string bands = (scratch / "bands.dat").string();
    if (const std::string error = editor::write_default_bands(bands); !error.empty()) {
        std::cerr << error << "\n";
        return 1;
    }

    AutoDialogs dialogs;
    MersenneRandom random;
    GameApp app(random, dialogs);
    app.set_quit([] {});
    app.start(bands);
    shooter.shoot(app.title(), "title");
    app.title()->hide();

    set_the_scene(app);
    MainScreen* office = app.office();
    office->render();
    shooter.shoot(office, "office");
    // The same office squeezed to the smallest size its layout allows.
    const QSize roomy = office->size();
    office->resize(office->minimumSizeHint());
    shooter.shoot(office, "office-compact");
    office->resize(roomy);

    message(app.game,
            "Boss, the Rock Cafe wants the band for a Saturday night. The crowd there is tough "
            "but they love a good chorus.",
            "Dave");
    shooter.shoot(app.message_window(), "message");
    read_messages(app);

    office->findChild<QToolButton*>(QStringLiteral("command4"))->click();
    read_messages(app);
    GigScreen* gig = app.gig();
    gig->findChild<QRadioButton*>(QStringLiteral("location1"))->click();
    gig->findChild<QPushButton*>(QStringLiteral("command1"))->click();
    auto* combo = gig->findChild<QComboBox*>(QStringLiteral("Combo1"));
    for (int entry : {3, 0, 1}) {
        combo->setCurrentIndex(entry);
        emit combo->activated(entry);
    }
    shooter.shoot(gig, "gig");
    gig->findChild<QPushButton*>(QStringLiteral("command4"))->click();
    shooter.shoot(app.newspaper(), "newspaper");
    app.newspaper()->findChild<QPushButton*>(QStringLiteral("Label2"))->click();
    read_messages(app);
    app.office()->hide();

    SaveScreen save(app.game, SaveScreen::Mode::save);
    shooter.shoot(&save, "save");
    save.hide();

    auto* chart = new ChartScreen(app.state);
    shooter.shoot(chart, "chart");
    chart->close();

    editor::Editor editor;
    editor::EditorWindow window(editor, random, dialogs, bands);
    shooter.shoot(&window, "editor");
    window.hide();

    // Every picture on one strip, at the size the buttons show them.
    const char* pictures[] = {"next-week",     "record-song",  "send-demo", "play-gig",
                              "save-game",     "music-chart",  "interview", "band-holiday",
                              "music-lessons", "save-changes", "gigwright", "gigwright-editor"};
    const qreal scale = qApp->devicePixelRatio();
    const int cell = 56;
    QImage strip(QSize(cell * static_cast<int>(std::size(pictures)), cell) * scale,
                 QImage::Format_ARGB32_Premultiplied);
    strip.setDevicePixelRatio(scale);
    strip.fill(QColor(0x17, 0x13, 0x1d));
    QPainter painter(&strip);
    painter.setRenderHint(QPainter::Antialiasing);
    int x = 0;
    for (const char* name : pictures) {
        QSvgRenderer renderer(picture_path(name));
        renderer.render(&painter, QRectF(x + 4, 4, 48, 48));
        x += cell;
    }
    painter.end();
    shooter.save(strip, "icons");

    std::filesystem::current_path("/");
    std::filesystem::remove_all(scratch);
    return shooter.failed() ? 1 : 0;
}

}  // namespace
}  // namespace gigwright

int main(int argc, char** argv) {
    if (!std::getenv("QT_QPA_PLATFORM")) {
        ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Gigwright"));
    gigwright::apply_style(app);
    if (argc != 2) {
        std::cerr << "usage: gigwright-screenshots FOLDER\n";
        return 2;
    }
    QDir folder(QDir::current().absoluteFilePath(QString::fromLocal8Bit(argv[1])));
    if (!folder.mkpath(QStringLiteral("."))) {
        std::cerr << "cannot make " << argv[1] << "\n";
        return 1;
    }
    return gigwright::run(folder);
}
