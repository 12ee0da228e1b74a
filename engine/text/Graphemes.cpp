/*
 * Finds the grapheme clusters of UTF-8 text with libunistring; the count and the prefix both work
 * from that one list of byte offsets.
 */
#include "engine/text/Graphemes.h"

#include <unigbrk.h>

namespace engine {

std::vector<std::size_t> grapheme_bounds(const std::string& text) {
    std::vector<std::size_t> out;
    if (text.empty()) {
        // This lone 0 is the end offset, so grapheme_count gives 1 - 1 = 0.
        out.push_back(0);
        return out;
    }
    std::vector<char> breaks(text.size());
    u8_grapheme_breaks(reinterpret_cast<const uint8_t*>(text.data()), text.size(), breaks.data());
    // libunistring marks the first byte of every cluster, the first one included.
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (breaks[i] != 0 || i == 0) out.push_back(i);
    }
    out.push_back(text.size());
    return out;
}

std::size_t grapheme_count(const std::string& text) {
    return grapheme_bounds(text).size() - 1;
}

std::string grapheme_prefix(const std::string& text, std::size_t n) {
    const std::vector<std::size_t> bounds = grapheme_bounds(text);
    // For "abc" the bounds are {0, 1, 2, 3}: n = 2 cuts at byte 2, n = 3 returns the whole text.
    if (n + 1 >= bounds.size()) return text;
    return text.substr(0, bounds[n]);
}

}  // namespace engine
