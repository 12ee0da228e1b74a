/*
 * Draws a scene of engine objects through an SDL renderer, either whole or just where it differs
 * from the last frame. Both ways share walk, which places the roots and lets draw_tree place, draw
 * and register each object before its children. While recording, paint gathers an object's pixel
 * bounds, and these go with a hash of its look into m_next, which then becomes m_marks, the record
 * the next draw_changes compares against. A dry walk records without drawing. Marks are keyed by
 * object address, so scene_started has to be called before another scene is drawn.
 */
#include "app/desktop/Renderer.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

#include "app/desktop/Artwork.h"
#include "app/desktop/DirtyRects.h"
#include "app/desktop/Fonts.h"
#include "app/desktop/PixelMath.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"

namespace desktop {

using engine::Color;
using pixels::byte;
using pixels::clamp_px;
using pixels::hex_key;
using pixels::kLargestTexture;
using pixels::mixed;
using pixels::rotate;
using pixels::scaled;

// Where an object sits on the screen, and how big one of its units is.
struct Renderer::Xform {
    // Negative scales are allowed and mean a mirrored object: sizes use the absolute value, while
    // pictures are flipped by the sign.
    float cx = 0.0f, cy = 0.0f;  // centre, pixels
    float sx = 1.0f, sy = 1.0f;  // pixels per unit of the object's size, poses included
    // A panel 100 units wide at 2 pixels per unit keeps its 200 pixel texture while a pose scales
    // it by 1.1; the copy is just stretched to 220. Using sx here instead would ask for a new
    // texture at nearly every step of an animation.
    float bx = 1.0f, by = 1.0f;  // the same without animator poses: the size textures are made at
    float rotation = 0.0f;       // degrees clockwise
    float alpha = 1.0f;
    float unit = 1.0f;  // pixels per canvas unit
};

namespace {

// Rounding an infinite or NaN coordinate to an integer gives no usable result, so draw_tree asks
// this before any pixel arithmetic.
bool finite_xform(float a, float b, float c, float d) {
    return std::isfinite(a) && std::isfinite(b) && std::isfinite(c) && std::isfinite(d);
}

// Returns a sorted copy and leaves the scene's own list alone. The sort has to be stable: siblings
// on one layer keep their order, so layers 1, 0, 1 are drawn as second, first, third.
std::vector<const engine::Object*> in_layer_order(const std::vector<engine::Object*>& objects) {
    std::vector<const engine::Object*> out(objects.begin(), objects.end());
    std::stable_sort(out.begin(), out.end(), [](const engine::Object* a, const engine::Object* b) {
        return a->layer() < b->layer();
    });
    return out;
}

// A step of the fingerprint: FNV-1a over the bytes of each value.
class Hasher {
  public:
    // Hashes the value's own bytes. A type that holds a pointer would contribute the address and
    // not what it points to, which is why strings are added as a length followed by their
    // characters.
    template <class T>
    void add(const T& v) {
        const auto* p = reinterpret_cast<const unsigned char*>(&v);
        for (std::size_t i = 0; i < sizeof(T); ++i) {
            m_h ^= p[i];
            m_h *= 1099511628211ull;
        }
    }
    void add_color(const Color& c) {
        add(c.r);
        add(c.g);
        add(c.b);
        add(c.a);
    }
    [[nodiscard]] std::uint64_t value() const { return m_h; }

