// gig_test.cpp: booking a gig, playing it and the newspaper's review.
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/music/gig.h"
#include "tests/support/scripted.h"

namespace gigwright {
namespace {

using testing::draw;

// Drives the gig flow through its public calls. open_gig_screen checks the band and fills a
// GigBooking. choose_venue and apply_for_venue pick and secure a venue, and add_track and
// clear_setlist build a three-song list. play_gig scores the set and changes popularity, cash and
// sometimes a member's mood, and write_review and show_newspaper turn the result into text. The
// fixture gives a full band, popularity 10, £3000, songs of quality 20, 25 and 30, and every venue
// open; random draws and dialog answers are scripted in the order the code takes them, before the
// call that uses them.
const std::string kAccepted = "We would be delighted for you to come and play!";
const std::string kRefused = "Sorry, but your band is not well known enough to play at our venue.";
const std::string kBand = "The Testers";

// Options count from 0 while venues count from 1, so choosing option i sets gig_venue to i + 1.
constexpr int kRoseAndCrown = 0;  // option indexes
constexpr int kQueensHead = 1;

class GigTest : public ::testing::Test, public testing::GameFixture {
protected:
    void SetUp() override {
        fill_band();
        state.band_name = kBand;
        state.popularity = 10;
        state.cash = 3000;
        office.play_gig_enabled = true;
        set_songs({20, 25, 30});
        // Venues are numbered 1..kVenues, so entry 0 of the venue array is never opened here.
        for (int v = 1; v <= kVenues; ++v) {
            state.venue[v].venue_available = kTrue;
        }
    }

    // Songs in slots 1.. with these qualities.
    void set_songs(const std::vector<int>& qualities) {
        // Only five titles exist, so set_songs takes at most five qualities; slot i + 1 gets
        // titles[i].
        static const char* titles[] = {"Wild Terror", "Silent Dreams", "Broken Hearts",
                                       "Lost Angels", "Cold Fire"};
        state.song_count = static_cast<std::int16_t>(qualities.size());
        for (std::size_t i = 0; i < qualities.size(); ++i) {
            state.song[i + 1].song_title = titles[i];
            state.song[i + 1].song_quality = static_cast<std::int16_t>(qualities[i]);
        }
    }

    // Every member term comes out 0: the score is the songs' qualities alone.
    void neutral_members() {
        for (int i = 1; i <= kSlots; ++i) {
            BandMember& m = state.member[i];
            m.member_talent = 5;
            m.member_looks = 5;
            m.member_happiness = 5;
            m.member_friction = 0;
        }
    }

    // Opens the screen, chooses venue `index` and is accepted there.
    void book(int index) {
        // An ASSERT inside a helper returns only from the helper, so the calling test goes on
        // after a failure, which gtest still records.
        ASSERT_TRUE(open_gig_screen(game, booking));
        choose_venue(game, booking, index);
        // The notice must be scripted before apply_for_venue. book therefore works only where the
        // band's popularity is enough for that venue.
        dialogs.expect_notice(kAccepted);
        apply_for_venue(game, booking);
        ASSERT_TRUE(booking.play_enabled);
    }

    void pick(const std::vector<int>& entries) {
        for (int e : entries) {
            add_track(game, booking, e);
        }
    }

    // Books the venue, lists songs 1..3 and plays; `r` is the review draw.
    void play_at(int index, int r = 1) {
        book(index);
        pick({0, 1, 2});
        // Only the 1..2 review draw is scripted. In the tests that use play_at the score stays at
        // 20 or more, so no member-upset draw is taken.
        random.add_draw(r, 1, 2);
        ASSERT_TRUE(play_gig(game, booking));
    }

