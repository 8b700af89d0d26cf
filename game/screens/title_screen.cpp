// title_screen.cpp: the title picture and its three captions.
#include "game/screens/title_screen.h"

#include <QVBoxLayout>

#include "game/screens/style.h"
#include "game/screens/stage.h"
#include "game/screens/widgets.h"

namespace gigwright {

// The constructor stacks the picture, the game title, the centred command buttons and the credits.
// Stretches above and below the buttons keep the group in the middle of the page.
TitleScreen::TitleScreen(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Gigwright"));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 24, 24, 16);
    layout->addStretch(1);
    auto* picture = new Picture(picture_path("title"), this);
    picture->setObjectName(QStringLiteral("titlePicture"));
    // Picture keeps the SVG's aspect ratio; the 320 cap stops it from pushing the commands off a
    // short window.
    picture->setMaximumHeight(320);
    layout->addWidget(picture);
    layout->addSpacing(12);
    auto* title = make_label(this, "Label2", QStringLiteral("GIGWRIGHT"));
    title->setProperty("role", "gameTitle");
    title->setAlignment(Qt::AlignCenter);
    layout->addWidget(title);
    layout->addSpacing(16);

    continue_ = make_link(this, "continuebtn", QStringLiteral("CONTINUE"));
    auto* new_game = make_link(this, "New", QStringLiteral("NEW GAME"));
    // new_game_ is kept so set_continue can hand it the first focus while CONTINUE is off.
    new_game_ = new_game;
    auto* load = make_link(this, "load", QStringLiteral("LOAD GAME"));
    auto* fame = make_link(this, "famebtn", QStringLiteral("HALL OF FAME"));
    auto* help = make_help_link(this, "helpbtn");
    auto* exit = make_link(this, "Label4", QStringLiteral("EXIT"));
    // Every command shares one style-sheet role and is centred without stretch, so each button
    // keeps its own width.
    for (QPushButton* b : {continue_, new_game, load, fame, help, exit}) {
        b->setProperty("role", "titleCommand");
        layout->addWidget(b, 0, Qt::AlignHCenter);
    }
    layout->addStretch(1);
    auto* credits = make_label(this, "Label3", QStringLiteral("A band-management game. Written by the Gigwright developers."));
    credits->setAlignment(Qt::AlignCenter);
    credits->setProperty("role", "credits");
    layout->addWidget(credits);
    auto* secret = make_label(this, "secret", QString());
    layout->addWidget(secret);

    connect(continue_, &QPushButton::clicked, this, &TitleScreen::continueRequested);
    connect(new_game, &QPushButton::clicked, this, &TitleScreen::newGameRequested);
    // This runs after new_game_ is stored, since set_continue reads it. Until the game passes
    // true, CONTINUE is disabled with the no-autosave tooltip and the keyboard goes to NEW GAME.
    set_continue(false);
    connect(load, &QPushButton::clicked, this, &TitleScreen::loadRequested);
    connect(fame, &QPushButton::clicked, this, &TitleScreen::hallOfFameRequested);
    connect(help, &QPushButton::clicked, this, &TitleScreen::helpRequested);
    connect(exit, &QPushButton::clicked, this, &TitleScreen::exitRequested);

    // Enter never ends the program: EXIT takes Space or a click.
    exit->setAutoDefault(false);
}

// The tooltip is picked from three cases: enabled; disabled with no reason; or disabled with the
// reason appended to a fixed prefix. For example, why_not "file damaged" gives "The autosave
// cannot be loaded: file damaged".
void TitleScreen::set_continue(bool enabled, const QString& why_not) {
    continue_->setEnabled(enabled);
    continue_->setToolTip(literal_tooltip(
        enabled ? QStringLiteral("Go on with the game played last, from its autosave")
                : why_not.isEmpty() ? QStringLiteral("No game to continue: the autosave is "
                                                     "written after every week played")
                                    : QStringLiteral("The autosave cannot be loaded: ") + why_not));
    // A player coming back goes on where they left off; otherwise a new game.
    Stage::set_first_focus(this, enabled ? continue_ : new_game_);
}

}  // namespace gigwright
