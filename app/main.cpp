// main.cpp: Gigwright, the band-management game.
#include <QApplication>

#include "game/screens/game_app.h"
#include "game/screens/style.h"
#include "platform/qt/display.h"
#include "platform/qt/qt_dialogs.h"
#include "platform/random.h"

int main(int argc, char** argv) {
    gigwright::require_display(argc, argv, "gigwright", "Gigwright");
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Gigwright"));
    QApplication::setDesktopFileName(QStringLiteral("gigwright"));
    QApplication::setQuitOnLastWindowClosed(false);
    gigwright::apply_style(app, "gigwright");

    gigwright::QtDialogs dialogs;
    gigwright::MersenneRandom random = gigwright::MersenneRandom::from_clock();
    gigwright::GameApp game(random, dialogs);
    dialogs.set_parent(game.stage());
    game.start();
    return QApplication::exec();
}
