// words.cpp: the editor's word tables, exactly as Randomise joins them (spaces included).
#include "editor/core/words.h"

namespace gigwright::editor {

// Randomise draws an index from 1 to 20 and pick takes entry index − 1, so each table needs
// exactly kWords entries in a fixed order. For example, draws 1 and 3 join "Happy" and " Rockers"
// into "Happy Rockers".
const std::array<const char*, kWords> kBandFirstWords = {
    "Happy",       "Party",    "Monster", "Rockin'",    "Green",   "Sunshine", "Shiny",
    "Underground", "New",      "Orange",  "Inflatable", "Lovable", "Cheesy",   "Treetop",
    "Glass",       "Grounded", "Hard",    "Spiked",     "The",     "Southern"};

const std::array<const char*, kWords> kBandSecondWords = {
    " People",  " Popsters",   " Rockers",  " Ghosts",   " Men",        " Soldiers", " Project",
    " Animals", " Monkeys",    " Warriors", " Rats",     " Moshers",    " Rappers",  " Revolution",
    " Punk",    " Aggression", " Spacemen", " Monsters", " Starpeople", " Giants"};

// A first word may hold its own inner space: "Extremes of" with " Vibes" gives "Extremes of
// Vibes".
const std::array<const char*, kWords> kTrackFirstWords = {
    "Wild",    "Extremes of", "Troubled", "Blue",   "Cold",  "Hot",    "Wicked",
    "Kickin'", "Twisted",     "Midnight", "Silent", "Funny", "Wierd",  "Red",
    "Morning", "Silver",      "World",    "Ugly",   "Black", "Shocked"};

// Reordering or changing any entry changes the fifty bands default_bands builds, since the
// unseeded draws map to words by position.
const std::array<const char*, kWords> kTrackSecondWords = {
    " Vibes",   " Velvet", " Metal",    " Beats",   " Terror",     " Love",    " Emotions",
    " Grooves", " Music",  " Bass",     " Voltage", " Aggression", " Bliss",   " Wonder",
    " Pain",    " Anger",  " Serenity", " Funk",    " Party",      " Feelings"};

}  // namespace gigwright::editor