    GigBooking booking;
};

TEST_F(GigTest, EntryChecksReportTheFirstProblemInSlotOrder) {
    // The cases fix the order of the checks: slots 1 to 4 in turn, a slot's emptiness before its
    // illness, and the song count only after every slot passes. The expected sender also differs
    // between band problems and the song shortage.
    const struct {
        const char* what;
        std::function<void(GameState&)> setup;
        std::string text;
        std::string from;
    } cases[] = {
        {"slot 2 empty before an ill member 3",
         [](GameState& s) {
             s.member[2].member_name = kNone;
             s.member[3].member_ill_weeks = 2;
         },
         "We need a full band to play a gig.", "Mona"},
        {"ill member 1 before an empty slot 2",
         [](GameState& s) {
             s.member[1].member_ill_weeks = 3;
             s.member[2].member_name = kNone;
         },
         "Aaron Johnson is ill and cannot perform, He is expected to be fit in 3 weeks.", "Mona"},
        {"an ill woman", [](GameState& s) { s.member[2].member_ill_weeks = 1; },
         "Anne Smith is ill and cannot perform, She is expected to be fit in 1 weeks.", "Mona"},
        {"an empty slot keeps its departed member's illness",
         [](GameState& s) {
             s.member[1].member_name = kNone;
             s.member[1].member_ill_weeks = 4;
         },
         "We need a full band to play a gig.", "Mona"},
        {"two songs", [](GameState& s) { s.song_count = 2; },
         "The band needs to have at least three songs before we can apply for a gig.", "Dave"},
        {"an ill member before too few songs",
         [](GameState& s) {
             s.member[4].member_ill_weeks = 5;
             s.song_count = 0;
         },
         "Beth Hill is ill and cannot perform, She is expected to be fit in 5 weeks.", "Mona"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // SetUp runs again so each case starts from a refilled band instead of the previous case's
        // changes.
        SetUp();
        c.setup(state);
        booking.gig_venue = 4;  // a leftover that a refusal must not touch
        // The copy is taken after the case's setup, so the comparison below proves a refusal
        // changes nothing but the last-message fields.
        const GameState before = state;

        EXPECT_FALSE(open_gig_screen(game, booking));
        const auto sent = take_messages();
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].text, c.text);
        EXPECT_EQ(sent[0].from, c.from);
        GameState expected = before;
        expected.message_text = c.text;
        expected.message_from = c.from;
        EXPECT_EQ(state, expected);
        EXPECT_EQ(booking.gig_venue, 4);
    }
}

// The leftovers set below cover both the booking and gig_setlist in the state, so the test proves
// that opening the screen resets both.
TEST_F(GigTest, ThreeSongsOpenAFreshScreenWithOnlyTheAvailableVenues) {
    state.venue[2].venue_available = kFalse;
    state.venue[5].venue_available = kFalse;
    // What a previous visit left behind is gone when the screen opens again.
    booking.gig_venue = 3;
    booking.gig_track_count = 2;
    booking.tracks[0] = "1. Wild Terror";
    booking.play_enabled = true;
    state.gig_setlist[1] = 1;

    ASSERT_TRUE(open_gig_screen(game, booking));
    EXPECT_TRUE(take_messages().empty());
    EXPECT_EQ(booking.combo1,
              (std::vector<std::string>{"Wild Terror", "Silent Dreams", "Broken Hearts"}));
    // location_enabled follows venue_available for venues 1..5 in order, so the closed venues 2
    // and 5 are the false entries.
    EXPECT_EQ(booking.location_enabled,
              (std::array<bool, kVenues>{true, false, true, true, false}));
    EXPECT_EQ(booking.gig_venue, 0);
    EXPECT_EQ(booking.gig_track_count, 0);
    EXPECT_EQ(booking.tracks, (std::array<std::string, 3>{}));
    EXPECT_EQ(state.gig_setlist[1], 0);
    // Until a venue is chosen, the three detail boxes read "0" and Back is the only enabled
    // control.
    EXPECT_EQ(booking.txtcapacity, "0");
    EXPECT_EQ(booking.txtticket, "0");
    EXPECT_EQ(booking.txthire, "0");
    EXPECT_FALSE(booking.apply_enabled);
    EXPECT_FALSE(booking.combo1_enabled);
    EXPECT_FALSE(booking.clear_enabled);
    EXPECT_FALSE(booking.play_enabled);
    EXPECT_TRUE(booking.back_enabled);
}

TEST_F(GigTest, AfterAGigThisWeekPlayGigOpensNothing) {
    // This flag is what a played gig clears. With it false the screen refuses without any message,
    // unlike the entry checks, which each leave one.
    office.play_gig_enabled = false;
    EXPECT_FALSE(open_gig_screen(game, booking));
    EXPECT_TRUE(take_messages().empty());
}

TEST_F(GigTest, ChoosingAVenueShowsCapacityTicketPriceAndHireCost) {
    // Hire is a third of capacity times ticket price, rounded to the nearest pound, except the
    // first venue, which is free: 240 × 3 / 3 = 240, and 1040 × 6 / 3 = 2080.
    const struct {
        int index;
        const char* capacity;
        const char* ticket;
        const char* hire;
        int hire_cost;
    } cases[] = {
        {0, "40", "£2", "£0", 0},         {1, "240", "£3", "£240", 240},
        {2, "800", "£4", "£1067", 1067},                                     // 3200 / 3 rounds up
        {3, "1040", "£6", "£2080", 2080}, {4, "1240", "£7", "£2893", 2893},  // 8680 / 3 rounds down
    };
    ASSERT_TRUE(open_gig_screen(game, booking));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.index);
        // One open screen serves every case. Each choice overwrites the details and gig_hire_cost,
        // and play stays disabled until an application succeeds.
        choose_venue(game, booking, c.index);
        EXPECT_EQ(booking.gig_venue, c.index + 1);
        EXPECT_EQ(booking.txtcapacity, c.capacity);
        EXPECT_EQ(booking.txtticket, c.ticket);
        EXPECT_EQ(booking.txthire, c.hire);
        EXPECT_EQ(state.gig_hire_cost, c.hire_cost);
        EXPECT_TRUE(booking.apply_enabled);
        EXPECT_FALSE(booking.play_enabled);
    }
}

