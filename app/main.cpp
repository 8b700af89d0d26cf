// main.cpp: Gigwright, the band-management game.
#include <QApplication>
#include <QTimer>

#include "game/screens/game_app.h"
#include "game/screens/style.h"
#include "platform/qt/command_line.h"
#include "platform/qt/display.h"
#include "platform/qt/game_folder.h"
#include "platform/qt/qt_dialogs.h"
#include "platform/random.h"

int main(int argc, char** argv) {
    gigwright::CommandLine line;
    if (const int status = gigwright::answer_command_line(
            argc, argv, QStringLiteral("gigwright"),
            QStringLiteral("Gigwright: run a new band from your office, one week at a time."),
            line);
        status >= 0) {
        return status;
    }
    gigwright::require_display(argc, argv, "gigwright", "Gigwright");
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Gigwright"));
    QApplication::setApplicationVersion(QStringLiteral(GIGWRIGHT_VERSION));
    QApplication::setDesktopFileName(QStringLiteral("gigwright"));
    QApplication::setQuitOnLastWindowClosed(false);
    gigwright::apply_style(app, "gigwright");

    // The saves and bands.dat live in the game folder; a new one starts with the default rivals.
    const gigwright::GameFolder folder = gigwright::ready_game_folder(line.data_dir);

    gigwright::QtDialogs dialogs;
    gigwright::MersenneRandom random = gigwright::MersenneRandom::from_clock();
    gigwright::GameApp game(random, dialogs);
    dialogs.set_parent(game.stage());
    game.set_folder(folder.path);
    game.start(folder.path + "/bands.dat");
    // Told over the title once the program is running, as a damaged bands.dat is.
    if (!folder.problem.empty()) {
        QTimer::singleShot(0, &game, [&dialogs, problem = folder.problem] {
            dialogs.notify(problem, gigwright::Icon::critical);
        });
    }
    return QApplication::exec();
}
