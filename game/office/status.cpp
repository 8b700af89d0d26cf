// status.cpp: the figures of the office's status strip.
#include "game/office/status.h"

#include "game/office/update.h"
#include "platform/date.h"

namespace gigwright {

namespace {
// The singular is used only for exactly one: weeks(1) is "1 week" and weeks(0) is "0 weeks".
std::string weeks(int count) {
    return std::to_string(count) + (count == 1 ? " week" : " weeks");
}
}  // namespace

StatusStrip status_strip(const GameState& s) {
    const int members = s.member_count();
    const int singles = s.singles_count();
    const int left = s.song_weeks_left;
    StatusStrip strip;
    // Zero cash is not negative, so an empty purse is not flagged.
    strip.cash_negative = s.cash < 0;
    // The eight entries fill the array in the order the header lists; a ninth will not compile
    // until the size in StatusStrip changes. A song_weeks_left below kNoSongInProgress means a
    // song is being written, and a negative count is shown as 0 weeks left.
    strip.figures = {{
        {"statusDate", "Date", short_date_text(s.current_date), "This week's date."},
        {"statusCash", "Cash", cash_text(s.cash),
         "The band's money. The game ends when a week's wages are more than this."},
        {"statusPopularity", "Popularity", "Popularity " + std::to_string(s.popularity),
         "How well known the band is: it decides which venues take the band and how singles "
         "sell. It falls a little every week."},
        {"statusContract", "Contract",
         s.has_contract == kTrue ? "Signed to Daraveziv Avizodo" : "No contract",
         "Whether the record label has signed the band. Only a signed band can release singles."},
        {"statusSong", "Song in progress",
         left < kNoSongInProgress ? "Writing a song: " + weeks(left < 0 ? 0 : left) + " left"
                                  : "No song in progress",
         "The song the band is writing, and the weeks until it is finished."},
        {"statusTiredness", "Tiredness",
         s.band_tiredness > 0 ? "Tiredness " + std::to_string(s.band_tiredness) : "Rested",
         "Practice tires the band; it rests a little every week."},
        {"statusMembers", "Members", "Members " + std::to_string(members) + "/4",
         "Band members hired, of the four a band needs."},
        {"statusSingles", "Singles", "Singles " + std::to_string(singles),
         "Songs released as singles."},
    }};
    return strip;
}

}  // namespace gigwright