TEST_F(GigTest, AVenueNotAvailableThisWeekCannotBeChosen) {
    state.venue[2].venue_available = kFalse;
    ASSERT_TRUE(open_gig_screen(game, booking));
    const GigBooking before = booking;
    // Option 1 is venue 2, which is closed; 5 and -1 fall outside the five options. The whole
    // booking is compared, so none of the three calls may change any field.
    choose_venue(game, booking, kQueensHead);
    choose_venue(game, booking, 5);
    choose_venue(game, booking, -1);
    EXPECT_EQ(booking, before);
}

TEST_F(GigTest, TheVenueAcceptsWhenPopularityReachesItsSize) {
    const struct {
        int popularity;
        int index;
        bool accepted;
    } cases[] = {
        {10, kRoseAndCrown, true}, {10, kQueensHead, false}, {59, kQueensHead, false},
        {60, kRoseAndCrown, true}, {60, kQueensHead, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.popularity << " at " << c.index);
        state.popularity = static_cast<std::int16_t>(c.popularity);
        // Each case reopens the screen, which resets the booking left by the previous application.
        ASSERT_TRUE(open_gig_screen(game, booking));
        choose_venue(game, booking, c.index);
        const std::int32_t cash = state.cash;
        dialogs.expect_notice(c.accepted ? kAccepted : kRefused);
        apply_for_venue(game, booking);
        // Confirms the scripted notice was used, so a missing answer dialog would fail here.
        dialogs.expect_done();
        EXPECT_EQ(booking.combo1_enabled, c.accepted);
        EXPECT_EQ(booking.clear_enabled, c.accepted);
        EXPECT_EQ(booking.play_enabled, c.accepted);
        EXPECT_EQ(state.cash, cash);  // applying costs nothing
    }
}

TEST_F(GigTest, ARefusedBandCanApplyElsewhereAndAnAcceptanceOutlivesAnotherChoice) {
    ASSERT_TRUE(open_gig_screen(game, booking));
    choose_venue(game, booking, kQueensHead);
    dialogs.expect_notice(kRefused);
    apply_for_venue(game, booking);
    choose_venue(game, booking, kRoseAndCrown);
    dialogs.expect_notice(kAccepted);
    apply_for_venue(game, booking);
    // After an acceptance, choosing another venue moves gig_venue to 2 but does not withdraw the
    // acceptance or disable play.
    choose_venue(game, booking, kQueensHead);
    EXPECT_EQ(booking.gig_venue, 2);
    EXPECT_TRUE(booking.play_enabled);
}

