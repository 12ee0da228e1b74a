/*
 * Builds the common parts of a screen as objects in the scene, and fills animators with ready-made
 * clips. Apart from the canvas, the builders rest on group, which creates the object under its
 * parent and places it; panel, picture, label and bar add one component to it, and button is a
 * panel with a press handler and a label on top. Each returns a reference, so callers adjust the
 * result afterwards. The clips are independent of the builders: two of them wait for the integer
 * "los", the other two need no parameter.
 */
#include "scenes/Kit.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/FocusRing.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"

namespace kit {

namespace {
constexpr Vec2 kLayout{1920.0f, 1080.0f};
// Callers that need another order set their own layer after panel returns, as the pace dialog does
// with 60.
constexpr int kCoverLayer = 50;
}  // namespace

Object& canvas(Scene& scene, Color top, Color bottom) {
    Object& root = scene.create("Canvas");
    auto& c = root.add<engine::Canvas>();
    c.background_top = top;
    c.background_bottom = bottom;
    // Takes the size from the Canvas just added, so the root matches the units its children are
    // placed in.
    root.set_size(c.reference_resolution());
    // Every screen can be played with the keyboard.
    root.add<engine::FocusRing>();
    return root;
}

Object& group(Scene& scene, Object& parent, const std::string& name, Vec2 pos, Vec2 size) {
    Object& o = scene.create(name, &parent);
    o.set_local_position({pos.x, pos.y, 0.0f});
    o.set_size(size);
    return o;
}

Object& panel(Scene& scene, Object& parent, const std::string& name, Vec2 pos, Vec2 size,
              Color color, float radius) {
    Object& o = group(scene, parent, name, pos, size);
    auto& img = o.add<engine::Image>();
    img.set_color(color);
    img.set_corner_radius(radius);
    // Square-cornered panels, such as dimmers, get no shadow; rounded ones start at 8, and a
    // caller may deepen it.
    img.set_shadow(radius > 0.0f ? 8.0f : 0.0f);
    // A panel as large as the layout is a backdrop or a dimmer: it covers the whole window,
    // also where a phone or a tablet shows more than the layout's proportions.
    // It is drawn above the other parts beside it, whenever they were made: a dimmer hides
    // all of the screen it covers.
    if (size.x >= kLayout.x && size.y >= kLayout.y) {
        img.set_fills_window(true);
        o.set_layer(kCoverLayer);
    }
    return o;
}

Object& picture(Scene& scene, Object& parent, const std::string& name, const std::string& sprite,
                Vec2 pos, Vec2 size, Color tint) {
    Object& o = group(scene, parent, name, pos, size);
    o.add<engine::Image>(sprite, tint);
    return o;
}

engine::Label& label(Scene& scene, Object& parent, const std::string& name, const std::string& text,
                     Vec2 pos, Vec2 size, float font_size, Color color) {
    Object& o = group(scene, parent, name, pos, size);
    auto& l = o.add<engine::Label>(text);
    l.set_font_size(font_size);
    l.set_color(color);
    return l;
}

Object& button(Scene& scene, Object& parent, const std::string& name, const std::string& caption,
               Vec2 pos, Vec2 size, Color color, std::function<void()> on_press, float font_size) {
    // The corner radius follows the height: a button 140 high gets 39.2.
    Object& o = panel(scene, parent, name, pos, size, color, size.y * 0.28f);
    auto& b = o.add<engine::Button>();
    // An empty handler is skipped, so a button can be made without an action and given one later.
    if (on_press) b.on_press(std::move(on_press));
    auto& text = label(scene, o, "Text", caption, {0.0f, 0.0f}, size, font_size, palette::white);
    text.set_outline(3.0f, Color::rgb(0, 0, 0, 90));
    return o;
}

Object& with_icon(Scene& scene, Object& button, const std::string& sprite) {
    const Vec2 size = button.size();
    // The smaller of two limits wins, so the icon fits both flat and narrow buttons. For 460 x
    // 140, side is 84 (not 138) and pad is 27.6 (not 30.8); the icon is centred at -160.4, and the
    // caption gets -104.6 to 202.4, so it moves to 48.9 and is 307 wide.
    const float side = std::min(size.y * 0.6f, size.x * 0.3f);
    const float pad = std::min(size.y * 0.22f, size.x * 0.06f);
    const float left = -size.x / 2.0f + pad;
    Object& icon = picture(scene, button, "Icon", sprite, {left + side / 2.0f, 0.0f}, {side, side});
    if (Object* text = button.find("Text")) {
        // The caption takes the room right of the icon, centred there.
        const float from = left + side + pad * 0.5f;
        const float to = size.x / 2.0f - pad;
        const engine::Vec3 p = text->local_position();
        text->set_local_position({(from + to) / 2.0f, p.y, p.z});
        text->set_size({std::max(0.0f, to - from), text->size().y});
    }
    return icon;
}

engine::Slider& bar(Scene& scene, Object& parent, const std::string& name, Vec2 pos, Vec2 size,
                    Color fill) {
    Object& o = group(scene, parent, name, pos, size);
    auto& s = o.add<engine::Slider>();
    s.fill_color = fill;
    return s;
}

namespace clips {

using engine::Clip;
using engine::Condition;
using engine::Keyframe;
using engine::Transition;

namespace {

// One scale serves both axes, so clips made with this helper never distort a picture; the defaults
// leave it opaque, upright and in place.
Keyframe key(float t, float scale, float alpha = 1.0f, float rotation = 0.0f, Vec2 offset = {}) {
    Keyframe k;
    k.time = t;
    k.scale = {scale, scale};
    k.alpha = alpha;
    k.rotation = rotation;
    k.offset = offset;
    return k;
}

Transition on_los_two(const std::string& to) {
    // The test is for equality, so a "los" that goes past 2 without stopping there doesn't meet
    // it.
    return Transition{"", to, {Condition{"los", Condition::Op::Equals, 2}}};
}

}  // namespace

void pop_on_los(engine::Animator& a) {
    a.add_state("idle", Clip{{key(0.0f, 1.0f)}, false});
    // Starts at scale 0, so the object vanishes for an instant before it swells to 1.3, dips to
    // 0.9 and settles at its normal size after 0.4 seconds.
    a.add_state("pop",
                Clip{{key(0.0f, 0.0f), key(0.18f, 1.3f), key(0.3f, 0.9f), key(0.4f, 1.0f)}, false});
    a.add_transition(on_los_two("pop"));
}

void break_on_los(engine::Animator& a) {
    // A heartbeat, two quick swells and a rest: the hearts look alive, and between beats
    // nothing needs drawing.
    a.add_state("idle", Clip{{key(0.0f, 1.0f), key(0.14f, 1.08f), key(0.3f, 1.0f),
                              key(0.44f, 1.05f), key(0.62f, 1.0f), key(2.4f, 1.0f)},
                             true});
    // Swells to 1.35 while tilting one way, then turns the other way as it shrinks; the last key
    // has scale 0 and alpha 0, so nothing is left to see.
    a.add_state("break", Clip{{key(0.0f, 1.0f), key(0.15f, 1.35f, 1.0f, -10.0f),
                               key(0.6f, 0.0f, 0.0f, 40.0f, {0.0f, 40.0f})},
                              false});
    a.add_transition(on_los_two("break"));
}

void shake(engine::Animator& a) {
    Clip c;
    const float xs[] = {0.0f, -18.0f, 16.0f, -12.0f, 9.0f, -5.0f, 0.0f};
    // The loop count must match the length of xs. The swings get smaller and both ends are 0, so
    // the object finishes where it began, with the last key at 0.42 seconds.
    for (int i = 0; i < 7; ++i) c.keys.push_back(key(i * 0.07f, 1.0f, 1.0f, 0.0f, {xs[i], 0.0f}));
    a.add_state("shake", c);
}

void pulse(engine::Animator& a) {
    // The first and last keys are equal, so the loop restarts without a jump.
    a.add_state("pulse", Clip{{key(0.0f, 1.0f), key(0.5f, 1.06f), key(1.0f, 1.0f)}, true});
}

}  // namespace clips

}  // namespace kit
