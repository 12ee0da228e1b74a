#include "app/sdl/TextRuns.h"

#include <fribidi.h>
#include <hb.h>

#include <algorithm>
#include <limits>

#include "engine/text/Graphemes.h"

namespace desktop {

namespace {

std::string script_tag(hb_script_t script) {
    char tag[5] = {0, 0, 0, 0, 0};
    hb_tag_to_string(hb_script_to_iso15924_tag(script), tag);
    return std::string(tag[0] != 0 ? tag : "Zyyy");
}

// Common and inherited characters (spaces, digits, punctuation, marks) belong to the script
// around them: the one before, or at the start the first real one after.
std::vector<hb_script_t> resolved_scripts(const std::u32string& cps) {
    hb_unicode_funcs_t* ufuncs = hb_unicode_funcs_get_default();
    std::vector<hb_script_t> out(cps.size(), HB_SCRIPT_COMMON);
    hb_script_t last = HB_SCRIPT_INVALID;
    for (std::size_t i = 0; i < cps.size(); ++i) {
        hb_script_t s = hb_unicode_script(ufuncs, cps[i]);
        if (s == HB_SCRIPT_COMMON || s == HB_SCRIPT_INHERITED || s == HB_SCRIPT_UNKNOWN) {
            out[i] = last;
        } else {
            out[i] = s;
            last = s;
        }
    }
    hb_script_t next = HB_SCRIPT_COMMON;
    for (std::size_t i = cps.size(); i-- > 0;) {
        if (out[i] == HB_SCRIPT_INVALID) {
            out[i] = next;
        } else {
            next = out[i];
        }
    }
    return out;
}

// The code points of valid UTF-8 text, with the byte offset where each begins (and the
// text's size after the last).
std::u32string decode_utf8(const std::string& text, std::vector<std::size_t>* offsets = nullptr) {
    std::u32string out;
    if (offsets) offsets->clear();
    for (std::size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        std::size_t n = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : 4;
        if (i + n > text.size()) break;
        char32_t cp = n == 1 ? c : n == 2 ? (c & 0x1F) : n == 3 ? (c & 0x0F) : (c & 0x07);
        for (std::size_t k = 1; k < n; ++k) {
            cp = (cp << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        }
        out.push_back(cp);
        if (offsets) offsets->push_back(i);
        i += n;
    }
    if (offsets) offsets->push_back(text.size());
    return out;
}

}  // namespace

bool runs_right_to_left(const std::string& text) {
    const std::u32string cps = decode_utf8(text);
    for (char32_t cp : cps) {
        const FriBidiCharType type = fribidi_get_bidi_type(cp);
        if (FRIBIDI_IS_LETTER(type) && FRIBIDI_IS_STRONG(type)) return FRIBIDI_IS_RTL(type);
    }
    return false;
}

std::vector<TextRun> visual_runs(const std::string& line, const FaceChooser& choose_face) {
    std::vector<TextRun> runs;
    std::vector<std::size_t> offsets;
    const std::u32string cps = decode_utf8(line, &offsets);
    if (cps.empty()) return runs;
    const auto len = static_cast<FriBidiStrIndex>(cps.size());
    std::vector<FriBidiCharType> types(cps.size());
    std::vector<FriBidiBracketType> brackets(cps.size());
    std::vector<FriBidiLevel> levels(cps.size());
    const auto* str = reinterpret_cast<const FriBidiChar*>(cps.data());
    fribidi_get_bidi_types(str, len, types.data());
    fribidi_get_bracket_types(str, len, types.data(), brackets.data());
    FriBidiParType direction = FRIBIDI_PAR_ON;
    if (fribidi_get_par_embedding_levels_ex(types.data(), brackets.data(), len, &direction,
                                            levels.data()) == 0) {
        std::fill(levels.begin(), levels.end(), FriBidiLevel(0));
    }
    // The rules for a line's end (trailing spaces take the paragraph's level) and the order
    // on the screen: map[v] is the character shown at place v.
    std::vector<FriBidiStrIndex> map(cps.size());
    for (FriBidiStrIndex i = 0; i < len; ++i) map[static_cast<std::size_t>(i)] = i;
    if (fribidi_reorder_line(FRIBIDI_FLAGS_DEFAULT, types.data(), len, 0, direction, levels.data(),
                             nullptr, map.data()) == 0) {
        for (FriBidiStrIndex i = 0; i < len; ++i) map[static_cast<std::size_t>(i)] = i;
    }
    std::vector<std::size_t> place(cps.size());
    for (std::size_t v = 0; v < map.size(); ++v) place[static_cast<std::size_t>(map[v])] = v;

    const std::vector<hb_script_t> scripts = resolved_scripts(cps);
    const std::vector<std::size_t> clusters = engine::grapheme_bounds(line);

    // Runs in reading order: a new one starts at a cluster whose level, script or face
    // differs from the one before.
    std::size_t cp = 0;
    for (std::size_t c = 0; c + 1 < clusters.size(); ++c) {
        const std::size_t first = cp;
        std::u32string cluster;
        while (cp < cps.size() && offsets[cp] < clusters[c + 1]) cluster.push_back(cps[cp++]);
        if (cluster.empty()) continue;
        const int face = choose_face(cluster);
        const bool rtl = (levels[first] & 1) != 0;
        const std::string script = script_tag(scripts[first]);
        if (!runs.empty() && runs.back().face == face && runs.back().rtl == rtl &&
            runs.back().script == script && (levels[first] == levels[first - 1])) {
            runs.back().end = clusters[c + 1];
            continue;
        }
        TextRun run;
        run.begin = clusters[c];
        run.end = clusters[c + 1];
        run.rtl = rtl;
        run.script = script;
        run.face = face;
        runs.push_back(run);
    }
    // On the screen the runs stand in the order of their characters' places.
    std::vector<std::size_t> first_place(runs.size(), std::numeric_limits<std::size_t>::max());
    for (std::size_t r = 0, i = 0; r < runs.size(); ++r) {
        while (i < cps.size() && offsets[i] < runs[r].end) {
            first_place[r] = std::min(first_place[r], place[i]);
            ++i;
        }
    }
    std::vector<std::size_t> order(runs.size());
    for (std::size_t r = 0; r < order.size(); ++r) order[r] = r;
    std::sort(order.begin(), order.end(),
              [&](std::size_t a, std::size_t b) { return first_place[a] < first_place[b]; });
    std::vector<TextRun> visual;
    visual.reserve(runs.size());
    for (std::size_t r : order) visual.push_back(runs[r]);
    return visual;
}

}  // namespace desktop
