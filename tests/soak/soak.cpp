// soak.cpp: the soak player: random commands and random answers, the invariants after each one.
#include "tests/soak/soak.h"

#include <array>
#include <deque>
#include <fstream>
#include <iterator>
#include <memory>
#include <random>
#include <sstream>

#include "editor/core/default_bands.h"
#include "game/game.h"
#include "game/music/demo.h"
#include "game/music/gig.h"
#include "game/music/songs.h"
#include "game/office/update.h"
#include "game/roster/activities.h"
#include "game/roster/applicants.h"
#include "game/roster/members.h"
#include "game/saves/save_file.h"
#include "game/state/chart.h"
#include "game/state/startup.h"
#include "game/turn/turn.h"

namespace gigwright::soak {

namespace {

// The player's own choices, apart from the game's draws, so that both follow from the seed.
class Chooser {
public:
    explicit Chooser(std::uint64_t seed) : engine_(seed) {}
    // 0..n-1
    int below(int n) { return n <= 0 ? 0 : static_cast<int>(engine_() % static_cast<unsigned>(n)); }
    // True on 'percent' of the 100 equally likely draws: chance(55) holds when below(100) lands in
    // 0..54.
    bool chance(int percent) { return below(100) < percent; }

private:
    // Seeded once per game, so the same seed replays the same choices in the same order.
    std::mt19937_64 engine_;
};

// Answers every box at random: yes or no, and names that are sometimes refused. A careful player
// says yes to spending only with money to spare.
class PlayerDialogs : public Dialogs {
public:
    // All three are references to Player members, so the dialogs read the Player's current cash
    // and care flag rather than copies; the Player must declare them before this object.
    PlayerDialogs(Chooser& choose, const GameState& state, const bool& careful)
        : choose_(choose), state_(state), careful_(careful) {}

    // A question counts as spending when its text contains "cost", "holiday" or "single". A
    // careful player refuses such a question while cash is under 2500; every other question is
    // answered yes 55 times in 100. The Answer argument is ignored.
    bool ask_yes_no(const std::string& text, Answer) override {
        const bool spends = text.find("cost") != std::string::npos ||
                            text.find("holiday") != std::string::npos ||
                            text.find("single") != std::string::npos;
        if (careful_ && spends && state_.cash < 2500) {
            return false;
        }
        return choose_.chance(55);
    }
    // Counting every notice and keeping the last text and icon lets expect_calendar_refusal check
    // that exactly one critical notice with the expected words was shown.
    void notify(const std::string& text, Icon icon) override {
        ++notices;
        last_notice = text;
        last_icon = icon;
    }
    // Both prompt arguments are ignored. One of seven fixed answers is picked with equal chance:
    // an ordinary name, a short one, the empty string, strings of 126 and 127 repeated letters,
    // and two byte-escaped non-ASCII strings. This way the game's name checks meet both names they
    // accept and names they refuse.
    std::string input(const std::string&, const std::string&) override {
        static const std::array<std::string, 7> kNames = {"The Soakers",
                                                          "Ann",
                                                          "",
                                                          std::string(127, 'x'),
                                                          "Zo\xC3\xAB \xC3\x9Cnited",
                                                          "\xE6\x97\xA5\xE6\x9C\xAC",
                                                          std::string(126, 'a')};
        // below(7) gives 0..6, so the index stays inside kNames.
        return kNames[static_cast<std::size_t>(choose_.below(static_cast<int>(kNames.size())))];
    }

