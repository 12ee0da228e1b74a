#pragma once

#include <cstdint>
#include <vector>

#include "engine/platform/DateTime.h"
#include "game/facts/FluencyModel.h"

namespace engine {
class Random;
}

namespace game::fluency {

/// One practice session of a child's tricky facts, drawn from a pool of facts. It mixes about
/// one fact being learnt among seven known ones, brings in up to kNewPerSession new facts
/// (one met for the first time and answered right and quick was not new to the child),
/// asks a fact missed in the session again kMissReturn questions later, and brings facts back
/// on later days: a learning fact from the next day, a known one after kKnownGapDays, a
/// fluent one after kFluentGapDays. The session ends after kSessionFacts facts or
/// kSessionSeconds of answering.
class FactScheduler {
  public:
    static constexpr int kSessionFacts = 40;
    static constexpr float kSessionSeconds = 600.0f;
    static constexpr int kKnownPerLearning = 7;
    static constexpr int kNewPerSession = 4;
    /// New facts come in only while fewer facts than this are being learnt.
    static constexpr int kWorkingSet = 4;
    static constexpr int kMissReturn = 3;
    static constexpr std::int64_t kLearningGapDays = 1;
    static constexpr std::int64_t kKnownGapDays = 3;
    static constexpr std::int64_t kFluentGapDays = 7;
    /// A fact is not asked again within this many questions (unless the pool is that small).
    static constexpr int kNoRepeatWithin = 2;

    /// A session today (a local day number) over pool, starting from the model (which the
    /// session keeps up to date with its own answers).
    FactScheduler(FluencyModel model, std::vector<FactId> pool, std::int64_t today);

    /// The fact to ask next. The pool must not be empty.
    FactId next(engine::Random& random);
    /// Takes the answer to the fact asked: the model learns it, a wrong first answer brings
    /// the fact back a few questions later. retry: another try at the same open question.
    void answered(FactId fact, engine::DateTime when, float seconds, bool correct, bool retry);

    /// Whether the session has had its facts or its time.
    [[nodiscard]] bool over(float seconds_answering) const;
    /// Facts asked so far.
    [[nodiscard]] int asked() const { return m_asked; }
    /// New facts brought in so far (those the child turned out to know already not counted).
    [[nodiscard]] int introduced() const { return m_introduced; }
    /// Facts of the pool that are fluent now and were not when the session began.
    [[nodiscard]] std::vector<FactId> turned_fluent() const;
    /// Whether a fact is due for a look again today.
    [[nodiscard]] bool due(FactId fact) const;
    [[nodiscard]] const FluencyModel& model() const { return m_model; }
    [[nodiscard]] const std::vector<FactId>& pool() const { return m_pool; }

  private:
    struct Seen {
        FactId fact;
        State state_at_start;
        /// The question number it was last asked at in this session (-1: not yet).
        int asked_at = -1;
    };
    struct Miss {
        FactId fact;
        int due_at;
    };

    FactId pick_known(engine::Random& random);
    FactId pick_learning(engine::Random& random);
    FactId pick_any(engine::Random& random);
    FactId take(std::size_t slot);
    [[nodiscard]] bool recent(const Seen& s) const;

    FluencyModel m_model;
    std::vector<FactId> m_pool;
    std::vector<Seen> m_seen;
    std::vector<Miss> m_missed;
    std::int64_t m_today;
    int m_asked = 0;
    int m_introduced = 0;
};

/// The new facts of a pool in the order a child meets them: the easy tables first (× 1, 2,
/// 10, 5, 11, 3, 4, 9, 6, 7, 8, 12; + with small addends first), then the rest.
int learning_order(const Fact& fact);

}  // namespace game::fluency