TEST_F(GigTest, TheSetListTakesThreeDifferentSongsAndCountsBeforeLookingForDuplicates) {
    set_songs({20, 25, 30, 35});
    book(kRoseAndCrown);
    // Entries are option indexes: 3 is song slot 4 and 0 is slot 1.
    pick({3, 0});
    dialogs.expect_notice("This track is already on the list!");
    pick({3});
    pick({1});
    EXPECT_EQ(booking.tracks,
              (std::array<std::string, 3>{"1. Lost Angels", "2. Wild Terror", "3. Silent Dreams"}));
    EXPECT_EQ(booking.gig_track_count, 3);
    // gig_setlist keeps song slots from 1 in list order, not option indexes.
    EXPECT_EQ(state.gig_setlist[1], 4);
    EXPECT_EQ(state.gig_setlist[2], 1);
    EXPECT_EQ(state.gig_setlist[3], 2);

    // A song already listed is a fourth track first: the count refuses it.
    dialogs.expect_notice("No more tracks can be added");
    pick({0});
    // Entry 2 was never listed, and the same count check refuses it.
    dialogs.expect_notice("No more tracks can be added");
    pick({2});
    EXPECT_EQ(booking.gig_track_count, 3);
    EXPECT_EQ(state.gig_setlist[3], 2);
}

TEST_F(GigTest, TracksCannotBeAddedBeforeAcceptanceNorBeyondTheSongs) {
    ASSERT_TRUE(open_gig_screen(game, booking));
    // Before acceptance the pick is ignored and no notice is scripted for it.
    pick({0});
    EXPECT_EQ(booking.gig_track_count, 0);
    book(kRoseAndCrown);
    // With three songs, entry 3 lies past the list and -1 before it; both are ignored.
    pick({3, -1});
    EXPECT_EQ(booking.gig_track_count, 0);
}

TEST_F(GigTest, ClearingStartsTheListAgainAndKeepsTheVenue) {
    book(kRoseAndCrown);
    // combo1_index is -1 before any pick and afterwards follows the latest entry.
    EXPECT_EQ(booking.combo1_index, -1);
    pick({0, 1, 2});
    EXPECT_EQ(booking.combo1_index, 2);
    clear_setlist(game, booking);
    EXPECT_EQ(booking.gig_track_count, 0);
    EXPECT_EQ(booking.tracks, (std::array<std::string, 3>{}));
    // The drop-down offers every song again and shows no pick from the list that is gone.
    EXPECT_EQ(booking.combo1,
              (std::vector<std::string>{"Wild Terror", "Silent Dreams", "Broken Hearts"}));
    EXPECT_EQ(booking.combo1_index, -1);
    // Venue 1 is the Rose and Crown booked above; clearing empties only the list.
    EXPECT_EQ(booking.gig_venue, 1);
    EXPECT_TRUE(booking.combo1_enabled);
    EXPECT_TRUE(booking.clear_enabled);
    EXPECT_TRUE(booking.play_enabled);
    pick({2});
    EXPECT_EQ(booking.tracks[0], "1. Broken Hearts");
    EXPECT_EQ(booking.combo1_index, 2);
    // After clearing, only the re-added slot 3 counts as listed, and a different song still
    // becomes track 2.
    dialogs.expect_notice("This track is already on the list!");
    pick({2});
    pick({0});
    EXPECT_EQ(booking.tracks[1], "2. Wild Terror");
    EXPECT_EQ(booking.combo1_index, 0);
}

TEST_F(GigTest, AnIncompleteSetListPlaysNothing) {
    book(kRoseAndCrown);
    pick({0, 1});
    const GameState before = state;
    dialogs.expect_notice("You must have a full list of songs!");
    // With only two tracks the notice shows and nothing in the state moves. The partial list and
    // the play flag stay, so the player can try again.
    EXPECT_FALSE(play_gig(game, booking));
    EXPECT_EQ(state, before);
    EXPECT_EQ(booking.gig_track_count, 2);
    EXPECT_TRUE(office.play_gig_enabled);
}

