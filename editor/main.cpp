// main.cpp: Gigwright Editor, which prepares the rival bands of bands.dat in the game folder.
#include <QApplication>
#include <QTimer>

#include "editor/core/editor.h"
#include "editor/window.h"
#include "game/screens/style.h"
#include "platform/qt/command_line.h"
#include "platform/qt/display.h"
#include "platform/qt/game_folder.h"
#include "platform/qt/qt_dialogs.h"
#include "platform/random.h"

int main(int argc, char** argv) {
    gigwright::CommandLine line;
    if (const int status = gigwright::answer_command_line(
            argc, argv, QStringLiteral("gigwright-editor"),
            QStringLiteral("Gigwright Editor: prepares the fifty rival bands of the game's "
                           "bands.dat."),
            line);
        status >= 0) {
        return status;
    }
    gigwright::require_display(argc, argv, "gigwright-editor", "Gigwright Editor");
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Gigwright Editor"));
    QApplication::setApplicationVersion(QStringLiteral(GIGWRIGHT_VERSION));
    QApplication::setDesktopFileName(QStringLiteral("gigwright-editor"));
    gigwright::apply_style(app, "gigwright-editor");

    // The same game folder as the game's: the editor opens the bands the game plays against.
    const gigwright::GameFolder folder = gigwright::ready_game_folder(line.data_dir);

    gigwright::QtDialogs dialogs(QStringLiteral("Gigwright Editor"));
    // Never seeded: every run draws the same random bands.
    gigwright::MersenneRandom random;
    gigwright::editor::Editor editor;
    gigwright::editor::EditorWindow window(editor, random, dialogs, folder.path + "/bands.dat");
    dialogs.set_parent(&window);
    window.show();
    if (!folder.problem.empty()) {
        QTimer::singleShot(0, &window, [&dialogs, problem = folder.problem] {
            dialogs.notify(problem, gigwright::Icon::critical);
        });
    }
    return QApplication::exec();
}
