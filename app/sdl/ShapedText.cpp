/*
 * Draws text as a row of runs: visual_runs splits a line by face, direction and script, each run
 * is rendered into its own surface, and the surfaces are laid on one transparent canvas along a
 * shared baseline. Drawing a line and measuring it go through the same layout code, so the width
 * used to break a block into lines agrees with what is then drawn. Direction and script are state
 * on the font, so they are set before a run is measured or rendered and reset after it. A returned
 * surface belongs to the caller, and nullptr means nothing could be drawn.
 */
#include "app/sdl/ShapedText.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "app/sdl/Fonts.h"
#include "app/sdl/TextRuns.h"
#include "engine/text/Graphemes.h"

namespace desktop {

namespace {

// What a character no face has is drawn as: one white square per character a reader sees.
constexpr const char* kBox = "\xe2\x96\xa1";

// Zyyy and Zinh count as simple because a line with no real script in it, such as a lone dash,
// resolves to Zyyy.
bool simple_script(const std::string& tag) {
    return tag == "Latn" || tag == "Cyrl" || tag == "Grek" || tag == "Zyyy" || tag == "Zinh";
}

// src laid over dst with its top-left corner at (x, y), by the "over" rule of straight
// (not premultiplied) colours, so the soft edges of neighbouring runs and outlines stay soft.
void lay_over(SDL_Surface* src, SDL_Surface* dst, int x, int y) {
    // Both surfaces must hold 32-bit pixels with alpha in the top byte. If either lock fails, dst
    // is left as it was.
    if (SDL_LockSurface(src) != 0) return;
    if (SDL_LockSurface(dst) != 0) {
        SDL_UnlockSurface(src);
        return;
    }
    for (int sy = 0; sy < src->h; ++sy) {
        const int dy = y + sy;
        // Rows and columns outside dst are skipped, so x and y may be negative and src may hang
        // over the edges.
        if (dy < 0 || dy >= dst->h) continue;
        // The pitch is in bytes and may be more than four times the width, so each row is found
        // through a byte pointer.
        const auto* s = reinterpret_cast<const Uint32*>(
            static_cast<const Uint8*>(src->pixels) + static_cast<std::ptrdiff_t>(sy) * src->pitch);
        auto* d = reinterpret_cast<Uint32*>(static_cast<Uint8*>(dst->pixels) +
                                            static_cast<std::ptrdiff_t>(dy) * dst->pitch);
        for (int sx = 0; sx < src->w; ++sx) {
            const int dx = x + sx;
            if (dx < 0 || dx >= dst->w) continue;
            const Uint32 sp = s[sx];
            const Uint32 sa = sp >> 24;
            if (sa == 0) continue;
            const Uint32 dp = d[dx];
            const Uint32 da = dp >> 24;
            if (sa == 255 || da == 0) {
                d[dx] = sp;
                continue;
            }
            // a = sa + da (1 - sa); c = (cs sa + cd da (1 - sa)) / a, in 0..255 steps.
            const Uint32 keep = da * (255 - sa);
            // Alpha scaled by 255, so rounding happens only once. With sa 128 over an opaque
            // pixel, keep is 32385, a255 is 65025 and a is 255; a channel of 255 over 0 mixes to
            // 128. The largest sum in mix is near 255 * 65025, which fits in 32 bits.
            const Uint32 a255 = sa * 255 + keep;
            auto mix = [&](int shift) {
                const Uint32 cs = (sp >> shift) & 255, cd = (dp >> shift) & 255;
                return ((cs * sa * 255 + cd * keep) + a255 / 2) / a255;
            };
            const Uint32 a = (a255 + 127) / 255;
            d[dx] = (a << 24) | (mix(16) << 16) | (mix(8) << 8) | mix(0);
        }
    }
    SDL_UnlockSurface(dst);
    SDL_UnlockSurface(src);
}

// The ARGB8888 format is what lay_over reads. Sizes are raised to at least 1, so an empty line
// still gets a surface; the result may be null.
SDL_Surface* blank(int w, int h) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, std::max(1, w), std::max(1, h), 32,
                                                    SDL_PIXELFORMAT_ARGB8888);
    if (s) SDL_FillRect(s, nullptr, 0);
    return s;
}