TEST_F(GigTest, TheWorkedScoreExampleRaisesPopularityBy34) {
    for (int i = 1; i <= kSlots; ++i) {
        BandMember& m = state.member[i];
        m.member_talent = 5;
        m.member_looks = 7;
        m.member_happiness = 10;
        m.member_friction = 1;
    }
    // The score is 75 from the songs plus 4 members × (0 for talent 5, +7 for looks, +10 for
    // happiness, −1 for friction) = 139. Popularity rises by 139 / 4 = 34, rounded down. 139 falls
    // in the second review band, and draw 1 picks its first text.
    play_at(kRoseAndCrown);
    EXPECT_EQ(booking.gig_score, 139);
    EXPECT_EQ(state.popularity, 10 + 34);
    EXPECT_EQ(state.newspaper_review,
              kBand +
                  " played a poor gig last night although there were flashes of promise from "
                  "certain individuals.");
    // The set list is emptied for next time.
    EXPECT_EQ(booking.gig_track_count, 0);
    EXPECT_EQ(booking.tracks, (std::array<std::string, 3>{}));
    // All seven set-list entries are cleared, and play_gig_enabled goes false, so the screen
    // refuses another gig until the flag is set again.
    EXPECT_EQ(state.gig_setlist, (std::array<std::int16_t, 7>{}));
    EXPECT_FALSE(office.play_gig_enabled);
}

TEST_F(GigTest, MemberTermsPunishLowValuesAndRewardHighOnes) {
    const struct {
        int talent, looks, happiness, friction;
        int score;  // songs 20 + 25 + 30 = 75 plus four equal members
    } cases[] = {
        {3, 3, 3, 0, 75 - 4 * 3},
        {6, 6, 6, 0, 75 + 4 * 6},  // looks and happiness need 7
        {0, 7, 7, 2, 75 + 4 * (-4 + 7 + 7 - 2)},
        {4, 4, -2, 0, 75 - 4 * 6},  // unhappiness below 0 costs more
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.score);
        // SetUp runs again so that play_gig_enabled is true for each case's gig.
        SetUp();
        for (int i = 1; i <= kSlots; ++i) {
            BandMember& m = state.member[i];
            m.member_talent = static_cast<std::int16_t>(c.talent);
            m.member_looks = static_cast<std::int16_t>(c.looks);
            m.member_happiness = static_cast<std::int16_t>(c.happiness);
            m.member_friction = static_cast<std::int16_t>(c.friction);
        }
        play_at(kRoseAndCrown);
        EXPECT_EQ(booking.gig_score, c.score);
    }
}

TEST_F(GigTest, ANegativeScoreCountsAsNothingAndUpsetsAMember) {
    for (int i = 1; i <= kSlots; ++i) {
        state.member[i].member_talent = 0;
        state.member[i].member_looks = 0;
        state.member[i].member_friction = 40;
    }
    book(kRoseAndCrown);
    pick({0, 1, 2});
    // The score is below 20, so the 1..4 member draw is taken before the review draw; draw 1
    // upsets slot 1.
    random.add_draw(1, 1, 4);
    random.add_draw(1, 1, 2);
    dialogs.expect_notice("Aaron Johnson was extremely unhappy with the bands performance!");
    ASSERT_TRUE(play_gig(game, booking));
    // The negative total is stored as 0 and adds no popularity, but the drawn member still loses
    // one point of happiness.
    EXPECT_EQ(booking.gig_score, 0);
    EXPECT_EQ(state.popularity, 10);
    EXPECT_EQ(state.member[1].member_happiness, 9);
    EXPECT_EQ(state.newspaper_review,
              kBand +
                  " played a terrible set last night. Lets hope they improve vastly in the "
                  "near future, or there may be no future for them!");
}

