// save_file.cpp: the record order of a save, writing it safely and loading it whole or not at all.
#include "game/saves/save_file.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <utility>

#include "game/office/update.h"
#include "game/saves/history_file.h"
#include "game/state/startup.h"
#include "platform/date.h"
#include "platform/text.h"

namespace gigwright {

namespace {

// The two sides of the one record order below: the writer takes each value, the reader assigns
// each value the file holds and leaves a field whose record is missing as it was.
struct Writer {
    void text(const std::string& value) { out.text(value); }
    void int16(const std::int16_t& value) { out.int16(value); }
    void int32(const std::int32_t& value) { out.int32(value); }
    void real(const double& value) { out.real(value); }
    void reserved() { out.reserved(); }

    RecordWriter out;
};

// Reads the file into the state in place: each field whose record is in the file takes the file's
// value, the others keep theirs.
struct Reader {
    explicit Reader(RecordReader& file) : in(file) {}

    void text(std::string& field) { in.read_text(field); }
    void int16(std::int16_t& field) { take(in.next_int16(), field); }
    void int32(std::int32_t& field) { take(in.next_int32(), field); }
    void real(double& field) { take(in.next_double(), field); }
    void reserved() { in.skip(); }

    template <typename T>
    static void take(std::optional<T> value, T& field) {
        if (value) {
            field = *value;
        }
    }

    RecordReader& in;
};

// Records 1..759, in the order every save file holds them. `State` is const for writing.
template <typename Io, typename State>
void walk_records(Io& io, State& s) {
    io.text(s.band_name);
    io.text(s.player_name);
    io.int16(s.popularity);
    io.int16(s.has_contract);
    for (int i = 1; i <= kSlots; ++i) {  // records 5..52
        auto& m = s.member[i];
        io.text(m.member_name);
        io.int16(m.member_age);
        io.text(m.member_gender);
        io.int16(m.member_happiness);
        io.int16(m.member_ill_weeks);
        io.int16(m.member_friction);
        io.int16(m.member_talent);
        io.int16(m.member_charisma);
        io.int16(m.member_attitude);
        io.int16(m.member_looks);
        io.int16(m.member_creativity);
        io.int16(s.member_row_slot[i]);
    }
    for (int i = 1; i <= kSongs; ++i) {  // records 53..132
        io.text(s.song[i].song_title);
        io.int16(s.song[i].song_quality);
        io.int16(s.song[i].song_is_single);
        io.int16(s.chart[i].chart_track_strength);
    }
    io.int32(s.cash);  // 133
    io.int16(s.applicant_instrument);
    io.int16(s.band_tiredness);
    io.int16(s.songs_written);
    io.int16(s.song_count);
    io.reserved();  // 138
    io.int16(s.song_weeks_left);
    io.int16(s.interview_offer);
    io.real(s.current_date);  // 141
    io.int16(s.promotion_level);
    io.reserved();                              // 143
    for (int i = 1; i <= kChartEntries; ++i) {  // records 144..703
        auto& c = s.chart[i];
        io.text(c.chart_band_name);
        io.text(c.chart_track_name);
        io.int32(c.chart_sales);
        io.int32(c.chart_last_sales);
        io.int16(c.chart_position);
        io.int16(c.chart_band_popularity);
        io.int16(c.chart_track_popularity);
        io.int16(c.chart_advertising);
    }
    // Entry 20's strength was already in record 132; this later copy is the one a load keeps.
    for (int i = kFirstRival; i <= kChartEntries; ++i) {  // records 704..754
        io.int16(s.chart[i].chart_track_strength);
    }
    for (int v = 1; v <= kVenues; ++v) {  // records 755..759
        io.int16(s.venue[v].venue_available);
    }
}

// What each record of a save holds, and where the values a game needs to run are: worked out
// once from the record order itself.
enum class Kind : unsigned char { text, int16, int32, real, reserved };

struct Layout {
    std::array<Kind, kSaveRecords> kind{};
    int band_name = -1;
    int song_count = -1;
    int applicant_instrument = -1;
    int promotion_level = -1;
    int interview_offer = -1;
    int current_date = -1;
};

struct LayoutRecorder {
    void text(const std::string& field) {
        note(&field == &state.band_name, layout.band_name);
        add(Kind::text);
    }
    void int16(const std::int16_t& field) {
        note(&field == &state.song_count, layout.song_count);
        note(&field == &state.applicant_instrument, layout.applicant_instrument);
        note(&field == &state.promotion_level, layout.promotion_level);
        note(&field == &state.interview_offer, layout.interview_offer);
        add(Kind::int16);
    }
    void int32(const std::int32_t&) { add(Kind::int32); }
    void real(const double& field) {
        note(&field == &state.current_date, layout.current_date);
        add(Kind::real);
    }
    void reserved() { add(Kind::reserved); }

