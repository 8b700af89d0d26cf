// startup_title.cpp: starts the game as its main does, and reports the title screen's first paint.
#include <QApplication>

#include "bench/first_paint.h"
#include "game/screens/game_app.h"
#include "platform/qt/qt_dialogs.h"
#include "platform/random.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Gigwright"));
    QApplication::setApplicationDisplayName(QStringLiteral("Gigwright"));
    QApplication::setDesktopFileName(QStringLiteral("gigwright"));
    QApplication::setQuitOnLastWindowClosed(false);

    gigwright::QtDialogs dialogs;
    gigwright::MersenneRandom random = gigwright::MersenneRandom::from_clock();
    gigwright::GameApp game(random, dialogs);
    gigwright::bench::FirstPaint watch(game.title());
    game.start();
    return QApplication::exec();
}