TEST_F(GigTest, AScoreBelow20UpsetsTheDrawnMemberEvenBelowZero) {
    neutral_members();
    state.member[2].member_happiness = 0;  // costs 4: the songs below make 19 and 20
    const struct {
        std::vector<int> songs;
        int score;
        bool upset;
    } cases[] = {
        {{7, 8, 8}, 19, true},
        {{8, 8, 8}, 20, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.score);
        // Reset for each case, because the upset case leaves member 2 at -1.
        state.member[2].member_happiness = 0;
        set_songs(c.songs);
        // book reopens the screen, which clears the previous list. The flag is set back at the end
        // of the loop so the reopen is allowed.
        book(kRoseAndCrown);
        pick({0, 1, 2});
        if (c.upset) {
            // Draw 2 names slot 2, so the drop can be seen on the member who starts at 0 and ends
            // at -1.
            random.add_draw(2, 1, 4);
            dialogs.expect_notice("Anne Smith was extremely unhappy with the bands performance!");
        }
        random.add_draw(1, 1, 2);
        ASSERT_TRUE(play_gig(game, booking));
        random.expect_done();
        dialogs.expect_done();
        EXPECT_EQ(booking.gig_score, c.score);
        EXPECT_EQ(state.member[2].member_happiness, c.upset ? -1 : 0);
        office.play_gig_enabled = true;
    }
}

TEST_F(GigTest, AttendanceIsCappedByTheRoomAndProfitPaysTheHire) {
    // Attendance is the popularity after the gig divided by 4, rounded down, capped at the
    // capacity and never below 0. Profit is attendance × ticket − hire. For example, 100 / 4 = 25
    // at £3 gives 75 − 240, and 1000 / 4 = 250 is capped to 40 at £2 with no hire.
    const struct {
        const char* what;
        int index;
        int popularity_before;  // the gig adds 30
        int attendance;
        int profit;
    } cases[] = {
        {"popularity 100 at The Queens Head", kQueensHead, 70, 25, 75 - 240},
        {"popularity 1000 at The Rose and Crown", kRoseAndCrown, 970, 40, 80},
        {"popularity 101 rounds the demand down", kQueensHead, 71, 25, 75 - 240},
        {"a popularity below 0 sells no tickets", kQueensHead, -40, 0, -240},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        neutral_members();
        // Three songs of 40 with neutral members score 120, which adds 120 / 4 = 30 popularity.
        set_songs({40, 40, 40});
        // The high popularity only gets the application accepted; it is replaced after booking so
        // the gig runs with the case's value.
        state.popularity = 1000;
        book(c.index);
        pick({0, 1, 2});
        state.popularity = static_cast<std::int16_t>(c.popularity_before);
        random.add_draw(1, 1, 2);
        ASSERT_TRUE(play_gig(game, booking));
        EXPECT_EQ(state.popularity, c.popularity_before + 30);
        EXPECT_EQ(state.gig_attendance, c.attendance);
        EXPECT_EQ(state.gig_profit, c.profit);
        EXPECT_EQ(state.cash, 3000 + c.profit);
        // The cash box uses a space after the pound sign, unlike the booking's "£240" style.
        EXPECT_EQ(office.txtcash, "£ " + std::to_string(3000 + c.profit));  // shown at once
        office.play_gig_enabled = true;
    }
}

TEST_F(GigTest, TheBestSongIsTheEarliestOfTheHighestQuality) {
    // The best song is the first one on the set list with the top quality. Picks 2,1,0 list slot 3
    // before slot 2, so the tie at 40 goes to slot 3; picks 1,3,0 list slot 4 before slot 1.
    const struct {
        std::vector<int> songs;
        std::vector<int> picks;
        int best;  // song slot
    } cases[] = {
        {{30, 40, 40, 10}, {0, 1, 2}, 2},
        {{30, 40, 40, 10}, {2, 1, 0}, 3},
        {{50, 20, 10, 50}, {1, 3, 0}, 4},
        {{10, 20, 30, 99}, {0, 1, 2}, 3},  // song 4 is not on the list
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.best);
        SetUp();
        set_songs(c.songs);
        book(kRoseAndCrown);
        pick(c.picks);
        random.add_draw(1, 1, 2);
        ASSERT_TRUE(play_gig(game, booking));
        EXPECT_EQ(state.gig_best_song, c.best);
        office.play_gig_enabled = true;
    }
}

