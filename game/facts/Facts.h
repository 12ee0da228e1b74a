#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace engine {
class Random;
}

namespace game::fluency {

/// The number facts the game follows one by one: × up to 12 × 12, ÷ their inverses,
/// + with both addends from 1 to 10 (sums up to 20), − their inverses, and the squares and
/// square roots up to 20². Every fact has a small dense id, so per-fact figures live in
/// plain arrays.
enum class Op : std::int8_t {
    Multiply = 1,
    Add = 2,
    Divide = 3,
    Subtract = 4,
    Square = 5,
    Root = 6,
};

/// One fact: a op b for the four operations (a ÷ b and a − b with a the dividend or the
/// minuend), a alone for squares and roots (a² and √(a²), b is 0).
struct Fact {
    Op op = Op::Multiply;
    std::int32_t a = 0;
    std::int32_t b = 0;
    friend bool operator==(const Fact&, const Fact&) = default;
};

inline constexpr int kTimesMax = 12;
inline constexpr int kPlusMax = 10;
inline constexpr int kSquareMax = 20;
inline constexpr int kTimesFacts = kTimesMax * kTimesMax;
inline constexpr int kPlusFacts = kPlusMax * kPlusMax;
inline constexpr int kFactCount = 2 * kTimesFacts + 2 * kPlusFacts + 2 * kSquareMax;

using FactId = std::int16_t;

/// The id of a fact, or nothing when the fact is outside the followed ones.
std::optional<FactId> id_of(const Fact& fact);
/// The fact of an id (0 to kFactCount - 1).
Fact fact_of(FactId id);
/// The first id of an operation's facts and how many it has.
FactId first_id(Op op);
int count_of(Op op);

/// The right answer of a fact.
std::int32_t answer_of(const Fact& fact);
/// The fact as words: "7 × 8", "56 ÷ 8", "7²", "√49".
std::string fact_text(const Fact& fact);
/// The question as the game shows it: "7 × 8 = ?", "56 ÷ 8 = ?", "7² = ?", "√49 = ?".
std::string question_text(const Fact& fact);

/// Three wrong answers a child might give (a neighbouring fact, one off, ten off), all
/// different, none below 0 and none the right answer, in a random order.
std::array<std::int32_t, 3> wrong_answers(const Fact& fact, engine::Random& random);

/// Whether a fact is one of the easiest of its operation (a factor 1, 2 or 10, an addend 1 or
/// 2, a divisor 1 or 2, subtracting 1 or 2, the squares of 1 to 3): a child answers them
/// almost as fast as it can tap, so they measure the tapping time.
bool is_easy(const Fact& fact);

/// Which fact an answered question was about, from the operation it was recorded under, the
/// question as shown and the answer chosen. Every way the game writes a question is read:
/// "7 × 8 = ?", "7 * 8 = ?", "7 × ? =56", "56 ÷ 8 = ?", "12+30", "5²", "√49=?". A question
/// that shows only a result ("56 = ?", answered with a pair such as "7×8") names its fact
/// only through a right answer. Nothing for questions outside the followed facts.
std::optional<FactId> fact_of_question(std::int32_t operation, const std::string& question,
                                       const std::string& answer, bool correct);

}  // namespace game::fluency
