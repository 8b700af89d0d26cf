// scene.cpp: the game in full swing that the screenshots and the page benchmarks start from.
#include "tools/scene.h"

#include <QAbstractButton>
#include <QListWidget>
#include <QPushButton>

#include "game/music/demo.h"
#include "game/music/gig.h"
#include "game/office/update.h"
#include "game/roster/members.h"

namespace gigwright::scene {

// Writes a fixed mid-game state straight into GameState, 23 weeks (7 × 23 days) past the start
// date. It then runs update, listupdate and updatesonglist so the derived views agree with that
// state, and opens the office page with rows selected.
void set_the_scene(GameApp& app) {
    GameState& s = app.state;
    s.band_name = "The Wild Ones";
    s.player_name = "Sam";
    s.cash = 4870;
    s.popularity = 400;
    s.has_contract = kTrue;
    s.current_date = add_days(s.current_date, 7 * 23);
    // Row 0 is blank, so the table can be indexed by slot from 1.
    const struct {
        const char* name;
        const char* gender;
        int age;
    } members[] = {{"", "", 0},
                   {"Sarah Young", "Female", 19},
                   {"Jack Cook", "Male", 21},
                   {"Mia Warren", "Female", 18},
                   {"Ryan Hill", "Male", 22}};
    for (int i = 1; i <= kSlots; ++i) {
        BandMember& m = s.member[i];
        m.member_name = members[i].name;
        m.member_gender = members[i].gender;
        m.member_age = static_cast<std::int16_t>(members[i].age);
        // Talent 6 + i and charisma 9 − i give slot 1 talent 7 and charisma 8, and slot 4 talent
        // 10 and charisma 5. Looks 5 + i % 3 run 6, 7, 5, 6.
        m.member_talent = static_cast<std::int16_t>(6 + i);
        m.member_charisma = static_cast<std::int16_t>(9 - i);
        m.member_attitude = 7;
        m.member_looks = static_cast<std::int16_t>(5 + i % 3);
        m.member_happiness = 12;
        m.member_friction = 1;
    }
    const char* titles[] = {
        "", "Midnight Grooves", "Blue Velvet", "Silver Voltage", "Wicked Funk", "Cold Feelings"};
    for (int i = 1; i <= 5; ++i) {
        s.song[i].song_title = titles[i];
        // Song qualities run 37, 44, 51, 58 and 65.
        s.song[i].song_quality = static_cast<std::int16_t>(30 + 7 * i);
    }
    s.song_count = 5;
    // Songs 1 and 2 become singles selling 4200 and 2100, and they hold the first two chart
    // entries, with sales of 6640 and 6110.
    for (int i : {1, 2}) {
        s.song[i].song_is_single = kTrue;
        s.song[i].single_sales = 4200 / i;
        s.chart[i].chart_band_name = s.band_name;
        s.chart[i].chart_track_name = titles[i];
        s.chart[i].chart_sales = i == 1 ? 6640 : 6110;
    }
    // The rivals sell on a gentle slope, so the top ten mixes them with the band's singles.
    for (int e = kFirstRival; e <= kChartEntries; ++e) {
        // Each entry drops by 97 plus a wobble of up to 6 × 41 = 246 from e % 7. When e % 7 wraps
        // back to 0, the next entry rises by 149 instead of falling.
        s.chart[e].chart_sales = 6800 - 97 * (e - kFirstRival) - (e % 7) * 41;
    }
    s.promotion_level = 2;
    for (int v = 1; v <= kVenues; ++v) {
        s.venue[v].venue_available = v == 3 ? kFalse : kTrue;
    }
    s.slot_band_name = {"The Wild Ones", "Velvet Static", "", ""};

    update(app.game);
    listupdate(app.game);
    updatesonglist(app.game);
    // These flags are set after update(), so they hold whatever it decided.
    app.office_model.music_chart_enabled = true;
    app.office_model.play_gig_enabled = true;
    app.office_model.interview_enabled = true;
    // Member 1 is picked before render(), so the drawn page reflects that pick. setCurrentRow is
    // zero-based: 1 selects the second member, 2 the third song.
    click_member(app.game, 1);
    app.office()->render();
    app.stage()->show_page(app.office());
    app.office()->findChild<QListWidget*>(QStringLiteral("members"))->setCurrentRow(1);
    app.office()->findChild<QListWidget*>(QStringLiteral("songlist"))->setCurrentRow(2);
}

// Clicks the next_week button once per week. Every 4th week it tries a gig, and every 9th week,
// under contract, it releases one single.
void play_weeks(GameApp& app, int weeks) {
    GameState& s = app.state;
    auto* next_week = app.office()->findChild<QAbstractButton*>(QStringLiteral("command6"));
    for (int w = 1; w <= weeks; ++w) {
        if (s.cash < 400) {
            s.cash += 1500;  // a patron: the pictures need a band that lasts
        }
        next_week->click();
        // Each step ends by clearing the message window before the next click.
        read_messages(app);
        if (w % 4 == 0 && app.office_model.play_gig_enabled) {
            GigBooking& booking = app.gig_booking;
            if (open_gig_screen(app.game, booking)) {
                // Venues are tried from the first and passed as a zero-based index (v − 1). The
                // loop stops at the first application that enables play.
                for (int v = 1; v <= kVenues && !booking.play_enabled; ++v) {
                    choose_venue(app.game, booking, v - 1);
                    apply_for_venue(app.game, booking);
                    read_messages(app);
                }
                for (int e = 0; e < 3 && booking.play_enabled; ++e) {
                    // Tracks cycle through the songs. max(1, …) keeps the modulo off zero when
                    // there are no songs.
                    add_track(app.game, booking, e % std::max<int>(1, s.song_count));
                }
                if (booking.play_enabled && play_gig(app.game, booking)) {
                    show_newspaper(app.game, app.newspaper_model);
                }
                read_messages(app);
            }
        }
        if (w % 9 == 0 && s.has_contract == kTrue) {
            s.cash += 2000;  // the patron again: a single costs money
            // Only the lowest slot that is not yet a single is released. The kSongs cap keeps the
            // index inside the song table.
            for (int slot = 1; slot <= s.song_count && slot <= kSongs; ++slot) {
                if (s.song[slot].song_is_single != kTrue) {
                    release_single(app.game, slot);
                    break;
                }
            }
            read_messages(app);
        }
    }
    app.office()->render();
}

void read_messages(GameApp& app) {
    auto* ok = app.message_window()->findChild<QPushButton*>(QStringLiteral("command1"));
    // Each OK click must hide or advance the window, or this loop never ends.
    while (app.message_window()->isVisible()) {
        ok->click();
    }
}

}  // namespace gigwright::scene
