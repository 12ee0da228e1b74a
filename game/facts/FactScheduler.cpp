#include "game/facts/FactScheduler.h"

#include <algorithm>
#include <array>
#include <tuple>

#include "engine/platform/Random.h"

namespace game::fluency {

namespace {

// Where each factor of the times tables comes in the order children learn them.
constexpr std::array<int, kTimesMax + 1> kTimesRank = {0, 1, 2, 6, 7, 4, 9, 10, 11, 8, 3, 5, 12};

int times_rank(std::int32_t factor) {
    return factor >= 1 && factor <= kTimesMax ? kTimesRank[static_cast<std::size_t>(factor)]
                                              : kTimesMax + 1;
}

int pair_order(int x, int y) {
    return std::max(x, y) * 32 + std::min(x, y);
}

}  // namespace

int learning_order(const Fact& f) {
    switch (f.op) {
        case Op::Multiply:
            return pair_order(times_rank(f.a), times_rank(f.b));
        case Op::Divide:
            return pair_order(times_rank(f.b != 0 ? f.a / f.b : 0), times_rank(f.b));
        case Op::Add:
            return pair_order(f.a, f.b);
        case Op::Subtract:
            return pair_order(f.a - f.b, f.b);
        case Op::Square:
        case Op::Root:
            return f.a * 32;
    }
    return 0;
}

FactScheduler::FactScheduler(FluencyModel model, std::vector<FactId> pool, std::int64_t today)
    : m_model(std::move(model)), m_pool(std::move(pool)), m_today(today) {
    // Each fact once, in a fixed order.
    std::sort(m_pool.begin(), m_pool.end());
    m_pool.erase(std::unique(m_pool.begin(), m_pool.end()), m_pool.end());
    m_pool.erase(std::remove_if(m_pool.begin(), m_pool.end(),
                                [](FactId f) { return f < 0 || f >= kFactCount; }),
                 m_pool.end());
    m_seen.reserve(m_pool.size());
    for (const FactId f : m_pool) m_seen.push_back({f, m_model.state(f), -1});
}

bool FactScheduler::due(FactId fact) const {
    const FactRecord& r = m_model.record(fact);
    const std::int64_t since = m_today - r.last_day;
    switch (r.state) {
        case State::Learning:
            return since >= kLearningGapDays;
        case State::Known:
            return since >= kKnownGapDays;
        case State::Fluent:
            return since >= kFluentGapDays;
        case State::Unknown:
            break;
    }
    return false;
}

bool FactScheduler::recent(const Seen& s) const {
    return s.asked_at >= 0 && m_asked - s.asked_at <= kNoRepeatWithin;
}

bool FactScheduler::over(float seconds_answering) const {
    return m_asked >= kSessionFacts || seconds_answering >= kSessionSeconds;
}

FactId FactScheduler::take(std::size_t slot) {
    m_seen[slot].asked_at = m_asked;
    m_asked += 1;
    return m_seen[slot].fact;
}

FactId FactScheduler::next(engine::Random& random) {
    if (m_seen.empty()) return -1;
    // A fact missed earlier in the session comes back first when its turn has come.
    for (std::size_t i = 0; i < m_missed.size(); ++i) {
        if (m_missed[i].due_at > m_asked) continue;
        const FactId f = m_missed[i].fact;
        m_missed.erase(m_missed.begin() + static_cast<std::ptrdiff_t>(i));
        const auto it = std::lower_bound(m_pool.begin(), m_pool.end(), f);
        return take(static_cast<std::size_t>(it - m_pool.begin()));
    }
    const bool learning_turn = m_asked % (kKnownPerLearning + 1) == 1;
    FactId f = learning_turn ? pick_learning(random) : pick_known(random);
    if (f < 0) f = learning_turn ? pick_known(random) : pick_learning(random);
    if (f < 0) f = pick_any(random);
    return f;
}

// The best slot by a key (smaller is better), ties broken at random so that equal facts do
// not always come in the same order.
template <typename Key, typename Eligible>
static std::ptrdiff_t best_slot(const std::vector<FactId>& pool, engine::Random& random,
                                Eligible eligible, Key key) {
    std::ptrdiff_t best = -1;
    decltype(key(std::size_t{0})) best_key{};
    int ties = 0;
    for (std::size_t i = 0; i < pool.size(); ++i) {
        if (!eligible(i)) continue;
        const auto k = key(i);
        if (best < 0 || k < best_key) {
            best = static_cast<std::ptrdiff_t>(i);
            best_key = k;
            ties = 1;
        } else if (!(best_key < k)) {
            ties += 1;
            if (random.range(0, ties) == 0) best = static_cast<std::ptrdiff_t>(i);
        }
    }
    return best;
}

FactId FactScheduler::pick_known(engine::Random& random) {
    const auto slot = best_slot(
        m_pool, random,
        [&](std::size_t i) {
            const State s = m_model.state(m_pool[i]);
            return (s == State::Known || s == State::Fluent) && !recent(m_seen[i]);
        },
        [&](std::size_t i) {
            const FactRecord& r = m_model.record(m_pool[i]);
            const std::int64_t gap = r.state == State::Fluent ? kFluentGapDays : kKnownGapDays;
            // Not yet asked today first, then the due ones, the most overdue first, then the
            // ones seen longest ago.
            return std::make_tuple(m_seen[i].asked_at, due(m_pool[i]) ? 0 : 1,
                                   -((m_today - r.last_day) * 64) / gap);
        });
    return slot < 0 ? -1 : take(static_cast<std::size_t>(slot));
}

FactId FactScheduler::pick_learning(engine::Random& random) {
    int learning = 0;
    for (const FactId f : m_pool) learning += m_model.state(f) == State::Learning ? 1 : 0;
    if (m_introduced < kNewPerSession && learning < kWorkingSet) {
        const auto fresh = best_slot(
            m_pool, random,
            [&](std::size_t i) { return m_model.state(m_pool[i]) == State::Unknown; },
            [&](std::size_t i) {
                return std::make_tuple(learning_order(fact_of(m_pool[i])), m_pool[i]);
            });
        if (fresh >= 0) {
            m_introduced += 1;
            return take(static_cast<std::size_t>(fresh));
        }
    }
    const auto slot = best_slot(
        m_pool, random,
        [&](std::size_t i) {
            return m_model.state(m_pool[i]) == State::Learning && !recent(m_seen[i]);
        },
        [&](std::size_t i) {
            // Due ones first (from an earlier day), then the one asked longest ago.
            return std::make_tuple(due(m_pool[i]) ? 0 : 1, m_seen[i].asked_at);
        });
    return slot < 0 ? -1 : take(static_cast<std::size_t>(slot));
}

FactId FactScheduler::pick_any(engine::Random& random) {
    // Unknown facts wait for a learning turn while new ones are allowed; otherwise anything
    // that was not just asked, and in a pool of one or two facts the one asked longest ago.
    auto slot = best_slot(
        m_pool, random,
        [&](std::size_t i) {
            return !recent(m_seen[i]) &&
                   (m_model.state(m_pool[i]) != State::Unknown || m_introduced >= kNewPerSession);
        },
        [&](std::size_t i) { return m_seen[i].asked_at; });
    if (slot < 0) {
        slot = best_slot(
            m_pool, random, [](std::size_t) { return true; },
            [&](std::size_t i) { return m_seen[i].asked_at; });
    }
    return take(static_cast<std::size_t>(slot));
}

void FactScheduler::answered(FactId fact, engine::DateTime when, float seconds, bool correct,
                             bool retry) {
    // A fact met for the first time and answered right and quick was known already: it
    // leaves room for another new one.
    const bool first_meeting = m_model.state(fact) == State::Unknown && !retry;
    m_model.add(fact, when, seconds, correct, retry);
    if (first_meeting && correct && seconds <= m_model.threshold() && m_introduced > 0) {
        m_introduced -= 1;
    }
    if (correct || retry) return;
    for (const Miss& m : m_missed) {
        if (m.fact == fact) return;
    }
    m_missed.push_back({fact, m_asked + kMissReturn});
}

std::vector<FactId> FactScheduler::turned_fluent() const {
    std::vector<FactId> out;
    for (const Seen& s : m_seen) {
        if (s.state_at_start != State::Fluent && m_model.state(s.fact) == State::Fluent) {
            out.push_back(s.fact);
        }
    }
    return out;
}

}  // namespace game::fluency
