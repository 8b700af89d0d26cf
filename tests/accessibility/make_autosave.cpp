// make_autosave.cpp: writes an autosave for the accessibility walk to continue: a band some
// months in, with a career to plot; with no money left its next week ends the game, so that the
// end page can be reached as well.
//   gigwright-a11y-autosave [--broke] FOLDER
//       writes FOLDER/gwautosave.gws and .history, then prints the status strip as a screen
//       reader must hear it, one "Caption: figure" a line; --broke leaves the band no money
#include <iostream>

#include <QApplication>

#include "game/office/status.h"
#include "game/saves/autosave.h"
#include "platform/random.h"
#include "tools/scene.h"

int main(int argc, char** argv) {
    const bool broke = argc == 3 && std::string(argv[1]) == "--broke";
    if (argc != 2 && !broke) {
        std::cerr << "usage: gigwright-a11y-autosave [--broke] FOLDER\n";
        return 2;
    }
    const std::string folder = argv[argc - 1];
    QApplication qt(argc, argv);
    gigwright::scene::AutoDialogs dialogs;
    gigwright::MersenneRandom random(2001);
    gigwright::GameApp app(random, dialogs);
    app.set_folder(folder);
    app.set_autosave(false);
    app.start(folder + "/bands.dat");
    gigwright::scene::set_the_scene(app);
    gigwright::scene::play_weeks(app, 12);
    if (broke) {
        app.state.cash = 0;
    }
    const std::string failed =
        gigwright::write_save(gigwright::save_image(app.state, gigwright::autosave_files(folder)));
    if (!failed.empty()) {
        std::cerr << "gigwright-a11y-autosave: " << failed << '\n';
        return 1;
    }
    for (const gigwright::StatusFigure& figure : gigwright::status_strip(app.state).figures) {
        std::cout << figure.caption << ": " << figure.text << '\n';
    }
    return 0;
}
