// songs.cpp: the band's song writing and the track list selection.
#include "game/music/songs.h"

#include <algorithm>

#include "game/office/update.h"
#include "platform/int16.h"

namespace gigwright {

void record_song(Game& game) {
    GameState& s = game.state;
    if (s.song_count >= kSongs) {
        game.dialogs.notify("You have reached the limit of 20 songs!");
        return;
    }
    if (s.song_weeks_left < kNoSongInProgress) {
        message(game, "The band is currently working on a song.", "Dave");
        return;
    }
    if (!s.band_full()) {
        message(game, "You need a full band to write a song, Boss", "Dave");
        return;
    }
    if (s.band_tiredness > 0) {
        if (!game.dialogs.ask_yes_no(
                "The band wants a rest before starting on a new song. Make them record anyway?")) {
            return;
        }
        for (int i = 1; i <= kSlots; ++i) {
            std::int16_t& mood = s.member[i].member_happiness;
            mood = std::max<std::int16_t>(0, saturate16(mood - 1LL));
        }
    }
    s.song_weeks_left = static_cast<std::int16_t>(game.random.uniform(4, 7));
    message(game, "Good news, Boss. The band has started writing a new song!", "Dave");
}

void makesong(Game& game) {
    GameState& s = game.state;
    const int slot = s.songs_written + 1;
    // A full catalogue has no slot left; the song in progress is dropped rather than written
    // past the table.
    if (slot < 1 || slot > kSongs || s.song_count >= kSongs) {
        return;
    }

    // Every slot counts, a vacant one too: a member who left mid-song leaves 0s that add 1 each.
    long long quality = 0;
    for (int i = 1; i <= kSlots; ++i) {
        quality += game.random.scaled(s.member[i].member_talent) + 1;
        quality += game.random.scaled(s.member[i].member_creativity) + 1;
    }
    s.band_tiredness = static_cast<std::int16_t>(game.random.uniform(2, 4));

    s.songs_written = static_cast<std::int16_t>(slot);
    Song& song = s.song[slot];
    const int first = game.random.uniform(1, 20);
    const int second = game.random.uniform(1, 20);
    song.song_title = s.title_first_words[first] + s.title_second_words[second];
    song.song_quality = saturate16(quality);

    game.office.songlist.push_back(song.song_title);
    add16(s.song_count, 1);
    message(game, "The band has finished writing a new song!", "Dave");
}

void select_song(Game& game, int row) {
    if (row < 0 || row >= static_cast<int>(game.office.songlist.size())) {
        return;
    }
    game.office.selected_song = static_cast<std::int16_t>(row + 1);
}

}  // namespace gigwright
