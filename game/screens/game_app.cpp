// game_app.cpp: navigation between the pages of the one window, and the staff messages over it.
#include "game/screens/game_app.h"

#include <QApplication>
#include <QEvent>
#include <QSettings>
#include <QShortcut>
#include <QThread>
#include <QTimer>

#include "game/office/update.h"
#include "game/saves/autosave.h"
#include "game/screens/window_place.h"
#include "game/screens/hall_file.h"
#include "game/state/startup.h"

namespace gigwright {

namespace {
// The window's size, place, maximised and full screen state, as saveGeometry() gives them.
const QString kWindowPlace = QStringLiteral("window/geometry");
}  // namespace

QSettings& GameApp::settings() {
    static QSettings store(QStringLiteral("gigwright"), QStringLiteral("gigwright"));
    return store;
}

GameApp::GameApp(Random& random, Dialogs& dialogs, QObject* parent)
    : QObject(parent),
      game{state, office_model, random, dialogs, messages},
      stage_(new Stage),
      title_(new TitleScreen),
      title_watched_(title_),
      quit_([] { QCoreApplication::quit(); }) {
    stage_->add(title_);
    messages.set_listener([this] { on_message_posted(); });
    connect(stage_, &Stage::closeRequested, this, &GameApp::on_close_requested);
    connect(title_, &TitleScreen::newGameRequested, this, &GameApp::on_new_game);
    connect(title_, &TitleScreen::continueRequested, this, &GameApp::on_continue);
    // One writer at a time, in order: an autosave, then the removal of a game that ended.
    autosaves_.setMaxThreadCount(1);
    // Its one thread stays for the next week: starting a thread for each autosave (a week
    // usually takes longer than the pool's half minute) costs the player's click more than the
    // copy of the game does.
    autosaves_.setExpiryTimeout(-1);
    autosaves_.setThreadPriority(QThread::LowestPriority);
    // The week is handed to the worker once its page has been painted (well within this), so
    // that writing it never competes with the page the player is waiting for.
    autosave_delay_.setSingleShot(true);
    autosave_delay_.setInterval(100);
    connect(&autosave_delay_, &QTimer::timeout, this, &GameApp::start_autosave);
    connect(title_, &TitleScreen::exitRequested, this, &GameApp::end_program);
    connect(title_, &TitleScreen::loadRequested, this,
            [this] { open_save(SaveScreen::Mode::load); });
    connect(title_, &TitleScreen::helpRequested, this, &GameApp::open_help);
    connect(title_, &TitleScreen::hallOfFameRequested, this, &GameApp::open_hall_of_fame);
    // F1 and F11 belong to the window, so they work on every page; a box in front has the
    // keyboard, and the key waits until the box is answered. Escape stays BACK on the pages, so
    // it never leaves full screen.
    for (const auto& [key, action] : {std::pair{Qt::Key_F1, &GameApp::open_help},
                                      std::pair{Qt::Key_F11, &GameApp::toggle_full_screen}}) {
        auto* shortcut = new QShortcut(QKeySequence(key), stage_);
        shortcut->setContext(Qt::WindowShortcut);
        connect(shortcut, &QShortcut::activated, this, action);
    }
    // The other pages are built once the title has been painted: the player sees the title
    // without waiting for pages that are not shown yet.
    title_->installEventFilter(this);
}

void GameApp::build_screens() {
    if (main_) {
        return;
    }
    // The office and the message box are built at once: every game needs them. The other pages
    // are built the first time they are shown, so that memory goes only to what is used.
    main_ = new MainScreen(game);
    stage_->add(main_);
    message_window_ = new MessageWindow(messages, stage_);

    connect(message_window_, &MessageWindow::allRead, this, &GameApp::on_all_read);
    connect(main_, &MainScreen::quitRequested, this, &GameApp::end_program);
    connect(main_, &MainScreen::gigRequested, this, &GameApp::on_gig_requested);
    connect(main_, &MainScreen::helpRequested, this, &GameApp::open_help);
    connect(main_, &MainScreen::saveRequested, this, [this] { open_save(SaveScreen::Mode::save); });
    connect(main_, &MainScreen::chartRequested, this, &GameApp::open_chart);
    connect(main_, &MainScreen::careerRequested, this, &GameApp::open_career);
    connect(main_, &MainScreen::commandDone, this, &GameApp::autosave_if_a_week_passed);
    connect(main_, &MainScreen::weeklyAccountsChanged, this,
            [](bool on) { settings().setValue(QStringLiteral("weeklyAccounts"), on); });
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
    if (!gig_) {
        build_screens();
        gig_ = new GigScreen(game, gig_booking);
        stage_->add(gig_);
        connect(gig_, &GigScreen::backRequested, this, &GameApp::on_gig_left);
        connect(gig_, &GigScreen::gigPlayed, this, &GameApp::on_gig_played);
    }
    return gig_;
}

NewspaperScreen* GameApp::newspaper() {
    if (!newspaper_) {
        build_screens();
        newspaper_ = new NewspaperScreen(newspaper_model);
        stage_->add(newspaper_);
        connect(newspaper_, &NewspaperScreen::closed, this, &GameApp::on_newspaper_closed);
    }
    return newspaper_;
}

SaveScreen* GameApp::save_screen() {
    if (!save_) {
        build_screens();
        save_ = new SaveScreen(game, SaveScreen::Mode::load, folder_);
        stage_->add(save_);
        connect(save_, &SaveScreen::backRequested, this, &GameApp::close_save);
        // The office is in front before "Game Saved" or "Game Loaded" is shown.
        connect(save_, &SaveScreen::saved, this, [this] {
            show_office();
            main_->set_feedback(QStringLiteral("Saved to slot %1.").arg(save_->slot() + 1));
        });
        connect(save_, &SaveScreen::loaded, this, [this] {
            show_office();
            main_->set_feedback(
                QStringLiteral("Loaded the game in slot %1.").arg(save_->slot() + 1));
        });
    }
    return save_;
}

ChartScreen* GameApp::chart() {
    if (!chart_) {
        build_screens();
        chart_ = new ChartScreen(state);
        stage_->add(chart_);
        connect(chart_, &ChartScreen::closed, this, &GameApp::show_office);
    }
    return chart_;
}

CareerScreen* GameApp::career() {
    if (!career_) {
        build_screens();
        career_ = new CareerScreen(state);
        stage_->add(career_);
        connect(career_, &CareerScreen::closed, this, &GameApp::show_office);
    }
    return career_;
}

EndScreen* GameApp::end_page() {
    if (!end_) {
        build_screens();
        end_ = new EndScreen(state);
        stage_->add(end_);
        connect(end_, &EndScreen::newGameRequested, this, &GameApp::on_play_again);
        connect(end_, &EndScreen::exitRequested, this, &GameApp::end_program);
    }
    return end_;
}

HelpScreen* GameApp::help() {
    if (!help_) {
        help_ = new HelpScreen;
        stage_->add(help_);
        connect(help_, &HelpScreen::backRequested, this, &GameApp::close_help);
    }
    return help_;
}

HallOfFameScreen* GameApp::hall_of_fame() {
    if (!hall_) {
        hall_ = new HallOfFameScreen;
        stage_->add(hall_);
        connect(hall_, &HallOfFameScreen::backRequested, this,
                [this] { stage_->show_page(title_); });
    }
    return hall_;
}

GameApp::~GameApp() {
    // A week not yet handed over is written, and a write in progress finishes, before the game
    // they report to goes.
    autosave_delay_.stop();
    start_autosave();
    autosaves_.waitForDone();
    messages.set_listener(nullptr);
    if (title_watched_) {
        title_watched_->removeEventFilter(this);
    }
    // The pages and the message box go with the window.
    delete stage_;
}

void GameApp::start(const std::string& bands_path) {
    bands_path_ = bands_path;
    read_slot_band_names(state, folder_);
    refresh_continue();
    stage_->show_page(title_);
    restore_window_place(stage_, settings().value(kWindowPlace).toByteArray());
    stage_->show();
    const std::string notice = start_up(game, bands_path);
    // The player's own options, kept between runs in the toolkit's settings store.
    set_weekly_accounts(game, settings().value(QStringLiteral("weeklyAccounts"), false).toBool());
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
        autosaved_date_.reset();
        show_office();
    }
}

