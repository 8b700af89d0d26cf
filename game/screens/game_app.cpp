// game_app.cpp: navigation between the title, the office and the message window.
#include "game/screens/game_app.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>

#include "game/office/update.h"
#include "game/state/startup.h"

namespace gigwright {

GameApp::GameApp(Random& random, Dialogs& dialogs, QObject* parent)
    : QObject(parent),
      game{state, office_model, random, dialogs, messages},
      title_(new TitleScreen),
      title_watched_(title_),
      quit_([] { QCoreApplication::quit(); }) {
    messages.set_listener([this] { on_message_posted(); });
    connect(title_, &TitleScreen::newGameRequested, this, &GameApp::on_new_game);
    connect(title_, &TitleScreen::exitRequested, this, &GameApp::end_program);
    connect(title_, &TitleScreen::loadRequested, this,
            [this] { open_save(SaveScreen::Mode::load); });
    // The other screens are built once the title has been painted: the player sees the title
    // without waiting for screens that are not shown yet.
    title_->installEventFilter(this);
}

void GameApp::build_screens() {
    if (main_) {
        return;
    }
    main_ = new MainScreen(game);
    message_window_ = new MessageWindow(messages);
    gig_ = new GigScreen(game, gig_booking);
    newspaper_ = new NewspaperScreen(newspaper_model);

    connect(message_window_, &MessageWindow::allRead, this, &GameApp::on_all_read);
    connect(main_, &MainScreen::quitRequested, this, &GameApp::end_program);
    connect(main_, &MainScreen::gigRequested, this, &GameApp::on_gig_requested);
    connect(gig_, &GigScreen::backRequested, this, &GameApp::on_gig_left);
    connect(gig_, &GigScreen::gigPlayed, this, &GameApp::on_gig_played);
    connect(newspaper_, &NewspaperScreen::closed, this, &GameApp::on_newspaper_closed);
    connect(main_, &MainScreen::saveRequested, this, [this] { open_save(SaveScreen::Mode::save); });
    connect(main_, &MainScreen::chartRequested, this, &GameApp::open_chart);
    main_->hide();
    main_->render();
}

bool GameApp::eventFilter(QObject* watched, QEvent* event) {
    // Compared as plain objects: the title may be half destroyed when its last events pass.
    if (event->type() == QEvent::Paint && watched == static_cast<QObject*>(title_watched_)) {
        watched->removeEventFilter(this);
        title_watched_ = nullptr;
        if (!main_) {
            QTimer::singleShot(0, this, &GameApp::build_screens);
        }
    }
    return QObject::eventFilter(watched, event);
}

MainScreen* GameApp::office() {
    build_screens();
    return main_;
}

MessageWindow* GameApp::message_window() {
    build_screens();
    return message_window_;
}

GigScreen* GameApp::gig() {
    build_screens();
    return gig_;
}

NewspaperScreen* GameApp::newspaper() {
    build_screens();
    return newspaper_;
}

GameApp::~GameApp() {
    messages.set_listener(nullptr);
    if (title_watched_) {
        title_watched_->removeEventFilter(this);
    }
    delete save_;
    delete chart_;
    delete message_window_;
    delete newspaper_;
    delete gig_;
    delete title_;
    delete main_;
}

void GameApp::start(const std::string& bands_path) {
    read_slot_band_names(state);
    title_->show();
    const std::string notice = start_up(game, bands_path);
    if (main_) {
        main_->render();
    }
    // Told once the program is running, over the title: start() itself never waits on a box.
    if (!notice.empty()) {
        QTimer::singleShot(0, this, [this, notice] { game.dialogs.notify(notice, Icon::critical); });
    }
}

void GameApp::on_new_game() {
    if (new_game(game)) {
        show_office();
    }
}

void GameApp::show_office() {
    build_screens();
    main_->render();
    main_->show();
    title_->leaving_ = true;
    title_->hide();
}

void GameApp::open_save(SaveScreen::Mode mode) {
    close_save();
    save_ = new SaveScreen(game, mode);
    connect(save_, &SaveScreen::backRequested, this, &GameApp::close_save);
    connect(save_, &SaveScreen::saved, this, [this] {
        build_screens();
        main_->render();
        main_->show();
        close_save();
    });
    connect(save_, &SaveScreen::loaded, this, [this] {
        show_office();
        close_save();
    });
    save_->show();
    save_->raise();
    save_->activateWindow();
}

void GameApp::close_save() {
    if (!save_) {
        return;
    }
    save_->leaving_ = true;
    save_->hide();
    // Later, as the screen may be inside its own click.
    save_->deleteLater();
    save_ = nullptr;
}

void GameApp::open_chart() {
    // While open, the button only brings it to the front: no second ranking.
    if (!chart_) {
        chart_ = new ChartScreen(state);
    }
    chart_->show();
    chart_->raise();
    chart_->activateWindow();
}

void GameApp::on_message_posted() {
    build_screens();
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
    close_save();
    if (chart_) {
        chart_->close();
    }
    title_->leaving_ = true;
    title_->hide();
    if (main_) {
        message_window_->hide();
        main_->hide();
    }
    quit_();
}

}  // namespace gigwright
