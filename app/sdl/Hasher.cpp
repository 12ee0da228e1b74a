/*
 * Feeds what is visible of draw items into a running hash, so that an unchanged look gives the
 * same value again. hash_list walks a list in order and adds the placement itself, then hands the
 * object items to hash_look for the picture, label, slider and field they have. The order of the
 * adds is part of the result, because each byte is mixed into what came before.
 */
#include "app/sdl/Hasher.h"

#include "engine/core/Object.h"
#include "engine/render/ControlShapes.h"
#include "engine/render/DrawList.h"

namespace desktop {

namespace {

void add_box(Hasher& h, const engine::render::RoundedBox& b) {
    h.add(b.cx);
    h.add(b.cy);
    h.add(b.w);
    h.add(b.h);
    h.add(b.radius);
    h.add(b.rotation);
    h.add_color(b.color);
}

// The flag of an optional part goes in before the part, so its appearing or going changes the
// hash, while leftover values in an absent part do not.
void add_bar(Hasher& h, const engine::render::SliderShape& bar) {
    h.add(bar.shown);
    if (!bar.shown) return;
    add_box(h, bar.back);
    h.add(bar.has_fill);
    if (bar.has_fill) add_box(h, bar.fill);
    h.add(bar.cut);
    if (bar.cut) h.add(bar.cut_area);
    h.add(bar.has_shine);
    if (bar.has_shine) add_box(h, bar.shine);
    h.add(bar.has_knob);
    if (bar.has_knob) {
        add_box(h, bar.knob_shadow);
        add_box(h, bar.knob_ring);
        add_box(h, bar.knob_face);
    }
}

void add_field(Hasher& h, const engine::render::FieldShape& f, double clock) {
    h.add(f.shown);
    if (!f.shown) return;
    h.add(f.framed);
    if (f.framed) {
        add_box(h, f.border);
        add_box(h, f.inside);
    }
    h.add_text(f.text);
    h.add(f.px);
    h.add_color(f.ink);
    h.add(f.text_cx);
    h.add(f.text_cy);
    h.add(f.text_w);
    h.add(f.text_h);
    h.add(f.clip);
    h.add(f.focused);
    h.add(f.caret);
    h.add(f.alpha);
    // The blink counts only with focus; otherwise the passing clock would change the hash of a
    // field that looks the same.
    if (f.focused) h.add(engine::render::caret_shown(clock));
}

}  // namespace

void hash_look(const engine::render::DrawItem& item, Hasher& h, double clock, Amounts amounts) {
    // The object is read without a check, so the item must have one.
    h.add(item.object->size());
    if (item.image) {
        const engine::render::ImageLook& p = item.picture;
        h.add_text(p.sprite);
        h.add_color(p.color);
        h.add_color(p.bottom);
        h.add(p.gradient);
        h.add(p.radius);
        h.add(p.shadow);
        h.add(p.fills_window);
    }
    if (item.label) {
        const engine::render::LabelLook& w = item.words;
        // Revision and length stand in for the words, which are not hashed themselves.
        h.add(w.revision);
        h.add(w.length);
        h.add_color(w.color);
        h.add(w.font_size);
        h.add(w.bold);
        h.add(w.align);
        h.add(w.outline);
        h.add_color(w.outline_color);
    }
    // A bar drawn is recorded to the pixel by what the painter was given for it.
    if (item.slider && amounts == Amounts::Included) add_bar(h, item.bar);
    if (item.field) add_field(h, item.input, clock);
    h.add(item.button != nullptr);
    const engine::render::ControlLook& c = item.control;
    h.add(c.pressed);
    h.add(c.interactable);
    h.add(c.focused);
    h.add(c.field_focused);
    h.add(c.placeholder);
}

void hash_list(const engine::render::DrawList& list, Hasher& h, double clock) {
    h.add_color(list.background_top());
    h.add_color(list.background_bottom());
    h.add(list.canvas_scale());
    for (const engine::render::DrawItem& item : list.items()) {
        h.add(item.kind);
        // The object's address goes in, so these hashes can only be compared within one run of the
        // program.
        h.add(item.object);
        if (item.kind == engine::render::DrawItem::Kind::EnterClip) h.add(item.clip);
        if (item.kind != engine::render::DrawItem::Kind::Object) continue;
        h.add(item.self);
        h.add(item.own);
        h.add(item.focused);
        h.add(item.image_size);
        h.add(item.text.px);
        h.add(item.text.outline_px);
        h.add(item.text.box_w);
        h.add(item.text.box_h);
        h.add(item.text.fit.ok);
        h.add(item.text.fit.size);
        h.add(item.text.fit.wrapped);
        h.add(item.text_stretch);
        hash_look(item, h, clock);
    }
}

}  // namespace desktop