void GameApp::on_continue() {
    if (continue_command(game, [this] { show_office(); }, folder_)) {
        autosaved_date_ = state.current_date;
        main_->set_feedback(QStringLiteral("Continued the game of the last autosave."));
    } else {
        refresh_continue();
    }
}

void GameApp::refresh_continue() {
    std::string why;
    const bool can = autosave_loadable(folder_, &why);
    title_->set_continue(can, QString::fromStdString(why));
}

void GameApp::set_autosave(bool on) { autosave_on_ = on; }

void GameApp::autosave_if_a_week_passed() {
    // After a week's messages are read, once per date: a command that passed no time, or a game
    // that has not started or has ended, writes nothing.
    if (!autosave_on_ || office_model.game_over || messages.waiting() || !main_ ||
        stage_->current() == title_ || state.band_name.empty() ||
        (autosaved_date_ && *autosaved_date_ == state.current_date)) {
        return;
    }
    // A copy of the game is all this thread gives: the bytes are made and written by the
    // worker, after the page is painted.
    autosaved_date_ = state.current_date;
    autosave_pending_ = state;
    autosave_delay_.start();
}

void GameApp::start_autosave() {
    if (!autosave_pending_) {
        return;
    }
    GameState game = std::move(*autosave_pending_);
    autosave_pending_.reset();
    autosaves_.start([this, game = std::move(game), files = autosave_files(folder_)] {
        const std::string failed = write_save(save_image(game, files));
        QMetaObject::invokeMethod(this, [this, failed] { on_autosaved(failed); },
                                  Qt::QueuedConnection);
    });
}