// The font's direction and script for one run, and back to SDL_ttf's defaults after it.
void set_run(TTF_Font* font, bool rtl, const std::string& script) {
    TTF_SetFontDirection(font, rtl ? TTF_DIRECTION_RTL : TTF_DIRECTION_LTR);
    TTF_SetFontScriptName(font, script.c_str());
}
void reset_run(TTF_Font* font) {
    TTF_SetFontDirection(font, TTF_DIRECTION_LTR);
    TTF_SetFontScriptName(font, "Zzzz");
}

}  // namespace

// The stops come in screen order, not sorted by offset, so all of them are scanned for the largest
// offset not past the cursor. With stops 0, 3 and 6 at x 0, 20 and 45, offset 4 gives 20. Of equal
// offsets the later stop wins.
int caret_x(const std::vector<CaretStop>& stops, std::size_t offset) {
    int x = 0;
    std::size_t best = 0;
    bool found = false;
    for (const CaretStop& s : stops) {
        if (s.offset <= offset && (!found || s.offset >= best)) {
            best = s.offset;
            x = s.x;
            found = true;
        }
    }
    return x;
}

bool ShapedText::needed(const std::string& text, bool bold) {
    bool ascii = true;
    for (char c : text) ascii = ascii && static_cast<unsigned char>(c) < 0x80;
    // Plain ASCII is answered here without the cost of splitting into runs.
    if (ascii) return false;
    const std::vector<TextRun> runs = visual_runs(
        text, [&](const std::u32string& cluster) { return m_fonts->face_for(cluster, bold); });
    // Two or more runs always take this path, even if each is simple, such as Latin beside
    // Cyrillic. Text that yields no runs does not.
    if (runs.size() != 1) return !runs.empty();
    return runs[0].rtl || runs[0].face != 0 || !simple_script(runs[0].script);
}

SDL_Surface* ShapedText::line(const std::string& text, int px, bool bold, int outline,
                              SDL_Color ink, SDL_Color edge, std::vector<CaretStop>* carets) {
    return lay_out(text, px, bold, outline, ink, edge, carets, nullptr);
}

// Measures without rendering, so the colours are placeholders. The result stays 0 when the main
// face cannot be had.
int ShapedText::width(const std::string& text, int px, bool bold) {
    int w = 0;
    lay_out(text, px, bold, 0, SDL_Color{}, SDL_Color{}, nullptr, &w);
    return w;
}

