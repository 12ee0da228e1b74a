/*
 * Holds the catalogue of stored keys as one constant table and decides whether a key literal
 * belongs to a given entry. store_keys() gives out a view of the table, and describes() tests a
 * literal against one entry at a time. It first turns the entry's pattern into a regular
 * expression with as_regex(); if the literal does not fit, it compares the literal with the fixed
 * pieces that parts() cuts out of the same pattern. Both helpers scan the angle brackets by the
 * same rules, so a change to the pattern syntax must be made in both. Nothing is kept between
 * calls: the pieces and the expression are built anew for each question.
 */
#include "game/state/StoreKeys.h"

#include <regex>
#include <string>
#include <vector>

namespace game {

namespace {

// These two paths fill the file field of the entries below, so moving either source file means
// changing one string here instead of a row of entries.
constexpr const char* kProgress = "game/state/Progress.h";
constexpr const char* kProgressParts = "game/state/Progress.cpp";

// The order is the order in which store_keys() shows the entries. A key with a variable part needs
// its angle brackets here, because describes() accepts a plain key on an exact match only. The
// place name "mode" is the one as_regex() treats specially; a place with another name stands for a
// whole number.
constexpr StoreKey kKeys[] = {
    // The level the next run plays, per mode.
    {"levellos<mode>", "int",
     "the level to play: its number within its tier (1 to 35); 35 marks a tier's last level",
     kProgressParts},
    {"level<mode>", "int", "the same tier level number, which the next-level step counts with",
     kProgressParts},
    {"splevel<mode>", "int", "the level to play: its number across the three tiers (1 to 105)",
     kProgressParts},
    {"s1<mode>", "int", "the lower question bound of the level to play", kProgressParts},
    {"s2<mode>", "int",
     "the upper question bound of the level to play (operands are drawn below it)", kProgressParts},
    {"sschw<mode>", "int",
     "the tier constant of the level to play, which the question bounds grow from", kProgressParts},
    {"nalter", "int", "the stored age value limited by the mode's age cap, for the next-level step",
     kProgress},
    {"modus", "int", "the chosen operation mode: 1 multiplication to 6 square roots, 2107 mixed",
     kProgress},
    // Progress per level and tier.
    {"<g><mode>", "int", "holds the level's global number once the level was won", kProgressParts},
    {"<g-1000><mode>", "int", "the best star count reached on the level, 0 to 3", kProgressParts},
    {"<g>sternl<mode>", "int", "the highest star count the level map has shown for the level",
     kProgressParts},
    {"einfach<mode>", "int", "won runs in the easy tier of the mode (opens its levels)",
     kProgressParts},
    {"mittel<mode>", "int", "won runs in the middle tier of the mode (opens its levels)",
     kProgressParts},
    {"schwer<mode>", "int", "won runs in the hard tier of the mode (opens its levels)",
     kProgressParts},
    {"sternemulti", "int", "the star total of multiplication: the sum of its levels' best stars",
     kProgressParts},
    {"sterneadd", "int", "the star total of addition", kProgressParts},
    {"sternedivi", "int", "the star total of division", kProgressParts},
    {"sternesub", "int", "the star total of subtraction", kProgressParts},
    {"sternepot", "int", "the star total of squares", kProgressParts},
    {"sternewur", "int", "the star total of square roots", kProgressParts},
    {"sternegem", "int", "the star total of the mixed mode", kProgressParts},
    // Experience.
    {"level0", "int", "the experience level (at least 1 once the main menu has opened)", kProgress},
    {"xp0", "int", "experience collected inside the current experience level", kProgress},
    {"max", "int", "the level-up cost: experience that fills the current experience level",
     kProgress},
    // The player and the settings.
    {"spalter", "int", "the stored age value: the age chosen plus 3 (screens show it minus 3)",
     kProgress},
    {"name", "string", "the player's name, entered on the first-run card", kProgress},
    {"anfang", "int", "2 once the first-start defaults (language, volume) were written", kProgress},
    {"anfang3", "int", "2 once the first-run card was completed", kProgress},
    {"sprache", "int", "the interface language number (1 German, 2 English, ...)", kProgress},
    {"volume", "float", "the master volume, 0.0 to 1.0", kProgress},
    {"musik", "int", "the background track: 2 the second, any other value the first", kProgress},
    {"read_aloud", "int", "1 when every new question is read aloud by itself; 0 or absent when not",
     kProgress},
    {"pace_time", "int",
     "a grown-up's time setting: 2, 3, 5 or 10 times the designed time; -1 no time limit",
     "game/state/Pace.h"},
    {"pace_hearts", "int", "a grown-up's hearts setting: 5 hearts; -1 no losing by mistakes",
     "game/state/Pace.h"},
    {"pace_help", "int", "1 when the right answer is marked after the second wrong try",
     "game/state/Pace.h"},
    {"calm_motion", "int",
     "1 when the child's motion is calm: shakes, bounces, pulses and pops play as short fades",
     "game/state/Pace.h"},
    {"fact_set", "string",
     "the code of the fact set a grown-up chose for the tricky-facts practice",
     "game/facts/FactSet.h"},
    {"fact_set_daily", "int", "1 when the daily challenge's mixed run asks the grown-ups' fact set",
     "game/facts/DailyFacts.h"},
    {"gate_wrong_tries", "int", "wrong products in a row at the grown-ups' gate",
     "game/grown-ups/elterntor.cpp"},
    {"gate_wait_until", "string", "the date-time until which the grown-ups' gate takes no digits",
     "game/grown-ups/elterntor.cpp"},
    // Loading requests: 2 pending, 1 taken.
    {"load2", "int", "2 asks for the loading screen before the level run", kProgress},
    {"laden", "int", "2 asks for the level run to load in the background", kProgress},
    {"ladebildschirm", "int", "2 asks for the loading panel to show", kProgress},
    // The daily challenge.
    {"daily", "int", "2 while a daily run is asked for or has just been won; 1 otherwise",
     kProgress},
    {"tagx", "int", "the streak: daily runs won in a row; 0 after a break", kProgress},
    {"heutegeschafft", "int", "2 once today's daily run was won; 1 when a new day began",
     kProgress},
    {"heutegeschafftx", "int",
     "2 once the latest daily run was won; 1 while one started and was not won", kProgress},
    {"verlorentimer", "int",
     "1 an attempt may start; 2 the retry lock; 4 a claim or retry is loading", kProgress},
    {"LastRewardTime", "string", "the date-time of the last claim (plus the clock offset)",
     kProgress},
    {"LastRewardTimeBroken", "string",
     "a claim time that no longer read as a date-time, kept so nothing is lost", kProgress},
    {"LastReward", "int", "the prize day claimed last", kProgress},
    {"DebugTime", "int", "the daily clock's offset in whole hours, moved by the developer controls",
     kProgress},
    {"onpress0", "int", "2 once the daily play press ran; 1 after it was cleared", kProgress},
    {"stunde8", "int", "the hours of the time left that the daily screen computed before the press",
     kProgress},
    {"time1", "int", "the seconds of the time left in the day window, taken at the launch",
     kProgress},
    {"time2", "int", "the minutes of the time left in the day window, taken at the launch",
     kProgress},
    {"reward", "int", "2 once any daily claim or retry happened", kProgress},
    {"fest", "int", "1, written during the launch countdown; nothing depends on it", kProgress},
    {"difference2", "float", "a value of the daily clock written at every claim; nothing reads it",
     kProgress},
    {"dailyspielen", "int", "2 shows the daily screen's extra button; nothing writes it",
     kProgress},
    {"day2", "int", "written 0 by the daily reset; nothing depends on it", kProgress},
    {"day3", "int", "written 0 by the daily reset; nothing depends on it", kProgress},
    // A class a grown-up joined.
    {"class.server", "string", "the address of the class server joined", "engine/sync/ClassSync.h"},
    {"class.id", "int", "the number of the class joined", "engine/sync/ClassSync.h"},
    {"class.name", "string", "the name of the class joined", "engine/sync/ClassSync.h"},
    {"class.token", "string", "the membership token the class server gave at the join",
     "engine/sync/ClassSync.h"},
    {"class.sent", "string", "the id of the last answer sent to the class",
     "engine/sync/ClassSync.h"},
    {"class.device", "string", "the device's random id for a class, where no family keeps it",
     "scenes/GrownUpsClass.cpp"},
    {"class.child", "string", "the child's random id for a class, where no family keeps it",
     "scenes/GrownUpsClass.cpp"},
    {"device.id", "file", "the device's random id, a file beside the family's registry",
     "scenes/GrownUpsClass.cpp"},
};

// The fixed parts of a pattern, between its <...> places.
std::vector<std::string> parts(std::string_view pattern) {
    // One empty piece exists from the start, so out.back() is valid for the first character and a
    // pattern without places comes back as exactly one piece. describes() relies on that count to
    // tell plain keys from patterns.
    std::vector<std::string> out(1);
    bool inside = false;
    for (const char c : pattern) {
        if (c == '<') {
            inside = true;
            // The next piece opens at the bracket, even if no text follows it. A pattern that
            // begins or ends with a place therefore yields empty pieces: "levellos<mode>" gives
            // "levellos" and "", and "<g>sternl<mode>" gives "", "sternl" and "".
            out.emplace_back();
        } else if (c == '>') {
            inside = false;
        } else if (!inside) {
            // Only text outside the brackets is collected, so the name of a place never turns up
            // as a piece that a literal could equal.
            out.back() += c;
        }
    }
    // The number of pieces is the number of places plus one; "<g><mode>" gives three empty pieces.
    return out;
}

// The pattern as a regular expression: a level number is digits (with a sign), a mode one
// of the catalogue's suffixes.
std::regex as_regex(std::string_view pattern) {
    std::string re;
    std::string place;
    bool inside = false;
    for (const char c : pattern) {
        if (c == '<') {
            inside = true;
            // A pattern can hold several places, so the name read for the last one is dropped
            // first. Otherwise the second place of "<g><mode>" would be read as "gmode" and become
            // a number instead of a suffix.
            place.clear();
        } else if (c == '>') {
            inside = false;
            // The empty first alternative lets multiplication keys match without a suffix, so
            // "s1<mode>" fits both "s1" and "s1add". The optional minus sign serves the star keys:
            // level 5 is stored under 5 - 1000, and "-995add" fits "<g-1000><mode>". The digits
            // are not limited to 1 to 105; the expression checks the form of a number and not its
            // range. A new mode suffix has to be added to this list, or its keys will match no
            // pattern.
            re += place == "mode" ? "(|add|divi|sub|pot|wur|gem)" : "-?[0-9]+";
        } else if (inside) {
            place += c;
        } else {
            // Characters with a meaning in regular expressions are escaped so that they stand for
            // themselves. Without this the dot in "class.id" would match any character, and a
            // literal such as "class_id" would count as described.
            if (std::string_view(".[]{}()*+?^$|\\").find(c) != std::string_view::npos) re += '\\';
            re += c;
        }
    }
    // With places replaced and text escaped, "<g>sternl<mode>" has become a number, the text
    // sternl and the list of suffixes. The expression has no anchors of its own, so a caller has
    // to match it against the whole literal.
    return std::regex(re);
}

}  // namespace

// The span points into the constant table, which lives as long as the program, so callers may keep
// it and need not free anything.
std::span<const StoreKey> store_keys() {
    return kKeys;
}

// Tries the whole key first and the fixed pieces second. The entry's key must not be null, since
// it is read as text in both steps.
bool describes(const StoreKey& entry, std::string_view literal) {
    const std::string text(literal);
    // regex_match wants the whole literal to fit, so "levellosx" is not taken for
    // "levellos<mode>". For a key without places this is a plain comparison.
    if (std::regex_match(text, as_regex(entry.key))) return true;
    const std::vector<std::string> p = parts(entry.key);
    // A key without places has no further forms: its single piece is the key itself, which has
    // just failed to match.
    if (p.size() == 1) return false;
    for (const std::string& part : p) {
        // Code that joins a key from parts holds only a fragment as a literal, and "sternl" is
        // accepted here for "<g>sternl<mode>". The fragment must equal a whole piece, so "stern"
        // is not enough. Empty pieces are skipped, because otherwise an empty literal would count
        // as described by every pattern that starts or ends with a place.
        if (!part.empty() && part == text) return true;
    }
    return false;
}

}  // namespace game
