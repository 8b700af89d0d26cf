// gig.cpp: the gig screen's rules, the performance and the newspaper review.
#include "game/music/gig.h"

#include <algorithm>

#include "game/office/update.h"
#include "platform/int16.h"

namespace gigwright {

namespace {

bool valid_venue(int v) {
    return v >= 1 && v <= kVenues;
}

bool valid_song(const GameState& s, int slot) {
    return slot >= 1 && slot <= kSongs && slot <= s.song_count;
}

// The message for the first member slot that keeps the band off the stage, or "".
std::string band_problem(const GameState& s) {
    // Slots are checked from 1 upwards, and the first problem found is the one reported. A slot is
    // tested for being empty before its illness, so a vacancy is never reported as ill.
    for (int i = 1; i <= kSlots; ++i) {
        const BandMember& m = s.member[i];
        // An empty slot may still hold its last member's illness: it is a vacancy, not a patient.
        if (s.slot_empty(i)) {
            return "We need a full band to play a gig.";
        }
        if (m.member_ill_weeks > 0) {
            // Any gender value other than "Male" gets "She".
            const std::string pronoun = m.member_gender == "Male" ? "He" : "She";
            return m.member_name + " is ill and cannot perform, " + pronoun +
                   " is expected to be fit in " + std::to_string(m.member_ill_weeks) + " weeks.";
        }
    }
    return {};
}

// Clears the shown track lines, the track count, the drop-down pick and gig_setlist
// 1..kSetListTracks. The venue, hire cost and acceptance flags are left as they are.
void empty_setlist(GameState& s, GigBooking& booking) {
    booking.tracks.fill(std::string());
    booking.gig_track_count = 0;
    booking.combo1_index = -1;
    for (int t = 1; t <= kSetListTracks; ++t) {
        s.gig_setlist[t] = 0;
    }
}

// A member's attribute on stage: poor values cost, strong ones count in full, the middle nothing.
long long stage_term(int value, int threshold) {
    if (value <= 3) {
        return -(4LL - value);
    }
    if (value >= threshold) {
        return value;
    }
    return 0;
}

// The first entry whose top is at least the score is used; the order of kReviews must therefore
// rise.
struct ReviewBand {
    int top;              // the highest score this review covers
    const char* plain;    // r = 1: the band's name, then this
    const char* opening;  // r = 2: this, the band's name, then `closing`
    const char* closing;
};

// A score on a boundary (50, 150, 200) takes the review below it.
constexpr ReviewBand kReviews[] = {
    {50,
     " played a terrible set last night. Lets hope they improve vastly in the near future, or "
     "there may be no future for them!",
     "The band ",
     " were the target of an angry crowd last night as their poor performance left many people "
     "asking why they even turned up!"},
    {150,
     " played a poor gig last night although there were flashes of promise from certain "
     "individuals.",
     "The band ",
     " performed a less than average gig last night, prompting discussion about their future."},
    {200,
     " played a pretty good gig last night, although many agreed they are far off the finished "
     "article.",
     "New band ", " performed an average gig last night, nothing special but the fans were happy."},
    {32767, " played an excellent gig last night, the crowd loved every minute.", "New band ",
     " performed a exceptional gig last night."},
};

// Indexed by a draw of 1..5 minus 1.
constexpr const char* kEndings[] = {
    " which went down a storm!",                           // k = 1
    " which appeared to strike a rapport with the crowd",  // k = 2
    " which really fired up the crowd.",                   // k = 3
    " which recieved a good response from the crowd.",     // k = 4
    " which had the whole crowd dancing!",                 // k = 5
};

}  // namespace

// Checks are made in order: the office button, the band, then at least three songs. On success the
// booking is rebuilt: combo1 lists the titles of slots 1..song_count (at most kSongs), and each
// venue option is on only where venue_available is kTrue.
bool open_gig_screen(Game& game, GigBooking& booking) {
    GameState& s = game.state;
    // One gig a week: the office's button is off once a gig has been played.
    if (!game.office.play_gig_enabled) {
        return false;
    }
    if (const std::string problem = band_problem(s); !problem.empty()) {
        message(game, problem, "Mona");
        return false;
    }
    if (s.song_count < 3) {
        message(game, "The band needs to have at least three songs before we can apply for a gig.",
                "Dave");
        return false;
    }

    booking = GigBooking{};
    for (int i = 1; i <= s.song_count && i <= kSongs; ++i) {
        booking.combo1.push_back(s.song[i].song_title);
    }
    for (int v = 1; v <= kVenues; ++v) {
        booking.location_enabled[static_cast<std::size_t>(v - 1)] =
            s.venue[v].venue_available == kTrue;
    }
    // Also zeroes the state's gig_setlist, so tracks left from an earlier visit cannot count
    // toward this gig.
    empty_setlist(s, booking);
    return true;
}

// The capacity shown is 4 × venue_capacity, saturated to int16. Venue 1 costs nothing to hire; any
// other costs capacity × ticket price / 3, rounded. For example, venue_capacity 50 and price 6
// give 200 × 6 / 3 = 400. Choosing a venue sets gig_venue and enables APPLY.
void choose_venue(Game& game, GigBooking& booking, int index) {
    if (index < 0 || index >= kVenues ||
        !booking.location_enabled[static_cast<std::size_t>(index)]) {
        return;
    }
    GameState& s = game.state;
    const int v = index + 1;
    const Venue& venue = s.venue[v];
    const std::int16_t capacity = saturate16(4LL * venue.venue_capacity);
    booking.txtcapacity = std::to_string(capacity);
    booking.txtticket = "£" + std::to_string(venue.venue_ticket_price);
    s.gig_hire_cost =
        v == 1 ? std::int16_t{0}
               : round_to_int16(static_cast<double>(capacity) * venue.venue_ticket_price / 3.0);
    booking.txthire = "£" + std::to_string(s.gig_hire_cost);
    booking.apply_enabled = true;
    booking.gig_venue = static_cast<std::int16_t>(v);
}

void apply_for_venue(Game& game, GigBooking& booking) {
    if (!valid_venue(booking.gig_venue)) {
        return;
    }
    // The test uses the raw venue_capacity, not the 4× figure shown. For example, popularity 40 is
    // refused by a venue_capacity of 50.
    if (game.state.popularity >= game.state.venue[booking.gig_venue].venue_capacity) {
        game.dialogs.notify("We would be delighted for you to come and play!");
        booking.combo1_enabled = true;
        booking.play_enabled = true;
        booking.clear_enabled = true;
    } else {
        game.dialogs.notify("Sorry, but your band is not well known enough to play at our venue.");
    }
}

// Entry n is song slot n + 1. A pick needs acceptance (combo1_enabled) and an existing song.
// combo1_index records the pick even when the list is full or the song is already on it.
void add_track(Game& game, GigBooking& booking, int entry) {
    GameState& s = game.state;
    const int song = entry + 1;
    if (!booking.combo1_enabled || !valid_song(s, song)) {
        return;
    }
    booking.combo1_index = entry;  // picked, whether or not the list takes it
    if (booking.gig_track_count >= kSetListTracks) {
        game.dialogs.notify("No more tracks can be added");
        return;
    }
    for (int t = 1; t <= booking.gig_track_count; ++t) {
        if (s.gig_setlist[t] == song) {
            game.dialogs.notify("This track is already on the list!");
            return;
        }
    }
    // The count is raised first, so t is the 1-based track number, and the shown line uses index t
    // − 1.
    const int t = ++booking.gig_track_count;
    booking.tracks[static_cast<std::size_t>(t - 1)] =
        std::to_string(t) + ". " + s.song[song].song_title;
    s.gig_setlist[t] = static_cast<std::int16_t>(song);
}

void clear_setlist(Game& game, GigBooking& booking) {
    empty_setlist(game.state, booking);
}

bool play_gig(Game& game, GigBooking& booking) {
    GameState& s = game.state;
    // gig_score is zeroed before any check, so a refused play leaves it at 0.
    booking.gig_score = 0;
    if (!booking.play_enabled || !valid_venue(booking.gig_venue)) {
        return false;
    }
    if (booking.gig_track_count < kSetListTracks) {
        game.dialogs.notify("You must have a full list of songs!");
        return false;
    }

    // The score is the three tracks' quality, plus each slot's talent (threshold 6), looks (7) and
    // happiness (7) terms, minus its friction. For example, qualities 40 + 30 + 20 = 90, plus a
    // member with talent 8 (+8), looks 2 (−2), happiness 5 (0) and friction 1 (−1), gives 95. A
    // negative total becomes 0.
    long long score = 0;
    for (int t = 1; t <= kSetListTracks; ++t) {
        score += s.song[s.gig_setlist[t]].song_quality;
    }
    for (int i = 1; i <= kSlots; ++i) {
        score += stage_term(s.member[i].member_talent, 6);
        score += stage_term(s.member[i].member_looks, 7);
    }
    for (int i = 1; i <= kSlots; ++i) {
        score += stage_term(s.member[i].member_happiness, 7);
        score -= s.member[i].member_friction;
    }
    booking.gig_score = saturate16(std::max(0LL, score));
    // Integer division: a score of 95 adds 23. This happens before attendance is worked out, so
    // the show's own gain counts toward its crowd.
    add16(s.popularity, booking.gig_score / 4);

    // Strict > keeps the earlier track when qualities tie.
    int best = 1;
    for (int t = 2; t <= kSetListTracks; ++t) {
        if (s.song[s.gig_setlist[t]].song_quality > s.song[s.gig_setlist[best]].song_quality) {
            best = t;
        }
    }
    s.gig_best_song = s.gig_setlist[best];

    const Venue& venue = s.venue[booking.gig_venue];
    // For example, popularity 300 gives a demand of 75; a capacity of 4 × 50 = 200 allows all 75.
    // At price 6 the takings are 450, and after a hire cost of 400 the profit is 50.
    const long long capacity = 4LL * venue.venue_capacity;
    // Int() rounds down; a popularity below 0 (only from a damaged save) sells no tickets.
    const long long demand = std::max(0LL, static_cast<long long>(s.popularity) / 4);
    const long long attendance = std::min(demand, capacity);
    const long long takings = venue.venue_ticket_price * attendance;
    add32(s.cash, takings);
    // Cash uses 32-bit adds while gig_profit is saturated to int16 on its own, so the two can
    // differ when the takings exceed 32767.
    s.gig_profit = saturate16(takings);
    s.gig_attendance = saturate16(attendance);
    add32(s.cash, -s.gig_hire_cost);
    add16(s.gig_profit, -s.gig_hire_cost);

    record_event(s, CareerEventKind::gig);
    // The set list is emptied before the review. gig_best_song has already been saved, and the
    // review reads only gig_score.
    empty_setlist(s, booking);
    write_review(game, booking);
    // The office shows the takings at once; the band is complete, so no applicant is due.
    show_figures(game);
    return true;
}

// A member is drawn only when the score is below 20, so a poor show consumes one extra draw before
// the plain-or-opening draw, which happens every time.
void write_review(Game& game, GigBooking& booking) {
    GameState& s = game.state;
    if (booking.gig_score < 20) {
        BandMember& upset = s.member[game.random.uniform(1, kSlots)];
        add16(upset.member_happiness, -1);
        game.dialogs.notify(upset.member_name +
                            " was extremely unhappy with the bands performance!");
    }

    const bool plain = game.random.uniform(1, 2) == 1;
    // gig_score is an int16, so it never exceeds 32767 and some entry always matches. A score of
    // 150 takes the second review, and 151 takes the third.
    for (const ReviewBand& band : kReviews) {
        if (booking.gig_score <= band.top) {
            s.newspaper_review =
                plain ? s.band_name + band.plain : band.opening + s.band_name + band.closing;
            break;
        }
    }
    // open_gig_screen refuses while this is false.
    game.office.play_gig_enabled = false;
}

// The best-song title is used only when gig_best_song lies in 1..kSongs; otherwise it is empty.
// Each call draws a fresh ending, so filling the paper twice can end it differently and advances
// the random sequence.
void show_newspaper(Game& game, Newspaper& paper) {
    const GameState& s = game.state;
    const std::string best =
        s.gig_best_song >= 1 && s.gig_best_song <= kSongs ? s.song[s.gig_best_song].song_title : "";
    paper.txtnews = s.newspaper_review + " The best song of the gig was " + best;
    paper.txtattend = std::to_string(s.gig_attendance);
    paper.txtprofit = "£" + std::to_string(s.gig_profit);
    paper.txtnews += kEndings[game.random.uniform(1, 5) - 1];
}

}  // namespace gigwright
