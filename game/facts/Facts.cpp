/*
 * Gives each arithmetic fact a number, turns numbers back into facts, and recognises the fact
 * behind a question recorded as text. The ids lie in one block per operation, and id_of() and
 * fact_of() are inverses over those blocks, so a change to one needs the same change in the other.
 * Recognition reduces the text to a key, reads its numbers and signs, solves for a missing operand
 * and leaves the final range check to id_of(). Texts, answers, wrong choices and the easy test
 * work from the Fact itself and do not depend on the id layout.
 */
#include "game/facts/Facts.h"

#include <cstdlib>
#include <vector>

#include "engine/platform/Random.h"

#include "game/grown-ups/HistorySummary.h"

namespace game::fluency {

namespace {

// Each block starts where the one before it ends. fact_of() tests the starts from the highest
// down, so it relies on this order.
constexpr FactId kMultiplyFirst = 0;
constexpr FactId kAddFirst = kMultiplyFirst + kTimesFacts;
constexpr FactId kDivideFirst = kAddFirst + kPlusFacts;
constexpr FactId kSubtractFirst = kDivideFirst + kTimesFacts;
constexpr FactId kSquareFirst = kSubtractFirst + kPlusFacts;
constexpr FactId kRootFirst = kSquareFirst + kSquareMax;

bool in(std::int32_t v, std::int32_t lo, std::int32_t hi) {
    return v >= lo && v <= hi;
}

// Both numbers count from 1 and b runs fastest: 7 × 8 with side 12 lies at 6 * 12 + 7 = 79 in its
// block.
FactId pair_id(FactId first, std::int32_t a, std::int32_t b, std::int32_t side) {
    return static_cast<FactId>(first + (a - 1) * side + (b - 1));
}

// Reads a whole non-negative number at text[pos], moving pos past it; nothing when there is
// no digit there or the number is too long to be a fact's.
std::optional<std::int32_t> number_at(const std::string& text, std::size_t& pos) {
    std::int32_t value = 0;
    const std::size_t from = pos;
    while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9') {
        // A seventh digit ends the reading, which keeps value at 999999 or less and so clear of
        // overflow.
        if (pos - from >= 6) return std::nullopt;
        value = value * 10 + (text[pos] - '0');
        ++pos;
    }
    if (pos == from) return std::nullopt;
    return value;
}

// Compares bytes, so a sign that takes several bytes in UTF-8 matches as a whole. pos moves only
// on a match, which lets a caller try one form after another from the same place.
bool sign_at(const std::string& text, std::size_t& pos, const std::string& sign) {
    if (text.compare(pos, sign.size(), sign) != 0) return false;
    pos += sign.size();
    return true;
}

std::optional<std::int32_t> exact_sqrt(std::int32_t v) {
    // Only squares up to kSquareMax are found. 0 gives 0, which id_of() then refuses.
    for (std::int32_t r = 0; r <= kSquareMax; ++r) {
        if (r * r == v) return r;
    }
    return std::nullopt;
}

// "a S b" and "a S ? =c" in a key (spaces gone, no "=?" at the end): the two numbers of the
// fact as the operation sign reads them.
struct Parsed {
    std::int32_t left = 0;
    std::int32_t right = 0;
    bool missing = false;  // "a S ?=c": right is c
};

std::optional<Parsed> parse_binary(const std::string& key, const std::string& sign) {
    std::size_t pos = 0;
    Parsed p;
    const auto left = number_at(key, pos);
    if (!left || !sign_at(key, pos, sign)) return std::nullopt;
    p.left = *left;
    // "7×8" gives 7 and 8; "7×?=56" gives 7 and 56 with missing set, and the caller works out the
    // 8.
    if (sign_at(key, pos, "?=")) p.missing = true;
    const auto right = number_at(key, pos);
    // Text left over after the second number makes the whole key unreadable, so a longer sum is
    // not taken for its first two numbers.
    if (!right || pos != key.size()) return std::nullopt;
    p.right = *right;
    return p;
}

// These signs are used both to write a fact and to find the sign in a question's key, so changing
// one here also changes which questions are recognised.
const char* sign_of(Op op) {
    switch (op) {
        case Op::Multiply:
            return "×";
        case Op::Add:
            return "+";
        case Op::Divide:
            return "÷";
        case Op::Subtract:
            return "-";
        default:
            return "";
    }
}

}  // namespace

FactId first_id(Op op) {
    switch (op) {
        case Op::Multiply:
            return kMultiplyFirst;
        case Op::Add:
            return kAddFirst;
        case Op::Divide:
            return kDivideFirst;
        case Op::Subtract:
            return kSubtractFirst;
        case Op::Square:
            return kSquareFirst;
        case Op::Root:
            return kRootFirst;
    }
    return 0;
}

int count_of(Op op) {
    switch (op) {
        case Op::Multiply:
        case Op::Divide:
            return kTimesFacts;
        case Op::Add:
        case Op::Subtract:
            return kPlusFacts;
        case Op::Square:
        case Op::Root:
            return kSquareMax;
    }
    return 0;
}

