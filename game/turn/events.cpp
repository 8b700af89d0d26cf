// events.cpp: the weekly random events, each announced by a staff message, draws in order.
#include "game/turn/events.h"

#include "game/office/update.h"
#include "platform/int16.h"

namespace gigwright {

namespace {

// popularity − (a uniform integer 0..most) + 1: a change between +1 and −(most − 1).
void knock_popularity(Game& game, int most) {
    // With most = 9, a draw of 0 gives +1 and a draw of 9 gives −8. add16 keeps the result within
    // the 16-bit range.
    add16(game.state.popularity, 1 - game.random.uniform(0, most));
}

// At most one member with a poor attitude misbehaves a week.
void member_incident(Game& game) {
    GameState& s = game.state;
    for (int i = 1; i <= kSlots; ++i) {
        BandMember& m = s.member[i];
        const int attitude = m.member_attitude;
        // An attitude of 0, a negative one or one above 3 never misbehaves and costs no draw, so
        // only members with attitudes 1 to 3 take random numbers here.
        if (attitude < 1 || attitude > 3) {
            continue;
        }
        // The chance is 1 in attitude + 5: one in six for attitude 1 and one in eight for attitude
        // 3, so the lowest attitude misbehaves most often.
        if (game.random.uniform(1, attitude + 5) != 1) {
            continue;
        }
        const std::string& name = m.member_name;
        // Each of the five incidents is equally likely. Most of them add one friction to the
        // member, and some also cost popularity.
        switch (game.random.uniform(1, 5)) {
            case 1:
                message(game, name + " was arrested for drink driving this week.", "Mona");
                knock_popularity(game, 9);
                break;
            case 2:
                message(game, name + " has been heard critiscising another member of the band!",
                        "Mona");
                add16(m.member_friction, 1);
                break;
            case 3:
                message(game, name + " got into a fight with a member of the press last night.",
                        "Mona");
                add16(m.member_friction, 1);
                knock_popularity(game, 4);
                break;
            case 4:
                message(game, name + " refused to turn up for a band practise the other night.",
                        "Mona");
                add16(m.member_friction, 1);
                break;
            default:
                message(game, name + " has been spreading viscious rumours about the band.",
                        "Mona");
                knock_popularity(game, 9);
                add16(m.member_friction, 1);
                break;
        }
        // Leaving after the first incident means the later slots take no draws that week.
        return;
    }
}

// At most one member falls ill a week.
void illness(Game& game) {
    GameState& s = game.state;
    for (int i = 1; i <= kSlots; ++i) {
        // An empty slot is skipped before drawing, so only filled slots spend a draw.
        if (s.slot_empty(i)) {
            continue;
        }
        // Each filled slot has a 1 in 1000 chance, tried in slot order until one member falls ill.
        if (game.random.uniform(1, 1000) != 1) {
            continue;
        }
        BandMember& m = s.member[i];
        // The message shows the drawn count of 1 to 10 weeks. next_week's countdown runs before
        // events, so the count first drops in the following week's turn.
        m.member_ill_weeks = static_cast<std::int16_t>(game.random.uniform(1, 10));
        message(game,
                m.member_name + " has fallen ill and will be out for about " +
                    std::to_string(m.member_ill_weeks) + " weeks.",
                "Mona");
        return;
    }
}

void press_and_charity(Game& game) {
    GameState& s = game.state;
    // Cases 1 to 3 each have a 1% chance, so 97 weeks in 100 bring no press or charity news.
    switch (game.random.uniform(1, 100)) {
        case 1:
            message(game, "A newspaper columnist wrote a very good piece about the band!", "Dave");
            add16(s.popularity, game.random.uniform(1, 5));
            break;
        case 2:
            message(game, "A recent newspaper article questioned the talent of the band!", "Dave");
            // Bad press changes popularity by between +1 and −3, while the good outcomes add 1 to
            // 5 or 1 to 3.
            knock_popularity(game, 4);
            break;
        case 3:
            message(game, "A few members of the band were invited to do a charity event this week.",
                    "Dave");
            add16(s.popularity, game.random.uniform(1, 3));
            break;
        default:
            break;
    }
}

void invitations(Game& game) {
    GameState& s = game.state;
    // At a popularity of exactly 200, nothing happens and no draw is taken.
    if (s.popularity <= 200) {
        return;
    }
    switch (game.random.uniform(1, 10)) {
        case 1:
            // An offer of 1 stands for radio and 2 for television. next_week's weekly_resets
            // clears both the offer and the enabled flag at the start of the following week.
            s.interview_offer = 1;
            message(game, "Great news, Boss. The Band has been invited for a Radio interview!",
                    "Dave");
            game.office.interview_enabled = true;
            break;
        case 2:
            s.interview_offer = 2;
            message(game, "The group has been invited onto a cable T.V music show!", "Dave");
            game.office.interview_enabled = true;
            break;
        default:
            break;
    }
}

}  // namespace

void events(Game& game) {
    member_incident(game);
    illness(game);
    // Incidents and illness happen whatever the band's size, but press, charity and invitations
    // need a full band, which also keeps their draws out of weeks without one.
    if (game.state.band_full()) {
        press_and_charity(game);
        invitations(game);
    }
    // The knocks above can push popularity below zero, and this clamp runs once after all of them.
    if (game.state.popularity < 0) {
        game.state.popularity = 0;
    }
}

}  // namespace gigwright
