/*
 * Keeps the descriptions of the store's keys and the source code in step, in both directions.
 * key_literals pulls key strings out of C++ text with regular expressions, and described asks
 * whether some entry of game::store_keys() fits such a string. The first test runs the two over
 * the source tree: a literal without an entry fails, and so does an entry that no literal fits.
 * The second feeds key_literals an invented snippet to show that an unknown key is caught, and the
 * third checks the placeholder matching that both directions rest on.
 */
#include "game/state/StoreKeys.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

// The key literals of one source file: the strings of a `namespace keys` block, constants
// named as keys (kKey, kWrongKey, key_token), literals handed straight to the store, the
// star-total column of the mode catalogue and the tier words.
std::vector<std::string> key_literals(const std::string& text) {
    std::vector<std::string> out;
    // Group 1 is the text between the quotes. An escaped quote does not end the literal, and
    // escapes are kept as written, not decoded.
    const std::regex literal(R"re("((?:[^"\\]|\\.)*)")re");
    auto all_in = [&](const std::string& part) {
        for (std::sregex_iterator it(part.begin(), part.end(), literal), end; it != end; ++it)
            out.push_back((*it)[1]);
    };
    // The block ends at a brace followed by the comment "// namespace keys", so a block closed
    // without that comment is not seen.
    const std::regex block(R"re(namespace keys \{([\s\S]*?)\}\s*// namespace keys)re");
    for (std::sregex_iterator it(text.begin(), text.end(), block), end; it != end; ++it)
        all_in((*it)[1]);
    const std::regex named(R"re(constexpr const char\* (\w*(?:[kK]ey|_key)\w*) = "([^"]*)")re");
    for (std::sregex_iterator it(text.begin(), text.end(), named), end; it != end; ++it)
        out.push_back((*it)[2]);
    // The call has to be written with a dot and start with the literal. In get_int("levellos" +
    // mode) the fixed part "levellos" is still found.
    const std::regex direct(
        R"re(\.(?:get_int|get_float|get_string|set_int|set_float|set_string|has|remove)\("([^"]*)")re");
    for (std::sregex_iterator it(text.begin(), text.end(), direct), end; it != end; ++it)
        out.push_back((*it)[1]);
    const std::regex mode_row(R"re(\{k\w+, "[^"]*", "([^"]*)", \{)re");
    for (std::sregex_iterator it(text.begin(), text.end(), mode_row), end; it != end; ++it)
        out.push_back((*it)[1]);
    // The body runs to the first brace at the start of a line, which is how a formatted function
    // closes; indented braces inside it do not end it.
    const std::regex tiers(R"re(const char\* tier_word\([^)]*\) \{([\s\S]*?)\n\})re");
    for (std::sregex_iterator it(text.begin(), text.end(), tiers), end; it != end; ++it)
        all_in((*it)[1]);
    return out;
}

bool described(const std::string& literal) {
    for (const game::StoreKey& k : game::store_keys()) {
        if (game::describes(k, literal)) return true;
    }
    return false;
}

std::string read(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

TEST(StoreKeys, EveryKeyLiteralOfTheSourcesIsDescribed) {
    const std::filesystem::path root = STARSUMS_SOURCE_ROOT;
    std::set<std::string> found;
    std::vector<std::string> missing;
    for (const char* dir : {"engine", "game", "scenes", "app"}) {
        // The tests directory is not in the list, so the invented keys of the next test are not
        // taken for real ones. The iterator throws if one of the four directories does not exist.
        for (const auto& e : std::filesystem::recursive_directory_iterator(root / dir)) {
            const auto ext = e.path().extension();
            if (ext != ".cpp" && ext != ".h") continue;
            for (const std::string& lit : key_literals(read(e.path()))) {
                found.insert(lit);
                if (!described(lit))
                    missing.push_back(lit + " (" +
                                      std::filesystem::relative(e.path(), root).string() + ")");
            }
        }
    }
    EXPECT_TRUE(missing.empty()) << "store keys without a meaning in game/state/StoreKeys.cpp: "
                                 << ::testing::PrintToString(missing);
    // The scan sees the keys of every kind: a plain one, a mode's, a level's and the project's.
    for (const char* k : {"verlorentimer", "levellos", "sternl", "sternegem", "schwer",
                          "read_aloud", "fact_set", "gate_wait_until", "class.token"})
        EXPECT_TRUE(found.contains(k)) << k;
    // And no entry is left over from a key the game no longer uses (the keys made of
    // numbers alone, and the file beside the stores, have no literal to find).
    for (const game::StoreKey& k : game::store_keys()) {
        // Cutting the placeholders leaves the fixed part: "levellos<mode>" becomes "levellos",
        // while "<g><mode>" becomes empty and is skipped.
        const std::string fixed = std::regex_replace(k.key, std::regex("<[^>]*>"), "");
        if (fixed.empty() || std::string(k.type) == "file") continue;
        bool used = false;
        for (const std::string& lit : found) used = used || game::describes(k, lit);
        EXPECT_TRUE(used) << k.key << " is described but no source names it";
    }
}

TEST(StoreKeys, AKeyWithoutAMeaningIsCaught) {
    const std::string source = R"(
namespace keys {
inline constexpr const char* volume = "volume";
inline constexpr const char* treasure = "treasure_chest";
}  // namespace keys
constexpr const char* kBellKey = "bell_rung";
void f(Store& s) { s.set_int("splevelgem", 1); s.get_string("nickname"); }
)";
    std::vector<std::string> missing;
    for (const std::string& lit : key_literals(source)) {
        if (!described(lit)) missing.push_back(lit);
    }
    // "volume" and "splevelgem" have entries, so three literals remain. They come in the order of
    // the expressions in key_literals: the keys block, the named constant, then the direct call.
    EXPECT_EQ(missing, (std::vector<std::string>{"treasure_chest", "bell_rung", "nickname"}));
}

TEST(StoreKeys, PatternsMatchTheKeysBuiltFromThem) {
    struct Case {
        const char* pattern;
        const char* literal;
        bool fits;
    };
    // A placeholder may stand for nothing, so "sternl" fits "<g>sternl<mode>", and "12sternladd"
    // fits with 12 and add. The fixed part must be there in full: "12sternadd" lacks the l and
    // fails.
    const Case cases[] = {
        {"levellos<mode>", "levellos", true},
        {"levellos<mode>", "levellosgem", true},
        {"<g>sternl<mode>", "sternl", true},
        {"<g>sternl<mode>", "12sternladd", true},
        {"<g>sternl<mode>", "12sternadd", false},
        {"einfach<mode>", "mittel", false},
        {"volume", "volume", true},
        {"volume", "volumes", false},
        {"<g><mode>", "", false},
    };
    for (const Case& c : cases) {
        const game::StoreKey k{c.pattern, "int", "m", "f"};
        EXPECT_EQ(game::describes(k, c.literal), c.fits) << c.pattern << " / " << c.literal;
    }
}

}  // namespace