std::optional<FactId> id_of(const Fact& f) {
    switch (f.op) {
        case Op::Multiply:
            if (!in(f.a, 1, kTimesMax) || !in(f.b, 1, kTimesMax)) return std::nullopt;
            return pair_id(kMultiplyFirst, f.a, f.b, kTimesMax);
        case Op::Add:
            if (!in(f.a, 1, kPlusMax) || !in(f.b, 1, kPlusMax)) return std::nullopt;
            return pair_id(kAddFirst, f.a, f.b, kPlusMax);
        case Op::Divide: {
            // The range test on b comes first and keeps 0 out of the remainder. 57 ÷ 7 is refused
            // because it does not divide evenly.
            if (!in(f.b, 1, kTimesMax) || f.a % f.b != 0) return std::nullopt;
            const std::int32_t q = f.a / f.b;
            if (!in(q, 1, kTimesMax)) return std::nullopt;
            // Quotient and divisor make the id, not the dividend: 56 ÷ 7 is stored as the pair 8
            // and 7, which keeps the block as dense as the products.
            return pair_id(kDivideFirst, q, f.b, kTimesMax);
        }
        case Op::Subtract: {
            // The difference takes the row, so 10 - 7 is stored as the pair 3 and 7, and a
            // difference of 0 has no id.
            const std::int32_t d = f.a - f.b;
            if (!in(f.b, 1, kPlusMax) || !in(d, 1, kPlusMax)) return std::nullopt;
            return pair_id(kSubtractFirst, d, f.b, kPlusMax);
        }
        case Op::Square:
        case Op::Root:
            if (!in(f.a, 1, kSquareMax)) return std::nullopt;
            return static_cast<FactId>(first_id(f.op) + f.a - 1);
    }
    return std::nullopt;
}

// Expects an id from 0 to kFactCount - 1 and does not check it; FactSet::contains() tests the
// range before calling.
Fact fact_of(FactId id) {
    if (id >= kRootFirst) return {Op::Root, id - kRootFirst + 1, 0};
    if (id >= kSquareFirst) return {Op::Square, id - kSquareFirst + 1, 0};
    if (id >= kSubtractFirst) {
        const int i = id - kSubtractFirst;
        const std::int32_t d = i / kPlusMax + 1;
        const std::int32_t b = i % kPlusMax + 1;
        return {Op::Subtract, d + b, b};
    }
    if (id >= kDivideFirst) {
        const int i = id - kDivideFirst;
        const std::int32_t q = i / kTimesMax + 1;
        const std::int32_t b = i % kTimesMax + 1;
        // The dividend is rebuilt from the pair: offset 90 gives q = 90 / 12 + 1 = 8 and b = 90 %
        // 12 + 1 = 7, hence 56 ÷ 7.
        return {Op::Divide, q * b, b};
    }
    if (id >= kAddFirst) {
        const int i = id - kAddFirst;
        return {Op::Add, i / kPlusMax + 1, i % kPlusMax + 1};
    }
    return {Op::Multiply, id / kTimesMax + 1, id % kTimesMax + 1};
}

std::int32_t answer_of(const Fact& f) {
    switch (f.op) {
        case Op::Multiply:
            return f.a * f.b;
        case Op::Add:
            return f.a + f.b;
        case Op::Divide:
            // A Fact can be filled in by hand without passing id_of(), so a divisor of 0 is caught
            // here.
            return f.b != 0 ? f.a / f.b : 0;
        case Op::Subtract:
            return f.a - f.b;
        case Op::Square:
            return f.a * f.a;
        case Op::Root:
            // For a root, a holds the answer and not the number under the sign; fact_text()
            // squares it to show √25 for a = 5.
            return f.a;
    }
    return 0;
}

std::string fact_text(const Fact& f) {
    switch (f.op) {
        case Op::Square:
            return std::to_string(f.a) + "²";
        case Op::Root:
            return "√" + std::to_string(f.a * f.a);
        default:
            return std::to_string(f.a) + " " + sign_of(f.op) + " " + std::to_string(f.b);
    }
}

std::string question_text(const Fact& f) {
    return fact_text(f) + " = ?";
}