  private:
    std::uint64_t m_h = 1469598103934665603ull;
};

// What an object's own components show (not where: the caller adds the placement).
void hash_look(const engine::Object& o, Hasher& h, double clock) {
    // draw_tree uses the result to decide whether an object must be drawn again, so a property
    // that changes the picture but is not added here would leave stale pixels on the screen.
    h.add(o.size());
    for (const auto& c : o.components()) {
        if (!c->enabled()) continue;
        if (auto* img = dynamic_cast<const engine::Image*>(c.get())) {
            h.add(img->sprite().size());
            for (char ch : img->sprite()) h.add(ch);
            h.add_color(img->color());
            h.add_color(img->gradient_bottom());
            h.add(img->has_gradient());
            h.add(img->corner_radius());
            h.add(img->shadow());
        } else if (auto* label = dynamic_cast<const engine::Label*>(c.get())) {
            // The text enters through its revision and length, not letter by letter, so noticing
            // an edit of equal length depends on the revision moving.
            h.add(label->revision());
            h.add(label->text().size());
            h.add_color(label->color());
            h.add(label->font_size());
            h.add(label->bold());
            h.add(label->align());
            h.add(label->outline());
            h.add_color(label->outline_color());
        } else if (auto* slider = dynamic_cast<const engine::Slider*>(c.get())) {
            h.add(slider->value());
            h.add(slider->min());
            h.add(slider->max());
            h.add(slider->interactive);
            h.add(slider->vertical);
            h.add_color(slider->fill_color);
            h.add_color(slider->back_color);
        } else if (auto* button = dynamic_cast<const engine::Button*>(c.get())) {
            // Drawing asks only whether the glow is above zero, so the hash does the same: a glow
            // fading from 0.8 to 0.3 causes no redraw, its end does.
            h.add(button->pressed_glow > 0.0f);
            h.add(button->interactable());
        } else if (auto* field = dynamic_cast<const engine::InputField*>(c.get())) {
            h.add(field->text().size());
            for (char ch : field->text()) h.add(ch);
            h.add(field->focused);
            // Adds the caret's on or off state and not the clock itself, so an idle focused field
            // changes twice a second and not on each frame. The test has to match the one in
            // draw_input.
            if (field->focused) h.add(std::fmod(clock, 1.0) < 0.6);
        } else if (auto* view = dynamic_cast<const engine::ScrollView*>(c.get())) {
            h.add(view->vertical_position());
        } else if (auto* canvas = dynamic_cast<const engine::Canvas*>(c.get())) {
            h.add(canvas->reference_resolution());
            h.add_color(canvas->background_top);
            h.add_color(canvas->background_bottom);
        }
    }
}

// An inactive object ends its branch without adding anything, so switching one on or off changes
// the result through the data that appears or goes. Children are added in their stored order,
// which makes a reordering count as a change too.
void fingerprint_tree(const engine::Object& o, Hasher& h, double clock) {
    if (!o.active_self()) return;
    h.add(&o);
    h.add(o.local_position());
    h.add(o.local_scale());
    h.add(o.rotation());
    h.add(o.layer());
    const engine::Pose& p = o.pose();
    h.add(p.offset);
    h.add(p.scale);
    h.add(p.rotation);
    h.add(p.alpha);
    h.add(p.visible);
    hash_look(o, h, clock);
    for (const engine::Object* child : o.children()) fingerprint_tree(*child, h, clock);
}

}  // namespace

// The SDL renderer is borrowed, and the texture cache uses the same one. It has to outlive this
// object and is destroyed by its owner.
Renderer::Renderer(SDL_Renderer* renderer, Fonts& fonts)
    : m_renderer(renderer), m_cache(renderer, fonts) {}

Renderer::~Renderer() = default;

void Renderer::scene_started() {
    m_cache.scene_started();
    m_hit_map.clear();
    // The held object belongs to the old scene, and its address could match an unrelated new
    // object, which would then look pressed.
    m_held = nullptr;
    // A new scene's objects may sit at the addresses of the old one's: start afresh.
    m_marks.clear();
    // Zero stands for having no usable last frame, so the next draw_changes falls through to a
    // full draw.
    m_last_key = 0;
}

// One number for the state of the whole scene, worked out without drawing and without touching the
// marks. The held object is part of it because a held button is drawn pressed.
std::uint64_t Renderer::fingerprint(const engine::Scene& scene, int width, int height) const {
    Hasher h;
    h.add(width);
    h.add(height);
    h.add(m_held);
    h.add(&scene);
    for (const engine::Object* root : scene.roots()) fingerprint_tree(*root, h, m_clock);
    return h.value();
}

// Covers what affects the window as a whole: its size, the safe area and the canvases' resolutions
// and backgrounds. The background has no mark of its own, so a change of its colours could not be
// found by comparing objects and must force a full draw.
std::uint64_t Renderer::frame_key(const engine::Scene& scene, int width, int height) const {
    Hasher h;
    h.add(&scene);
    h.add(width);
    h.add(height);
    h.add(m_safe.x);
    h.add(m_safe.y);
    h.add(m_safe.w);
    h.add(m_safe.h);
    for (const engine::Object* root : scene.roots()) {
        // The background comes from the first active canvas, so switching a root on or off may
        // select another one.
        h.add(root->active_self());
        if (const auto* c = root->get<engine::Canvas>()) {
            h.add(c->reference_resolution());
            h.add_color(c->background_top);
            h.add_color(c->background_bottom);
        }
    }
    return h.value();
}

// Brings the drawing state to a known start for both kinds of frame: no clip, and blending on.
// fill_rounded switches blending off for a while and puts it back to this same mode.
void Renderer::begin(int width, int height) {
    m_cache.next_frame();
    m_width = width;
    m_height = height;
    m_clips.clear();
    SDL_RenderSetClipRect(m_renderer, nullptr);
    SDL_SetRenderDrawBlendMode(m_renderer, SDL_BLENDMODE_BLEND);
}

void Renderer::draw(const engine::Scene& scene, int width, int height) {
    begin(width, height);
    m_next.clear();
    // Recording has to be on during the walk, since the marks made here are what the next frame is
    // compared with. The background is drawn without being recorded.
    m_recording = true;
    draw_background(scene, width, height);
    walk(scene, width, height);
    m_recording = false;
    // After the swap m_next holds the older marks; they are cleared before it is filled again.
    m_marks.swap(m_next);
    m_last_key = frame_key(scene, width, height);
    m_last_redrawn = static_cast<long>(width) * height;
    m_redrawn_areas.assign(1, SDL_Rect{0, 0, width, height});
    SDL_RenderSetClipRect(m_renderer, nullptr);
}

// The marks stay as they are, because the full draw that this forces replaces them anyway.
void Renderer::invalidate() {
    m_last_key = 0;
}

// Returns whether anything was drawn. When it returns false the target still shows the right
// picture and the list of redrawn areas is empty.
bool Renderer::draw_changes(const engine::Scene& scene, int width, int height) {
    if (frame_key(scene, width, height) != m_last_key) {
        draw(scene, width, height);
        return true;
    }
    begin(width, height);
    // A dry pass finds where everything would be drawn and how it would look; what differs
    // from the last frame (and where things were) is drawn again, the rest of the target keeps
    // its pixels.
    m_next.clear();
    m_recording = true;
    // With this set, paint still records bounds but answers false, and the clip functions keep
    // their stack without touching SDL. The walk must otherwise take the same path as a real one,
    // or the bounds would not match what is drawn later.
    m_dry = true;
    walk(scene, width, height);
    m_dry = false;
    m_recording = false;

    std::vector<SDL_Rect> dirty;
    // Objects that drew nothing, or that were clipped away entirely, have empty bounds and need no
    // repainting.
    auto add = [&](const SDL_Rect& r) {
        if (r.w > 0 && r.h > 0) dirty.push_back(r);
    };
    for (const auto& [object, mark] : m_next) {
        auto old = m_marks.find(object);
        if (old == m_marks.end()) {
            add(mark.bounds);
        } else if (old->second.hash != mark.hash ||
                   !SDL_RectEquals(&old->second.bounds, &mark.bounds)) {
            // Both places are needed: a badge 50 pixels wide moving from x 100 to x 130 must be
            // erased from 100 to 150 and drawn from 130 to 180.
            add(old->second.bounds);
            add(mark.bounds);
        }
    }
    // What is left are objects that were drawn last time and not now, because they were removed,
    // hidden or faded out; the place they covered has to be repainted.
    for (const auto& [object, mark] : m_marks) {
        if (!m_next.count(object)) add(mark.bounds);
    }
    // This has to come before the redraw, because draw_tree looks up an object's present bounds in
    // m_marks to decide whether it can be skipped.
    m_marks.swap(m_next);
    dirty = merge_dirty_rects(dirty, width, height);
    m_last_redrawn = 0;
    m_redrawn_areas.clear();
    if (dirty.empty()) return false;
    for (const SDL_Rect& r : dirty) {
        // The area becomes the bottom of the clip stack, so a scroll view's clip is intersected
        // with it. On an empty stack the view would replace the area's clip and paint over pixels
        // outside it.
        m_clips.assign(1, r);
        SDL_RenderSetClipRect(m_renderer, &r);
        draw_background(scene, width, height);
        m_redraw = &r;
        // Recording is off here, so the marks from the dry pass stay whole even though objects
        // outside the area are skipped.
        walk(scene, width, height);
        m_redraw = nullptr;
    }
    m_clips.clear();
    SDL_RenderSetClipRect(m_renderer, nullptr);
    // The area is summed before the list is moved away on the next line.
    m_last_redrawn = area_of(dirty);
    m_redrawn_areas = std::move(dirty);
    return true;
}

// Rebuilds the hit map on each pass, dry ones included, so pointer handling follows the layout
// last walked. With several dirty areas the walk runs once for each, and clearing first keeps
// entries from piling up.
void Renderer::walk(const engine::Scene& scene, int width, int height) {
    m_hit_map.clear();
    m_previous = nullptr;
    // Objects outside any canvas are laid out in the units of the scene's first canvas.
    engine::Vec2 fallback{1920.0f, 1080.0f};
    // An inactive canvas counts here as well, unlike in draw_background, so hiding the canvas does
    // not change the units of the loose objects.
    for (const engine::Object* root : scene.roots()) {
        if (auto* c = root->get<engine::Canvas>()) {
            fallback = c->reference_resolution();
            break;
        }
    }
    for (const engine::Object* root : in_layer_order(scene.roots())) {
        if (!root->active_self()) continue;
        const auto* canvas = root->get<engine::Canvas>();
        engine::Vec2 ref = canvas ? canvas->reference_resolution() : fallback;
        // The layout is fitted into the safe area (clear of a notch and rounded corners),
        // centred there; backgrounds and window-filling panels still cover the whole window.
        const float safe_w = static_cast<float>(width) * m_safe.w;
        const float safe_h = static_cast<float>(height) * m_safe.h;
        // The smaller ratio lets the whole reference area fit. For 1920 x 1080 units in a 1280 x
        // 800 window with no insets the ratios are 0.667 and 0.741; 0.667 wins, the layout is 720
        // pixels high and 40 remain above and below. A reference size that is not positive gives
        // one pixel per unit.
        float unit =
            (ref.x > 0.0f && ref.y > 0.0f) ? std::min(safe_w / ref.x, safe_h / ref.y) : 1.0f;
        if (canvas) m_canvas_scale = unit;
        Xform screen;
        // With insets of 5% on the left and right of a window 1000 wide, x is 0.05 and w is 0.9,
        // so the centre is 50 + 450 = 500.
        screen.cx = static_cast<float>(width) * m_safe.x + safe_w * 0.5f;
        screen.cy = static_cast<float>(height) * m_safe.y + safe_h * 0.5f;
        screen.sx = screen.sy = screen.bx = screen.by = screen.unit = unit;
        Xform self = screen;
        const engine::Pose& pose = root->pose();
        if (canvas) {
            // A canvas always fills the window; only an animator moves it.
            self.cx += pose.offset.x * unit;
            self.cy += pose.offset.y * unit;
        } else {
            engine::Vec3 lp = root->local_position();
            engine::Vec3 ls = root->local_scale();
            self.cx += (lp.x + pose.offset.x) * unit;
            self.cy += (lp.y + pose.offset.y) * unit;
            self.sx *= ls.x;
            self.sy *= ls.y;
            self.bx *= ls.x;
            self.by *= ls.y;
            self.rotation = root->rotation();
        }
        // The pose goes into sx and sy alone; bx and by keep the size without it, which the
        // textures are made at.
        self.sx *= pose.scale.x;
        self.sy *= pose.scale.y;
        self.rotation += pose.rotation;
        self.alpha = pose.alpha;
        // Leaving here skips the whole branch, so an invisible root also takes no pointer and
        // leaves no mark.
        if (!pose.visible) continue;
        draw_tree(*root, self);
    }
}

// Sizes include the pose, so the ring follows a button that pulses. At half a pixel per unit the
// ring stands 5 pixels out on each side, making a 200 x 80 button's ring 210 x 90. It is drawn at
// full opacity whatever the button's own alpha is.
void Renderer::draw_focus_ring(const Xform& x, engine::Vec2 size, const engine::Image* image) {
    // A white ring inside a dark one a little outside the button: it shows on every colour.
    const float grow = 10.0f * x.unit;
    const float w = size.x * std::fabs(x.sx) + 2.0f * grow;
    const float h = size.y * std::fabs(x.sy) + 2.0f * grow;
    if (w < 1.0f || h < 1.0f) return;
    const int bw = clamp_px(w), bh = clamp_px(h);
    // The margin is added to the button's corner radius so that the ring's curve runs parallel to
    // the corner; without a picture the corner counts as square.
    const float radius =
        (image != nullptr ? image->corner_radius() * std::min(std::fabs(x.sx), std::fabs(x.sy))
                          : 0.0f) +
        grow;
    const float line = std::max(2.0f, 6.0f * x.unit);
    // The key has to name each measure that shapes the picture, otherwise two buttons of different
    // form would share one texture.
    const std::string key = "focus:" + std::to_string(bw) + "x" + std::to_string(bh) + ":" +
                            std::to_string(std::lround(radius)) + ":" +
                            std::to_string(std::lround(line));
    SDL_Texture* tex =
        m_cache.raster(key, bw, bh, [&] { return artwork::focus_ring_svg(bw, bh, radius, line); });
    draw_raster(tex, x.cx, x.cy, w, h, x.rotation, 1.0f, false, false);
}

// Drawing steps ask this before they issue an SDL call. It adds the rectangle to the current
// object's bounds while recording and answers whether to draw now. A step that skipped it would
// draw during the dry pass, and its pixels would be missing from the object's mark.
bool Renderer::paint(SDL_Rect r) {
    if (m_recording) {
        // The top of the stack is enough, since push_clip stores clips already cut to the ones
        // beneath them.
        if (!m_clips.empty()) {
            if (!SDL_IntersectRect(&r, &m_clips.back(), &r)) r = SDL_Rect{0, 0, 0, 0};
        }
        if (r.w > 0 && r.h > 0) {
            if (m_bounds.w > 0 && m_bounds.h > 0) {
                SDL_UnionRect(&m_bounds, &r, &m_bounds);
            } else {
                m_bounds = r;
            }
        }
    }
    return !m_dry;
}

// Turns the four corners about the pivot and takes their extremes: a 100 x 20 bar turned by 90
// degrees about its centre needs a box 20 wide and 100 high. The pivot is in screen pixels and may
// lie away from the rectangle's own centre.
bool Renderer::paint_turned(float cx, float cy, float w, float h, float rotation, float pivot_x,
                            float pivot_y) {
    // The bounding box of the turned rectangle.
    float xs[4] = {-w * 0.5f, w * 0.5f, w * 0.5f, -w * 0.5f};
    float ys[4] = {-h * 0.5f, -h * 0.5f, h * 0.5f, h * 0.5f};
    float lo_x = 1e30f, lo_y = 1e30f, hi_x = -1e30f, hi_y = -1e30f;
    for (int i = 0; i < 4; ++i) {
        float px = cx - pivot_x + xs[i], py = cy - pivot_y + ys[i];
        rotate(px, py, rotation);
        px += pivot_x;
        py += pivot_y;
        lo_x = std::min(lo_x, px);
        lo_y = std::min(lo_y, py);
        hi_x = std::max(hi_x, px);
        hi_y = std::max(hi_y, py);
    }
    // The negated comparisons also catch NaN, which fails any ordering. Such a rectangle is not
    // recorded, because it cannot be converted to integers.
    if (!(hi_x > lo_x) || !(hi_y > lo_y) || !std::isfinite(lo_x + lo_y + hi_x + hi_y))
        return !m_dry;
    // Leaves at least a pixel on each side for smoothed edges. From 10.5 to 20.5 the box starts at
    // 9 and is 13 wide, ending at 22.
    SDL_Rect r{static_cast<int>(std::floor(lo_x)) - 1, static_cast<int>(std::floor(lo_y)) - 1,
               static_cast<int>(std::ceil(hi_x - lo_x)) + 3,
               static_cast<int>(std::ceil(hi_y - lo_y)) + 3};
    return paint(r);
}

// Looks at the roots in scene order, not layer order, and takes the first active one with a
// canvas; without one, a sky blue gradient is used.
void Renderer::draw_background(const engine::Scene& scene, int width, int height) {
    const engine::Canvas* canvas = nullptr;
    for (const engine::Object* root : scene.roots()) {
        if (!root->active_self()) continue;
        if ((canvas = root->get<engine::Canvas>())) break;
    }
    Color top = canvas ? canvas->background_top : Color::rgb(110, 190, 255);
    Color bottom = canvas ? canvas->background_bottom : Color::rgb(190, 235, 255);
    SDL_Texture* tex = m_cache.background(width, height, top, bottom);
    if (tex) {
        SDL_Rect dst{0, 0, width, height};
        // The copy covers the whole window, and the clip set by draw_changes holds it to the area
        // being redrawn.
        SDL_RenderCopy(m_renderer, tex, nullptr, &dst);
    } else {
        SDL_SetRenderDrawColor(m_renderer, byte(top.r), byte(top.g), byte(top.b), 255);
        SDL_RenderClear(m_renderer);
    }
}

// Handles one object in a fixed order: its own drawing, its mark, its pointer area, then its
// children on top. A placement that is not finite drops the object together with everything below
// it, since the children are placed from it.
void Renderer::draw_tree(const engine::Object& object, const Xform& self) {
    if (!finite_xform(self.cx, self.cy, self.sx, self.sy)) return;
    // The bounds are shared by all objects in turn: they start empty here and must be stored in
    // the mark before the children reset them.
    m_bounds = SDL_Rect{0, 0, 0, 0};

    const engine::Image* image = nullptr;
    const engine::Slider* slider = nullptr;
    const engine::InputField* field = nullptr;
    const engine::Label* label = nullptr;
    const engine::ScrollView* view = nullptr;
    const engine::Button* button = nullptr;
    // The first enabled component of a kind wins; further ones of that kind on the same object are
    // not drawn.
    for (const auto& c : object.components()) {
        if (!c->enabled()) continue;
        if (!image) image = dynamic_cast<const engine::Image*>(c.get());
        if (!slider) slider = dynamic_cast<const engine::Slider*>(c.get());
        if (!field) field = dynamic_cast<const engine::InputField*>(c.get());
        if (!label) label = dynamic_cast<const engine::Label*>(c.get());
        if (!view) view = dynamic_cast<const engine::ScrollView*>(c.get());
        if (!button) button = dynamic_cast<const engine::Button*>(c.get());
    }
    // A window-filling picture is drawn (and takes the pointer) over the whole window; its
    // children are placed from the object's own rectangle as usual.
    Xform own = self;
    if (image && image->fills_window() && object.size().x > 0.0f && object.size().y > 0.0f) {
        own.cx = static_cast<float>(m_width) * 0.5f;
        own.cy = static_cast<float>(m_height) * 0.5f;
        // An object 960 units wide in a 1280 pixel window gets 1.333 pixels per unit. The two
        // directions are worked out separately, so the picture may be stretched unevenly.
        own.sx = own.bx = static_cast<float>(m_width) / object.size().x;
        own.sy = own.by = static_cast<float>(m_height) / object.size().y;
        own.rotation = 0.0f;
    }
    const float w = object.size().x * std::fabs(own.sx);
    const float h = object.size().y * std::fabs(own.sy);

    // Redrawing a changed area, an object drawn wholly outside it is left alone.
    bool outside = false;
    // Only the object's own drawing is skipped. Its children are still visited, because they may
    // reach into the area when their parent does not. An object without a mark is drawn to be on
    // the sure side.
    if (m_redraw) {
        auto mark = m_marks.find(&object);
        outside = mark != m_marks.end() && !SDL_HasIntersection(&mark->second.bounds, m_redraw);
    }
    if (!outside) {
        // Later lines draw on top, so a caption lies over its button's face and over the focus
        // ring.
        if (image) draw_image(object, *image, own);
        if (button && button->focused) draw_focus_ring(own, object.size(), image);
        if (slider) draw_slider(*slider, self);
        if (field) draw_input(object, *field, self);
        if (label) draw_label(*label, self);
    }
    if (m_recording) {
        Hasher look;
        // Placement is hashed as well as the bounds, because a turn or a fade can change the
        // pixels while the bounding box stays the same.
        look.add(self.cx);
        look.add(self.cy);
        look.add(self.sx);
        look.add(self.sy);
        look.add(self.rotation);
        look.add(self.alpha);
        look.add(m_held == &object);
        look.add(button != nullptr && button->focused);
        // What was drawn just before: a change of drawing order changes what is on top.
        look.add(m_previous);
        m_previous = &object;
        // The clip decides which part of the object shows, so a view that moves or changes size
        // also marks its content as changed.
        if (!m_clips.empty()) look.add(m_clips.back());
        hash_look(object, look, m_clock);
        m_next[&object] = Mark{m_bounds, look.value()};
    }

    // A visible picture without a control still takes the pointer, so a panel shields the buttons
    // beneath it. A nearly transparent one, at 2% opacity or less, lets it through.
    bool takes_pointer = button || field || view || (slider && slider->interactive) ||
                         (image && image->color().a * self.alpha > 0.02f);
    if (takes_pointer && w > 0.0f && h > 0.0f) {
        const bool control = button || field || (slider && slider->interactive);
        // Half sizes are passed, so the minimum press area is halved as well. Entries are added in
        // drawing order, parents before children.
        m_hit_map.add(&object, own.cx, own.cy, w * 0.5f, h * 0.5f, own.rotation, control,
                      engine::Button::kMinPressArea * self.unit * 0.5f);
    }

    if (view) {
        SDL_Rect clip{static_cast<int>(std::lround(self.cx - w * 0.5f)),
                      static_cast<int>(std::lround(self.cy - h * 0.5f)),
                      static_cast<int>(std::lround(w)), static_cast<int>(std::lround(h))};
        // The hit map gets the view's own rectangle, not its intersection with the area being
        // redrawn. Otherwise a partial redraw would leave a map covering just that area.
        m_hit_map.enter_view(clip);
        push_clip(clip);
    }
    for (const engine::Object* child : in_layer_order(object.children())) {
        if (!child->active_self()) continue;
        const engine::Pose& pose = child->pose();
        if (!pose.visible) continue;
        engine::Vec3 lp = child->local_position();
        engine::Vec3 ls = child->local_scale();
        Xform x;
        // The offset is scaled by the parent and then turned with it: a child 100 units to the
        // right of a parent with scale 2 and a quarter turn lands 200 pixels below it. The pose
        // offset is in canvas units and is neither scaled nor turned.
        float ox = lp.x * self.sx;
        float oy = lp.y * self.sy;
        rotate(ox, oy, self.rotation);
        x.cx = self.cx + ox + pose.offset.x * self.unit;
        x.cy = self.cy + oy + pose.offset.y * self.unit;
        x.bx = self.bx * ls.x;
        x.by = self.by * ls.y;
        x.sx = self.sx * ls.x * pose.scale.x;
        x.sy = self.sy * ls.y * pose.scale.y;
        x.rotation = self.rotation + child->rotation() + pose.rotation;
        // Opacity multiplies down the tree, so 0.5 inside 0.5 is drawn at 0.25.
        x.alpha = self.alpha * pose.alpha;
        x.unit = self.unit;
        if (view && child == view->content) {
            // The view shows the content's top at 1 and its bottom at 0.
            float view_top = self.cy - h * 0.5f;
            // Replaces the content's own vertical position. In a view 400 high with content 1000
            // high the range is 600: at 1 the centre lies 500 below the view's top, at 0 it lies
            // 100 above it, so the content's bottom meets the view's. Content shorter than the
            // view has no range and stays at the top.
            float content_h = child->size().y * std::fabs(x.sy);
            float range = std::max(0.0f, content_h - h);
            x.cy = view_top + content_h * 0.5f - (1.0f - view->vertical_position()) * range;
        }
        // An object faded out this far is skipped with its children, so it takes no pointer and
        // draw_changes treats it as gone.
        if (x.alpha <= 0.002f) continue;
        draw_tree(*child, x);
    }
    // Undoes the clip and the view only after all children are done; a missing pop would cut the
    // siblings that follow.
    if (view) {
        pop_clip();
        m_hit_map.leave_view();
    }
}

// Stores the intersection with the clip below, so nested views can only narrow the visible area: x
// 0 to 100 with x 50 to 200 inside it leaves 50 to 100. Calls must be paired with pop_clip.
void Renderer::push_clip(const SDL_Rect& rect) {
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
    // In a dry pass the stack alone is enough, since paint reads the clip from there.
    if (!m_dry) SDL_RenderSetClipRect(m_renderer, &applied);
}

void Renderer::pop_clip() {
    if (!m_clips.empty()) m_clips.pop_back();
    if (m_dry) return;
    if (m_clips.empty()) {
        SDL_RenderSetClipRect(m_renderer, nullptr);
    } else {
        SDL_Rect r = m_clips.back();
        // The enclosing clip may itself be empty, so it needs the same replacement as in
        // push_clip.
        SDL_Rect applied = (r.w > 0 && r.h > 0) ? r : SDL_Rect{-2, -2, 1, 1};
        SDL_RenderSetClipRect(m_renderer, &applied);
    }
}

// Upright copies go to whole pixels, which keeps them sharp and cheap; turned or flipped ones use
// fractional coordinates.
void Renderer::copy(SDL_Texture* texture, const SDL_Rect* src, float cx, float cy, float w, float h,
                    float rotation, float pivot_x, float pivot_y, bool flip_x, bool flip_y) {
    if (!texture || w <= 0.0f || h <= 0.0f) return;
    if (rotation == 0.0f && !flip_x && !flip_y) {
        // The edges are rounded, not the width, so neighbours meet without a gap: a piece ending
        // at 12.5 and the next one starting there both use 13.
        int x0 = static_cast<int>(std::lround(cx - w * 0.5f));
        int y0 = static_cast<int>(std::lround(cy - h * 0.5f));
        int x1 = static_cast<int>(std::lround(cx + w * 0.5f));
        int y1 = static_cast<int>(std::lround(cy + h * 0.5f));
        SDL_Rect dst{x0, y0, x1 - x0, y1 - y0};
        if (dst.w > 0 && dst.h > 0 && paint(dst)) SDL_RenderCopy(m_renderer, texture, src, &dst);
        return;
    }
    if (!paint_turned(cx, cy, w, h, rotation, pivot_x, pivot_y)) return;
    SDL_FRect dst{cx - w * 0.5f, cy - h * 0.5f, w, h};
    // SDL measures the pivot from the corner of the destination, so the screen position is
    // converted. This lets a label aligned to one side turn about its box and not about its own
    // middle.
    SDL_FPoint pivot{pivot_x - dst.x, pivot_y - dst.y};
    int flip = (flip_x ? SDL_FLIP_HORIZONTAL : 0) | (flip_y ? SDL_FLIP_VERTICAL : 0);
    SDL_RenderCopyExF(m_renderer, texture, src, &dst, rotation, &pivot,
                      static_cast<SDL_RendererFlip>(flip));
}

void Renderer::draw_raster(SDL_Texture* texture, float cx, float cy, float w, float h,
                           float rotation, float alpha, bool flip_x, bool flip_y) {
    if (!texture) return;
    alpha = std::clamp(alpha, 0.0f, 1.0f);
    if (alpha <= 0.0f) return;
    // Opacity is a property of the texture, which several objects may share through the cache, so
    // it has to be set again before each copy.
    SDL_SetTextureAlphaMod(texture, byte(alpha));
    copy(texture, nullptr, cx, cy, w, h, rotation, cx, cy, flip_x, flip_y);
}

// An upright panel gets a single picture of the shadow's visible lower band, while a turned one
// gets two faint rounded shapes beneath it. Zero shadow or strength draws nothing.
void Renderer::draw_shadow(float cx, float cy, float w, float h, float radius, float shadow,
                           float strength, float rotation) {
    if (shadow <= 0.0f || strength <= 0.0f) return;
    if (rotation != 0.0f) {
        fill_rounded(cx, cy + shadow, w, h, radius, rotation,
                     Color{0.08f, 0.12f, 0.28f, 0.16f * strength});
        // The second shape lies closer and is a pixel wider on each side, which darkens the shadow
        // near the panel's edge.
        fill_rounded(cx, cy + shadow * 0.45f, w + 2.0f, h + 2.0f, radius + 1.0f, rotation,
                     Color{0.08f, 0.12f, 0.28f, 0.10f * strength});
        return;
    }
    // The same pixel edges as fill_rounded and copy use for the panel itself.
    const int x0 = static_cast<int>(std::lround(cx - w * 0.5f));
    const int x1 = static_cast<int>(std::lround(cx + w * 0.5f));
    const int y0 = static_cast<int>(std::lround(cy - h * 0.5f));
    const int y1 = static_cast<int>(std::lround(cy + h * 0.5f));
    const int W = x1 - x0, H = y1 - y0;
    // The texture is four pixels wider than the panel; when that would exceed the largest texture
    // size, no shadow is drawn.
    if (W <= 0 || H <= 0 || W + 4 > kLargestTexture) return;
    const int R = std::max(0, std::min({static_cast<int>(std::lround(radius)), W / 2, H / 2}));
    const int S = std::min(static_cast<int>(std::lround(shadow)), 200);
    // Strength is reduced to one of 256 steps before use, so that the key and the picture made for
    // it agree and a slow fade does not ask for endless textures.
    const Uint8 k = byte(strength);
    std::string key = "sh:" + std::to_string(W) + ":" + std::to_string(R) + ":" +
                      std::to_string(S) + ":" + std::to_string(k);
    const int band_h = R + S + 6;
    SDL_Texture* tex = m_cache.raster(key, W + 4, band_h, [&] {
        return artwork::shadow_band_svg(W, R, S, static_cast<float>(k) / 255.0f);
    });
    if (!tex) return;
    // For a corner radius of 20 and a shadow of 8 the band is 34 high: it starts 22 pixels above
    // the panel's bottom edge and ends 12 below it. The panel must be drawn afterwards to cover
    // the upper part.
    SDL_Rect dst{x0 - 2, y1 - R - 2, W + 4, band_h};
    if (!paint(dst)) return;
    // The strength is already in the picture, so any opacity left from an earlier copy is set back
    // to full.
    SDL_SetTextureAlphaMod(tex, 255);
    SDL_RenderCopy(m_renderer, tex, nullptr, &dst);
}

void Renderer::fill_rounded(float cx, float cy, float w, float h, float radius, float rotation,
                            Color color) {
    if (color.a <= 0.0f || w <= 0.0f || h <= 0.0f) return;
    const Uint8 r = byte(color.r), g = byte(color.g), b = byte(color.b), a = byte(color.a);
    if (a == 0) return;
    if (rotation == 0.0f) {
        int x0 = static_cast<int>(std::lround(cx - w * 0.5f));
        int y0 = static_cast<int>(std::lround(cy - h * 0.5f));
        int x1 = static_cast<int>(std::lround(cx + w * 0.5f));
        int y1 = static_cast<int>(std::lround(cy + h * 0.5f));
        int W = x1 - x0, H = y1 - y0;
        if (W <= 0 || H <= 0) return;
        if (!paint(SDL_Rect{x0, y0, W, H})) return;
        // The radius is held to half of the shorter side; at that limit the shape is a pill or a
        // disc.
        int R = std::min({static_cast<int>(std::lround(radius)), W / 2, H / 2});
        SDL_SetRenderDrawColor(m_renderer, r, g, b, a);
        // An opaque fill needs no blending; the software renderer then fills whole rows at
        // memory speed instead of mixing every pixel.
        SDL_SetRenderDrawBlendMode(m_renderer, a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        SDL_Texture* m = R > 0 ? m_cache.mask(R) : nullptr;
        // Square corners, or a mask that could not be had, give a plain rectangle.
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
        // The corners have soft edges and need blending even when the colour is opaque.
        SDL_SetRenderDrawBlendMode(m_renderer, SDL_BLENDMODE_BLEND);
        SDL_SetTextureColorMod(m, r, g, b);
        SDL_SetTextureAlphaMod(m, a);
        // Corners are copied pixel for pixel, so no smoothing is wanted. Turned panels use the
        // same mask with linear scaling, so both paths set the mode each time.
        SDL_SetTextureScaleMode(m, SDL_ScaleModeNearest);
        // The mask's corners lie at 0 and at R + 2, on either side of a strip two pixels wide that
        // the upright path does not use.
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
    // The radius is at least 1, because here even the flat middle pieces are cut from the mask.
    int R = std::max(1, std::min({static_cast<int>(std::lround(radius)), static_cast<int>(w / 2),
                                  static_cast<int>(h / 2)}));
    SDL_Texture* m = m_cache.mask(R);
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
    // The middle column and row of the mask are two pixels wide and are stretched to the length
    // needed.
    const int sx[3] = {0, R, R + 2};
    const int sw[3] = {R, 2, R};
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            if (ws[col] <= 0.0f || hs[row] <= 0.0f) continue;
            SDL_Rect src{sx[col], sx[row], sw[col], sw[row]};
            SDL_FRect dst{xs[col], ys[row], ws[col], hs[row]};
            // Measured from its own corner, each piece has the same screen point as its pivot, so
            // the pieces stay joined at any angle.
            SDL_FPoint pivot{cx - dst.x, cy - dst.y};
            SDL_RenderCopyExF(m_renderer, m, &src, &dst, rotation, &pivot, SDL_FLIP_NONE);
        }
    }
}

void Renderer::draw_image(const engine::Object& object, const engine::Image& image,
                          const Xform& x) {
    const float w = object.size().x * std::fabs(x.sx);
    const float h = object.size().y * std::fabs(x.sy);
    if (w < 0.5f || h < 0.5f) return;
    const engine::Button* button = object.get<engine::Button>();
    // Either a glow still running or the pointer holding the button shows it pressed, but only if
    // it can be used.
    const bool pressed =
        button && button->interactable() && (button->pressed_glow > 0.0f || m_held == &object);
    const bool disabled = button && !button->interactable();
    // Corners stay round under uneven scaling because the smaller factor is used for radius and
    // shadow. k is the size shown now, kb the size textures are made at.
    const float k = std::min(std::fabs(x.sx), std::fabs(x.sy));
    const float kb = std::min(std::fabs(x.bx), std::fabs(x.by));
    const float alpha = x.alpha;

    // Pressed, a button darkens a little and sinks towards its shadow; disabled, it greys.
    auto look = [&](Color c) {
        if (pressed) c = scaled(c, 0.86f);
        if (disabled) {
            c = mixed(c, Color{0.72f, 0.74f, 0.78f, c.a}, 0.45f);
            c.a *= 0.8f;
        }
        return c;
    };
    const Color color = look(image.color());
    if (color.a * alpha <= 0.0f) return;
    float cy = x.cy;
    float shadow = image.shadow() * k;
    if (pressed) {
        // The face sinks by as much as the shadow shrinks, so the shadow's foot stays in place:
        // with a shadow of 10 the face moves down 6 and 4 remain. A button without a shadow still
        // moves 2 pixels.
        float sink = std::max(2.0f, shadow * 0.6f);
        cy += sink;
        shadow = std::max(0.0f, shadow - sink);
    }

    const std::string& sprite = image.sprite();
    const auto& names = artwork::sprite_names();
    // The binary search needs the list of names to be sorted.
    bool known = !sprite.empty() && std::binary_search(names.begin(), names.end(), sprite);
    // Remembering the name limits the message to one for each unknown picture instead of one for
    // each frame.
    if (!sprite.empty() && !known &&
        std::find(m_unknown_sprites.begin(), m_unknown_sprites.end(), sprite) ==
            m_unknown_sprites.end()) {
        m_unknown_sprites.push_back(sprite);
        SDL_Log("artwork: no picture named \"%s\"; drawn as a plain panel", sprite.c_str());
    }
    const int bw = clamp_px(object.size().x * std::fabs(x.bx));
    const int bh = clamp_px(object.size().y * std::fabs(x.by));
    const std::string size_key = std::to_string(bw) + "x" + std::to_string(bh);

    if (!known) {
        // The shadow and the plain fill are drawn at the size shown now and take the posed radius.
        // Textures take the base radius, as they are stretched afterwards.
        const float radius = image.corner_radius() * k;
        const float base_radius = image.corner_radius() * kb;
        const std::string radius_key = std::to_string(std::lround(base_radius));
        draw_shadow(x.cx, cy, w, h, radius, shadow, color.a * alpha, x.rotation);
        if (button && image.color().a >= 0.99f) {
            // A button's panel gets the glossy face, in its own colours.
            Color top =
                look(image.has_gradient() ? image.color() : artwork::lighter(image.color()));
            Color bottom = look(image.has_gradient() ? image.gradient_bottom() : image.color());
            // The colours are made opaque and the opacity moves to fade, so a disabled button's
            // 0.8 is applied once and not twice.
            top.a = bottom.a = 1.0f;
            const Color fade{1.0f, 1.0f, 1.0f, color.a};
            std::string key = "b:" + size_key + ":" + radius_key + ":" + hex_key(top) +
                              hex_key(bottom) + hex_key(fade);
            SDL_Texture* tex = m_cache.raster(
                key, bw, bh,
                [&] { return artwork::button_face_svg(bw, bh, base_radius, top, bottom); }, fade);
            // A negative scale mirrors the picture here, since the sizes passed along are always
            // positive.
            draw_raster(tex, x.cx, cy, w, h, x.rotation, alpha, x.sx < 0, x.sy < 0);
        } else if (image.has_gradient() || color.a < 0.999f) {
            // See-through panels are drawn from a texture: blending a texture is much cheaper
            // for the software renderer than blending a filled rectangle.
            Color top = color;
            Color bottom = image.has_gradient() ? look(image.gradient_bottom()) : color;
            std::string key =
                "g:" + size_key + ":" + radius_key + ":" + hex_key(top) + hex_key(bottom);
            SDL_Texture* tex = m_cache.raster(
                key, bw, bh, [&] { return artwork::panel_svg(bw, bh, base_radius, top, bottom); });
            draw_raster(tex, x.cx, cy, w, h, x.rotation, alpha, x.sx < 0, x.sy < 0);
        } else {
            // The object's opacity is multiplied in here, so a panel with an opaque colour can
            // still fade as a whole.
            fill_rounded(x.cx, cy, w, h, radius, x.rotation,
                         Color{color.r, color.g, color.b, color.a * alpha});
        }
        return;
    }

    const bool bake = artwork::bakes_tint(sprite);
    // Artwork that carries its tint in its own colours gets only the pressed or disabled look
    // multiplied in; other artwork is multiplied by its (looked) tint.
    const Color tint = bake ? look(Color::white()) : color;
    // Small artwork that an animator scales (pulsing hearts, popping marks) is rasterised at
    // the size it is shown: a few more small textures, and copies that need no stretching.
    int rw = bw, rh = bh;
    // A picture 64 pixels wide that is posed at 1.2 is shown about 77 wide, so it is made at that
    // size. Above 256 pixels, or with less than a pixel of difference, the base size is kept.
    if (std::max(w, h) <= 256.0f && (std::fabs(w - bw) >= 1.0f || std::fabs(h - bh) >= 1.0f)) {
        rw = clamp_px(w);
        rh = clamp_px(h);
    }
    std::string key =
        "s:" + sprite + ":" + std::to_string(rw) + "x" + std::to_string(rh) + ":" + hex_key(tint);
    // Here the picture itself depends on the colour, which the tint in the key no longer shows;
    // without this, two colours would share one texture.
    if (bake) key += ":" + hex_key(image.color());
    SDL_Texture* tex = m_cache.raster(
        key, rw, rh, [&] { return artwork::sprite_svg(sprite, rw, rh, image.color()); }, tint);
    draw_raster(tex, x.cx, cy, w, h, x.rotation, alpha, x.sx < 0, x.sy < 0);
}

// Builds the control from rounded fills, from back to front: track, filled part, shine, and a knob
// when it is interactive.
void Renderer::draw_slider(const engine::Slider& slider, const Xform& x) {
    const engine::Object& object = slider.object();
    const float w = object.size().x * std::fabs(x.sx);
    const float h = object.size().y * std::fabs(x.sy);
    if (w < 1.0f || h < 1.0f) return;
    const bool vertical = slider.vertical;
    const float thick = vertical ? w : h;
    const float radius = thick * 0.5f;
    Color back = slider.back_color;
    back.a *= x.alpha;
    fill_rounded(x.cx, x.cy, w, h, radius, x.rotation, back);

    float t = slider.normalized();
    // This test has to come first, as std::clamp passes NaN through.
    if (!std::isfinite(t)) t = 0.0f;
    t = std::clamp(t, 0.0f, 1.0f);
    Color fill = slider.fill_color;
    fill.a *= x.alpha;
    const float length = vertical ? h : w;
    const float filled = length * t;
    if (filled > 0.5f) {
        // The filled part is a pill of its own; shorter than it is thick, it is a pill of full
        // thickness cut to the filled length.
        float pill = std::max(filled, thick);
        float along = -length * 0.5f + pill * 0.5f;
        float ox = vertical ? 0.0f : along;
        // Screen y grows downwards, so the sign is turned to make a vertical slider fill from the
        // bottom.
        float oy = vertical ? -along : 0.0f;
        rotate(ox, oy, x.rotation);
        // SDL's clip is always upright, so on a turned slider a short fill stays a whole pill.
        bool cut = filled < thick && x.rotation == 0.0f;
        if (cut) {
            SDL_Rect clip = vertical
                                ? SDL_Rect{static_cast<int>(std::lround(x.cx - w * 0.5f)),
                                           static_cast<int>(std::lround(x.cy + h * 0.5f - filled)),
                                           static_cast<int>(std::lround(w)),
                                           static_cast<int>(std::lround(filled))}
                                : SDL_Rect{static_cast<int>(std::lround(x.cx - w * 0.5f)),
                                           static_cast<int>(std::lround(x.cy - h * 0.5f)),
                                           static_cast<int>(std::lround(filled)),
                                           static_cast<int>(std::lround(h))};
            push_clip(clip);
        }
        fill_rounded(x.cx + ox, x.cy + oy, vertical ? w : pill, vertical ? pill : h, radius,
                     x.rotation, fill);
        if (cut) pop_clip();
        // A soft shine along the top of the fill.
        if (!vertical && filled >= thick) {
            fill_rounded(x.cx + ox, x.cy + oy - h * 0.18f, std::max(0.0f, pill - thick * 0.6f),
                         h * 0.22f, h * 0.11f, x.rotation, Color{1.0f, 1.0f, 1.0f, 0.3f * x.alpha});
        }
    }
    if (slider.interactive) {
        // The knob's centre sits at the end of the fill. At either end of the range half of it
        // therefore hangs over the track, and it is 1.7 times as thick, so it draws outside the
        // object's own size.
        float along = -length * 0.5f + filled;
        float ox = vertical ? 0.0f : along;
        float oy = vertical ? -along : 0.0f;
        rotate(ox, oy, x.rotation);
        float d = thick * 1.7f;
        fill_rounded(x.cx + ox, x.cy + oy + d * 0.08f, d, d, d * 0.5f, 0.0f,
                     Color{0.1f, 0.12f, 0.3f, 0.2f * x.alpha});
        Color ring = scaled(slider.fill_color, 0.85f);
        // The ring takes only the object's opacity and not that of the fill colour, so a
        // see-through fill still has a solid knob.
        ring.a = x.alpha;
        fill_rounded(x.cx + ox, x.cy + oy, d, d, d * 0.5f, 0.0f, ring);
        // On a track 20 thick the knob is 34 across and the white disc about 24.5, leaving a ring
        // of nearly 5 pixels.
        fill_rounded(x.cx + ox, x.cy + oy, d * 0.72f, d * 0.72f, d * 0.36f, 0.0f,
                     Color{1.0f, 1.0f, 1.0f, x.alpha});
    }
}

void Renderer::draw_input(const engine::Object& object, const engine::InputField& field,
                          const Xform& x) {
    const float w = object.size().x * std::fabs(x.sx);
    const float h = object.size().y * std::fabs(x.sy);
    if (w < 2.0f || h < 2.0f) return;
    // A field with a picture of its own has been drawn by draw_image already; others get a plain
    // white box whose border shows the focus.
    if (!object.get<engine::Image>()) {
        Color border = field.focused ? Color::rgb(255, 170, 40) : Color::rgb(170, 180, 200);
        border.a = x.alpha;
        fill_rounded(x.cx, x.cy, w, h, h * 0.25f, x.rotation, border);
        float inset = std::max(2.0f, h * 0.05f);
        // Taking the inset off the radius keeps the inner corner parallel to the outer one.
        fill_rounded(x.cx, x.cy, w - 2 * inset, h - 2 * inset, h * 0.25f - inset, x.rotation,
                     Color{1.0f, 1.0f, 1.0f, x.alpha});
    }
    const bool empty = field.text().empty();
    const std::string& shown = empty ? field.placeholder : field.text();
    // Text is half as high as the field and is made at the size without poses; scale then
    // stretches it to the posed size.
    const int px = clamp_px(object.size().y * std::fabs(x.by) * 0.5f);
    const float scale = std::fabs(x.sy / (x.by != 0.0f ? x.by : 1.0f));
    const float pad = h * 0.3f;
    float text_w = 0.0f;
    float text_h = static_cast<float>(px) * scale;
    const float left = x.cx - w * 0.5f + pad;
    const float inner = std::max(1.0f, w - 2 * pad);
    float start = left;
    const Color ink = empty ? Color::rgb(150, 156, 175) : Color::rgb(38, 42, 78);
    TextureCache::Text* entry = shown.empty() ? nullptr : m_cache.plain_text(shown, px, false, ink);
    if (entry) {
        text_w = entry->w * scale;
        text_h = entry->h * scale;
        // Long text scrolls so the end, where typing happens, stays in view.
        if (!empty && text_w > inner) start = left + inner - text_w;
        SDL_Rect clip{static_cast<int>(std::lround(left)),
                      static_cast<int>(std::lround(x.cy - h * 0.5f)),
                      static_cast<int>(std::lround(inner)), static_cast<int>(std::lround(h))};
        push_clip(clip);
        draw_raster(entry->fill, start + text_w * 0.5f, x.cy, text_w, text_h, 0.0f, x.alpha, false,
                    false);
        pop_clip();
    }
    if (field.focused && std::fmod(m_clock, 1.0) < 0.6) {
        // An empty field shows the caret before the placeholder. In a full one it is held at the
        // right end of the text area.
        float caret_x = empty ? left : std::min(start + text_w, left + inner);
        float ch = static_cast<float>(px) * scale * 1.15f;
        SDL_Rect caret{static_cast<int>(std::lround(caret_x + 2.0f)),
                       static_cast<int>(std::lround(x.cy - ch * 0.5f)),
                       std::max(2, static_cast<int>(std::lround(px * scale * 0.08f))),
                       static_cast<int>(std::lround(ch))};
        // The caret is recorded like any other drawing, so when it blinks off, draw_changes knows
        // from the old bounds what to repaint.
        if (paint(caret)) {
            SDL_SetRenderDrawColor(m_renderer, 255, 140, 40, byte(x.alpha));
            SDL_RenderFillRect(m_renderer, &caret);
        }
    }
}

// The text is made for the object's box at the size without poses, then placed in the box by its
// alignment and turned about the object's centre.
void Renderer::draw_label(const engine::Label& label, const Xform& x) {
    if (label.text().empty() || !m_cache.can_draw_text()) return;
    const engine::Object& object = label.object();
    const float abx = std::fabs(x.bx), aby = std::fabs(x.by);
    const int px = static_cast<int>(std::lround(label.font_size() * aby));
    // Sizes below 2 or above 2000 pixels are not drawn at all.
    if (px < 2 || px > 2000) return;
    const int box_w = static_cast<int>(std::lround(object.size().x * abx));
    const int box_h = static_cast<int>(std::lround(object.size().y * aby));
    const int outline_px = label.outline() > 0.0f
                               ? std::max(1, static_cast<int>(std::lround(label.outline() * aby)))
                               : 0;
    TextureCache::Text* entry = m_cache.label_text(label, px, outline_px, box_w, box_h);
    if (!entry || !entry->fill) return;

    // Animator poses stretch the texture rather than render the text again.
    const float psx = abx > 0.0f ? std::fabs(x.sx) / abx : 1.0f;
    const float psy = aby > 0.0f ? std::fabs(x.sy) / aby : 1.0f;
    const float dw = entry->w * psx;
    const float dh = entry->h * psy;
    const float box = box_w * psx;
    float ox = 0.0f;
    // In a box 200 wide a text of 80 moves 60 to the left, from -100 + 40, and its left edge meets
    // the box's. Centred text keeps an offset of zero.
    if (label.align() == engine::Align::Left) ox = -box * 0.5f + dw * 0.5f;
    if (label.align() == engine::Align::Right) ox = box * 0.5f - dw * 0.5f;
    float oy = 0.0f;
    rotate(ox, oy, x.rotation);
    const float tx = x.cx + ox, ty = x.cy + oy;
    const Uint8 a = byte(x.alpha);
    if (a == 0) return;
    SDL_SetTextureAlphaMod(entry->fill, a);
    copy(entry->fill, nullptr, tx, ty, dw, dh, x.rotation, x.cx, x.cy, false, false);
}

// Draws the scene once into memory, without a window. The caller owns the returned surface and has
// to free it; null means a size that is not positive or an SDL failure, and nothing is left
// allocated then.
SDL_Surface* render_scene(const engine::Scene& scene, Fonts& fonts, int width, int height,
                          SDL_FRect safe) {
    if (width <= 0 || height <= 0) return nullptr;
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface) return nullptr;
    SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(surface);
    if (!sdl) {
        SDL_FreeSurface(surface);
        return nullptr;
    }
    {
        // The inner block ends the Renderer and its texture cache before the SDL renderer they use
        // is destroyed.
        Renderer renderer(sdl, fonts);
        renderer.set_safe_area(safe);
        renderer.draw(scene, width, height);
        // SDL may still hold queued drawing, so it is flushed to put the pixels in the surface
        // before this is returned.
        SDL_RenderFlush(sdl);
    }
    SDL_DestroyRenderer(sdl);
    return surface;
}

