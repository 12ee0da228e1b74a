#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace engine {

/// Where the characters a reader sees begin (extended grapheme clusters: "e" with a combining
/// accent, a flag, a family emoji are one each), as byte offsets into the UTF-8 text, followed
/// by text.size(). Empty text gives {0}. The text must be valid UTF-8 (InputField's texts are).
std::vector<std::size_t> grapheme_bounds(const std::string& text);
/// How many such characters text holds.
std::size_t grapheme_count(const std::string& text);
/// The first n such characters of text.
std::string grapheme_prefix(const std::string& text, std::size_t n);

}  // namespace engine
