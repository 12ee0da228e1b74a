#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/platform/DateTime.h"
#include "game/facts/Facts.h"

namespace engine {
class AnswerHistory;
}

namespace game::fluency {

/// How well a child knows a fact.
enum class State : std::int8_t {
    /// Never answered.
    Unknown = 0,
    /// Answered, but the last answer was wrong or only one right answer followed it.
    Learning = 1,
    /// At least two right answers in a row, not all of them quick.
    Known = 2,
    /// At least two right answers in a row within the child's own time, on two days or more.
    Fluent = 3,
};

/// One answer to a fact, for the grown-ups' look at it.
struct FactAnswer {
    engine::DateTime when;
    float seconds = 0.0f;
    bool correct = false;
};

/// What the history says about one fact.
struct FactRecord {
    State state = State::Unknown;
    /// First answers to the fact (a second try at a question just answered wrong is not
    /// counted: the child has seen a wrong answer go away).
    std::int32_t answers = 0;
    std::int32_t right = 0;
    /// Seconds summed over the right answers.
    float right_seconds = 0.0f;
    /// Right answers in a row up to the latest, and how many of them were quick.
    std::int32_t streak = 0;
    std::int32_t quick = 0;
    /// The local day of the first answer of the quick run, and of the latest answer.
    std::int64_t quick_since = 0;
    std::int64_t last_day = 0;
    /// The latest answers, newest last (at most kRecent).
    static constexpr int kRecent = 5;
    std::array<FactAnswer, kRecent> recent{};
    std::int32_t recent_count = 0;

    /// Percent of right answers, rounded; -1 without answers.
    [[nodiscard]] std::int32_t accuracy() const;
    /// Mean seconds of a right answer; -1 without one.
    [[nodiscard]] float mean_seconds() const;
};

/// The per-fact model of one child: the state of every followed fact, worked out from the
/// answer history. Quick means right within the child's own threshold: a base by age (3 s,
/// 2 s from the age of 10) plus the child's tapping time, the lower quartile of the times of
/// right answers to the easiest facts (1 s until there are kMinTapAnswers of them), so that
/// a child who taps slowly is not judged by an adult's hand.
class FluencyModel {
  public:
    static constexpr float kBaseSeconds = 3.0f;
    static constexpr float kOlderBaseSeconds = 2.0f;
    static constexpr int kOlderAge = 10;
    static constexpr float kDefaultTapSeconds = 1.0f;
    static constexpr float kMaxTapSeconds = 4.0f;
    static constexpr int kMinTapAnswers = 5;

    FluencyModel();

    /// The model of a history for a child of the given age (years; 0 or less when unknown,
    /// which counts as a young child). O(answers) time.
    static FluencyModel build(const engine::AnswerHistory& history, std::int32_t age);

    /// The base of the threshold at an age.
    static float base_seconds(std::int32_t age);

    /// Takes one more answer to a fact into the model (a practice session does this after
    /// every answer). retry: a second try at a question just answered wrong.
    void add(FactId fact, engine::DateTime when, float seconds, bool correct, bool retry);

    [[nodiscard]] const FactRecord& record(FactId fact) const {
        return m_facts[static_cast<std::size_t>(fact)];
    }
    [[nodiscard]] State state(FactId fact) const { return record(fact).state; }
    /// Seconds a right answer may take to count as quick.
    [[nodiscard]] float threshold() const { return m_base + m_tap; }
    [[nodiscard]] float tap_seconds() const { return m_tap; }
    /// How many of an operation's facts are in a state.
    [[nodiscard]] std::int32_t count(Op op, State state) const;

  private:
    std::vector<FactRecord> m_facts;
    float m_base = kBaseSeconds;
    float m_tap = kDefaultTapSeconds;
};

/// The state a record's figures give (the rules of the model, in one place).
State state_of(const FactRecord& record);

}  // namespace game::fluency
