#pragma once

#include <cstdint>
#include <string>

#include "scenes/Words.h"

namespace scenes {

/// The text of words in a language number (every number without a language of its own
/// speaks English).
const char* words_for(const Words& words, std::int32_t language);

/// A child's name as the screens show it: a name not given yet as "?", a long one cut to
/// its first characters and "…".
std::string shown_name(const std::string& name);

}  // namespace scenes