void GameApp::on_autosaved(const std::string& failed) {
    if (failed.empty()) {
        autosave_failing_ = false;
        return;
    }
    // Said once, on the office's line, until an autosave succeeds again: never a box in play.
    if (!autosave_failing_ && main_) {
        main_->set_feedback(QStringLiteral("The autosave could not be written. ") +
                            QString::fromStdString(failed));
    }
    autosave_failing_ = true;
}

void GameApp::wait_for_autosaves() {
    autosave_delay_.stop();
    start_autosave();
    // Not waitForDone(), which would end the pool's thread too.
    while (autosaves_.activeThreadCount() > 0) {
        QThread::usleep(200);
    }
    QCoreApplication::sendPostedEvents(this);
}

void GameApp::show_office() {
    build_screens();
    main_->render();
    stage_->show_page(main_);
}

void GameApp::open_save(SaveScreen::Mode mode) {
    save_screen();
    save_opener_ = stage_->current();
    save_->open(mode);
    stage_->show_page(save_);
}

void GameApp::close_save() {
    if (save_opener_) {
        stage_->show_page(save_opener_);
    }
}

void GameApp::open_chart() {
    chart()->render();
    stage_->show_page(chart_);
}

void GameApp::open_career() {
    career()->render();
    stage_->show_page(career_);
}

void GameApp::on_play_again() {
    career_entered_ = false;
    // A new career from the very start, as when the program starts: the tables, the rivals and
    // the slots' names are read afresh, and the player's options kept.
    state = GameState{};
    office_model = Office{};
    gig_booking = GigBooking{};
    newspaper_model = Newspaper{};
    read_slot_band_names(state, folder_);
    const std::string notice = start_up(game, bands_path_);
    set_weekly_accounts(game, settings().value(QStringLiteral("weeklyAccounts"), false).toBool());
    main_->setEnabled(true);
    main_->set_feedback(QString());
    main_->render();
    stage_->show_page(title_);
    if (!notice.empty()) {
        game.dialogs.notify(notice, Icon::critical);
    }
    on_new_game();
}

bool GameApp::a_box_waits() const {
    return QApplication::activeModalWidget() || (message_window_ && message_window_->isVisible());
}

