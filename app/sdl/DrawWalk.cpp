/*
 * Walks a frame's draw list and turns each item into calls on the painter, in one of three passes.
 * draw_whole paints everything and records a mark (bounds and look) per object, survey records
 * marks without painting, and draw_area repaints one rectangle, using a survey's marks to skip
 * objects that lie outside it. The passes share the same walk and drawing routines; which one is
 * running shows only in m_record, m_area, m_surveyed and the painter's state, set before the walk
 * and reset after it. draw_area needs sealed marks that fit the list it is given. Between surveys,
 * m_memo remembers what each object was made from, so that an unchanged one is not worked out
 * again.
 */
#include "app/sdl/DrawWalk.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <string>

#include "app/sdl/Artwork.h"
#include "app/sdl/Hasher.h"
#include "app/sdl/PixelMath.h"
#include "app/sdl/TextureCache.h"
#include "engine/core/Object.h"

namespace desktop {

using engine::Color;
using pixels::byte;
using pixels::clamp_px;
using pixels::hex_key;
using pixels::mixed;
using pixels::rotate;
using pixels::scaled;

using engine::render::DrawItem;

// Must run after the last put() and before the first find(), which searches by halving and relies
// on the order made here.
void Marks::seal() {
    // Stable, so that of an object noted twice the later mark comes last, and is kept.
    std::stable_sort(m_entries.begin(), m_entries.end(),
                     [](const Entry& a, const Entry& b) { return a.first < b.first; });
    // Going backwards, unique keeps the last mark of each object and packs the survivors at the
    // end of the vector, so the leftovers to erase are at the front. With A1 A2 B1 the result is
    // A2 B1.
    auto last = std::unique(m_entries.rbegin(), m_entries.rend(),
                            [](const Entry& a, const Entry& b) { return a.first == b.first; });
    m_entries.erase(m_entries.begin(), last.base());
}

// Returns null for an object that was never noted. The pointer leads into the vector, so it holds
// only until the marks are changed.
const Mark* Marks::find(const engine::Object* object) const {
    auto it = std::lower_bound(m_entries.begin(), m_entries.end(), object,
                               [](const Entry& e, const engine::Object* o) { return e.first < o; });
    return it != m_entries.end() && it->first == object ? &it->second : nullptr;
}

// Only the cache's address is kept here, so the cache must outlive this object.
DrawWalk::DrawWalk(SDL_Renderer* renderer, TextureCache& cache)
    : m_painter(renderer, cache), m_cache(&cache) {}

void DrawWalk::draw_whole(const List& list, const Frame& frame, Marks& marks) {
    m_frame = frame;
    // A whole frame follows a new scene or window size: what was remembered may not hold.
    m_memo.clear();
    marks.clear();
    m_record = &marks;
    m_painter.start(true, true);
    draw_background(list);
    walk(list);
    m_painter.finish();
    marks.seal();
    m_record = nullptr;
}

void DrawWalk::survey(const List& list, const Frame& frame, Marks& marks) {
    m_frame = frame;
    marks.clear();
    m_record = &marks;
    // Every kFullSurveyEvery-th survey reuses nothing and works out each object anew. Memos are
    // matched by hash, so this limits how long a wrongly kept mark could last.
    ++m_surveys;
    m_reuse = m_surveys % kFullSurveyEvery != 0;
    m_painter.start(false, true);
    walk(list);
    m_painter.finish();
    marks.seal();
    m_record = nullptr;
    m_reuse = false;
    // What was not seen this time (gone, hidden) is forgotten now and then.
    if (m_memo.size() > marks.size() * 2 + 64) {
        // An entry whose number is not the current survey's was not met in this walk. The sweep
        // waits until the memo is well over twice the marks: with 100 marks it starts above 264
        // entries.
        for (auto it = m_memo.begin(); it != m_memo.end();) {
            it = it->second.survey == m_surveys ? std::next(it) : m_memo.erase(it);
        }
    }
}

// The marks must come from a survey of this same list and frame; with older bounds, an object that
// has moved into the area would be skipped. m_record stays null, so this pass changes neither
// marks nor memos.
void DrawWalk::draw_area(const List& list, const Frame& frame, const SDL_Rect& area,
                         const Marks& surveyed) {
    m_frame = frame;
    m_area = &area;
    m_surveyed = &surveyed;
    m_painter.start(true, false, &area);
    draw_background(list);
    walk(list);
    m_painter.finish();
    m_area = nullptr;
    m_surveyed = nullptr;
}

void DrawWalk::walk(const List& list) {
    // Cleared so that the first object is hashed with no predecessor in every pass, instead of
    // with the last object of the previous walk.
    m_previous = nullptr;
    for (const DrawItem& item : list.items()) {
        switch (item.kind) {
            case DrawItem::Kind::EnterClip:
                m_painter.push_clip(SDL_Rect{item.clip.x, item.clip.y, item.clip.w, item.clip.h});
                break;
            case DrawItem::Kind::LeaveClip:
                m_painter.pop_clip();
                break;
            case DrawItem::Kind::Object:
                draw_object(item);
                break;
        }
    }
}

void DrawWalk::draw_background(const List& list) {
    m_painter.background(m_frame.width, m_frame.height, list.background_top(),
                         list.background_bottom());
}

void DrawWalk::draw_object(const DrawItem& item) {
    const engine::Object& object = *item.object;
    // Has to come before anything is painted for this object, since note() later asks the painter
    // for the object's look and bounds.
    m_painter.begin_object();
    // Redrawing a changed area, an object drawn wholly outside it is left alone.
    bool outside = false;
    if (m_area) {
        const Mark* mark = m_surveyed->find(&object);
        // An object without a mark counts as inside and is drawn.
        outside = mark != nullptr && !SDL_HasIntersection(&mark->bounds, m_area);
    }
    // Surveying, an object made from what it was made from last time keeps its mark.
    Memo* memo = nullptr;
    std::uint64_t made_from = 0;
    // True only while surveying: draw_whole records too, but it paints, so it may skip nothing.
    if (m_record != nullptr && !m_painter.draws()) {
        made_from = inputs(item);
        memo = &m_memo[&object];
    }
    // The memo must date from the survey just before this one; an object that was missing from
    // that one is worked out again even if its inputs are equal.
    if (memo != nullptr && m_reuse && memo->survey == m_surveys - 1 && memo->inputs == made_from) {
        memo->survey = m_surveys;
        m_record->put(&object, memo->mark);
        // note() is skipped on this path, so the predecessor is moved on here; otherwise the next
        // object's hash would change although nothing else did.
        m_previous = &object;
        return;
    }
    if (!outside) {
        // Painted from back to front, so the label ends up on top of the object's other parts.
        if (item.image) draw_image(item);
        if (item.focused) {
            draw_focus_ring(item.own, object.size(), item.image ? item.picture.radius : 0.0f);
        }
        if (item.slider) draw_slider(item.bar);
        if (item.field) draw_input(item.input);
        if (item.label && item.text.fit.ok) draw_label(item);
    }
    if (m_record) {
        const Mark mark = note(item);
        if (memo != nullptr) *memo = Memo{made_from, mark, m_surveys};
    }
}

// Hashes what an object is made from, before any painting, while note() hashes what came out of
// it. The transform goes in as it is, so even a move of less than a pixel has the object worked
// out again; note() then tells whether its look changed. The predecessor is included so that a
// change in stacking order counts as a change.
std::uint64_t DrawWalk::inputs(const DrawItem& item) const {
    Hasher h;
    h.add(item.self);
    h.add(m_frame.held == item.object);
    h.add(item.focused);
    h.add(m_previous);
    if (const SDL_Rect* clip = m_painter.clip()) h.add(*clip);
    hash_look(item, h, m_frame.clock, Amounts::Included);
    return h.value();
}

Mark DrawWalk::note(const DrawItem& item) {
    // Where and how big the object is counts in the pixels the painter was given, so that
    // a pulse or a bar too slow to move a pixel this frame draws nothing again.
    Hasher look;
    look.add(m_painter.object_look());
    look.add(m_frame.held == item.object);
    look.add(item.focused);
    look.add(m_previous);
    // Moved on only after the old value has been hashed. draw_area does not come through here.
    m_previous = item.object;
    if (const SDL_Rect* clip = m_painter.clip()) look.add(*clip);
    hash_look(item, look, m_frame.clock, Amounts::Drawn);
    const Mark mark{m_painter.object_bounds(), look.value()};
    m_record->put(item.object, mark);
    return mark;
}

void DrawWalk::draw_focus_ring(const Xform& x, engine::Vec2 size, float corner_radius) {
    // A white ring inside a dark one a little outside the button: it shows on every colour.
    const float grow = 10.0f * x.unit;
    const float w = size.x * std::fabs(x.sx) + 2.0f * grow;
    const float h = size.y * std::fabs(x.sy) + 2.0f * grow;
    if (w < 1.0f || h < 1.0f) return;
    const int bw = clamp_px(w), bh = clamp_px(h);
    const float radius = corner_radius * std::min(std::fabs(x.sx), std::fabs(x.sy)) + grow;
    const float line = std::max(2.0f, 6.0f * x.unit);
    // The key must name everything the SVG depends on, or a ring of another shape would be taken
    // from the cache. Radius and line are rounded, so nearly equal rings share one texture.
    const std::string key = "focus:" + std::to_string(bw) + "x" + std::to_string(bh) + ":" +
                            std::to_string(std::lround(radius)) + ":" +
                            std::to_string(std::lround(line));
    SDL_Texture* tex =
        m_cache->raster(key, bw, bh, [&] { return artwork::focus_ring_svg(bw, bh, radius, line); });
    m_painter.draw_raster(tex, x.cx, x.cy, w, h, x.rotation, 1.0f, false, false);
}

void DrawWalk::draw_image(const DrawItem& item) {
    const engine::Object& object = *item.object;
    const engine::render::ImageLook& image = item.picture;
    const Xform& x = item.own;
    const float w = item.image_size.x, h = item.image_size.y;
    if (w < 0.5f || h < 0.5f) return;
    const bool button = item.button != nullptr;
    // A button that cannot be used never looks pressed, even while it is held.
    const bool pressed =
        button && item.control.interactable && (item.control.pressed || m_frame.held == &object);
    const bool disabled = button && !item.control.interactable;
    const float k = std::min(std::fabs(x.sx), std::fabs(x.sy));
    const float kb = std::min(std::fabs(x.bx), std::fabs(x.by));
    const float alpha = x.alpha;

    // Pressed, a button darkens a little and sinks towards its shadow; disabled, it greys.
    auto look = [&](Color c) {
        // At most one of the two applies, since pressed requires an interactable button and
        // disabled the opposite.
        if (pressed) c = scaled(c, 0.86f);
        if (disabled) {
            c = mixed(c, Color{0.72f, 0.74f, 0.78f, c.a}, 0.45f);
            c.a *= 0.8f;
        }
        return c;
    };
    const Color color = look(image.color);
    if (color.a * alpha <= 0.0f) return;
    float cy = x.cy;
    float shadow = image.shadow * k;
    if (pressed) {
        // The face moves down by as much as the shadow shrinks, so the shadow's lower edge stays
        // in place: a shadow of 10 gives a sink of 6 and leaves 4. With no shadow the face still
        // sinks 2 pixels.
        float sink = std::max(2.0f, shadow * 0.6f);
        cy += sink;
        shadow = std::max(0.0f, shadow - sink);
    }

    const std::string& sprite = image.sprite;
    const auto& names = artwork::sprite_names();
    // The binary search needs sprite_names() to be sorted.
    bool known = !sprite.empty() && std::binary_search(names.begin(), names.end(), sprite);
    if (!sprite.empty() && !known &&
        std::find(m_unknown_sprites.begin(), m_unknown_sprites.end(), sprite) ==
            m_unknown_sprites.end()) {
        // Remembered so that each unknown name is logged once and not on every frame.
        m_unknown_sprites.push_back(sprite);
        SDL_Log("artwork: no picture named \"%s\"; drawn as a plain panel", sprite.c_str());
    }
    // A plain panel's texture is made at this size and stretched to w x h when drawn, so a change
    // in w and h alone reuses the cached one.
    const int bw = clamp_px(object.size().x * std::fabs(x.bx));
    const int bh = clamp_px(object.size().y * std::fabs(x.by));
    const std::string size_key = std::to_string(bw) + "x" + std::to_string(bh);

    if (!known) {
        const float radius = image.radius * k;
        const float base_radius = image.radius * kb;
        const std::string radius_key = std::to_string(std::lround(base_radius));
        m_painter.draw_shadow(x.cx, cy, w, h, radius, shadow, color.a * alpha, x.rotation);
        // Tests the panel's own alpha, not the looked one: a disabled button's is already down to
        // 0.8 and would lose its glossy face.
        if (button && image.color.a >= 0.99f) {
            // A button's panel gets the glossy face, in its own colours.
            Color top = look(image.gradient ? image.color : artwork::lighter(image.color));
            Color bottom = look(image.gradient ? image.bottom : image.color);
            top.a = bottom.a = 1.0f;
            // The face is rasterised opaque and its transparency is applied through this tint, so
            // a disabled button fades as a whole.
            const Color fade{1.0f, 1.0f, 1.0f, color.a};
            std::string key = "b:" + size_key + ":" + radius_key + ":" + hex_key(top) +
                              hex_key(bottom) + hex_key(fade);
            SDL_Texture* tex = m_cache->raster(
                key, bw, bh,
                [&] { return artwork::button_face_svg(bw, bh, base_radius, top, bottom); }, fade);
            m_painter.draw_raster(tex, x.cx, cy, w, h, x.rotation, alpha, x.sx < 0, x.sy < 0);
        } else if (image.gradient && color.a >= 0.999f && look(image.bottom).a >= 0.999f &&
                   alpha >= 0.999f && base_radius < 0.5f && x.rotation == 0.0f) {
            // An opaque square-cornered gradient (a loading screen's backdrop) is shaded row
            // by row: no window-sized texture to keep.
            const Color bottom = look(image.bottom);
            const SDL_Rect area = pixels::centred_rect(x.cx, cy, w, h);
            // fill_gradient gets no mirror flag, so a vertical flip is made by swapping the
            // colours.
            if (x.sy < 0) {
                m_painter.fill_gradient(area, bottom, color);
            } else {
                m_painter.fill_gradient(area, color, bottom);
            }
        } else if (image.gradient || color.a < 0.999f) {
            // See-through panels are drawn from a texture: blending a texture is much cheaper
            // for the software renderer than blending a filled rectangle.
            Color top = color;
            Color bottom = image.gradient ? look(image.bottom) : color;
            std::string key =
                "g:" + size_key + ":" + radius_key + ":" + hex_key(top) + hex_key(bottom);
            SDL_Texture* tex = m_cache->raster(
                key, bw, bh, [&] { return artwork::panel_svg(bw, bh, base_radius, top, bottom); });
            // alpha is given at drawing time and is not part of the key, so a fading panel keeps
            // using one texture.
            m_painter.draw_raster(tex, x.cx, cy, w, h, x.rotation, alpha, x.sx < 0, x.sy < 0);
        } else {
            m_painter.fill_rounded(x.cx, cy, w, h, radius, x.rotation,
                                   Color{color.r, color.g, color.b, color.a * alpha});
        }
        return;
    }

    const bool bake = artwork::bakes_tint(sprite);
    // Artwork that carries its tint in its own colours gets only the pressed or disabled look
    // multiplied in; other artwork is multiplied by its (looked) tint.
    const Color tint = bake ? look(Color::white()) : color;
    const engine::render::RasterSize raster = engine::render::raster_size(w, h, bw, bh);
    const int rw = raster.w, rh = raster.h;
    std::string key =
        "s:" + sprite + ":" + std::to_string(rw) + "x" + std::to_string(rh) + ":" + hex_key(tint);
    // Only baked sprites have the image's colour in their pixels, so only their key needs it; for
    // the others it would store equal textures twice.
    if (bake) key += ":" + hex_key(image.color);
    SDL_Texture* tex = m_cache->raster(
        key, rw, rh, [&] { return artwork::sprite_svg(sprite, rw, rh, image.color); }, tint);
    m_painter.draw_raster(tex, x.cx, cy, w, h, x.rotation, alpha, x.sx < 0, x.sy < 0);
}

void DrawWalk::draw_slider(const engine::render::SliderShape& bar) {
    if (!bar.shown) return;
    auto fill = [this](const engine::render::RoundedBox& b) {
        m_painter.fill_rounded(b.cx, b.cy, b.w, b.h, b.radius, b.rotation, b.color);
    };
    fill(bar.back);
    if (bar.has_fill) {
        if (bar.cut) {
            const engine::render::PixelRect& c = bar.cut_area;
            // The clip trims the fill without changing its rounded shape. It is taken off again
            // before the shine, which is not cut.
            m_painter.push_clip(SDL_Rect{c.x, c.y, c.w, c.h});
        }
        fill(bar.fill);
        if (bar.cut) m_painter.pop_clip();
        if (bar.has_shine) fill(bar.shine);
    }
    if (bar.has_knob) {
        fill(bar.knob_shadow);
        fill(bar.knob_ring);
        fill(bar.knob_face);
    }
}

void DrawWalk::draw_input(const engine::render::FieldShape& field) {
    if (!field.shown) return;
    if (field.framed) {
        // The inside is painted over the border, which leaves only the border's edge visible.
        for (const engine::render::RoundedBox* b : {&field.border, &field.inside}) {
            m_painter.fill_rounded(b->cx, b->cy, b->w, b->h, b->radius, b->rotation, b->color);
        }
    }
    if (!field.text.empty()) {
        if (TextureCache::Text* entry =
                m_cache->plain_text(field.text, field.px, false, field.ink)) {
            const engine::render::PixelRect& c = field.clip;
            // Keeps text that is wider than the field from running out of it. The caret below is
            // drawn after the clip is gone.
            m_painter.push_clip(SDL_Rect{c.x, c.y, c.w, c.h});
            m_painter.draw_raster(entry->fill, field.text_cx, field.text_cy, field.text_w,
                                  field.text_h, 0.0f, field.alpha, false, false);
            m_painter.pop_clip();
        }
    }
    if (field.focused && engine::render::caret_shown(m_frame.clock)) {
        const engine::render::PixelRect& c = field.caret;
        m_painter.fill_rect(SDL_Rect{c.x, c.y, c.w, c.h}, 255, 140, 40, byte(field.alpha));
    }
}

void DrawWalk::draw_label(const DrawItem& item) {
    const engine::render::LabelFit& fit = item.text;
    const Xform& x = item.self;
    TextureCache::Text* entry = m_cache->label_text(item.label, item.words, fit);
    if (!entry || !entry->fill) return;
    const float psx = item.text_stretch.x, psy = item.text_stretch.y;
    const float dw = entry->w * psx;
    const float dh = entry->h * psy;
    const float box = static_cast<float>(fit.box_w) * psx;
    float ox = 0.0f;
    // Moves the text from the middle of its box to one side: in a box 200 wide, text 120 wide is
    // shifted by -100 + 60 = -40 for left and by 40 for right. Centred text keeps 0.
    if (item.words.align == engine::Align::Left) ox = -box * 0.5f + dw * 0.5f;
    if (item.words.align == engine::Align::Right) ox = box * 0.5f - dw * 0.5f;
    float oy = 0.0f;
    // The shift is turned with the label, so aligned text stays at its side of a rotated box.
    rotate(ox, oy, x.rotation);
    const float tx = x.cx + ox, ty = x.cy + oy;
    const Uint8 a = byte(x.alpha);
    if (a == 0) return;
    // The alpha stays set on the cached texture, so it has to be set again before every copy.
    SDL_SetTextureAlphaMod(entry->fill, a);
    m_painter.copy(entry->fill, nullptr, tx, ty, dw, dh, x.rotation, x.cx, x.cy, false, false);
}

}  // namespace desktop
