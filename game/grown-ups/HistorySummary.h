#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/platform/DateTime.h"

namespace engine {
class AnswerHistory;
}

namespace game {

/// The figures of the grown-ups' screen, worked out from the answer history at one moment.
/// Days are the device's local calendar days; "the last 7 days" are today and the six days
/// before it. Answers dated after now (a clock set back) count in no window.
class HistorySummary {
  public:
    /// Operations 1 to 6 (multiplication, addition, division, subtraction, squares, square
    /// roots); a mixed run's answers count under the operation of each question.
    static constexpr int kOperations = 6;
    static constexpr int kHardestShown = 5;
    static constexpr int kWeekDays = 7;

    struct Operation {
        std::int32_t answers7 = 0;
        std::int32_t right7 = 0;
        std::int32_t answers30 = 0;
        std::int32_t right30 = 0;
        /// Share of right answers in percent, rounded; -1 when there was no answer.
        std::int32_t accuracy7 = -1;
        std::int32_t accuracy30 = -1;
        /// Median seconds per answer over the last 30 days (the mean of the two middle
        /// values for an even count); -1 when there was no answer.
        float median30 = -1.0f;
    };

    /// A question answered wrong at least once, over the whole history. Questions with the
    /// same fact_key() are one fact (a drill's "7 * 8 = ?" and a level's "7 × 8 = ?").
    struct Fact {
        /// The question as it was shown at the latest wrong answer.
        std::string question;
        std::int32_t wrong = 0;
        std::int32_t answers = 0;
        /// When it was last answered wrong.
        engine::DateTime last_wrong;
    };

    /// Works the figures out; O(answers) time.
    static HistorySummary of(const engine::AnswerHistory& history, engine::DateTime now);

    /// Answers kept in the history.
    std::int32_t total = 0;
    std::array<Operation, kOperations> operations{};
    /// Most often wrong first (then the larger wrong share, then the latest), at most
    /// kHardestShown.
    std::vector<Fact> hardest;
    /// Minutes spent answering on each of the last 7 days, oldest first (today last).
    std::array<float, kWeekDays> minutes{};
    /// Weekday of each of those days, 0 Monday to 6 Sunday.
    std::array<std::int32_t, kWeekDays> weekdays{};

    /// The last 30 days' answers played at a pace a grown-up changed, and the figures of the
    /// others, played as designed (every operation together).
    struct Designed {
        std::int32_t changed30 = 0;
        std::int32_t answers30 = 0;
        std::int32_t right30 = 0;
        std::int32_t accuracy30 = -1;
        float median30 = -1.0f;
    };
    Designed designed;

    /// Percent of right among answers, rounded half up; -1 for no answers.
    static std::int32_t percent(std::int32_t right, std::int32_t answers);
    /// What a question is counted under among the facts: without spaces, "*" read as "×" and
    /// without a closing "=?", so that the level runs' and the drills' ways of writing the
    /// same fact ("12 + 30 = ?" and "12+30", "5² = ?" and "5²") come together.
    static std::string fact_key(const std::string& question);
    /// The local calendar day number of a date-time (days since 0001-01-01).
    static std::int64_t day_of(const engine::DateTime& when);

    /// Puts the arguments into the places {0}, {1}, ... of a text.
    [[nodiscard]] static std::string fill(std::string text,
                                          std::initializer_list<std::string> args);
    /// A number with one decimal, with the given separator (3.25 -> "3,3" with ",").
    [[nodiscard]] static std::string one_decimal(float value, const std::string& separator);
    /// A question as a fact: the answer place at its end goes and "*" reads "×"
    /// ("7 × 8 = ?" and "7 * 8 = ?" -> "7 × 8").
    [[nodiscard]] static std::string fact_text(const std::string& question);
};

}  // namespace game
