#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/facts/Facts.h"

namespace game::fluency {

/// The facts a grown-up chose for the tricky-facts practice, as a union of families: a times
/// table (× 7: every fact with a factor 7), a division table (÷ 7: dividing by 7), an
/// addition table (+ 3: an addend 3), a subtraction table (− 3: taking 3 away), the doubles
/// (4 + 4), the pairs that make 10 (3 + 7, 10 − 7), the squares and the square roots. It
/// travels between devices as a short code of twelve letters and digits.
class FactSet {
  public:
    enum Family : int {
        kTimes = 0,    // + n - 1, n = 1..12
        kDivide = 12,  // + n - 1, n = 1..12
        kPlus = 24,    // + n - 1, n = 1..10
        kMinus = 34,   // + n - 1, n = 1..10
        kDoubles = 44,
        kMakeTen = 45,
        kSquares = 46,
        kRoots = 47,
        kFamilies = 48,
    };

    /// The key that keeps the chosen set's code (absent or empty: no set chosen).
    static constexpr const char* kKey = "fact_set";

    [[nodiscard]] bool has(int family) const;
    void set(int family, bool on);
    [[nodiscard]] bool empty() const { return m_bits == 0; }
    [[nodiscard]] bool contains(FactId fact) const;
    /// The facts of the set, in id order.
    [[nodiscard]] std::vector<FactId> facts() const;

    /// "× 7", "÷ 12", "+ 3", "− 3", "x²", "√"; the doubles and make-10 families have
    /// words of their own (empty here).
    static std::string family_sign(int family);

    /// The code: twelve of 0-9 and A-Z without I, L, O and U, in three groups ("7K2M-...").
    [[nodiscard]] std::string code() const;
    /// The set of a code; spaces, dashes and letter case do not matter, and O, I and L read
    /// as 0, 1 and 1. Nothing for a code that was mistyped (a check over the families
    /// catches nearly every typing mistake).
    static std::optional<FactSet> from_code(std::string_view code);

    /// What the practice draws from without a chosen set: the + tables to 10 before the age
    /// of 8, the × tables 1 to 10 from then on (and while the age is not known).
    static FactSet default_for(std::int32_t age);

    friend bool operator==(const FactSet&, const FactSet&) = default;

  private:
    std::uint64_t m_bits = 0;
};

}  // namespace game::fluency
