/*
 * Turns the state of a slider or an input field, with its size and transform, into boxes and
 * rectangles that are returned rather than drawn here. Sizes are scaled first, then each part is
 * placed from the control's centre. The caret's blink is worked out apart from its place, from a
 * clock the caller passes in. Two slider shapes can be compared by the pixels they cover, so a
 * change too small to see counts as none. Nothing is stored here between calls.
 */
#include "engine/render/ControlShapes.h"

#include <algorithm>
#include <cmath>

#include "engine/render/DrawList.h"
#include "engine/render/TextFit.h"

namespace engine::render {

namespace {

Color with_alpha(Color c, float alpha) {
    c.a *= alpha;
    return c;
}

// A box is filled on the whole pixels of its rounded sides, unless it is turned.
bool same_box(const RoundedBox& a, const RoundedBox& b) {
    // Radii count as equal when they round to the same pixel, so 7.6 matches 8.4; colour and
    // rotation must match exactly.
    if (!(a.color == b.color) || a.rotation != b.rotation ||
        std::lround(a.radius) != std::lround(b.radius)) {
        return false;
    }
    if (a.rotation != 0.0f) return a.cx == b.cx && a.cy == b.cy && a.w == b.w && a.h == b.h;
    return centred_pixels(a.cx, a.cy, a.w, a.h) == centred_pixels(b.cx, b.cy, b.w, b.h);
}

}  // namespace

SliderShape slider_shape(const SliderState& slider, Vec2 size, const Transform& x) {
    SliderShape s;
    const float w = size.x * std::fabs(x.sx);
    const float h = size.y * std::fabs(x.sy);
    if (w < 1.0f || h < 1.0f) return s;
    s.shown = true;
    const bool vertical = slider.vertical;
    const float thick = vertical ? w : h;
    const float radius = thick * 0.5f;
    s.back =
        RoundedBox{x.cx, x.cy, w, h, radius, x.rotation, with_alpha(slider.back_color, x.alpha)};

    float t = slider.value;
    // std::clamp lets NaN through, and it would then reach every position below. Infinity also
    // becomes 0 here, not 1.
    if (!std::isfinite(t)) t = 0.0f;
    t = std::clamp(t, 0.0f, 1.0f);
    const Color fill = with_alpha(slider.fill_color, x.alpha);
    const float length = vertical ? h : w;
    const float filled = length * t;
    if (filled > 0.5f) {
        // The fill is never shorter than the slider is thick, so its ends stay round. With length
        // 200, thickness 20 and value 0.05, filled is 10 but the pill is 20, centred at -90 from
        // the middle; the cut then shows only its first 10 pixels.
        const float pill = std::max(filled, thick);
        const float along = -length * 0.5f + pill * 0.5f;
        float ox = vertical ? 0.0f : along;
        // The sign flips because y grows downwards: a vertical slider fills from its bottom end.
        float oy = vertical ? -along : 0.0f;
        rotate(ox, oy, x.rotation);
        s.has_fill = true;
        // The cut is an upright rectangle and cannot follow a turned slider, which shows the whole
        // pill instead.
        s.cut = filled < thick && x.rotation == 0.0f;
        if (s.cut) {
            s.cut_area = vertical
                             ? PixelRect{static_cast<int>(std::lround(x.cx - w * 0.5f)),
                                         static_cast<int>(std::lround(x.cy + h * 0.5f - filled)),
                                         static_cast<int>(std::lround(w)),
                                         static_cast<int>(std::lround(filled))}
                             : PixelRect{static_cast<int>(std::lround(x.cx - w * 0.5f)),
                                         static_cast<int>(std::lround(x.cy - h * 0.5f)),
                                         static_cast<int>(std::lround(filled)),
                                         static_cast<int>(std::lround(h))};
        }
        s.fill = RoundedBox{x.cx + ox,  x.cy + oy, vertical ? w : pill, vertical ? pill : h, radius,
                            x.rotation, fill};
        if (!vertical && filled >= thick) {
            s.has_shine = true;
            s.shine = RoundedBox{x.cx + ox,
                                 x.cy + oy - h * 0.18f,
                                 std::max(0.0f, pill - thick * 0.6f),
                                 h * 0.22f,
                                 h * 0.11f,
                                 x.rotation,
                                 Color{1.0f, 1.0f, 1.0f, 0.3f * x.alpha}};
        }
    }
    if (slider.interactive) {
        // The knob's centre sits on the end of the filled length, not on the pill's centre: length
        // 200 at value 0.25 puts it at -50, the pill at -75. At 0 and 1 half the knob reaches past
        // the track.
        const float along = -length * 0.5f + filled;
        float ox = vertical ? 0.0f : along;
        float oy = vertical ? -along : 0.0f;
        rotate(ox, oy, x.rotation);
        const float d = thick * slider.knob_scale;
        const float kx = x.cx + ox, ky = x.cy + oy;
        s.has_knob = true;
        s.knob_shadow = RoundedBox{
            kx, ky + d * 0.08f, d, d, d * 0.5f, 0.0f, Color{0.1f, 0.12f, 0.3f, 0.2f * x.alpha}};
        const Color f = slider.fill_color;
        s.knob_ring = RoundedBox{
            kx, ky, d, d, d * 0.5f, 0.0f, Color{f.r * 0.85f, f.g * 0.85f, f.b * 0.85f, x.alpha}};
        s.knob_face = RoundedBox{
            kx, ky, d * 0.72f, d * 0.72f, d * 0.36f, 0.0f, Color{1.0f, 1.0f, 1.0f, x.alpha}};
    }
    return s;
}

bool caret_shown(double clock) {
    return std::fmod(clock, kCaretPeriod) < kCaretShown;
}

double next_blink(double clock) {
    // A clock below zero counts as the start of the shown part, matching caret_shown. The result
    // is always above zero, since the phase stays below the period.
    const double phase = std::fmod(std::max(clock, 0.0), kCaretPeriod);
    return phase < kCaretShown ? kCaretShown - phase : kCaretPeriod - phase;
}

FieldShape field_shape(const FieldState& field, bool framed, Vec2 size, const Transform& x,
                       TextFitter* fitter) {
    FieldShape f;
    const float w = size.x * std::fabs(x.sx);
    const float h = size.y * std::fabs(x.sy);
    if (w < 2.0f || h < 2.0f) return f;
    f.shown = true;
    f.alpha = x.alpha;
    f.framed = framed;
    if (framed) {
        Color border = field.focused ? Color::rgb(255, 170, 40) : Color::rgb(170, 180, 200);
        border.a = x.alpha;
        f.border = RoundedBox{x.cx, x.cy, w, h, h * 0.25f, x.rotation, border};
        // The border is at least 2 pixels wide: height 30 gives 2, height 60 gives 3. Taking the
        // same inset off the radius keeps the inner corners concentric with the outer ones.
        const float inset = std::max(2.0f, h * 0.05f);
        f.inside = RoundedBox{x.cx,
                              x.cy,
                              w - 2 * inset,
                              h - 2 * inset,
                              h * 0.25f - inset,
                              x.rotation,
                              Color{1.0f, 1.0f, 1.0f, x.alpha}};
    }
    const bool empty = field.text.empty();
    const std::string shown(empty ? field.placeholder : field.text);
    // Text is measured at a size taken from x.by, and scale makes up the difference to x.sy. With
    // size.y 40, x.by 1 and x.sy 1.1, px is 20 before clamping and the text shows 22 high, so a
    // change in x.sy alone asks for no new text size.
    const int px = clamp_px(size.y * std::fabs(x.by) * 0.5f);
    const float scale = std::fabs(x.sy / (x.by != 0.0f ? x.by : 1.0f));
    const float pad = h * 0.3f;
    float text_w = 0.0f;
    const float left = x.cx - w * 0.5f + pad;
    const float inner = std::max(1.0f, w - 2 * pad);
    float start = left;
    const TextMeasurer::Line* line =
        shown.empty() || fitter == nullptr ? nullptr : &fitter->line(shown, px);
    // A failed line is treated like no text: the caret still gets a place, at the left edge.
    if (line != nullptr && !line->ok) line = nullptr;
    const bool rtl = line != nullptr && line->rtl;
    float caret = rtl ? left + inner : left;
    if (line != nullptr) {
        text_w = static_cast<float>(line->w) * scale;
        const float text_h = static_cast<float>(line->h) * scale;
        // Room for the caret beside the first letter, as a left-to-right name has at its left.
        if (rtl)
            start = left + inner - text_w - std::max(4.0f, static_cast<float>(px) * scale * 0.15f);
        if (!empty) {
            // Long text scrolls so the caret, where typing happens, stays in view.
            const float at = static_cast<float>(caret_x(*line, field.cursor)) * scale;
            // Scrolling is worked out afresh from the cursor. With left 10, inner 100 and the
            // cursor at 150, start becomes -40 and the caret lands on 110. The next check mostly
            // serves right-to-left text, whose start can already lie left of the field.
            if (start + at > left + inner) start = left + inner - at;
            if (start + at < left) start = left - at;
            caret = start + at;
        }
        f.text = shown;
        f.px = px;
        f.ink = empty ? Color::rgb(150, 156, 175) : Color::rgb(38, 42, 78);
        // Scrolled text can run past the padding, so it is clipped to the inner width.
        f.clip = rounded_rect(left, x.cy - h * 0.5f, inner, h);
        f.text_cx = start + text_w * 0.5f;
        f.text_cy = x.cy;
        f.text_w = text_w;
        f.text_h = text_h;
    }
    // The caret's rectangle is filled in with or without focus; whether to draw it is left to the
    // caller.
    f.focused = field.focused;
    const float caret_w = std::max(2.0f, std::round(static_cast<float>(px) * scale * 0.08f));
    // At either end of the text the caret stands just outside it, clear of the letters.
    float caret_left = caret - caret_w * 0.5f;
    if (line != nullptr && !empty && caret >= start + text_w - 0.5f) caret_left = caret + 2.0f;
    if (line != nullptr && !empty && caret <= start + 0.5f) caret_left = caret - caret_w - 2.0f;
    // Keeps the caret by the field's edges: at the first letter of unscrolled left-to-right text,
    // a caret 2 wide would start at left - 4 and is moved to left - 2.
    caret_left = std::clamp(caret_left, left - 2.0f, left + inner);
    const float ch = static_cast<float>(px) * scale * 1.15f;
    f.caret = PixelRect{static_cast<int>(std::lround(caret_left)),
                        static_cast<int>(std::lround(x.cy - ch * 0.5f)), static_cast<int>(caret_w),
                        static_cast<int>(std::lround(ch))};
    return f;
}

bool same_pixels(const SliderShape& a, const SliderShape& b) {
    if (a.shown != b.shown) return false;
    if (!a.shown) return true;
    if (!same_box(a.back, b.back) || a.has_fill != b.has_fill || a.has_shine != b.has_shine ||
        a.has_knob != b.has_knob || a.cut != b.cut) {
        return false;
    }
    if (a.has_fill && !same_box(a.fill, b.fill)) return false;
    // Below one thickness the pill's box stays the same while the value moves, so only the cut
    // tells 10 filled pixels from 12.
    if (a.cut && !(a.cut_area == b.cut_area)) return false;
    if (a.has_shine && !same_box(a.shine, b.shine)) return false;
    return !a.has_knob ||
           (same_box(a.knob_shadow, b.knob_shadow) && same_box(a.knob_ring, b.knob_ring) &&
            same_box(a.knob_face, b.knob_face));
}

}  // namespace engine::render
