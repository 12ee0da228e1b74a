#pragma once

#include <cstddef>
#include <utility>
#include <vector>

#include "game/facts/Facts.h"

namespace engine {
class PreferenceStore;
class Random;
}  // namespace engine

namespace game::fluency {

/// The key that lets the daily challenge's mixed run ask the grown-ups' fact set (int 1).
/// Absent, or without a chosen set, the daily challenge asks its own mixed questions.
inline constexpr const char* kDailyFactsKey = "fact_set_daily";

/// The facts the daily challenge's mixed run asks today: the chosen set's when a grown-up
/// has let the daily draw from it, otherwise none (the daily as designed).
std::vector<FactId> daily_facts(const engine::PreferenceStore& prefs);

/// Draws the facts of one run from a pool: every fact of the pool once, in a random order,
/// before any of them comes again.
class FactDraw {
  public:
    FactDraw() = default;
    explicit FactDraw(std::vector<FactId> pool) : m_pool(std::move(pool)) {}

    [[nodiscard]] bool empty() const { return m_pool.empty(); }
    /// The next fact. The pool must not be empty.
    FactId next(engine::Random& random);

  private:
    std::vector<FactId> m_pool;
    // The facts not yet drawn in this round are the first m_left of the pool.
    std::size_t m_left = 0;
};

}  // namespace game::fluency
