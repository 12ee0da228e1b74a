#include "game/practice/uebung.h"

#include <algorithm>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Fields.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Numbers.h"
#include "engine/prefs/PreferenceStore.h"
#include "game/state/Progress.h"
#include "game/state/SceneIndex.h"
#include "game/state/SceneRefs.h"

namespace game {

namespace {

// The multiplication keys carry no suffix.
const std::string kSuffix;

// The general level run never plays multiplication with factors below 1 or an upper bound
// below 4; the practice scenes play the same range for the same level.
constexpr std::int32_t kLowestFactor = 1;
constexpr std::int32_t kLowestUpperBound = 4;

}  // namespace

void uebung::declare(engine::Fields& f) {
    f.add("level", level, "the current multiplication level's number within its tier");
    f.add("level2", level2, "the current multiplication level's number across the tiers");
    f.add("s1", s1, "lower factor bound of the current level");
    f.add("s2", s2, "upper factor bound of the current level (factors are drawn below it)");
    f.add("leveltext", leveltext, "the label that shows the current level's number");
    f.op_int("spielen", "opens the practice scene with the given number",
             [this](std::int32_t scene) { spielen(scene); });
    f.op("liste", "opens the practice screen", [this] { liste(); });
    f.op("zurueck", "goes back to the mode selection", [this] { zurueck(); });
}

void uebung::start() {
    auto& prefs = engine().prefs();
    const Mode* mode = find_mode(kMultiplication);
    // The level map opens a tier's levels up to its counter of won runs plus 3; the current
    // level is the first of those not yet won. With every open level won the hardest level
    // is played.
    std::int32_t tier = 2;
    level = kLevelsPerTier;
    bool found = false;
    for (std::int32_t t = 0; t < 3 && !found; ++t) {
        const std::int32_t counter = prefs.get_int(keys::tier_counter(global_level(1, t), kSuffix));
        const std::int32_t open = std::min(engine::wrap_add(counter, 3), kLevelsPerTier);
        for (std::int32_t n = 1; n <= open; ++n) {
            const std::int32_t g = global_level(n, t);
            if (prefs.get_int(keys::completion(g, kSuffix)) != g) {
                tier = t;
                level = n;
                found = true;
                break;
            }
        }
    }
    level2 = global_level(level, tier);
    const std::int32_t age = std::min(prefs.get_int(keys::spalter), mode->age_cap);
    const Bounds bounds = level_bounds(mode->tier_constant[tier], age, level);
    s1 = std::max(bounds.s1, kLowestFactor);
    s2 = std::max(bounds.s2, kLowestUpperBound);
    m_tier = tier;
    set_text(leveltext, std::to_string(level));
}

void uebung::store_level_keys() {
    auto& prefs = engine().prefs();
    const Mode* mode = find_mode(kMultiplication);
    prefs.set_int(keys::levellos(kSuffix), level);
    prefs.set_int(keys::level(kSuffix), level);
    prefs.set_int(keys::splevel(kSuffix), level2);
    prefs.set_int(keys::s1(kSuffix), s1);
    prefs.set_int(keys::s2(kSuffix), s2);
    prefs.set_int(keys::nalter, std::min(prefs.get_int(keys::spalter), mode->age_cap));
    prefs.set_int(keys::sschw(kSuffix), mode->tier_constant[m_tier]);
}

void uebung::spielen(std::int32_t scene) {
    const bool drill =
        scene >= game::scene::kMultiplicationRun && scene <= game::scene::kPowersDrill;
    if (!drill && scene != game::scene::kTrickyFacts) return;
    if (scene == game::scene::kMultiplicationRun || scene == game::scene::kMultiplicationDrill) {
        store_level_keys();
    }
    engine().scenes().load(scene);
}

void uebung::liste() {
    engine().scenes().load(scene::kPractice);
}

void uebung::zurueck() {
    engine().scenes().load(scene::kModeSelection);
}

}  // namespace game
