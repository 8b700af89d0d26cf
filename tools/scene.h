// scene.h: a game in full swing, and a player who answers every box at once, for the screenshots
// and the page benchmarks.
#pragma once

#include <string>

#include "game/screens/game_app.h"
#include "platform/dialogs.h"

namespace gigwright::scene {

// Answers every box at once: the names when asked, Yes to questions.
class AutoDialogs : public Dialogs {
public:
    bool ask_yes_no(const std::string&, Answer) override { return true; }
    void notify(const std::string&, Icon) override {}
    std::string input(const std::string&, const std::string&) override { return "Sam"; }
};

// A game some months in: a full band, songs, two singles in the chart, money in the bank; the
// office page in front.
void set_the_scene(GameApp& app);

// Plays `weeks` weeks from the office as a steady player would: Next Week each week, a gig
// every fourth week where a venue takes the band, a single now and then once signed; every box
// answered and every message read. Money is topped up so that the band lasts.
void play_weeks(GameApp& app, int weeks);

// Clicks OK on every waiting staff message.
void read_messages(GameApp& app);

}  // namespace gigwright::scene
