// game_app.h: the running game: owns the state, the office and the one window whose pages are the
// screens, and moves between the pages.
#pragma once

#include <functional>
#include <string>

#include <QObject>
#include <QPointer>
#include <QSettings>
#include <QThreadPool>
#include <QTimer>

#include <optional>

#include "game/game.h"
#include "game/music/gig.h"
#include "game/screens/career_screen.h"
#include "game/screens/chart_screen.h"
#include "game/screens/gig_screen.h"
#include "game/screens/hall_of_fame_screen.h"
#include "game/screens/help_screen.h"
#include "game/screens/main_screen.h"
#include "game/screens/message_window.h"
#include "game/screens/newspaper_screen.h"
#include "game/screens/save_screen.h"
#include "game/screens/stage.h"
#include "game/screens/title_screen.h"

namespace gigwright {

class GameApp : public QObject {
    Q_OBJECT
public:
    GameApp(Random& random, Dialogs& dialogs, QObject* parent = nullptr);
    ~GameApp() override;

    // The start-up sequence: the window up with the title page, the game initialised; what went
    // wrong with bands.dat is told once the program is running.
    void start(const std::string& bands_path = "bands.dat");

    // The game folder the save slots are in ("." until set); set before start.
    void set_folder(std::string folder) { folder_ = std::move(folder); }

    // The one window; every box of the game belongs to it.
    Stage* stage() const { return stage_; }
    TitleScreen* title() const { return title_; }
    // The screens behind the title: the office as soon as the title has been painted (or when
    // asked for before), the others the first time they are asked for.
    MainScreen* office();
    MessageWindow* message_window();
    GigScreen* gig();
    NewspaperScreen* newspaper();
    SaveScreen* save_screen();
    ChartScreen* chart();
    CareerScreen* career();
    EndScreen* end_page();
    // The guide, built the first time it is asked for.
    HelpScreen* help();
    // The hall of fame page, built the first time it is asked for.
    HallOfFameScreen* hall_of_fame();

    // The player's options kept between runs (~/.config/gigwright/gigwright.conf).
    static QSettings& settings();

    // The autosave after every week (on unless turned off, as the benchmarks compare), and a
    // wait for every autosave under way to be written and reported (for tests).
    void set_autosave(bool on);
    void wait_for_autosaves();

    // How the program ends; tests replace it to watch for the end.
    void set_quit(std::function<void()> quit) { quit_ = std::move(quit); }

    GameState state;
    Office office_model;
    Messages messages;
    Game game;
    GigBooking gig_booking;
    Newspaper newspaper_model;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void build_screens();
    void on_new_game();
    void on_continue();
    void refresh_continue();
    void autosave_if_a_week_passed();
    void start_autosave();
    void on_autosaved(const std::string& failed);
    void show_office();
    void open_save(SaveScreen::Mode mode);
    void close_save();
    void open_chart();
    void open_career();
    void on_play_again();
    void open_help();
    void close_help();
    void open_hall_of_fame();
    // Adds the career that has just ended to the hall of fame, and tells the end page its rank.
    void enter_hall_of_fame();
    // The page behind the guide while it is in front, else the page in front.
    QWidget* page_in_play() const;
    void on_close_requested();
    void on_message_posted();
    void on_all_read();
    void end_program();
    void toggle_full_screen();
    // A box or a staff message is waiting for its answer: window-wide keys wait too.
    bool a_box_waits() const;
    void on_gig_requested();
    void on_gig_left();
    void on_gig_played();
    void on_newspaper_closed();

    Stage* stage_;
    QPointer<TitleScreen> title_;
    QWidget* title_watched_ = nullptr;  // until its first paint
    QPointer<MainScreen> main_;
    QPointer<MessageWindow> message_window_;
    QPointer<GigScreen> gig_;
    QPointer<NewspaperScreen> newspaper_;
    QPointer<SaveScreen> save_;
    QPointer<QWidget> save_opener_;  // the page BACK returns to
    QPointer<ChartScreen> chart_;
    QPointer<CareerScreen> career_;
    QPointer<EndScreen> end_;
    std::string bands_path_ = "bands.dat";
    std::string folder_ = ".";
    QThreadPool autosaves_;
    bool autosave_on_ = true;
    std::optional<Date> autosaved_date_;  // the date last autosaved, or loaded
    // The week to autosave, kept until its page is painted; then the worker has it.
    std::optional<GameState> autosave_pending_;
    QTimer autosave_delay_;
    bool autosave_failing_ = false;
    QPointer<HelpScreen> help_;
    QPointer<QWidget> help_opener_;  // the page BACK returns to
    QPointer<HallOfFameScreen> hall_;
    bool career_entered_ = false;  // this game over's career is in the hall of fame already
    QPointer<QWidget> focus_before_messages_;
    std::function<void()> quit_;
};

}  // namespace gigwright