    // Public so the Player can read the counters before and after a command.
    long long notices = 0;
    std::string last_notice;
    Icon last_icon = Icon::none;

private:
    Chooser& choose_;
    const GameState& state_;
    const bool& careful_;
};

// The game's generator, counted, so that a refused command can be shown to have drawn nothing.
class CountingRandom : public Random {
public:
    // Every call to next() goes through this wrapper and raises draws by one, so a command that
    // draws nothing leaves draws unchanged.
    explicit CountingRandom(std::uint64_t seed) : inner_(seed) {}
    double next() override {
        ++draws;
        return inner_.next();
    }
    long long draws = 0;

private:
    MersenneRandom inner_;
};

// Compared character for character with the notice the game shows, so these texts must match the
// game's wording exactly.
const std::string kNoMoreWeeks =
    "The calendar ends on 31/12/9999, Boss. There are no more weeks to play.";
const std::string kNoHoliday =
    "The calendar ends on 31/12/9999, Boss. There is no time left for a holiday.";

// A game near the calendar's end that has not got there in this many commands is stuck.
constexpr long long kCommandsToTheEnd = 20000;

// The enumerator order is the index into kOpNames and kWeights, and play casts a picked index
// straight to Op. A new command therefore needs an entry at the same place in all three.
enum class Op {
    hire,
    dismiss,
    click_member,
    report,
    sack,
    record_song,
    select_song,
    double_click_song,
    send_demo,
    gig,
    lesson,
    holiday,
    interview,
    promotion,
    chart,
    next_week,
    save,
    load,
    round_trip
};

// These labels go into recent_ and so into the failure report.
constexpr const char* kOpNames[] = {
    "hire",          "dismiss",           "click member", "member report", "sack",   "record song",
    "select song",   "song double click", "send demo",    "gig",           "lesson", "holiday",
    "interview",     "promotion",         "music chart",  "next week",     "save",   "load",
    "save-load-save"};

// How often the player picks each command; the week passes most often.
constexpr int kWeights[] = {6, 3, 6, 2, 1, 6, 5, 4, 3, 5, 2, 1, 3, 2, 2, 32, 1, 1, 1};
// Keeps the names and weights tables the same length. The weights add up to 86, so next_week, at
// 32, is picked about 37 times in 100 commands.
static_assert(std::size(kWeights) == std::size(kOpNames));

// One recorded value of an integer field, for the wrap check.
struct Field {
    // Names a field in a failure message; points at a string literal from each_integer.
    const char* name;
    // 0 for a scalar field, otherwise the 1-based member, song or chart slot.
    int index;
    // Widened to long long so that 16-bit and 32-bit fields compare the same way.
    long long value;
    // 16 or 32; check uses it to choose the wrap threshold.
    int bits;
};

// Counting from 0 in each_integer, songs_written is the sixth call (popularity, cash,
// promotion_level, song_weeks_left, band_tiredness, songs_written). Reordering those calls means
// changing this index.
constexpr std::size_t kSongsWrittenField = 5;  // its place in each_integer's order

// Calls f on every watched integer in a fixed order. check compares before_[k] with after_[k] by
// position, so the order must be the same on every call. The arrays are walked from 1 to their
// size.
template <typename F>
void each_integer(const GameState& s, const Office& o, F&& f) {
    f("popularity", 0, s.popularity, 16);
    f("cash", 0, s.cash, 32);
    f("promotion_level", 0, s.promotion_level, 16);
    f("song_weeks_left", 0, s.song_weeks_left, 16);
    f("band_tiredness", 0, s.band_tiredness, 16);
    f("songs_written", 0, s.songs_written, 16);
    f("song_count", 0, s.song_count, 16);
    f("interview_offer", 0, s.interview_offer, 16);
    f("applicant_instrument", 0, s.applicant_instrument, 16);
    f("gig_best_song", 0, s.gig_best_song, 16);
    f("gig_attendance", 0, s.gig_attendance, 16);
    f("gig_profit", 0, s.gig_profit, 16);
    f("gig_hire_cost", 0, s.gig_hire_cost, 16);
    for (int i = 1; i <= kSlots; ++i) {
        const BandMember& m = s.member[i];
        f("member_age", i, m.member_age, 16);
        f("member_happiness", i, m.member_happiness, 16);
        f("member_ill_weeks", i, m.member_ill_weeks, 16);
        f("member_friction", i, m.member_friction, 16);
        f("member_talent", i, m.member_talent, 16);
        f("member_charisma", i, m.member_charisma, 16);
        f("member_attitude", i, m.member_attitude, 16);
        f("member_looks", i, m.member_looks, 16);
        f("member_creativity", i, m.member_creativity, 16);
        f("member_training_points", i, m.member_training_points, 16);
    }
    for (int i = 1; i <= kSongs; ++i) {
        const Song& song = s.song[i];
        f("song_quality", i, song.song_quality, 16);
        f("single_demand", i, song.single_demand, 16);
        f("single_exposure", i, song.single_exposure, 16);
        f("single_sales", i, song.single_sales, 32);
    }
    for (int i = 1; i <= kChartEntries; ++i) {
        const ChartEntry& c = s.chart[i];
        f("chart_sales", i, c.chart_sales, 32);
        f("chart_last_sales", i, c.chart_last_sales, 32);
        f("chart_band_popularity", i, c.chart_band_popularity, 16);
        f("chart_track_popularity", i, c.chart_track_popularity, 16);
        f("chart_advertising", i, c.chart_advertising, 16);
        f("chart_track_strength", i, c.chart_track_strength, 16);
    }
    f("applicants_seen", 0, o.applicants_seen, 16);
}

// Reads the whole file as raw bytes; a file that cannot be opened reads as an empty string.
std::string read_file(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Plays one game from one seed, checking invariants after every command and writing the first
// failure into the shared Totals.
class Player {
public:
    // Members are initialised in declaration order. random_ gets the seed as it is, while choose_
    // gets it xor-ed with a constant so the player's choices do not follow the game's draws.
    // careful_ and thrifty_ are then drawn from choose_, and dialogs_ and game_ bind to members
    // that already exist.
    Player(const Options& options, const std::string& bands_path, std::uint64_t seed,
           Totals& totals)
        : options_(options),
          bands_path_(bands_path),
          seed_(seed),
          totals_(totals),
          random_(seed),
          choose_(seed ^ 0x5DEECE66DULL),
          careful_(choose_.chance(50)),
          thrifty_(choose_.chance(50)),
          dialogs_(choose_, state_, careful_) {}

    void play();

private:
    void fail(const std::string& what);
    void step(Op op);
    // Dismisses queued messages one at a time until none wait, the way a player clicks through
    // each box.
    void drain() {
        while (messages_.waiting()) {
            messages_.dismiss();
        }
    }
    void snapshot(std::vector<Field>& into) const;
    void check(bool loaded);
    void check_saves_whole();
    bool playing() const;
    // Runs `command`, which the calendar must refuse with `text`, and checks it changed nothing.
    void expect_calendar_refusal(void (*command)(Game&), const std::string& text);
    void check_chart();
    void play_gig_visit();
    int venue_choice(bool purposeful);
    int careful_promotion() const;
    void save(bool round_trip);
    bool load();
    // The path of a save slot inside the options' directory, built with the game's own file name
    // so it can be read back for byte comparison.
    std::string slot_path(int slot) const {
        return options_.directory + "/" + slot_file_name(slot);
    }

    // References to the caller's options, bands path and totals; run keeps these alive for as long
    // as the Player lives.
    const Options& options_;
    const std::string& bands_path_;
    std::uint64_t seed_;
    Totals& totals_;

    GameState state_;
    Office office_;
    Messages messages_;
    CountingRandom random_;
    Chooser choose_;
    bool careful_;  // half the players spend with care and so play longer games
    bool thrifty_;  // of those, half promote the band only with money to spare
    PlayerDialogs dialogs_;
    // Declared last so that every object it binds to is already built.
    Game game_{state_, office_, random_, dialogs_, messages_};

    // Two buffers that swap after each check: before_ holds the last checked values and after_ the
    // new ones, so neither is reallocated once reserved.
    std::vector<Field> before_;
    std::vector<Field> after_;
    std::deque<std::string> recent_;  // the last commands, for the failure report
    // The date at the last check, used to catch a date that goes back.
    Date last_date_ = 0;
    long long step_ = 0;
    int weeks_ = 0;
    bool failed_ = false;
    // The number of weeks after which the game is moved to the calendar's last weeks; only used
    // when weeks_before_end is set.
    int jump_after_weeks_ = 0;
    bool jumped_ = false;
    bool calendar_ended_ = false;
};

// Only the first failure of a game is kept; once failed_ is set, playing() stops the loop and
// check returns at once. The line gives the seed, the step, the week and up to the last twelve
// commands, enough to replay the game.
void Player::fail(const std::string& what) {
    if (failed_) {
        return;
    }
    failed_ = true;
    std::ostringstream line;
    line << "seed " << seed_ << ", step " << step_ << ", week " << weeks_ << ": " << what
         << " (last commands:";
    for (const std::string& r : recent_) {
        line << " " << r << ";";
    }
    line << ")";
    totals_.failures.push_back(line.str());
}

// Reuses the vector's storage; each_integer's fixed order decides where each field lands.
void Player::snapshot(std::vector<Field>& into) const {
    into.clear();
    each_integer(state_, office_, [&into](const char* name, int index, long long value, int bits) {
        into.push_back({name, index, value, bits});
    });
}

// Starts the game, retries NEW GAME until names are accepted, takes a first snapshot, then plays
// weighted random commands until playing() says stop. In end mode it also checks that the game
// actually finished.
void Player::play() {
    (void)start_up(game_, bands_path_);
    // The title: NEW GAME until both names are accepted, as a player would retry.
    bool started = false;
    // Each attempt asks the dialogs for names again, so a refused name is usually followed by
    // different answers on the next try.
    for (int tries = 0; tries < 200 && !started; ++tries) {
        started = new_game(game_);
        drain();
    }
    if (!started) {
        fail("no name was ever accepted");
        return;
    }
    // The jump happens after 0..max_weeks weeks, so some games move to the end at once and others
    // after a long stretch of play.
    if (options_.weeks_before_end > 0) {
        jump_after_weeks_ = choose_.below(options_.max_weeks + 1);
    }
    before_.reserve(1024);
    after_.reserve(1024);
    // check(true) skips the wrap and growth tests, because there is no earlier snapshot to compare
    // against yet.
    snapshot(before_);
    check(true);

    // Adds up to 86 with the table above.
    int total_weight = 0;
    for (int w : kWeights) {
        total_weight += w;
    }
    while (playing()) {
        if (!jumped_ && options_.weeks_before_end > 0 && weeks_ >= jump_after_weeks_) {
            // The game so far, moved on to the calendar's last weeks; any day of the week.
            jumped_ = true;
            // Picks a day from 0 to 7 * weeks_before_end days before kLastDay; with
            // weeks_before_end 2, that is 0..14 days before the last day.
            state_.current_date = kLastDay - choose_.below(7 * options_.weeks_before_end + 1);
            // Lets the office refresh its displayed figures for the new date before check compares
            // them with the state.
            update(game_);
            drain();
            check(true);  // set by the player, not by a rule: it may move back past a load
        }
        // Walks the weights, subtracting each one until the pick falls inside an entry. For
        // example, a pick of 10 loses 6 at hire and 3 at dismiss, leaving 1, which is below 6, so
        // click_member is chosen.
        int pick = choose_.below(total_weight);
        std::size_t op = 0;
        while (pick >= kWeights[op]) {
            pick -= kWeights[op];
            ++op;
        }
        step(static_cast<Op>(op));
    }
    // In end mode, using all kCommandsToTheEnd commands without going bankrupt or reaching the
    // calendar's end is a failure of its own.
    if (options_.weeks_before_end > 0 && !failed_ && !office_.game_over && !calendar_ended_) {
        fail("the calendar's end was not reached in " + std::to_string(kCommandsToTheEnd) +
             " commands");
    }
    // The refused week means the date is less than 7 days from the end, so date plus 14 is outside
    // the calendar as well, and step takes the refusal branch.
    if (calendar_ended_ && !failed_) {
        // Past the week that was refused, a holiday is refused as well.
        step(Op::holiday);
    }
    // Results from every game accumulate in the one Totals shared by run.
    totals_.weeks += weeks_;
    totals_.bankrupt += office_.game_over ? 1 : 0;
    totals_.calendar_ends += calendar_ended_ ? 1 : 0;
}

// End mode limits the number of commands, since weeks stop passing at the calendar's end; normal
// mode limits the number of weeks that actually passed.
bool Player::playing() const {
    if (failed_ || office_.game_over || calendar_ended_) {
        return false;
    }
    return options_.weeks_before_end > 0 ? step_ < kCommandsToTheEnd : weeks_ < options_.max_weeks;
}

// Copies the state, office, draw count, notice count and message queue length, then runs the
// command. It passes only if exactly one new critical notice with this text appeared, nothing was
// drawn, and the state, office and queue are unchanged. The checks run in that order and only the
// first mismatch is reported.
void Player::expect_calendar_refusal(void (*command)(Game&), const std::string& text) {
    const GameState state_before = state_;
    const Office office_before = office_;
    const long long draws = random_.draws;
    const long long notices = dialogs_.notices;
    const std::size_t messages = messages_.queue().size();
    command(game_);
    if (dialogs_.notices != notices + 1 || dialogs_.last_notice != text ||
        dialogs_.last_icon != Icon::critical) {
        fail("past the calendar's end, \"" + text + "\" was not said");
    } else if (random_.draws != draws) {
        fail("a command refused by the calendar drew " + std::to_string(random_.draws - draws) +
             " times");
    } else if (state_ != state_before || office_ != office_before ||
               messages_.queue().size() != messages) {
        fail("a command refused by the calendar changed the game");
    }
}

// Runs one command, trims the recent list to twelve, drains messages and checks invariants. loaded
// tells check to skip the comparisons that a load legitimately breaks.
void Player::step(Op op) {
    ++step_;
    ++totals_.operations;
    recent_.emplace_back(kOpNames[static_cast<int>(op)]);
    if (recent_.size() > 12) {
        recent_.pop_front();
    }
    bool loaded = false;
    // Taken before the command so that index ranges match the lists as the player saw them.
    const int members = static_cast<int>(office_.members.size());
    const int songs = static_cast<int>(office_.songlist.size());
    switch (op) {
        case Op::hire:
            hire(game_);
            break;
        case Op::dismiss:
            dismiss(game_);
            break;
        case Op::click_member:
            // Gives -1 up to members, so it includes a click outside the list.
            click_member(game_, choose_.below(members + 2) - 1);
            break;
        case Op::report:
            // Gives -1 up to members - 1.
            click_member(game_, choose_.below(members + 1) - 1);
            member_report(game_);
            break;
        case Op::sack:
            sack(game_);
            break;
        case Op::record_song:
            record_song(game_);
            break;
        case Op::select_song:
            // Gives -1 up to songs, the same spread of rows as for members.
            select_song(game_, choose_.below(songs + 2) - 1);
            break;
        case Op::double_click_song: {
            const int row = choose_.below(songs + 2) - 1;
            select_song(game_, row);
            song_double_click(game_, row);
            break;
        }
        case Op::send_demo:
            send_demo(game_);
            break;
        case Op::gig:
            play_gig_visit();
            break;
        case Op::lesson:
            music_lesson(game_);
            break;
        case Op::holiday:
            // A holiday takes 14 days; if that would pass the calendar's end, the game must refuse
            // with kNoHoliday and leave everything as it was.
            if (in_calendar(add_days(state_.current_date, 14))) {
                holiday(game_);
            } else {
                expect_calendar_refusal(holiday, kNoHoliday);
            }
            break;
        case Op::interview:
            interview(game_);
            break;
        case Op::promotion: {
            // The dearer levels now and then, and hardly ever when money is short.
            const int roll = choose_.below(10);
            // Rolls 0-3 give level 0, 4-6 level 1, 7-8 level 2 and 9 level 3. The roll is drawn
            // even when the careful branch below ignores it.
            const int level = roll < 4 ? 0 : roll < 7 ? 1 : roll < 9 ? 2 : 3;
            if (careful_) {
                choose_promotion(game_, careful_promotion());
                break;
            }
            // A careless player short of cash (under 2000) picks level 0 in 90 of 100 cases, and
            // otherwise uses the roll.
            choose_promotion(game_, state_.cash < 2000 && choose_.chance(90) ? 0 : level);
            break;
        }
        case Op::chart:
            if (office_.music_chart_enabled) {
                check_chart();
            }
            break;
        case Op::next_week: {
            if (careful_) {  // looks at the promotion before every week
                choose_promotion(game_, careful_promotion());
            }
            const Date date = state_.current_date;
            // Once a week would pass the calendar's end, the refusal is checked and
            // calendar_ended_ stops the game loop.
            if (!in_calendar(add_days(date, 7))) {
                expect_calendar_refusal(next_week, kNoMoreWeeks);
                calendar_ended_ = true;
                break;
            }
            next_week(game_);
            // Weeks are counted only when the date really moved, since next_week may leave it as
            // it was.
            if (state_.current_date != date) {
                ++weeks_;
            }
            break;
        }
        case Op::save:
            save(false);
            break;
        case Op::load:
            loaded = load();
            break;
        // The game has been reloaded from a file, so check must not compare against the values
        // from before.
        case Op::round_trip:
            save(true);
            loaded = true;
            break;
    }
    drain();
    check(loaded);
}

// Opens the gig screen and makes up to 16 clicks on one booking. The visit ends on a played gig,
// on BACK, or when the clicks run out.
void Player::play_gig_visit() {
    GigBooking booking;
    if (!open_gig_screen(game_, booking)) {
        return;
    }
    // Mostly a player who means it: a venue, APPLY, three tracks, PLAY GIG; otherwise any
    // clicks in any order, then BACK.
    const bool purposeful = choose_.chance(80);
    for (int i = 0; i < 16; ++i) {
        int action = choose_.below(10);
        if (purposeful) {
            // A purposeful visit picks a venue, then applies, then adds tracks until the set list
            // is full, with an 8 in 100 chance of clearing it instead, and finally plays.
            // Otherwise each click is uniform over 0-9: 0-1 venue, 2 apply, 3-5 add, 6 clear, 7-8
            // play, 9 BACK.
            action = i == 0                                     ? 0
                     : i == 1                                   ? 2
                     : booking.gig_track_count < kSetListTracks ? (choose_.chance(8) ? 6 : 3)
                                                                : 7;
        }
        switch (action) {
            case 0:
            case 1:
                choose_venue(game_, booking, venue_choice(purposeful));
                break;
            case 2:
                apply_for_venue(game_, booking);
                break;
            case 3:
            case 4:
            case 5:
                // Gives -1 up to song_count, so it includes tracks that do not exist.
                add_track(game_, booking, choose_.below(state_.song_count + 2) - 1);
                break;
            case 6:
                clear_setlist(game_, booking);
                break;
            case 7:
            case 8:
                // A refused play leaves the loop going, so the player may try other clicks; a
                // played gig ends with the newspaper.
                if (play_gig(game_, booking)) {
                    ++totals_.gigs;
                    Newspaper paper;
                    show_newspaper(game_, paper);
                    return;
                }
                break;
            default:
                return;  // BACK
        }
        // The set list must stay within 0..kSetListTracks after every click, refused ones
        // included.
        if (booking.gig_track_count < 0 || booking.gig_track_count > kSetListTracks) {
            fail("the set list holds " + std::to_string(booking.gig_track_count) + " tracks");
            return;
        }
    }
}

// Cheap promotion while the band has songs but no venue knows it, then none until rich. A
// thrifty player stops sooner: longer games, fewer gigs.
int Player::careful_promotion() const {
    // For example, with 3 songs, popularity 10 and cash 1500, a thrifty player sees no need (1500
    // is not over 2000) and a non-thrifty one does (1500 is over 400).
    const bool unknown =
        state_.song_count >= 3 && state_.popularity < 12 && state_.cash > (thrifty_ ? 2000 : 400);
    // Either condition gives level 1; otherwise the level is 0.
    return unknown || state_.cash > 8000 ? 1 : 0;
}

// Any option, the invalid ones too; a purposeful careful player picks a venue that will take
// the band and costs nothing to hire, as a rule.
int Player::venue_choice(bool purposeful) {
    if (!purposeful) {
        // Options are 0-based, so -1 and kVenues are both one step outside the valid range.
        return choose_.below(kVenues + 2) - 1;
    }
    // Among venues that are available and no bigger than the band's popularity, the first match is
    // always taken and each later match replaces it with a 50 in 100 chance. If none qualifies,
    // the result is -1.
    if (careful_ && choose_.chance(80)) {
        int best = -1;
        for (int v = 1; v <= kVenues; ++v) {
            if (state_.venue[v].venue_available == kTrue &&
                state_.popularity >= state_.venue[v].venue_capacity &&
                (best < 0 || choose_.chance(50))) {
                best = v - 1;
            }
        }
        return best;
    }
    // Always a valid option, 0..kVenues-1.
    return choose_.below(kVenues);
}

void Player::save(bool round_trip) {
    // Slots are picked from 0..kSaveSlots-1.
    const int slot = choose_.below(kSaveSlots);
    if (!round_trip) {
        bool done = false;
        // A plain save must both return success and run its completion callback; either one
        // missing counts as a failure.
        if (!save_command(
                game_, slot, [&done] { done = true; }, options_.directory) ||
            !done) {
            fail("save to slot " + std::to_string(slot) + " failed");
        }
        // Counted even if the save failed, since the failure is already recorded.
        ++totals_.saves;
        return;
    }
    // Save, load what was saved, save again elsewhere: the two files must be the same bytes.
    const std::string first = save_game(game_, slot, options_.directory);
    if (!first.empty()) {
        fail("round trip: save failed: " + first);
        return;
    }
    if (!load_game(game_, slot, options_.directory)) {
        fail("round trip: a fresh save does not load");
        return;
    }
    // The next slot, wrapping from the last back to 0, so the two files never share a slot.
    const int other = (slot + 1) % kSaveSlots;
    const std::string second = save_game(game_, other, options_.directory);
    if (!second.empty()) {
        fail("round trip: saving the loaded game failed: " + second);
        return;
    }
    // The bytes must match exactly; any difference in encoding after a load shows here.
    if (read_file(slot_path(slot)) != read_file(slot_path(other))) {
        fail("round trip: the saved, loaded and saved again file differs");
    }
    totals_.saves += 2;
    ++totals_.loads;
    ++totals_.round_trips;
}

// A refused load must leave the state and office as they were, and the returned result must agree
// with whether the completion callback ran.
bool Player::load() {
    const int slot = choose_.below(kSaveSlots);
    const GameState state_before = state_;
    const Office office_before = office_;
    bool done = false;
    const bool ok = load_command(
        game_, slot, [&done] { done = true; }, options_.directory);
    ++totals_.loads;
    if (!ok && (state_ != state_before || office_ != office_before)) {
        fail("a refused load changed the game");
    }
    if (ok != done) {
        fail("load said " + std::string(ok ? "yes" : "no") +
             " but the screens were told otherwise");
    }
    return ok;
}

// Checks that chart positions are a permutation of 1..kChartEntries, then that every visible entry
// holding a track appears on its row as "band with track".
void Player::check_chart() {
    const ChartRows rows = open_chart(state_);
    // Indexed by position; element 0 stays unused.
    std::array<int, kChartEntries + 1> holders{};
    for (int i = 1; i <= kChartEntries; ++i) {
        const int p = state_.chart[i].chart_position;
        if (p < 1 || p > kChartEntries) {
            fail("chart entry " + std::to_string(i) + " has position " + std::to_string(p));
            return;
        }
        ++holders[static_cast<std::size_t>(p)];
    }
    for (int p = 1; p <= kChartEntries; ++p) {
        if (holders[static_cast<std::size_t>(p)] != 1) {
            fail("chart position " + std::to_string(p) + " is held by " +
                 std::to_string(holders[static_cast<std::size_t>(p)]) + " entries");
            return;
        }
    }
    for (int i = 1; i <= kChartEntries; ++i) {
        const ChartEntry& e = state_.chart[i];
        if (e.chart_position <= kChartRows && holds_track(e)) {
            // Rows are 0-based while positions start at 1.
            const ChartRow& row = rows[static_cast<std::size_t>(e.chart_position - 1)];
            if (!row.filled || row.caption != e.chart_band_name + " with " + e.chart_track_name) {
                fail("chart row " + std::to_string(e.chart_position) + " does not show entry " +
                     std::to_string(i));
            }
        }
    }
}

// Checks the office against the state, then value plausibility, then changes since the last check,
// stopping at the first failure. Comparisons with earlier values are skipped after a load.
void Player::check(bool loaded) {
    if (failed_) {
        return;
    }
    // The member list shows the occupied slots in slot order, and each row maps to its slot.
    std::size_t row = 0;
    for (int i = 1; i <= kSlots; ++i) {
        if (state_.slot_empty(i)) {
            continue;
        }
        if (row >= office_.members.size() || office_.members[row] != state_.member[i].member_name ||
            state_.member_row_slot[row + 1] != i) {
            fail("member list row " + std::to_string(row) + " does not show slot " +
                 std::to_string(i));
            return;
        }
        ++row;
    }
    // Extra rows beyond the occupied slots are a failure as well.
    if (row != office_.members.size()) {
        fail("the member list has " + std::to_string(office_.members.size()) + " rows for " +
             std::to_string(row) + " members");
        return;
    }

    // The office shows the present: the figures and the picked member as the state has them.
    if (office_.txtcash != cash_text(state_.cash) ||
        office_.txtdate != short_date_text(state_.current_date)) {
        fail("the office shows " + office_.txtcash + " on " + office_.txtdate);
        return;
    }
    {
        const int picked = office_.selected_member;
        // With no valid, filled slot picked, the details must show kUnfilled, the selection must
        // be 0, and sack must be off.
        const bool shown = picked >= 1 && picked <= kSlots && !state_.slot_empty(picked);
        const std::string talent =
            shown ? std::to_string(state_.member[picked].member_talent) : kUnfilled;
        if (office_.txttalent != talent || (!shown && (picked != 0 || office_.sack_enabled))) {
            fail("the member details show talent " + office_.txttalent + " for slot " +
                 std::to_string(picked));
            return;
        }
    }

    // Every written song is counted, and the count must fit the song array.
    if (state_.song_count != state_.songs_written || state_.song_count < 0 ||
        state_.song_count > kSongs) {
        fail("song_count " + std::to_string(state_.song_count) + ", songs_written " +
             std::to_string(state_.songs_written));
        return;
    }
    if (office_.songlist.size() != static_cast<std::size_t>(state_.song_count)) {
        fail("the track list has " + std::to_string(office_.songlist.size()) + " rows for " +
             std::to_string(state_.song_count) + " songs");
        return;
    }

    // The applicant on offer is for the lowest empty slot.
    for (int i = 1; i <= kSlots; ++i) {
        // If no slot is empty, no applicant is checked.
        if (state_.slot_empty(i)) {
            if (state_.applicant_instrument != i) {
                fail("applicant_instrument is " + std::to_string(state_.applicant_instrument) +
                     " with slot " + std::to_string(i) + " the lowest empty one");
                return;
            }
            break;
        }
    }

    // Plausibility: a mood lies in 0..10, the weeks of an illness in 0..10.
    for (int i = 1; i <= kSlots; ++i) {
        const BandMember& m = state_.member[i];
        if (state_.slot_empty(i)) {
            continue;
        }
        if (m.member_happiness < 0 || m.member_happiness > 10) {
            fail("member " + std::to_string(i) + " has happiness " +
                 std::to_string(m.member_happiness));
            return;
        }
        if (m.member_ill_weeks < 0 || m.member_ill_weeks > 10) {
            fail("member " + std::to_string(i) + " is ill for " +
                 std::to_string(m.member_ill_weeks) + " weeks");
            return;
        }
    }

    // No field has wrapped: saturating arithmetic never jumps across the range in one step.
    snapshot(after_);
    // For example, a 16-bit field going from 20000 to -20000 fails, while 100 to -100 passes. A
    // 32-bit field fails only across plus or minus 2^30.
    if (!loaded && after_.size() == before_.size()) {
        for (std::size_t k = 0; k < after_.size(); ++k) {
            const long long quarter = after_[k].bits == 16 ? 16384LL : (1LL << 30);
            const long long was = before_[k].value;
            const long long now = after_[k].value;
            if ((was >= quarter && now <= -quarter) || (was <= -quarter && now >= quarter)) {
                fail(std::string(after_[k].name) + "[" + std::to_string(after_[k].index) +
                     "] went from " + std::to_string(was) + " to " + std::to_string(now));
                return;
            }
        }
        // What only grows within one game.
        if (after_[kSongsWrittenField].value < before_[kSongsWrittenField].value) {
            fail("songs_written went down");
            return;
        }
        if (state_.current_date < last_date_) {
            fail("the date went back");
            return;
        }
    }
    // Checked even after a load, so a loaded or jumped date must also lie inside the calendar.
    if (!in_calendar(state_.current_date)) {
        fail("the date " + std::to_string(state_.current_date) + " is outside the calendar");
        return;
    }
    // Records this check's values as the baseline for the next command.
    last_date_ = state_.current_date;
    std::swap(before_, after_);
    // Only after the move to the last weeks, where dates near the calendar's end are the ones
    // being exercised.
    if (jumped_) {
        check_saves_whole();
    }
}

// Every state reached in the calendar's last weeks saves, loads and saves again to the same bytes:
// worked in memory, so that the game played on is not the loaded one.
void Player::check_saves_whole() {
    // Encodes the state, decodes the image into a separate GameState and encodes that copy again.
    // Nothing is written to disk, and the copy is discarded afterwards.
    std::string error;
    const std::string image = encode_save(state_, error);
    if (!error.empty()) {
        fail("the game cannot be saved: " + error);
        return;
    }
    GameState loaded;
    if (!decode_save(RecordReader(image), loaded)) {
        fail("the game saves to a file the loader refuses");
        return;
    }
    if (encode_save(loaded, error) != image) {
        fail("the game saved, loaded and saved again differs");
    }
}

}  // namespace

// Writes the default bands file into the directory when no path is given, and stops with one
// failure and no games if that cannot be done. Game g is played with seed + g, so any reported
// seed can be replayed alone, and every game adds to the one Totals.
Totals run(const Options& options) {
    Totals totals;
    std::string bands = options.bands_path;
    if (bands.empty()) {
        bands = options.directory + "/bands.dat";
        const std::string error = editor::write_default_bands(bands);
        if (!error.empty()) {
            totals.failures.push_back("cannot write bands.dat: " + error);
            return totals;
        }
    }
    for (int g = 0; g < options.games; ++g) {
        auto player = std::make_unique<Player>(
            options, bands, options.seed + static_cast<std::uint64_t>(g), totals);
        player->play();
        ++totals.games;
    }
    return totals;
}

}  // namespace gigwright::soak
