// startup_title.cpp: starts the game as its main does, and reports the title screen's first paint.
#include <QApplication>

#include "bench/first_paint.h"
#include "game/screens/game_app.h"
#if __has_include("game/screens/style.h")
#include "game/screens/style.h"
#define GIGWRIGHT_HAS_STYLE 1
#endif
#include "platform/qt/qt_dialogs.h"
#include "platform/random.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Gigwright"));
    QApplication::setDesktopFileName(QStringLiteral("gigwright"));
    QApplication::setQuitOnLastWindowClosed(false);
#ifdef GIGWRIGHT_HAS_STYLE
    gigwright::apply_style(app, "gigwright");  // as main does, where the shared look exists
#endif

    gigwright::QtDialogs dialogs;
    gigwright::MersenneRandom random = gigwright::MersenneRandom::from_clock();
    gigwright::GameApp game(random, dialogs);
    dialogs.set_parent(game.stage());
    gigwright::bench::FirstPaint watch(game.title());
    game.start();
    return QApplication::exec();
}
