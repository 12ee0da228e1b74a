/*
 * Turns requests for panels, gradients, shadows and textures into SDL renderer calls, and can note
 * in the same walk which area they touch and a hash of how they look. A call mixes its colours,
 * texture or radius into m_look, then hands its rectangle to paint() or paint_turned(), which grow
 * m_bounds inside the current clip and answer whether to go on to the renderer. Unturned shapes
 * are snapped to whole pixels; turned ones use SDL's float copies about a pivot. A pass runs from
 * start() to finish(), and in between the draw blend mode is BLEND except inside the methods that
 * switch it and put it back.
 */
#include "app/sdl/Painter.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "app/sdl/Artwork.h"
#include "app/sdl/PixelMath.h"
#include "app/sdl/TextureCache.h"

namespace desktop {

using engine::Color;
using pixels::byte;
using pixels::centred_rect;
using pixels::kLargestTexture;
using pixels::mixed;
using pixels::rotate;

// Both the renderer and the cache are borrowed, so they have to outlive the painter.
Painter::Painter(SDL_Renderer* renderer, TextureCache& cache)
    : m_renderer(renderer), m_cache(&cache) {}

// The area becomes the bottom entry of the clip stack, so later clips, noted bounds and gradient
// rows are all cut to it. A pass that only records returns before touching the renderer's state.
void Painter::start(bool draws, bool records, const SDL_Rect* area) {
    m_draws = draws;
    m_records = records;
    m_clips.clear();
    if (area) m_clips.push_back(*area);
    if (!m_draws) return;
    SDL_RenderSetClipRect(m_renderer, area);
    SDL_SetRenderDrawBlendMode(m_renderer, SDL_BLENDMODE_BLEND);
}

void Painter::finish() {
    m_clips.clear();
    SDL_RenderSetClipRect(m_renderer, nullptr);
}

void Painter::background(int width, int height, Color top, Color bottom) {
    fill_gradient(SDL_Rect{0, 0, width, height}, top, bottom);
}

void Painter::fill_gradient(const SDL_Rect& rect, Color top, Color bottom) {
    if (rect.w <= 0 || rect.h <= 0) return;
    // Noted before paint(), because a pass that only records leaves the method there.
    if (m_records) {
        m_look.add_color(top);
        m_look.add_color(bottom);
    }
    if (!paint(rect)) return;
    // Rows of one colour as opaque rectangles, only those inside the clip: the software
    // renderer fills them at memory speed, as fast as copying a texture of the same size,
    // without keeping one (several megabytes for a window) in memory.
    int y0 = rect.y, y1 = rect.y + rect.h;
    if (const SDL_Rect* c = clip()) {
        y0 = std::max(y0, c->y);
        y1 = std::min(y1, c->y + c->h);
    }
    if (y0 >= y1) return;
    // The shade depends on the row's place in the whole rectangle, not in the clip, so repainting
    // a part gives the same colours as painting it all. With a height of 5, t runs 0, 0.25, 0.5,
    // 0.75, 1; a single row takes the top colour.
    auto row_color = [&](int y) {
        const float t =
            rect.h > 1 ? static_cast<float>(y - rect.y) / static_cast<float>(rect.h - 1) : 0.0f;
        const Color c = mixed(top, bottom, t);
        return SDL_Color{byte(c.r), byte(c.g), byte(c.b), 255};
    };
    SDL_SetRenderDrawBlendMode(m_renderer, SDL_BLENDMODE_NONE);
    int start = y0;
    SDL_Color run = row_color(y0);
    // Neighbouring rows that round to the same bytes are merged into one rectangle. The loop goes
    // one step past the last row, to y1, where the colour test is bypassed so that the final run
    // is filled too.
    for (int y = y0 + 1; y <= y1; ++y) {
        const SDL_Color c = y < y1 ? row_color(y) : SDL_Color{};
        if (y < y1 && c.r == run.r && c.g == run.g && c.b == run.b) continue;
        const SDL_Rect rows{rect.x, start, rect.w, y - start};
        SDL_SetRenderDrawColor(m_renderer, run.r, run.g, run.b, 255);
        SDL_RenderFillRect(m_renderer, &rows);
        start = y;
        run = c;
    }
    SDL_SetRenderDrawBlendMode(m_renderer, SDL_BLENDMODE_BLEND);
}

// Reads the modulation back from the texture, so a caller has to set colour and alpha before this
// runs, as draw_raster() does before copy().
void Painter::note_texture(SDL_Texture* texture) {
    if (!m_records) return;
    Uint8 r = 255, g = 255, b = 255, a = 255;
    SDL_GetTextureColorMod(texture, &r, &g, &b);
    SDL_GetTextureAlphaMod(texture, &a);
    m_look.add(texture);
    m_look.add(SDL_Color{r, g, b, a});
}

void Painter::fill_rect(const SDL_Rect& rect, Uint8 r, Uint8 g, Uint8 b, Uint8 a) {
    if (m_records) m_look.add(SDL_Color{r, g, b, a});
    if (!paint(rect)) return;
    SDL_SetRenderDrawColor(m_renderer, r, g, b, a);
    SDL_RenderFillRect(m_renderer, &rect);
}

// The look takes the unclipped rectangle and the innermost clip, so a change of either shows even
// where the visible part stays equal. The bounds take only the part inside the clip, and nothing
// if that is empty. The result is m_draws alone: a rectangle clipped away still returns true in a
// drawing pass, and SDL does the cutting.
bool Painter::paint(SDL_Rect r) {
    if (m_records) {
        m_look.add(r);
        if (!m_clips.empty()) {
            m_look.add(m_clips.back());
            if (!SDL_IntersectRect(&r, &m_clips.back(), &r)) r = SDL_Rect{0, 0, 0, 0};
        }
        if (r.w > 0 && r.h > 0) {
            // Empty bounds mean nothing has been noted since begin_object(), so the first visible
            // rectangle replaces them.
            if (m_bounds.w > 0 && m_bounds.h > 0) {
                SDL_UnionRect(&m_bounds, &r, &m_bounds);
            } else {
                m_bounds = r;
            }
        }
    }
    return m_draws;
}

bool Painter::paint_turned(float cx, float cy, float w, float h, float rotation, float pivot_x,
                           float pivot_y) {
    // The bounding box of the turned rectangle.
    float xs[4] = {-w * 0.5f, w * 0.5f, w * 0.5f, -w * 0.5f};
    float ys[4] = {-h * 0.5f, -h * 0.5f, h * 0.5f, h * 0.5f};
    float lo_x = 1e30f, lo_y = 1e30f, hi_x = -1e30f, hi_y = -1e30f;
    for (int i = 0; i < 4; ++i) {
        // Corners are taken relative to the pivot, turned, then moved back, since the pivot need
        // not be the centre.
        float px = cx - pivot_x + xs[i], py = cy - pivot_y + ys[i];
        rotate(px, py, rotation);
        px += pivot_x;
        py += pivot_y;
        lo_x = std::min(lo_x, px);
        lo_y = std::min(lo_y, py);
        hi_x = std::max(hi_x, px);
        hi_y = std::max(hi_y, py);
    }
    if (m_records) {
        // A turned copy is placed to fractions of a pixel.
        m_look.add(engine::Vec2{cx, cy});
        m_look.add(engine::Vec2{w, h});
        m_look.add(engine::Vec2{pivot_x, pivot_y});
        m_look.add(rotation);
    }
    // Written as negated comparisons so that NaN is caught as well: NaN corners leave the limits
    // at their starting values. This keeps such values from being converted to int, and nothing is
    // added to the bounds.
    if (!(hi_x > lo_x) || !(hi_y > lo_y) || !std::isfinite(lo_x + lo_y + hi_x + hi_y))
        return m_draws;
    // Widened to leave at least a pixel of room on each side for smoothed edges. From 10.4 to
    // 20.6, the box starts at 9 and is 11 + 3 = 14 wide, so it ends at 23.
    SDL_Rect r{static_cast<int>(std::floor(lo_x)) - 1, static_cast<int>(std::floor(lo_y)) - 1,
               static_cast<int>(std::ceil(hi_x - lo_x)) + 3,
               static_cast<int>(std::ceil(hi_y - lo_y)) + 3};
    return paint(r);
}

// Each entry stored is already cut by the one below it, so the top alone describes the whole
// stack, and pop_clip() need only reapply the new top. An empty entry stays on the stack as empty,
// and whatever is pushed on it is empty too.
void Painter::push_clip(const SDL_Rect& rect) {
    SDL_Rect r = rect;
    if (!m_clips.empty()) {
        SDL_Rect both;
        if (!SDL_IntersectRect(&m_clips.back(), &rect, &both)) both = SDL_Rect{0, 0, 0, 0};
        r = both;
    }
    m_clips.push_back(r);
    // An empty clip rectangle means "no clipping" to SDL, so an empty intersection clips to a
    // single pixel off screen instead.
    SDL_Rect applied = (r.w > 0 && r.h > 0) ? r : SDL_Rect{-2, -2, 1, 1};
    if (m_draws) SDL_RenderSetClipRect(m_renderer, &applied);
}

// Pops have to match pushes: the pass's own area lies at the bottom of the same stack and would be
// removed by one pop too many.
void Painter::pop_clip() {
    if (!m_clips.empty()) m_clips.pop_back();
    if (!m_draws) return;
    if (m_clips.empty()) {
        SDL_RenderSetClipRect(m_renderer, nullptr);
    } else {
        SDL_Rect r = m_clips.back();
        SDL_Rect applied = (r.w > 0 && r.h > 0) ? r : SDL_Rect{-2, -2, 1, 1};
        SDL_RenderSetClipRect(m_renderer, &applied);
    }
}

void Painter::copy(SDL_Texture* texture, const SDL_Rect* src, float cx, float cy, float w, float h,
                   float rotation, float pivot_x, float pivot_y, bool flip_x, bool flip_y) {
    if (!texture || w <= 0.0f || h <= 0.0f) return;
    note_texture(texture);
    if (m_records && src) m_look.add(*src);
    // Without a turn the pivot has no effect, so the copy can use a whole-pixel rectangle. A size
    // that rounds to nothing is dropped here.
    if (rotation == 0.0f && !flip_x && !flip_y) {
        const SDL_Rect dst = centred_rect(cx, cy, w, h);
        if (dst.w > 0 && dst.h > 0 && paint(dst)) SDL_RenderCopy(m_renderer, texture, src, &dst);
        return;
    }
    // Gives each pair of flips its own number from 0 to 3, so mirroring alone changes the look.
    if (m_records) m_look.add(flip_x * 2 + flip_y);
    if (!paint_turned(cx, cy, w, h, rotation, pivot_x, pivot_y)) return;
    SDL_FRect dst{cx - w * 0.5f, cy - h * 0.5f, w, h};
    // SDL measures the pivot from the target's top left corner: a copy 40 wide centred at 100
    // starts at 80, so a pivot at 100 becomes 20.
    SDL_FPoint pivot{pivot_x - dst.x, pivot_y - dst.y};
    int flip = (flip_x ? SDL_FLIP_HORIZONTAL : 0) | (flip_y ? SDL_FLIP_VERTICAL : 0);
    SDL_RenderCopyExF(m_renderer, texture, src, &dst, rotation, &pivot,
                      static_cast<SDL_RendererFlip>(flip));
}

void Painter::draw_raster(SDL_Texture* texture, float cx, float cy, float w, float h,
                          float rotation, float alpha, bool flip_x, bool flip_y) {
    if (!texture) return;
    alpha = std::clamp(alpha, 0.0f, 1.0f);
    if (alpha <= 0.0f) return;
    // Has to come before copy(), which notes the alpha by reading it from the texture.
    SDL_SetTextureAlphaMod(texture, byte(alpha));
    copy(texture, nullptr, cx, cy, w, h, rotation, cx, cy, flip_x, flip_y);
}

void Painter::draw_shadow(float cx, float cy, float w, float h, float radius, float shadow,
                          float strength, float rotation) {
    if (shadow <= 0.0f || strength <= 0.0f) return;
    // A turned shadow is two see-through panels instead of a cached band: a faint one at the full
    // offset, and a fainter one nearer the panel and a pixel larger on each side.
    if (rotation != 0.0f) {
        fill_rounded(cx, cy + shadow, w, h, radius, rotation,
                     Color{0.08f, 0.12f, 0.28f, 0.16f * strength});
        fill_rounded(cx, cy + shadow * 0.45f, w + 2.0f, h + 2.0f, radius + 1.0f, rotation,
                     Color{0.08f, 0.12f, 0.28f, 0.10f * strength});
        return;
    }
    // The same pixel edges as fill_rounded and copy use for the panel itself.
    const SDL_Rect panel = centred_rect(cx, cy, w, h);
    const int x0 = panel.x, y1 = panel.y + panel.h;
    const int W = panel.w, H = panel.h;
    if (W <= 0 || H <= 0 || W + 4 > kLargestTexture) return;
    const int R = std::max(0, std::min({static_cast<int>(std::lround(radius)), W / 2, H / 2}));
    const int S = std::min(static_cast<int>(std::lround(shadow)), 200);
    // Strength is reduced to a byte and the picture is drawn from that byte, so equal keys stand
    // for equal pictures. The height is left out of the key because the band depends on it only
    // through R, which lets panels of different heights share a texture.
    const Uint8 k = byte(strength);
    std::string key = "sh:" + std::to_string(W) + ":" + std::to_string(R) + ":" +
                      std::to_string(S) + ":" + std::to_string(k);
    const int band_h = R + S + 6;
    SDL_Texture* tex = m_cache->raster(key, W + 4, band_h, [&] {
        return artwork::shadow_band_svg(W, R, S, static_cast<float>(k) / 255.0f);
    });
    if (!tex) return;
    // The band covers only the panel's bottom corners and what lies below, with 2 pixels spare on
    // each side. For W = 200, R = 16 and S = 10 it is 204 by 32, from 18 pixels above the panel's
    // bottom edge to 14 below it.
    SDL_Rect dst{x0 - 2, y1 - R - 2, W + 4, band_h};
    if (m_records) m_look.add(tex);
    if (!paint(dst)) return;
    SDL_SetTextureAlphaMod(tex, 255);
    SDL_RenderCopy(m_renderer, tex, nullptr, &dst);
}

void Painter::fill_rounded(float cx, float cy, float w, float h, float radius, float rotation,
                           Color color) {
    if (color.a <= 0.0f || w <= 0.0f || h <= 0.0f) return;
    const Uint8 r = byte(color.r), g = byte(color.g), b = byte(color.b), a = byte(color.a);
    if (a == 0) return;
    if (m_records) {
        m_look.add(SDL_Color{r, g, b, a});
        // The rectangle noted later does not tell the corners apart, so the radius is noted here.
        m_look.add(std::lround(radius));
    }
    if (rotation == 0.0f) {
        const SDL_Rect panel = centred_rect(cx, cy, w, h);
        const int x0 = panel.x, y0 = panel.y, W = panel.w, H = panel.h;
        const int x1 = x0 + W, y1 = y0 + H;
        if (W <= 0 || H <= 0) return;
        if (!paint(SDL_Rect{x0, y0, W, H})) return;
        // The radius is held to half the shorter side so that corners cannot overlap. A 100 by 30
        // panel asked for 20 gets 15: the middle is 70 wide and the side strips have no height, so
        // they are skipped.
        int R = std::min({static_cast<int>(std::lround(radius)), W / 2, H / 2});
        SDL_SetRenderDrawColor(m_renderer, r, g, b, a);
        // An opaque fill needs no blending; the software renderer then fills whole rows at
        // memory speed instead of mixing every pixel.
        SDL_SetRenderDrawBlendMode(m_renderer, a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        SDL_Texture* m = R > 0 ? m_cache->mask(R) : nullptr;
        // With no radius or no mask, the panel is filled with square corners.
        if (!m) {
            SDL_Rect all{x0, y0, W, H};
            SDL_RenderFillRect(m_renderer, &all);
            SDL_SetRenderDrawBlendMode(m_renderer, SDL_BLENDMODE_BLEND);
            return;
        }
        // Three plain rectangles and four anti-aliased corners, none overlapping, so a
        // see-through panel has one even opacity.
        SDL_Rect middle{x0 + R, y0, W - 2 * R, H};
        SDL_Rect left{x0, y0 + R, R, H - 2 * R};
        SDL_Rect right{x1 - R, y0 + R, R, H - 2 * R};
        if (middle.w > 0) SDL_RenderFillRect(m_renderer, &middle);
        if (left.h > 0) {
            SDL_RenderFillRect(m_renderer, &left);
            SDL_RenderFillRect(m_renderer, &right);
        }
        // Puts back the mode later fills rely on; the corner copies below blend by the texture's
        // own mode.
        SDL_SetRenderDrawBlendMode(m_renderer, SDL_BLENDMODE_BLEND);
        // The cached mask is shared between panels, so colour, alpha and scaling are set at each
        // use; the turned path below sets linear scaling on it.
        SDL_SetTextureColorMod(m, r, g, b);
        SDL_SetTextureAlphaMod(m, a);
        SDL_SetTextureScaleMode(m, SDL_ScaleModeNearest);
        // The mask holds four R by R corners with a 2 pixel gap between them: for R = 8 they start
        // at 0 and 10.
        const SDL_Rect src[4] = {
            {0, 0, R, R}, {R + 2, 0, R, R}, {0, R + 2, R, R}, {R + 2, R + 2, R, R}};
        const SDL_Rect dst[4] = {
            {x0, y0, R, R}, {x1 - R, y0, R, R}, {x0, y1 - R, R, R}, {x1 - R, y1 - R, R, R}};
        for (int i = 0; i < 4; ++i) SDL_RenderCopy(m_renderer, m, &src[i], &dst[i]);
        return;
    }
    // Turned panels: the same nine pieces from the corner mask, each turned about the panel's
    // centre.
    if (!paint_turned(cx, cy, w, h, rotation, cx, cy)) return;
    // At least 1, because each piece here, the middle included, is cut from the mask.
    int R = std::max(1, std::min({static_cast<int>(std::lround(radius)), static_cast<int>(w / 2),
                                  static_cast<int>(h / 2)}));
    SDL_Texture* m = m_cache->mask(R);
    if (!m) return;
    SDL_SetTextureColorMod(m, r, g, b);
    SDL_SetTextureAlphaMod(m, a);
    SDL_SetTextureScaleMode(m, SDL_ScaleModeLinear);
    const float fr = static_cast<float>(R);
    const float left = cx - w * 0.5f, top = cy - h * 0.5f;
    const float xs[3] = {left, left + fr, left + w - fr};
    const float ws[3] = {fr, std::max(0.0f, w - 2 * fr), fr};
    const float ys[3] = {top, top + fr, top + h - fr};
    const float hs[3] = {fr, std::max(0.0f, h - 2 * fr), fr};
    // The mask is square, so these offsets serve columns and rows alike. The 2 pixel strip at R is
    // stretched over the middle: with w = 100 and R = 20 the columns are 20, 60 and 20 wide, read
    // from 0, 20 and 22.
    const int sx[3] = {0, R, R + 2};
    const int sw[3] = {R, 2, R};
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            if (ws[col] <= 0.0f || hs[row] <= 0.0f) continue;
            SDL_Rect src{sx[col], sx[row], sw[col], sw[row]};
            SDL_FRect dst{xs[col], ys[row], ws[col], hs[row]};
            // The panel's centre as seen from this piece's own corner, so the nine pieces turn as
            // one.
            SDL_FPoint pivot{cx - dst.x, cy - dst.y};
            SDL_RenderCopyExF(m_renderer, m, &src, &dst, rotation, &pivot, SDL_FLIP_NONE);
        }
    }
}

}  // namespace desktop
