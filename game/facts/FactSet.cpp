/*
 * Keeps a choice of fact families as the bits of one word and tells which facts that choice
 * covers. Membership is worked out from the bits on every question, so no list of facts has to be
 * kept in step with them. For sharing, the bits are packed with a version and a check into text,
 * and reading the text back undoes the same layout and refuses what does not fit. Changing the
 * family numbers, the alphabet, the layout or the check would break codes already stored or
 * shared.
 */
#include "game/facts/FactSet.h"

namespace game::fluency {

namespace {

constexpr std::string_view kAlphabet = "0123456789ABCDEFGHJKMNPQRSTVWXYZ";
constexpr int kCodeChars = 12;
constexpr std::uint64_t kVersion = 1;
constexpr std::uint64_t kFamilyMask = (std::uint64_t{1} << FactSet::kFamilies) - 1;

// An 8-bit check over the version and the families: any one changed character changes it.
std::uint64_t check_of(std::uint64_t payload) {
    std::uint64_t h = 0xcbf29ce484222325ull;
    // Seven bytes take in the whole payload, which uses 49 bits: 48 families and the version above
    // them.
    for (int i = 0; i < 7; ++i) {
        h ^= (payload >> (8 * i)) & 0xffu;
        h *= 0x100000001b3ull;
    }
    return (h ^ (h >> 8) ^ (h >> 16) ^ (h >> 32)) & 0xffu;
}

int value_of(char c) {
    // Capitals come first so that the look-alikes below also catch small letters: 'l' becomes 'L'
    // and then 1. U is not in the alphabet and gives -1.
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    if (c == 'O') c = '0';
    if (c == 'I' || c == 'L') c = '1';
    const std::size_t at = kAlphabet.find(c);
    return at == std::string_view::npos ? -1 : static_cast<int>(at);
}

}  // namespace

bool FactSet::has(int family) const {
    return family >= 0 && family < kFamilies && ((m_bits >> family) & 1u) != 0;
}

void FactSet::set(int family, bool on) {
    if (family < 0 || family >= kFamilies) return;
    const std::uint64_t bit = std::uint64_t{1} << family;
    m_bits = on ? (m_bits | bit) : (m_bits & ~bit);
}

bool FactSet::contains(FactId id) const {
    if (id < 0 || id >= kFactCount) return false;
    const Fact f = fact_of(id);
    // For a product either factor is enough: 7 × 8 belongs to × 7 and to × 8. A quotient goes by
    // its divisor alone: 56 ÷ 7 belongs to ÷ 7 but not to ÷ 8.
    switch (f.op) {
        case Op::Multiply:
            return has(kTimes + f.a - 1) || has(kTimes + f.b - 1);
        case Op::Divide:
            return has(kDivide + f.b - 1);
        case Op::Add:
            return has(kPlus + f.a - 1) || has(kPlus + f.b - 1) || (has(kDoubles) && f.a == f.b) ||
                   (has(kMakeTen) && f.a + f.b == 10);
        case Op::Subtract:
            return has(kMinus + f.b - 1) || (has(kMakeTen) && f.a == 10);
        case Op::Square:
            return has(kSquares);
        case Op::Root:
            return has(kRoots);
    }
    return false;
}

std::vector<FactId> FactSet::facts() const {
    std::vector<FactId> out;
    for (FactId id = 0; id < kFactCount; ++id) {
        if (contains(id)) out.push_back(id);
    }
    return out;
}

std::string FactSet::family_sign(int family) {
    if (family >= kTimes && family < kDivide) return "× " + std::to_string(family - kTimes + 1);
    if (family >= kDivide && family < kPlus) return "÷ " + std::to_string(family - kDivide + 1);
    if (family >= kPlus && family < kMinus) return "+ " + std::to_string(family - kPlus + 1);
    if (family >= kMinus && family < kDoubles) return "− " + std::to_string(family - kMinus + 1);
    if (family == kSquares) return "x²";
    if (family == kRoots) return "√";
    return "";
}

std::string FactSet::code() const {
    const std::uint64_t payload = (kVersion << kFamilies) | (m_bits & kFamilyMask);
    const std::uint64_t all = (payload << 8) | check_of(payload);
    std::string out;
    // Twelve groups of 5 bits hold 60 bits, of which 57 are used. The first character is therefore
    // 2, or 3 when the roots are chosen.
    for (int i = kCodeChars - 1; i >= 0; --i) {
        out += kAlphabet[static_cast<std::size_t>((all >> (5 * i)) & 31u)];
        if (i == 8 || i == 4) out += '-';
    }
    return out;
}

std::optional<FactSet> FactSet::from_code(std::string_view code) {
    std::uint64_t all = 0;
    int chars = 0;
    for (const char c : code) {
        if (c == ' ' || c == '-') continue;
        const int v = value_of(c);
        // The count is tested before the shift, so at most 60 bits enter the word and none is
        // pushed out at the top.
        if (v < 0 || ++chars > kCodeChars) return std::nullopt;
        all = (all << 5) | static_cast<std::uint64_t>(v);
    }
    if (chars != kCodeChars) return std::nullopt;
    const std::uint64_t payload = all >> 8;
    // The version test also refuses a code with one of the three unused top bits set, because they
    // end up above the version.
    if (check_of(payload) != (all & 0xffu) || (payload >> kFamilies) != kVersion) {
        return std::nullopt;
    }
    FactSet set;
    set.m_bits = payload & kFamilyMask;
    return set;
}

FactSet FactSet::default_for(std::int32_t age) {
    FactSet set;
    if (age > 0 && age < 8) {
        for (int n = 1; n <= kPlusMax; ++n) set.set(kPlus + n - 1, true);
        return set;
    }
    // An age of 0 or less lands here too. Since one factor is enough, these ten tables leave out
    // only the four products of 11 and 12 with each other: 140 of 144 facts.
    for (int n = 1; n <= 10; ++n) set.set(kTimes + n - 1, true);
    return set;
}

}  // namespace game::fluency
