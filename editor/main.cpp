// main.cpp: Gigwright Editor, which prepares the rival bands of bands.dat in the working folder.
#include <QApplication>

#include "editor/core/editor.h"
#include "editor/window.h"
#include "game/screens/style.h"
#include "platform/qt/display.h"
#include "platform/qt/qt_dialogs.h"
#include "platform/random.h"

int main(int argc, char** argv) {
    gigwright::require_display(argc, argv, "gigwright-editor", "Gigwright Editor");
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Gigwright Editor"));
    QApplication::setDesktopFileName(QStringLiteral("gigwright-editor"));
    gigwright::apply_style(app, "gigwright-editor");

    gigwright::QtDialogs dialogs(QStringLiteral("Gigwright Editor"));
    // Never seeded: every run draws the same random bands.
    gigwright::MersenneRandom random;
    gigwright::editor::Editor editor;
    gigwright::editor::EditorWindow window(editor, random, dialogs);
    dialogs.set_parent(&window);
    window.show();
    return QApplication::exec();
}
