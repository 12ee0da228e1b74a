/*
 * Reads the stored fact set for the daily run, and deals facts from a pool by shuffling it in
 * place, one swap per draw.
 */
#include "game/facts/DailyFacts.h"

#include "engine/platform/Random.h"
#include "engine/prefs/PreferenceStore.h"
#include "game/facts/FactSet.h"

namespace game::fluency {

std::vector<FactId> daily_facts(const engine::PreferenceStore& prefs) {
    if (prefs.get_int(kDailyFactsKey) != 1) return {};
    const auto set = FactSet::from_code(prefs.get_string(FactSet::kKey));
    return set ? set->facts() : std::vector<FactId>{};
}

FactId FactDraw::next(engine::Random& random) {
    if (m_left == 0) m_left = m_pool.size();
    const auto at = static_cast<std::size_t>(random.range(0, static_cast<std::int32_t>(m_left)));
    --m_left;
    // Moving the drawn fact to the end of the undrawn part keeps that part free of gaps.
    std::swap(m_pool[at], m_pool[m_left]);
    return m_pool[m_left];
}

}  // namespace game::fluency