// With width_only set, it stores the summed advances there, renders nothing and returns nullptr.
// Otherwise it renders each run first and builds the canvas afterwards, because the line's height
// is known only once every run has been measured.
SDL_Surface* ShapedText::lay_out(const std::string& text, int px, bool bold, int outline,
                                 SDL_Color ink, SDL_Color edge, std::vector<CaretStop>* carets,
                                 int* width_only) {
    struct Piece {
        SDL_Surface* picture = nullptr;
        int ox = 0, oy = 0;  // where the letters' top-left corner is in the picture
        int advance = 0, ascent = 0, height = 0;
    };
    const std::vector<TextRun> runs = visual_runs(
        text, [&](const std::u32string& cluster) { return m_fonts->face_for(cluster, bold); });
    const std::vector<std::size_t> clusters = engine::grapheme_bounds(text);
    TTF_Font* main = m_fonts->get(0, px, bold, 0);
    // The main face sets the line's basic height, so nothing is laid out without it; carets and
    // width_only are left untouched.
    if (!main) return nullptr;
    const int main_height = TTF_FontHeight(main);
    const int main_ascent = TTF_FontAscent(main);

    if (carets) carets->clear();
    std::vector<Piece> pieces;
    int pen = 0;
    for (const TextRun& run : runs) {
        const int face = run.face < 0 ? 0 : run.face;
        // The run's clusters, and the text to draw: its own, or a box for each.
        std::vector<std::size_t> inside;
        for (std::size_t b : clusters) {
            // Both ends are included, so inside holds one more entry than the run has clusters:
            // bounds 0, 2 and 4 mean two clusters, and two boxes if no face has them.
            if (b >= run.begin && b <= run.end) inside.push_back(b);
        }
        std::string drawn;
        if (run.face < 0) {
            for (std::size_t k = 1; k < inside.size(); ++k) drawn += kBox;
        } else {
            drawn = text.substr(run.begin, run.end - run.begin);
        }
        // The drawn text up to the k-th boundary in the run. A box takes three bytes, so k = 2
        // cuts the box string after six.
        auto prefix = [&](std::size_t k) {
            return run.face < 0 ? drawn.substr(0, k * std::string(kBox).size())
                                : text.substr(run.begin, inside[k] - run.begin);
        };
        TTF_Font* font = m_fonts->get(face, px, bold, 0);
        // A run whose face cannot be had is left out entirely: no picture, no advance and no caret
        // stops.
        if (!font) continue;
        set_run(font, run.rtl, run.script);
        int w = 0, h = 0;
        TTF_SizeUTF8(font, drawn.c_str(), &w, &h);
        const int font_height = TTF_FontHeight(font);
        // Emoji come as pictures of one fixed size: scaled to the line's height.
        const float scale = m_fonts->color_face(face) && font_height > 0
                                ? static_cast<float>(main_height) / static_cast<float>(font_height)
                                : 1.0f;
        Piece piece;
        // For a main height of 40 and an emoji face of height 160 the scale is 0.25, so a measured
        // width of 170 becomes 43 (42.5 rounded).
        piece.advance = static_cast<int>(std::lround(static_cast<float>(w) * scale));
        piece.ascent =
            static_cast<int>(std::lround(static_cast<float>(TTF_FontAscent(font)) * scale));
        piece.height = static_cast<int>(std::lround(static_cast<float>(font_height) * scale));
        if (carets) {
            for (std::size_t k = 0; k < inside.size(); ++k) {
                // A stop stands after the character before it; only the line's start takes
                // the leading edge of the first character.
                if (k == 0 && inside[0] != 0) continue;
                int pw = 0;
                // The whole prefix is measured rather than summing characters, since shaping can
                // join or kern neighbours.
                if (k > 0) TTF_SizeUTF8(font, prefix(k).c_str(), &pw, nullptr);
                const int x = static_cast<int>(std::lround(static_cast<float>(pw) * scale));
                // In a right-to-left run the prefix is measured from the right edge: with an
                // advance of 60 and a prefix of 20 the stop is 40 past the pen. The outline is
                // added because the canvas has that margin on its left.
                carets->push_back(
                    CaretStop{inside[k], outline + pen + (run.rtl ? piece.advance - x : x)});
            }
        }
        if (!width_only && !drawn.empty()) {
            SDL_Surface* fill = TTF_RenderUTF8_Blended(font, drawn.c_str(), ink);
            reset_run(font);
            if (fill && scale != 1.0f) {
                SDL_Surface* small = blank(static_cast<int>(std::lround(fill->w * scale)),
                                           static_cast<int>(std::lround(fill->h * scale)));
                // If stretching fails, the unscaled picture is kept and the unused copy freed.
                if (small && SDL_SoftStretchLinear(fill, nullptr, small, nullptr) == 0) {
                    SDL_FreeSurface(fill);
                    fill = small;
                } else if (small) {
                    SDL_FreeSurface(small);
                }
            }
            piece.picture = fill;
            if (fill && outline > 0 && edge.a > 0 && !m_fonts->color_face(face)) {
                TTF_Font* outlined = m_fonts->get(face, px, bold, outline);
                SDL_Surface* os = nullptr;
                if (outlined) {
                    set_run(outlined, run.rtl, run.script);
                    os = TTF_RenderUTF8_Blended(outlined, drawn.c_str(), edge);
                    reset_run(outlined);
                }
                if (os) {
                    // The outlined picture is larger all round, so the letters are centred in it:
                    // 106 wide against 100 gives ox 3. The offset is kept so that the letters, not
                    // the outline, land on the pen position.
                    piece.ox = (os->w - fill->w) / 2;
                    piece.oy = (os->h - fill->h) / 2;
                    lay_over(fill, os, piece.ox, piece.oy);
                    SDL_FreeSurface(fill);
                    piece.picture = os;
                }
            }
        } else {
            reset_run(font);
        }
        pen += piece.advance;
        pieces.push_back(piece);
    }
    if (width_only) {
        *width_only = pen;
        // No pictures were made in this mode, so there is nothing to free.
        return nullptr;
    }
    // Starting from the main face keeps lines of one size equally tall unless a run needs more. A
    // main face of 30 above and 10 below, joined by a run of 34 and 12, gives 46.
    int ascent = main_ascent;
    int descent = main_height - main_ascent;
    for (const Piece& p : pieces) {
        ascent = std::max(ascent, p.ascent);
        descent = std::max(descent, p.height - p.ascent);
    }
    SDL_Surface* canvas = blank(pen + 2 * outline, ascent + descent + 2 * outline);
    int x = outline;
    for (Piece& p : pieces) {
        if (p.picture && canvas) {
            // Aligns baselines: with outline 2, line ascent 34, run ascent 30 and oy 2, the
            // picture's top goes to y = 4.
            lay_over(p.picture, canvas, x - p.ox, outline + ascent - p.ascent - p.oy);
        }
        // Freed even when the canvas could not be made.
        if (p.picture) SDL_FreeSurface(p.picture);
        x += p.advance;
    }
    return canvas;
}

