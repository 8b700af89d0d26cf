// office.h: the main screen's model: its own values (never saved) and everything it shows.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace gigwright {

// The one applicant on offer; held by the office, never saved.
struct Applicant {
    std::string applicant_name;
    std::string applicant_gender;
    std::int16_t applicant_age = 0;
    std::int16_t applicant_talent = 0;
    std::int16_t applicant_charisma = 0;
    std::int16_t applicant_attitude = 0;
    std::int16_t applicant_looks = 0;
    std::int16_t applicant_creativity = 0;

    bool operator==(const Applicant&) const = default;
};

inline const std::string kUnfilled = "...";

struct Office {
    // The office's own values.
    std::int16_t applicants_seen = 0;
    std::int16_t selected_member = 0;
    std::int16_t selected_song = 0;
    bool demo_sent = false;
    std::int16_t demo_song = 0;  // the song slot the pending demo carries
    Applicant applicant;

    // What the office shows, control by control.
    std::string txtname;
    std::string txtdate;
    std::string txtcash;
    std::string txtapplicant = kUnfilled;
    bool hire_enabled = true;
    bool dismiss_enabled = true;

    std::vector<std::string> members;  // rows of the band member list
    std::vector<std::string> songlist;  // rows of the track list

    std::string txtsex = kUnfilled;
    std::string txtage = kUnfilled;
    std::string txtinstrument = kUnfilled;
    std::string txttalent = kUnfilled;
    std::string txtcharisma = kUnfilled;
    std::string txtattitude = kUnfilled;
    std::string txtlooks = kUnfilled;
    bool sack_enabled = false;  // Command2, "SACK THIS MEMBER"

    bool interview_enabled = false;
    bool play_gig_enabled = true;     // command4
    bool music_chart_enabled = false;  // secret

    // Set by the weekly turn when the money has run out: the program ends once the last
    // message has been read.
    bool game_over = false;

    bool operator==(const Office&) const = default;
};

}  // namespace gigwright
