// feedback.cpp: the few words the office shows after each command.
#include "game/office/feedback.h"

#include "game/office/update.h"

namespace gigwright {

std::string describe_change(const GameState& before, const Office& office_before,
                            const GameState& after, const Office& office_after) {
    // The date step is tested first. Seven days means a weekly turn and fourteen means the
    // holiday, so both are reported ahead of any hire, release or cash change they carried.
    const int days = static_cast<int>(after.current_date - before.current_date);
    if (days == 7) {
        return "A week went by. Cash " + cash_text(before.cash) + " to " + cash_text(after.cash) +
               ".";
    }
    if (days == 14) {
        return "The band is back from its holiday.";
    }
    // Slots are checked lowest first and only the first change is reported. A command that fills
    // one slot and empties another names only the lower slot.
    for (int i = 1; i <= kSlots; ++i) {
        if (before.slot_empty(i) && !after.slot_empty(i)) {
            return "Hired " + after.member[i].member_name + ".";
        }
        if (!before.slot_empty(i) && after.slot_empty(i)) {
            return before.member[i].member_name + " has left the band.";
        }
    }
    // An unchanged member count with more applicants seen means an applicant was dismissed; a hire
    // would already have returned above.
    if (before.member_count() == after.member_count() &&
        office_after.applicants_seen > office_before.applicants_seen) {
        return "Applicant sent away.";
    }
    for (int i = 1; i <= kSongs; ++i) {
        if (before.song[i].song_is_single != kTrue && after.song[i].song_is_single == kTrue) {
            return "Released as a single: " + after.song[i].song_title + ".";
        }
    }
    if (before.song_weeks_left >= kNoSongInProgress && after.song_weeks_left < kNoSongInProgress) {
        return "The band started writing a song.";
    }
    if (!office_before.demo_sent && office_after.demo_sent) {
        return "Demo sent to the label.";
    }
    if (before.interview_offer != 0 && after.interview_offer == 0) {
        return "Interview given.";
    }
    if (before.promotion_level != after.promotion_level) {
        // Levels 0 and 1 both read "none", and anything outside 0..4 also reads "none" instead of
        // indexing past the table.
        static const char* const kLevels[] = {"none", "none", "small", "medium", "high"};
        const int level = after.promotion_level;
        return std::string("Promotion: ") + (level >= 0 && level <= 4 ? kLevels[level] : "none") +
               ".";
    }
    if (before.cash != after.cash) {
        return "Cash " + cash_text(before.cash) + " to " + cash_text(after.cash) + ".";
    }
    return {};
}

}  // namespace gigwright