TEST_F(GigTest, TheReviewFollowsTheScoreAndTheDraw) {
    // Rows are score bands and columns the 1..2 draw.
    const std::string bands[4][2] = {
        {kBand + " played a terrible set last night. Lets hope they improve vastly in the near "
                 "future, or there may be no future for them!",
         "The band " + kBand +
             " were the target of an angry crowd last night as their poor performance left many "
             "people asking why they even turned up!"},
        {kBand + " played a poor gig last night although there were flashes of promise from "
                 "certain individuals.",
         "The band " + kBand +
             " performed a less than average gig last night, prompting discussion about their "
             "future."},
        {kBand + " played a pretty good gig last night, although many agreed they are far off "
                 "the finished article.",
         "New band " + kBand +
             " performed an average gig last night, nothing special but the fans were happy."},
        {kBand + " played an excellent gig last night, the crowd loved every minute.",
         "New band " + kBand + " performed a exceptional gig last night."},
    };
    // A score on a boundary takes the review below it.
    const struct {
        int score;
        int band;
    } cases[] = {
        {20, 0},  {49, 0},  {50, 0},  {51, 1},  {149, 1},   {150, 1},
        {151, 2}, {199, 2}, {200, 2}, {201, 3}, {32767, 3},
    };
    for (const auto& c : cases) {
        for (int r = 1; r <= 2; ++r) {
            SCOPED_TRACE(::testing::Message() << "score " << c.score << ", r " << r);
            office.play_gig_enabled = true;
            // write_review reads the score from the booking, so no gig is played. It still clears
            // play_gig_enabled, which is why the flag is set again before each call.
            booking.gig_score = static_cast<std::int16_t>(c.score);
            random.add_draw(r, 1, 2);
            write_review(game, booking);
            EXPECT_EQ(state.newspaper_review, bands[c.band][r - 1]);
            EXPECT_FALSE(office.play_gig_enabled);
        }
    }
}

TEST_F(GigTest, TheNewspaperNamesTheBestSongAndEndsWithADrawnRemark) {
    const char* endings[] = {
        " which went down a storm!",           " which appeared to strike a rapport with the crowd",
        " which really fired up the crowd.",   " which recieved a good response from the crowd.",
        " which had the whole crowd dancing!",
    };
    // The inputs are set directly in the state; show_newspaper takes one 1..5 draw to choose the
    // ending.
    state.newspaper_review = "A review.";
    state.gig_best_song = 2;
    state.gig_attendance = 25;
    state.gig_profit = -195;
    for (int k = 1; k <= 5; ++k) {
        SCOPED_TRACE(k);
        Newspaper paper;
        random.add_draw(k, 1, 5);
        show_newspaper(game, paper);
        EXPECT_EQ(
            paper.txtnews,
            std::string("A review. The best song of the gig was Silent Dreams") + endings[k - 1]);
        EXPECT_EQ(paper.txtattend, "25");
        // A loss is written as the pound sign followed by the signed number.
        EXPECT_EQ(paper.txtprofit, "£-195");
    }
}

TEST_F(GigTest, AGigDrawsTheUpsetMemberThenTheReviewThenTheEnding) {
    neutral_members();
    set_songs({1, 2, 3});
    book(kRoseAndCrown);
    pick({0, 1, 2});
    // Songs 1 + 2 + 3 with neutral members score 6, below 20, so the upset draw comes first: 3
    // picks slot 3. Then 2 picks the second terrible review, and 4 picks the fourth ending.
    random.add_draw(3, 1, 4);
    random.add_draw(2, 1, 2);
    random.add_draw(4, 1, 5);
    dialogs.expect_notice("Ben Jones was extremely unhappy with the bands performance!");
    ASSERT_TRUE(play_gig(game, booking));
    Newspaper paper;
    show_newspaper(game, paper);
    EXPECT_EQ(paper.txtnews,
              "The band " + kBand +
                  " were the target of an angry crowd last night as their poor performance left "
                  "many people asking why they even turned up! The best song of the gig was "
                  "Broken Hearts which recieved a good response from the crowd.");
    // Popularity becomes 10 + 6 / 4 = 11, and attendance is 11 / 4 = 2; at £2 a ticket with no
    // hire the profit is 4, so cash becomes 3004.
    EXPECT_EQ(paper.txtattend, "2");
    EXPECT_EQ(paper.txtprofit, "£4");
    EXPECT_EQ(state.cash, 3004);
}

}  // namespace
}  // namespace gigwright
