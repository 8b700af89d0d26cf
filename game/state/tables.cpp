// tables.cpp: the words and venues, exactly as the game shows them (spaces included).
#include "game/state/tables.h"

namespace gigwright {

// Four instrument names held as fixed C strings.
const std::array<const char*, 4> kInstrumentNames = {"Vocals", "Guitar", "Bass", "Drums"};

// Each first name ends in a space and no surname begins with one, so a first name put straight
// before a surname reads as two words, as "Aaron " followed by "Johnson" gives "Aaron Johnson".
const std::array<const char*, 30> kMaleFirstNames = {
    "Aaron ",   "Adam ",  "Ben ",  "Bryan ",  "Brian ",  "Chris ",  "Carl ",   "Dave ",
    "Darren ",  "Steven ", "Richard ", "Gary ", "Harry ", "Ian ",    "Josh ",   "Mike ",
    "Matt ",    "Neil ",  "Paul ", "Peter ", "Ryan ",   "Jack ",   "Gareth ", "James ",
    "Jason ",   "Keith ", "Lewis ", "Dylan ", "Reece ",  "John "};

const std::array<const char*, 30> kFemaleFirstNames = {
    "Anne ",   "Beth ",    "Joanne ", "Jessica ", "Hannah ",   "Hayley ", "Jen ",    "Sarah ",
    "Lindsay ", "Emily ",  "Emma ",   "Charlotte ", "Maria ",  "Rachel ", "Monica ", "Kaye ",
    "Mia ",    "Alison ",  "Mary ",   "Alice ",   "Becky ",    "Annette ", "Louise ", "Sandra ",
    "Tracy ",  "Georgia ", "Linda ",  "Rhia ",    "Brittany ", "Nicole "};

// Surnames may hold an inner space, as "Del Ray" and "De Bourg" do, so a full name cannot be split
// back at its first space alone.
const std::array<const char*, 30> kSurnames = {
    "Johnson", "Carpenter", "Smith",  "Jones",    "Del Ray",  "Thompson", "Richards", "Stevens",
    "Jacobs",  "Hargreaves", "Hill",  "Smythe",   "Wright",   "Marshall", "Peacock",  "Edwards",
    "Jackson", "Miller",    "Young",  "Francis",  "McGrath",  "Cook",     "Miles",    "Hewitt",
    "Warren",  "De Bourg",  "Casey",  "Masters",  "Peterson", "Lee"};

// First title words carry no trailing space, while every second word starts with one, so joining
// entries gives a spaced title: "Wild" and " Vibes" make "Wild Vibes". The rival code draws each
// index from 1 to 20, which matches a copy filled from one by fill_from_one.
const std::array<const char*, 20> kTitleFirstWords = {
    "Wild",   "Extremes of", "Troubled", "Blue",  "Cold",    "Hot",    "Wicked",
    "Kickin'", "Twisted",    "Midnight", "Silent", "Funny",  "Wierd",  "Red",
    "Morning", "Silver",     "World",    "Ugly",  "Black",   "Shocked"};

const std::array<const char*, 20> kTitleSecondWords = {
    " Vibes",  " Velvet",  " Metal",    " Beats",      " Terror", " Love",  " Emotions",
    " Grooves", " Music",  " Bass",     " Voltage",    " Aggression", " Bliss", " Wonder",
    " Pain",   " Anger",   " Serenity", " Funk",       " Party",  " Feelings"};

// Rows follow the aggregate rules of std::array: more than kVenues rows will not compile, and any
// row left out would be zero-filled. Capacity rises row by row from 10 to 310, and the ticket
// price from 2 to 7.
const std::array<VenueRow, kVenues> kVenueTable = {{
    {"The Rose and Crown", 10, 2},
    {"The Queens Head", 60, 3},
    {"Town Hall", 200, 4},
    {"Nitro Nightclub", 260, 6},
    {"The Plaza Music Hall", 310, 7},
}};

}  // namespace gigwright