    void note(bool here, int& index) const {
        if (here) {
            index = next;
        }
    }
    void add(Kind kind) { layout.kind[static_cast<std::size_t>(next++)] = kind; }

    const GameState& state;
    Layout& layout;
    int next = 0;
};

const Layout& save_layout() {
    static const Layout layout = [] {
        Layout made;
        const GameState state;
        LayoutRecorder recorder{state, made};
        walk_records(recorder, state);
        return made;
    }();
    return layout;
}

std::int16_t int16_at(std::string_view bytes, int record) {
    return static_cast<std::int16_t>(RecordReader::unsigned_at(
        bytes.data() + static_cast<std::size_t>(record) * kRecordSize, 2));
}

// Why loading `bytes` over `running` would not give a game that can be played, or empty when it
// would; decided before anything is changed and without reading a single text: no record is cut
// short, no text is longer than its record, there is a band name, and the values that index the
// game's tables or feed the calendar are in range (the file's, or the running game's where the
// file has none). The reason follows the file's name in a sentence.
std::string unusable(std::string_view bytes, const GameState& running) {
    const Layout& layout = save_layout();
    const int whole = static_cast<int>(bytes.size() / kRecordSize);
    if (bytes.empty()) {
        return "is empty.";
    }
    // A record the order reaches but the file ends inside: damage, as the reader would find.
    if (bytes.size() % kRecordSize != 0 && whole < kSaveRecords) {
        return "is damaged: it ends inside a record.";
    }
    const int present = std::min(whole, kSaveRecords);
    for (int r = 0; r < present; ++r) {
        if (layout.kind[static_cast<std::size_t>(r)] == Kind::text &&
            static_cast<std::uint16_t>(int16_at(bytes, r)) > kMaxTextLength) {
            return "is damaged: record " + std::to_string(r + 1) +
                   " holds a text longer than a record can.";
        }
    }
    const auto value = [&](int record, std::int16_t running_value) {
        return record < present ? int16_at(bytes, record) : running_value;
    };
    if (layout.band_name >= present || int16_at(bytes, layout.band_name) == 0) {
        return "holds no band name.";
    }
    const int song_count = value(layout.song_count, running.song_count);
    const int instrument = value(layout.applicant_instrument, running.applicant_instrument);
    const int promotion = value(layout.promotion_level, running.promotion_level);
    const int interview = value(layout.interview_offer, running.interview_offer);
    double date = running.current_date;
    if (layout.current_date < present) {
        const std::uint64_t bits = RecordReader::unsigned_at(
            bytes.data() + static_cast<std::size_t>(layout.current_date) * kRecordSize, 8);
        std::memcpy(&date, &bits, sizeof date);
    }
    const auto out_of_range = [](const char* what) {
        return std::string("holds a value the game cannot use: ") + what + ".";
    };
    if (song_count < 0 || song_count > kSongs) {
        return out_of_range("the number of songs");
    }
    if (instrument < 0 || instrument > kSlots) {
        return out_of_range("the applicant's instrument");
    }
    if (promotion < 0 || promotion > 4) {
        return out_of_range("the promotion level");
    }
    if (interview < 0 || interview > 2) {
        return out_of_range("the interview invitation");
    }
    if (!in_calendar(date)) {
        return out_of_range("the date");
    }
    return {};
}

// The values a save does not hold go back to their start values, so that nothing of the game
// played before (a single's demand, a pending demo, a selected member) carries into the loaded one.
void reset_unsaved(GameState& s) {
    for (Song& song : s.song) {
        song.single_demand = 0;
        song.single_exposure = 0;
        song.single_sales = 0;
    }
    for (BandMember& member : s.member) {
        member.member_training_points = 0;
    }
    s.gig_best_song = 0;
    s.gig_attendance = 0;
    s.gig_profit = 0;
    s.gig_hire_cost = 0;
    s.newspaper_review.clear();
    s.gig_setlist = {};
}

void reset_office(Office& o, const GameState& s) {
    o.applicants_seen = 0;
    o.selected_song = 0;
    o.demo_sent = false;
    o.demo_song = 0;
    o.applicant = Applicant{};
    unselect_member(o);
    // A saved invitation has not been used (an interview uses it up), so it stands until the
    // next week. Play Gig and Music Chart keep the state of this session: a load must not give
    // a second gig in the week, nor open the chart before the session's first week.
    o.interview_enabled = s.interview_offer != 0;
}

bool valid_slot(int slot) {
    return slot >= 0 && slot < kSaveSlots;
}

}  // namespace

std::string encode_save(const GameState& state, std::string& error) {
    Writer writer;
    writer.out.reserve(kSaveRecords);
    walk_records(writer, state);
    error = writer.out.error();
    return writer.out.bytes();
}

bool decode_save(RecordReader file, GameState& into, std::string* problem) {
    if (std::string why = unusable(file.bytes(), into); !why.empty()) {
        if (problem) {
            *problem = std::move(why);
        }
        return false;
    }
    Reader reader(file);
    walk_records(reader, into);
    return !file.damaged();  // never, after the check above; kept as the reader's own word
}

SaveFiles slot_files(int slot, const std::string& directory) {
    return {slot_path(slot, directory), history_path(slot, directory)};
}

SaveImage save_image(const GameState& state, const SaveFiles& files) {
    SaveImage image;
    const std::string bytes = encode_save(state, image.error);
    if (!image.error.empty()) {
        return image;
    }
    // The history is renamed into place first: should the game's own rename then fail, the file
    // keeps its old game, and the weeks the new history holds beyond that game's date are left
    // out when it is loaded.
    image.files = {{files.history, encode_history(state.band_name, state.career)},
                   {files.game, bytes}};
    return image;
}

std::string write_save(const SaveImage& image) {
    if (!image.error.empty()) {
        return image.error;
    }
    return write_files_atomically(image.files);
}

std::string save_game(Game& game, int slot, const std::string& directory) {
    if (!valid_slot(slot)) {
        return "There is no save slot " + std::to_string(slot) + ".";
    }
    return write_save(save_image(game.state, slot_files(slot, directory)));
}

bool load_save(Game& game, const SaveFiles& files, std::string* reason) {
    FileRead file = read_record_file(files.game, kSaveRecords, "a save");
    if (!file.read()) {
        if (reason) {
            *reason = file.reason;
        }
        return false;
    }
    // Nothing changes unless the whole file can be used.
    std::string problem;
    if (!decode_save(std::move(file.records), game.state, &problem)) {
        if (reason) {
            *reason = files.game + " " + problem;
        }
        return false;
    }
    reset_unsaved(game.state);
    // A missing or damaged history only empties the plots; the game itself is loaded.
    game.state.career =
        read_history(files.history, game.state.band_name, game.state.current_date);
    reset_office(game.office, game.state);
    update(game);
    listupdate(game);
    updatesonglist(game);
    return true;
}

bool load_game(Game& game, int slot, const std::string& directory, std::string* reason) {
    if (!valid_slot(slot)) {
        if (reason) {
            *reason = "There is no save slot " + std::to_string(slot) + ".";
        }
        return false;
    }
    return load_save(game, slot_files(slot, directory), reason);
}

bool save_command(Game& game, int slot, const std::function<void()>& done,
                  const std::string& directory) {
    const std::string reason = save_game(game, slot, directory);
    if (!reason.empty()) {
        game.dialogs.notify("The game was not saved. " + reason, Icon::critical);
        return false;
    }
    update(game);
    listupdate(game);
    if (done) {
        done();
    }
    game.dialogs.notify("Game Saved");
    return true;
}

bool load_command(Game& game, int slot, const std::function<void()>& done,
                  const std::string& directory) {
    std::string reason;
    if (!load_game(game, slot, directory, &reason)) {
        game.dialogs.notify(kNotValidSave + " " + reason, Icon::critical);
        return false;
    }
    if (done) {
        done();
    }
    game.dialogs.notify("Game Loaded");
    return true;
}

std::string slot_detail(int slot, const std::string& directory) {
    const std::string name = "Slot " + std::to_string(slot + 1) + ": ";
    if (!valid_slot(slot)) {
        return name + "there is no such slot.";
    }
    const std::string path = slot_path(slot, directory);
    FileRead file = read_record_file(path, kSaveRecords, "a save");
    if (file.state == FileState::missing) {
        return name + "empty";
    }
    if (!file.read()) {
        return name + "cannot be loaded. " + file.reason;
    }
    // Checked as a load checks it, into a state of its own: the running game is not touched.
    GameState held;
    std::string problem;
    if (!decode_save(std::move(file.records), held, &problem)) {
        return name + "cannot be loaded. " + path + " " + problem;
    }
    return name + held.band_name + ", " + short_date_text(held.current_date) + ", " +
           cash_text(held.cash);
}

std::string slot_caption(const GameState& state, int slot) {
    if (!valid_slot(slot) || state.slot_band_name[static_cast<std::size_t>(slot)].empty()) {
        return "GAME SLOT 1";
    }
    return state.slot_band_name[static_cast<std::size_t>(slot)];
}

}  // namespace gigwright
