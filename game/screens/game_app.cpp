// game_app.cpp: navigation between the title, the office and the message window.
#include "game/screens/game_app.h"

#include <QApplication>

#include "game/office/update.h"
#include "game/state/startup.h"

namespace gigwright {

GameApp::GameApp(Random& random, Dialogs& dialogs, QObject* parent)
    : QObject(parent), game{state, office_model, random, dialogs, messages} {
    quit_ = [] { QCoreApplication::quit(); };
    main_ = new MainScreen(game);
    title_ = new TitleScreen;
    message_window_ = new MessageWindow(messages);
    gig_ = new GigScreen(game, gig_booking);
    newspaper_ = new NewspaperScreen(newspaper_model);

    messages.set_listener([this] { on_message_posted(); });
    connect(message_window_, &MessageWindow::allRead, this, &GameApp::on_all_read);
    connect(title_, &TitleScreen::newGameRequested, this, &GameApp::on_new_game);
    connect(title_, &TitleScreen::exitRequested, this, &GameApp::end_program);
    connect(main_, &MainScreen::quitRequested, this, &GameApp::end_program);
    connect(main_, &MainScreen::gigRequested, this, &GameApp::on_gig_requested);
    connect(gig_, &GigScreen::backRequested, this, &GameApp::on_gig_left);
    connect(gig_, &GigScreen::gigPlayed, this, &GameApp::on_gig_played);
    connect(newspaper_, &NewspaperScreen::closed, this, &GameApp::on_newspaper_closed);
}

GameApp::~GameApp() {
    messages.set_listener(nullptr);
    delete message_window_;
    delete newspaper_;
    delete gig_;
    delete title_;
    delete main_;
}

void GameApp::start(const std::string& bands_path) {
    main_->hide();
    read_slot_band_names(state);
    title_->show();
    start_up(game, bands_path);
    main_->render();
}

void GameApp::on_new_game() {
    if (new_game(game)) {
        show_office();
    }
}

void GameApp::show_office() {
    main_->render();
    main_->show();
    title_->leaving_ = true;
    title_->hide();
}

void GameApp::on_message_posted() {
    // Every message disables the office until the last one has been read.
    main_->setEnabled(false);
    if (!message_window_->isVisible()) {
        message_window_->show_current();
    }
}

void GameApp::on_all_read() {
    if (office_model.game_over) {
        end_program();
        return;
    }
    main_->setEnabled(true);
    main_->render();
}

void GameApp::on_gig_requested() {
    if (open_gig_screen(game, gig_booking)) {
        gig_->render();
        gig_->show();
        main_->hide();
    }
}

void GameApp::on_gig_left() {
    gig_->hide();
    main_->render();
    main_->show();
}

void GameApp::on_gig_played() {
    gig_->hide();
    show_newspaper(game, newspaper_model);
    newspaper_->render();
    newspaper_->show();
}

void GameApp::on_newspaper_closed() {
    newspaper_->hide();
    update(game);
    main_->render();
    main_->show();
}

void GameApp::end_program() {
    title_->leaving_ = true;
    message_window_->hide();
    title_->hide();
    main_->hide();
    quit_();
}

}  // namespace gigwright
