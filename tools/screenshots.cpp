// screenshots.cpp: renders every page of Gigwright's window, its boxes, and Gigwright Editor, with
// a game in full swing, to PNG files. Under a window manager (the xcb platform) each shot is the
// window as the screen shows it, frame and boxes included; elsewhere the window's own pixels.
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <iostream>
#include <string>

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSettings>
#include <QSvgRenderer>
#include <QThread>
#include <QTimer>
#include <QToolButton>

#include "editor/core/default_bands.h"
#include "editor/core/editor.h"
#include "editor/window.h"
#include "game/office/messages.h"
#include "game/office/update.h"
#include "game/saves/save_file.h"
#include "game/screens/game_app.h"
#include "game/screens/style.h"
#include "platform/qt/qt_dialogs.h"
#include "platform/random.h"
#include "tools/scene.h"

namespace gigwright {
namespace {

// Lets the window manager and the toolkit finish what they are doing.
void settle(int ms = 250) {
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < ms) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(10);
    }
}

template <typename T = QAbstractButton>
T* control(QWidget* page, const char* name) {
    T* found = page->findChild<T*>(QString::fromLatin1(name));
    if (!found) {
        std::cerr << "no control " << name << "\n";
        std::exit(1);
    }
    return found;
}

class Shooter {
public:
    explicit Shooter(const QDir& folder) : folder_(folder) {}

    // Writes what `window` shows now: on a desktop the screen's pixels under the window and its
    // frame (boxes on top included); elsewhere the window's own rendering.
    void shoot(QWidget* window, const char* name) {
        window->show();
        window->raise();
        window->activateWindow();
        settle();
        if (QGuiApplication::platformName() == QStringLiteral("xcb")) {
            const QRect frame = window->frameGeometry();
            save(window->screen()
                     ->grabWindow(0, frame.x(), frame.y(), frame.width(), frame.height())
                     .toImage(),
                 name);
        } else {
            save(window->grab().toImage(), name);
        }
    }

    // Shoots `window` while the box that `open_box` opens waits for its answer, then answers it.
    void shoot_box(QWidget* window, const char* name, const std::function<void()>& open_box) {
        QTimer::singleShot(400, window, [this, window, name] {
            shoot(window, name);
            if (QWidget* box = QApplication::activeModalWidget()) {
                box->close();
            }
        });
        open_box();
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

int run(const QDir& folder) {
    Shooter shooter(folder);
    const std::filesystem::path scratch =
        std::filesystem::temp_directory_path() / "gigwright-screenshots";
    std::filesystem::remove_all(scratch);
    std::filesystem::create_directories(scratch);
    // The game keeps its save slots in the working folder: keep them out of the caller's.
    std::filesystem::current_path(scratch);
    // The player's own settings (the window's place, the options) neither shape the shots nor
    // are changed by them.
    const QString settings_folder = QString::fromStdString((scratch / "settings").string());
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings_folder);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settings_folder);
    const std::string bands = (scratch / "bands.dat").string();
    if (const std::string error = editor::write_default_bands(bands); !error.empty()) {
        std::cerr << error << "\n";
        return 1;
    }

    scene::AutoDialogs answers;
    MersenneRandom random;
    GameApp app(random, answers);
    app.set_quit([] {});
    app.start(bands);
    Stage* stage = app.stage();
    shooter.shoot(stage, "title");
    control(app.title(), "load")->click();
    shooter.shoot(stage, "load");
    // The same game with the real boxes, for the shots of a box.
    QtDialogs boxes;
    boxes.set_parent(stage);
    Game with_boxes{app.state, app.office_model, random, boxes, app.messages};
    control(app.save_screen(), "saveslot3")->click();
    shooter.shoot_box(stage, "load-refused", [&] { load_command(with_boxes, 3, {}); });
    control(app.save_screen(), "back")->click();

    scene::set_the_scene(app);
    MainScreen* office = app.office();
    shooter.shoot(stage, "office");
    // The same office squeezed to the smallest size its layout allows.
    const QSize roomy = stage->size();
    stage->resize(stage->minimumSizeHint());
    shooter.shoot(stage, "office-compact");
    stage->resize(roomy);

    message(app.game,
            "Boss, the Rock Cafe wants the band for a Saturday night. The crowd there is tough "
            "but they love a good chorus.",
            "Dave");
    shooter.shoot(stage, "message");
    scene::read_messages(app);

    shooter.shoot_box(stage, "quit", [&] { confirm_quit(with_boxes); });

    control<QToolButton>(office, "command4")->click();
    scene::read_messages(app);
    GigScreen* gig = app.gig();
    control(gig, "location1")->click();
    control(gig, "command1")->click();
    auto* combo = control<QComboBox>(gig, "Combo1");
    for (int entry : {3, 0, 1}) {
        emit combo->activated(entry);
    }
    shooter.shoot(stage, "gig");
    control(gig, "command4")->click();
    shooter.shoot(stage, "newspaper");
    control(app.newspaper(), "Label2")->click();
    scene::read_messages(app);

    control<QToolButton>(office, "secret")->click();
    shooter.shoot(stage, "chart");
    control(app.chart(), "command1")->click();

    control<QToolButton>(office, "command5")->click();
    control(app.save_screen(), "saveslot1")->click();
    shooter.shoot(stage, "save");
    control(app.save_screen(), "back")->click();

    control(office, "officeHelp")->click();
    shooter.shoot(stage, "help");
    control(app.help(), "helpBack")->click();

    // The status strip up close, then a career of a year and more, and how it ends.
    if (auto* strip = office->findChild<QWidget*>(QStringLiteral("statusStrip"))) {
        shooter.save(strip->grab().toImage(), "status-strip");
    }
    scene::play_weeks(app, 70);
    control(office, "careerbtn")->click();
    shooter.shoot(stage, "career");
    control(app.career(), "careerBack")->click();
    app.state.cash = 0;
    control<QToolButton>(office, "command6")->click();
    scene::read_messages(app);
    shooter.shoot(stage, "end");
    // The game over above put its career in the hall of fame of the scratch folder.
    stage->show_page(app.title());
    control(app.title(), "famebtn")->click();
    shooter.shoot(stage, "halloffame");
    stage->hide();

    QtDialogs editor_boxes(QStringLiteral("Gigwright Editor"));
    editor::Editor editor;
    editor::EditorWindow window(editor, random, editor_boxes, bands);
    editor_boxes.set_parent(&window);
    shooter.shoot(&window, "editor");
    control<QLineEdit>(&window, "txtbandPop")->setText(QStringLiteral("lots"));
    shooter.shoot_box(&window, "editor-refused", [&] { control(&window, "Command1")->click(); });
    window.hide();

    // Every picture on one strip, at the size the buttons show them.
    const char* pictures[] = {"next-week",     "record-song",  "send-demo", "play-gig",
                              "save-game",     "music-chart",  "interview", "band-holiday",
                              "music-lessons", "save-changes", "question",  "critical",
                              "gigwright",     "gigwright-editor"};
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
    if (!std::getenv("QT_QPA_PLATFORM") && !std::getenv("DISPLAY")) {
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
