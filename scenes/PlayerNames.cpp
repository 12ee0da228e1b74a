#include "scenes/PlayerNames.h"

#include "engine/text/Graphemes.h"

namespace scenes {

const char* words_for(const Words& w, std::int32_t language) {
    switch (language) {
        case 1:
            return w.de;
        case 3:
            return w.es;
        case 4:
            return w.it;
        case 5:
            return w.ru;
        case 6:
            return w.pt;
        case 7:
            return w.fr;
        case 8:
            return w.tr;
        case 11:
            return w.sv;
        default:
            return w.en;
    }
}

std::string shown_name(const std::string& name) {
    constexpr std::size_t kShown = 14;
    if (name.empty()) return "?";
    // Cut between the characters a reader sees, never inside an accented letter or an emoji.
    if (engine::grapheme_count(name) <= kShown) return name;
    return engine::grapheme_prefix(name, kShown - 1) + "…";
}

}  // namespace scenes
