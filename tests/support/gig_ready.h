// gig_ready.h: a running game whose band can play a gig this week at The Queens Head, for the
// screen tests that go through the gig page.
#pragma once

#include <string>

#include "game/office/update.h"
#include "game/screens/game_app.h"

namespace gigwright::testing {

inline void ready_for_a_gig(GameApp& app) {
    GameState& s = app.state;
    const char* names[] = {"", "Aaron Johnson", "Anne Smith", "Ben Jones", "Beth Hill"};
    for (int i = 1; i <= kSlots; ++i) {
        BandMember& m = s.member[i];
        m.member_name = names[i];
        m.member_gender = i % 2 ? "Male" : "Female";
        m.member_age = 20;
        m.member_talent = 5;
        m.member_looks = 7;
        m.member_happiness = 10;
        m.member_friction = 1;
    }
    for (int i = 1; i <= 3; ++i) {
        s.song[i].song_title = "Song " + std::to_string(i);
        s.song[i].song_quality = 20;
    }
    s.song_count = 3;
    s.popularity = 70;
    s.venue[2].venue_available = kTrue;
    update(app.game);
    listupdate(app.game);
    updatesonglist(app.game);
    app.office()->render();
}

}  // namespace gigwright::testing