SDL_Surface* ShapedText::block(const std::string& text, int px, bool bold, int outline,
                               SDL_Color ink, SDL_Color edge, int wrap_w, int align) {
    std::vector<std::string> lines;
    std::size_t from = 0;
    for (;;) {
        const std::size_t nl = text.find('\n', from);
        const std::string paragraph = text.substr(from, nl == std::string::npos ? nl : nl - from);
        // Words go on the line while it fits; a word wider than the line stands alone.
        std::string current;
        std::size_t at = 0;
        // The <= lets an empty paragraph pass once and push an empty line, which line draws at the
        // main face's height. Repeated spaces inside a line are kept as empty words, while leading
        // ones vanish because current is still empty.
        while (at <= paragraph.size()) {
            std::size_t space = paragraph.find(' ', at);
            if (space == std::string::npos) space = paragraph.size();
            const std::string word = paragraph.substr(at, space - at);
            const std::string longer = current.empty() ? word : current + " " + word;
            // A wrap_w of 0 or less turns wrapping off. With wrap_w 100, words 60 and 50 wide go
            // on separate lines.
            if (!current.empty() && wrap_w > 0 && width(longer, px, bold) > wrap_w) {
                lines.push_back(current);
                current = word;
            } else {
                current = longer;
            }
            at = space + 1;
        }
        lines.push_back(current);
        if (nl == std::string::npos) break;
        from = nl + 1;
    }
    std::vector<SDL_Surface*> pictures;
    int w = 0, h = 0;
    for (const std::string& l : lines) {
        SDL_Surface* s = line(l, px, bold, outline, ink, edge);
        if (!s) continue;
        w = std::max(w, s->w);
        h += s->h;
        pictures.push_back(s);
    }
    SDL_Surface* canvas = pictures.empty() ? nullptr : blank(w, h);
    int y = 0;
    for (SDL_Surface* s : pictures) {
        // Any align other than 0 or 2 centres. A 120 wide line in 200 starts at 80 when
        // right-aligned and at 40 when centred.
        const int x = align == 0 ? 0 : (align == 2 ? w - s->w : (w - s->w) / 2);
        if (canvas) lay_over(s, canvas, x, y);
        y += s->h;
        SDL_FreeSurface(s);
    }
    return canvas;
}

}  // namespace desktop
