#include "app/sdl/Hasher.h"

#include <cmath>

#include "app/sdl/DrawWalk.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"

namespace desktop {

void hash_look(const engine::Object& o, Hasher& h, double clock, Amounts amounts) {
    h.add(o.size());
    for (const auto& c : o.components()) {
        if (!c->enabled()) continue;
        if (auto* img = engine::component_cast<const engine::Image>(c.get())) {
            h.add(img->sprite().size());
            for (char ch : img->sprite()) h.add(ch);
            h.add_color(img->color());
            h.add_color(img->gradient_bottom());
            h.add(img->has_gradient());
            h.add(img->corner_radius());
            h.add(img->shadow());
            h.add(img->fills_window());
        } else if (auto* label = engine::component_cast<const engine::Label>(c.get())) {
            h.add(label->revision());
            h.add(label->text().size());
            h.add_color(label->color());
            h.add(label->font_size());
            h.add(label->bold());
            h.add(label->align());
            h.add(label->outline());
            h.add_color(label->outline_color());
        } else if (auto* slider = engine::component_cast<const engine::Slider>(c.get())) {
            if (amounts == Amounts::Included) {
                h.add(slider->value());
                h.add(slider->min());
                h.add(slider->max());
            }
            h.add(slider->interactive);
            h.add(slider->vertical);
            h.add_color(slider->fill_color);
            h.add_color(slider->back_color);
        } else if (auto* button = engine::component_cast<const engine::Button>(c.get())) {
            h.add(button->pressed_glow > 0.0f);
            h.add(button->interactable());
        } else if (auto* field = engine::component_cast<const engine::InputField>(c.get())) {
            h.add(field->text().size());
            for (char ch : field->text()) h.add(ch);
            for (char ch : field->placeholder) h.add(ch);
            h.add(field->focused);
            h.add(field->cursor());
            if (field->focused) h.add(DrawWalk::caret_shown(clock));
        } else if (auto* view = engine::component_cast<const engine::ScrollView>(c.get())) {
            h.add(view->vertical_position());
        } else if (auto* canvas = engine::component_cast<const engine::Canvas>(c.get())) {
            h.add(canvas->reference_resolution());
            h.add_color(canvas->background_top);
            h.add_color(canvas->background_bottom);
        }
    }
}

void hash_tree(const engine::Object& o, Hasher& h, double clock) {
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
    for (const engine::Object* child : o.children()) hash_tree(*child, h, clock);
}

}  // namespace desktop
