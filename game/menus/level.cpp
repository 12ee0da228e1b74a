/*
 * Runs the main menu: it shows the stored experience, level and rank, and handles the menu's
 * buttons. The preference store is the shared state; buttons such as the experience bonus only
 * change keys, and the per-frame hook reads them back, performs at most one level-up and refreshes
 * the display. The start hook first raises level and level-up cost to their minimums, on which the
 * later arithmetic builds. Other buttons change scene, open the web page or erase the stored data.
 */
#include "game/menus/level.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Fields.h"
#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/history/AnswerHistory.h"
#include "engine/platform/Numbers.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "game/state/Progress.h"
#include "game/state/SceneIndex.h"
#include "game/state/SceneRefs.h"

namespace game {

namespace {

// The start hook raises any smaller stored cost to this, so a zero cost cannot give a level-up for
// no experience.
constexpr std::int32_t kMinimumLevelUpCost = 1000;
// A level-up found on this screen costs more next time by this much (the end of a level run
// raises the cost by less).
constexpr std::int32_t kLevelUpCostStep = 1000;
constexpr float kResetVolume = 0.7f;

}  // namespace

void level::declare(engine::Fields& fields) {
    fields.add("levelxp", levelxp, "the experience bar of the main menu");
    fields.add("xp", xp, "the stored experience (\"xp0\") as read this frame");
    fields.add("max", max, "the level-up cost (\"max\") as read this frame");
    fields.add("levels", levels, "the experience level (\"level0\") as read this frame");
    fields.add("nlevel", nlevel, "the next experience level (\"level0\" plus one)");
    fields.add("levelx", levelx, "the label \"Level\" and the experience level");
    fields.add("nextlevel", nextlevel, "the label that shows the next experience level");
    fields.add("fehlend", fehlend, "the label of experience out of the level-up cost");
    fields.add("rang", rang, "the label of the rank title");
    fields.add("sicher", sicher, "the confirmation panel of the data reset");
    fields.op("start", "leaves for the mode selection", [this] { starte(); });
    fields.op("daily", "leaves for the daily challenge", [this] { daily(); });
    fields.op("spracheändern", "steps the language number by one and reloads the menu",
              [this] { spracheaendern(); });
    fields.op("link", "opens the game's web page in the browser", [this] { link(); });
    fields.op("pluszwei", "adds 10 experience", [this] { pluszwei(); });
    fields.op("reset", "opens the confirmation of the data reset", [this] { reset(); });
    fields.op("nein", "closes the confirmation of the data reset", [this] { nein(); });
    fields.op("Reset2",
              "the confirmed reset: deletes every key and the answer history, writes the volume "
              "default, reloads the menu",
              [this] { Reset2(); });
    fields.op("vollreset", "deletes every key and the answer history, and nothing else",
              [this] { vollreset(); });
}

// The same level can give different titles: 30 is "Quorvik" in English but "MEISTER" in German. In
// German, levels up to 4 have no title and give null, which the caller must check.
const char* level::rank_title(std::int32_t experience_level, bool german) {
    // The two lists have their own thresholds: the English one reaches its top title at 30,
    // the German one at 40.
    if (german) {
        if (experience_level <= 4) return nullptr;
        if (experience_level <= 9) return "ERFAHRENER";
        if (experience_level <= 19) return "KÖNNER";
        if (experience_level <= 29) return "PROFI";
        if (experience_level <= 39) return "MEISTER";
        return "QUORVIK";
    }
    if (experience_level <= 4) return "Beginner";
    if (experience_level <= 9) return "Experienced";
    if (experience_level <= 19) return "Expert";
    if (experience_level <= 29) return "Master";
    return "Quorvik";
}

// Also sets nlevel, so both labels and the field stay in step whenever the level changes.
void level::show_level(std::int32_t experience_level) {
    set_text(levelx, "Level " + std::to_string(experience_level));
    nlevel = engine::wrap_add(experience_level, 1);
    set_text(nextlevel, std::to_string(nlevel));
}

void level::start() {
    auto& prefs = engine().prefs();
    // Levels count from 1, so a zero or negative stored level is replaced before it is shown.
    if (prefs.get_int(keys::level0) <= 0) prefs.set_int(keys::level0, 1);
    show_level(prefs.get_int(keys::level0));
    if (prefs.get_int(keys::max) <= kMinimumLevelUpCost) {
        prefs.set_int(keys::max, kMinimumLevelUpCost);
    }
    // These are the four keys that update reads. They are watched because update puts the
    // component to sleep whenever no level-up is due.
    for (const char* key : {keys::max, keys::xp0, keys::level0, keys::sprache}) watch_key(key);
}

void level::update() {
    auto& prefs = engine().prefs();
    max = prefs.get_int(keys::max);
    xp = prefs.get_int(keys::xp0);
    if (levelxp != nullptr) {
        levelxp->set_max(static_cast<float>(max));
        levelxp->set_value(static_cast<float>(xp));
    }
    levels = prefs.get_int(keys::level0);

    // One level-up per frame: a bar holding several level-up costs empties over several frames.
    sleep();
    // With 3500 experience and a cost of 1000, one frame leaves 2500 and a cost of 2000, the next
    // leaves 500 and a cost of 3000, and then it stops.
    if (xp >= max) {
        wake();
        prefs.set_int(keys::xp0, engine::wrap_sub(xp, max));
        const std::int32_t raised = engine::wrap_add(prefs.get_int(keys::level0), 1);
        prefs.set_int(keys::level0, raised);
        show_level(raised);
        prefs.set_int(keys::max, engine::wrap_add(prefs.get_int(keys::max), kLevelUpCostStep));
    }

    // Uses the values read at the top of this pass, so a level-up frame still shows the full
    // amount, such as 3500/1000; the next frame shows the remainder.
    set_text(fehlend, std::to_string(xp) + "/" + std::to_string(max));

    // The title follows the level read before this frame's level-up.
    const char* title = rank_title(levels, prefs.get_int(keys::sprache) == 1);
    // Without a title the label keeps the text it already has.
    if (title != nullptr) set_text(rang, title);
}

void level::starte() {
    engine().scenes().load(scene::kModeSelection);
}

void level::daily() {
    engine().scenes().load(scene::kDailyChallenge);
}

void level::spracheaendern() {
    auto& prefs = engine().prefs();
    prefs.set_int(keys::sprache, engine::wrap_add(prefs.get_int(keys::sprache), 1));
    // Loading the menu again runs its start hooks with the new language number, which is how texts
    // copied only at start get replaced.
    engine().scenes().load(scene::kMainMenu);
}

void level::link() {
    const std::string& address = engine().settings().web_address;
    // With nothing configured there is nothing a browser could show.
    if (address.empty()) {
        engine().log().warning("No web address configured for the link button");
        return;
    }
    engine().open_url(address);
}

void level::pluszwei() {
    auto& prefs = engine().prefs();
    // Changes only the stored key; update reads it back, moves the bar and does a level-up if the
    // cost is reached.
    prefs.set_int(keys::xp0, engine::wrap_add(prefs.get_int(keys::xp0), 10));
}

void level::reset() {
    // Nothing is deleted yet; that waits for the confirmed reset.
    if (sicher != nullptr) sicher->set_active(true);
}

void level::nein() {
    if (sicher != nullptr) sicher->set_active(false);
}

void level::Reset2() {
    auto& prefs = engine().prefs();
    prefs.clear();
    // The answer history is the child's data too; it goes in the same commit as the keys.
    engine().history().clear();
    // Has to come after the clearing, which would otherwise delete the volume again.
    prefs.set_float(keys::volume, kResetVolume);
    // The loaded menu runs start again, which brings the level and the level-up cost back to at
    // least 1 and 1000.
    engine().scenes().load(scene::kMainMenu);
}

// Unlike the confirmed reset, it writes no volume and loads no scene, so the caller stays on the
// current screen.
void level::vollreset() {
    engine().prefs().clear();
    engine().history().clear();
}

}  // namespace game