void GameApp::open_help() {
    if (a_box_waits()) {
        return;
    }
    QWidget* opener = stage_->current();
    if (!opener || opener == help_) {
        return;
    }
    HelpScreen* guide = help();
    help_opener_ = opener;
    // The guide opens at what the page is about; the title and the office at its beginning.
    QString topic;
    if (opener == gig_ || opener == newspaper_) {
        topic = QStringLiteral("gigs");
    } else if (opener == chart_) {
        topic = QStringLiteral("chart");
    } else if (opener == save_) {
        topic = QStringLiteral("saving");
    }
    guide->open(topic);
    stage_->show_page(guide);
}

void GameApp::close_help() {
    if (help_opener_) {
        stage_->show_page(help_opener_);
    }
}

void GameApp::open_hall_of_fame() {
    const HallRead read = read_hall_of_fame(folder_);
    hall_of_fame()->show_careers(read.careers, QString::fromStdString(read.note));
    stage_->show_page(hall_);
}

void GameApp::enter_hall_of_fame() {
    if (career_entered_) {
        return;
    }
    career_entered_ = true;
    const HallEntry entry = gigwright::enter_hall_of_fame(folder_, fame_entry(state));
    end_page()->show_fame(QString::fromStdString(fame_rank_text(entry.rank)),
                          QString::fromStdString(entry.note));
}

QWidget* GameApp::page_in_play() const {
    QWidget* page = stage_->current();
    return page == help_ && help_opener_ ? help_opener_.data() : page;
}

void GameApp::on_close_requested() {
    // Before a game has started there is nothing to lose; after, closing asks as "X" does.
    QWidget* page = page_in_play();
    const bool playing =
        page != title_ && page != end_ && page != hall_ &&
        !(page == save_ && save_opener_ == title_);
    if (!playing || confirm_quit(game)) {
        end_program();
    }
}

void GameApp::on_message_posted() {
    build_screens();
    // Every message disables the office until the last one has been read.
    if (!message_window_->isVisible()) {
        focus_before_messages_ = QApplication::focusWidget();
    }
    main_->setEnabled(false);
    if (!message_window_->isVisible()) {
        message_window_->show_current();
    }
}

void GameApp::on_all_read() {
    if (office_model.game_over) {
        // A game that has ended can never be continued: its autosave goes, after any write of
        // it still under way, and a week not yet handed over is never written.
        autosave_delay_.stop();
        autosave_pending_.reset();
        autosaves_.start([folder = folder_] { remove_autosave(folder); });
        title_->set_continue(false);
        // The career is told on a page of its own; NEW GAME or EXIT leaves it.
        enter_hall_of_fame();
        end_page()->render();
        stage_->show_page(end_);
        return;
    }
    main_->setEnabled(true);
    main_->render();
    // The keyboard goes back where it was: the command that brought the messages.
    autosave_if_a_week_passed();
    QWidget* back = focus_before_messages_;
    if (back && back->isVisible() && back->isEnabled()) {
        back->setFocus(Qt::OtherFocusReason);
    } else if (stage_->current()) {
        stage_->show_page(stage_->current());
    }
}

void GameApp::on_gig_requested() {
    main_->set_feedback(QString());
    if (open_gig_screen(game, gig_booking)) {
        gig()->render();
        stage_->show_page(gig_);
    }
}

void GameApp::on_gig_left() {
    show_office();
}

void GameApp::on_gig_played() {
    show_newspaper(game, newspaper_model);
    newspaper()->render();
    stage_->show_page(newspaper_);
}

void GameApp::on_newspaper_closed() {
    update(game);
    show_office();
}

void GameApp::toggle_full_screen() {
    if (a_box_waits()) {
        return;
    }
    stage_->setWindowState(stage_->windowState() ^ Qt::WindowFullScreen);
}

void GameApp::end_program() {
    // Every way out comes through here: the next run opens the window where this one left it.
    settings().setValue(kWindowPlace, stage_->saveGeometry());
    if (message_window_) {
        message_window_->hide();
    }
    stage_->hide();
    quit_();
}

}  // namespace gigwright
