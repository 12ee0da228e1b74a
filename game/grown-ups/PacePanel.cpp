/*
 * Steps a child's pace and calm-motion settings through fixed choices and shows the current ones
 * as words on labels. A step works out the next value, writes it to the preference store and then
 * runs start(), which reads the settings back and refreshes the four labels. The store therefore
 * decides what is shown, and the members hold only the copy from the last read.
 */
#include "game/grown-ups/PacePanel.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Fields.h"
#include "engine/ui/Label.h"
#include "game/language/sprache.h"
#include "game/state/SceneRefs.h"

namespace game {

namespace {

// A value that is not among the choices counts as the first one, so the index is always valid for
// the word arrays, and the next step then leads to the second choice.
template <std::size_t N>
std::size_t index_of(const std::int32_t (&choices)[N], std::int32_t value) {
    for (std::size_t i = 0; i < N; ++i) {
        if (choices[i] == value) return i;
    }
    return 0;
}

// Folds two fields into one number for the list lookup: 0 stands for no limit, whatever
// time_factor holds.
std::int32_t time_choice(const Pace& p) {
    return p.no_time_limit ? 0 : p.time_factor;
}

std::string word(const sprache* w) {
    return w != nullptr ? w->endwort : std::string();
}

}  // namespace

void PacePanel::declare(engine::Fields& f) {
    f.add("zeitfaktor", pace.time_factor,
          "the time factor: the budget is this many times the designed one (1, 2, 3, 5 or 10)");
    f.add("ohnelimit", pace.no_time_limit, "true when there is no time limit");
    f.add("herzen", pace.hearts,
          "the hearts a run has (3 as designed, 5, or 0 for no losing by mistakes)");
    f.add("zeigen", pace.show_me,
          "true when the right answer is marked after the second wrong try");
    f.add("time_value", time_value, "the label of the time choice");
    f.add("hearts_value", hearts_value, "the label of the hearts choice");
    f.add("ruhig", ruhig,
          "true when the child's motion is calm (shakes, pulses and pops as fades)");
    f.add("help_value", help_value, "the label of the help choice");
    f.add("calm_value", calm_value, "the label of the calm motion choice");
    f.op("next_time", "steps the time setting to its next choice and stores it",
         [this] { next_time(); });
    f.op("next_hearts", "steps the hearts setting to its next choice and stores it",
         [this] { next_hearts(); });
    f.op("next_help", "switches the help after a mistake on or off and stores it",
         [this] { next_help(); });
    f.op("next_calm", "switches calm motion on or off and stores it", [this] { next_calm(); });
}

void PacePanel::start() {
    pace = read_pace(engine().prefs());
    set_text(time_value, word(time_words[index_of(kTimeChoices, time_choice(pace))]));
    set_text(hearts_value, word(heart_words[index_of(kHeartChoices, pace.hearts)]));
    set_text(help_value, word(help_words[pace.show_me ? 1 : 0]));
    ruhig = read_calm_motion(engine().prefs());
    set_text(calm_value, word(calm_words[ruhig ? 1 : 0]));
}

void PacePanel::next_time() {
    const std::int32_t next =
        kTimeChoices[(index_of(kTimeChoices, time_choice(pace)) + 1) % kTimes];
    // Splits the choice back into its two fields. Choice 0 sets no_time_limit and puts the factor
    // at 1, so 0 is never stored as a factor; choice 5 clears the flag and stores 5.
    pace.no_time_limit = next == 0;
    pace.time_factor = next == 0 ? 1 : next;
    store_and_show();
}

void PacePanel::next_hearts() {
    pace.hearts = kHeartChoices[(index_of(kHeartChoices, pace.hearts) + 1) % kHearts];
    store_and_show();
}

void PacePanel::next_help() {
    pace.show_me = !pace.show_me;
    store_and_show();
}

void PacePanel::next_calm() {
    store_calm_motion(engine().prefs(), !ruhig);
    // ruhig still holds the old value here; start() reads the new one back.
    start();
}

void PacePanel::store_and_show() {
    store_pace(engine().prefs(), pace);
    start();
}

}  // namespace game