std::array<std::int32_t, 3> wrong_answers(const Fact& f, engine::Random& random) {
    const std::int32_t c = answer_of(f);
    std::vector<std::int32_t> near;
    switch (f.op) {
        case Op::Multiply:
            // For 7 × 8 these are the neighbours in both tables, 63, 49, 64 and 48, then 57, 55
            // and 66.
            near = {f.a * (f.b + 1), f.a * (f.b - 1), (f.a + 1) * f.b, (f.a - 1) * f.b,
                    c + 1,           c - 1,           c + 10};
            break;
        case Op::Add:
            near = {c + 1, c - 1, c + 2, c - 2, c + 10, f.a + f.b + 1};
            break;
        case Op::Divide:
        case Op::Subtract:
        case Op::Root:
            near = {c + 1, c - 1, c + 2, c - 2, f.b, c + 10};
            break;
        case Op::Square:
            // For 5² these are 36, 16, 10, 30, 26 and 24. With 2² the doubled base is the right
            // answer itself and is dropped below.
            near = {(f.a + 1) * (f.a + 1), (f.a - 1) * (f.a - 1), 2 * f.a, c + f.a, c + 1, c - 1};
            break;
    }
    // Shuffled, then the first three that make sense; one-offs above it never run out.
    for (std::size_t i = near.size(); i > 1; --i) {
        // The draw has to stay below i: in the first round i is the size of near, and an index
        // equal to it would lie past the end.
        const auto j = static_cast<std::size_t>(random.range(0, static_cast<std::int32_t>(i)));
        std::swap(near[i - 1], near[j]);
    }
    // These four differ from each other and from c. Each value already chosen can rule out at most
    // one of them, so three answers are found even if few candidates above are usable.
    for (std::int32_t up = 1; up <= 4; ++up) near.push_back(c + up);
    std::array<std::int32_t, 3> out{};
    std::size_t n = 0;
    for (const std::int32_t v : near) {
        if (n == out.size()) break;
        if (v < 0 || v == c) continue;
        bool seen = false;
        for (std::size_t i = 0; i < n; ++i) seen = seen || out[i] == v;
        if (!seen) out[n++] = v;
    }
    return out;
}

bool is_easy(const Fact& f) {
    const auto one_of = [](std::int32_t v, std::initializer_list<std::int32_t> set) {
        for (const std::int32_t s : set) {
            if (v == s) return true;
        }
        return false;
    };
    switch (f.op) {
        case Op::Multiply:
            return one_of(f.a, {1, 2, 10}) || one_of(f.b, {1, 2, 10});
        case Op::Add:
            return one_of(f.a, {1, 2}) || one_of(f.b, {1, 2});
        case Op::Divide:
        case Op::Subtract:
            // Only the number divided by or taken away counts: 14 ÷ 2 is easy, 14 ÷ 7 is not.
            return one_of(f.b, {1, 2});
        case Op::Square:
        case Op::Root:
            return f.a <= 3;
    }
    return false;
}

std::optional<FactId> fact_of_question(std::int32_t operation, const std::string& question,
                                       const std::string& answer, bool correct) {
    // The range is tested before the cast, so op holds one of the six operations in the switches
    // that follow.
    if (operation < 1 || operation > 6) return std::nullopt;
    const auto op = static_cast<Op>(operation);
    const std::string key = HistorySummary::fact_key(question);
    std::size_t pos = 0;

    if (op == Op::Square || op == Op::Root) {
        // "5²" (or "5² = ?"), "√25", and the forms that show one number: squares "25 = ?"
        // (name the base) and roots "5 = ?" (name the square) are the same facts.
        const bool root_sign = sign_at(key, pos, "√");
        const auto n = number_at(key, pos);
        if (!n) return std::nullopt;
        // If more text follows the "²", pos has moved but is not at the end, and the next test
        // refuses the key.
        if (op == Op::Square && !root_sign && sign_at(key, pos, "²") && pos == key.size()) {
            return id_of({Op::Square, *n, 0});
        }
        if (pos != key.size()) return std::nullopt;
        // The root sign decides over the operation passed in: "√25" gives the root fact for 5
        // under either of the two.
        if (root_sign) {
            const auto r = exact_sqrt(*n);
            if (!r) return std::nullopt;
            return id_of({Op::Root, *r, 0});
        }
        if (op == Op::Square) {
            const auto r = exact_sqrt(*n);
            if (!r) return std::nullopt;
            return id_of({Op::Square, *r, 0});
        }
        // A bare number under Root is already the root, so "5" is the fact √25, while under Square
        // above "25" had to be reduced to 5.
        return id_of({Op::Root, *n, 0});
    }

    const std::string sign = sign_of(op);
    if (const auto p = parse_binary(key, sign)) {
        if (!p->missing) return id_of({op, p->left, p->right});
        switch (op) {
            case Op::Multiply:
                // "7×?=56" becomes 7 × 8. The test for 0 has to come before the remainder.
                if (p->left == 0 || p->right % p->left != 0) return std::nullopt;
                return id_of({op, p->left, p->right / p->left});
            case Op::Add:
                // "3+?=10" becomes 3 + 7. A total too small for its addend gives 0 or less, which
                // id_of() refuses.
                return id_of({op, p->left, p->right - p->left});
            case Op::Divide:
                if (p->right == 0 || p->left % p->right != 0) return std::nullopt;
                // The missing divisor is the dividend over the quotient: "56÷?=8" becomes 56 ÷ 7.
                return id_of({op, p->left, p->left / p->right});
            case Op::Subtract:
                return id_of({op, p->left, p->left - p->right});
            default:
                return std::nullopt;
        }
    }
    // A question that shows a result alone is answered with a pair ("7×8"); only a right
    // pair says which fact it was.
    if (!correct || !number_at(key, pos) || pos != key.size()) return std::nullopt;
    const auto pair = parse_binary(HistorySummary::fact_key(answer), sign);
    if (!pair || pair->missing) return std::nullopt;
    return id_of({op, pair->left, pair->right});
}

}  // namespace game::fluency