bool render_scene_png(const engine::Scene& scene, Fonts& fonts, int width, int height,
                      const std::string& path, std::string& error, SDL_FRect safe) {
    SDL_Surface* surface = render_scene(scene, fonts, width, height, safe);
    if (!surface) {
        // The text comes from SDL's last error, so nothing else should call SDL between the
        // failure and this line.
        error = SDL_GetError();
        return false;
    }
    bool ok = save_png(surface, path, error);
    SDL_FreeSurface(surface);
    return ok;
}

// Copies what the renderer's target holds now into a new surface that the caller frees, or returns
// null on failure. The size has to be the target's, because the read covers the whole target.
SDL_Surface* read_target(SDL_Renderer* renderer, int width, int height) {
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface) return nullptr;
    if (SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, surface->pixels,
                             surface->pitch) != 0) {
        SDL_FreeSurface(surface);
        return nullptr;
    }
    return surface;
}

// Writes to error only on failure. The surface stays with the caller in either case, and a null
// one is refused, so the result of read_target can be passed on unchecked.
bool save_png(SDL_Surface* surface, const std::string& path, std::string& error) {
    if (!surface) {
        error = "no picture";
        return false;
    }
    if (IMG_SavePNG(surface, path.c_str()) != 0) {
        error = SDL_GetError();
        return false;
    }
    return true;
}

}  // namespace desktop
