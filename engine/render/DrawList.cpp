/*
 * Walks a scene and flattens it into a list of draw items in window pixels, registering pointer
 * areas along the way. build() resets the state, places the active roots and passes them to
 * lay_out(), which recurses so that a parent's item precedes its children's and a scroll view's
 * clip items bracket its subtree. Items keep the transforms and looks they were laid out with, and
 * poses_current() and controls_current() compare these with the live objects. Items also hold raw
 * pointers into the scene, so the objects and components must outlive their use.
 */
#include "engine/render/DrawList.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"

namespace engine::render {

namespace {

// On false, lay_out() drops the object together with its whole subtree, since the children's
// positions derive from these values.
bool finite_transform(const Transform& t) {
    return std::isfinite(t.cx) && std::isfinite(t.cy) && std::isfinite(t.sx) && std::isfinite(t.sy);
}

// The sort must be stable: siblings on the same layer keep their order in the scene, so the later
// one is drawn on top. Layers 1, 0, 1 give the second object, then the first, then the third.
std::vector<const Object*> in_layer_order(const std::vector<Object*>& objects) {
    std::vector<const Object*> out(objects.begin(), objects.end());
    std::stable_sort(out.begin(), out.end(),
                     [](const Object* a, const Object* b) { return a->layer() < b->layer(); });
    return out;
}

// Reads the live components, so calling it again later and comparing with item.control reveals a
// change. The item's component pointers must be set first.
ControlLook control_look(const DrawItem& item) {
    ControlLook look;
    if (const Button* b = item.button) {
        look.pressed = b->pressed_glow > 0.0f;
        look.interactable = b->interactable();
        look.focused = b->focused;
    }
    // A button on the same object may already have set focused, so the slider's focus is added to
    // it, not assigned over it.
    if (const Slider* s = item.slider)
        look.focused = look.focused || (s->interactive && s->focused);
    if (const InputField* f = item.field) {
        look.field_focused = f->focused;
        look.placeholder = std::hash<std::string>{}(f->placeholder);
    }
    return look;
}

}  // namespace

SliderState slider_state(const Slider& slider) {
    return SliderState{slider.vertical,   slider.interactive, slider.normalized(),
                       slider.back_color, slider.fill_color,  Slider::kKnobScale};
}

FieldState field_state(const InputField& field) {
    return FieldState{field.text(), field.placeholder, field.cursor(), field.focused};
}

void DrawList::build(const Scene& scene, const FrameArea& area, TextFitter* fitter,
                     HitAreas& hits) {
    m_items.clear();
    // lay_out() takes the area, fitter and hit list from these members, so they must be set before
    // the first root is laid out.
    m_area = area;
    m_fitter = fitter;
    m_hits = &hits;
    m_caret = false;
    hits.clear();

    // The gradient comes from the first active canvas, whereas the fallback units below come from
    // the first canvas, active or not.
    const Canvas* first_active = nullptr;
    for (const Object* root : scene.roots()) {
        if (!root->active_self()) continue;
        if ((first_active = root->get<Canvas>())) break;
    }
    m_top = first_active ? first_active->background_top : Color::rgb(110, 190, 255);
    m_bottom = first_active ? first_active->background_bottom : Color::rgb(190, 235, 255);

    // Objects outside any canvas are laid out in the units of the scene's first canvas.
    Vec2 fallback{1920.0f, 1080.0f};
    for (const Object* root : scene.roots()) {
        if (auto* c = root->get<Canvas>()) {
            fallback = c->reference_resolution();
            break;
        }
    }
    const float width = static_cast<float>(area.width), height = static_cast<float>(area.height);
    for (const Object* root : in_layer_order(scene.roots())) {
        if (!root->active_self()) continue;
        const auto* canvas = root->get<Canvas>();
        Vec2 ref = canvas ? canvas->reference_resolution() : fallback;
        // The layout is fitted into the safe area (clear of a notch and rounded corners),
        // centred there; backgrounds and window-filling panels still cover the whole window.
        const float safe_w = width * area.safe.w;
        const float safe_h = height * area.safe.h;
        // The smaller ratio keeps the whole reference size inside the safe area. A 1920 x 1080
        // reference in a fully safe 2400 x 1080 window gives min(1.25, 1) = 1, leaving 240 pixels
        // free on either side.
        float unit =
            (ref.x > 0.0f && ref.y > 0.0f) ? std::min(safe_w / ref.x, safe_h / ref.y) : 1.0f;
        // With several active canvases, the last one in layer order decides the reported scale.
        if (canvas) m_canvas_scale = unit;
        Transform screen;
        screen.cx = width * area.safe.x + safe_w * 0.5f;
        screen.cy = height * area.safe.y + safe_h * 0.5f;
        screen.sx = screen.sy = screen.bx = screen.by = screen.unit = unit;
        Transform self = screen;
        const Pose& pose = root->pose();
        if (canvas) {
            // A canvas always fills the window; only an animator moves it.
            self.cx += pose.offset.x * unit;
            self.cy += pose.offset.y * unit;
        } else {
            Vec3 lp = root->local_position();
            Vec3 ls = root->local_scale();
            self.cx += (lp.x + pose.offset.x) * unit;
            self.cy += (lp.y + pose.offset.y) * unit;
            self.sx *= ls.x;
            self.sy *= ls.y;
            // The object's own scale goes into both pairs, but the pose scale below goes into sx
            // and sy only, so the size textures are made at holds still during an animation.
            self.bx *= ls.x;
            self.by *= ls.y;
            self.rotation = root->rotation();
        }
        self.sx *= pose.scale.x;
        self.sy *= pose.scale.y;
        self.rotation += pose.rotation;
        self.alpha = pose.alpha;
        if (!pose.visible) continue;
        // Without a base, the item stores the already posed transform as its base. poses_current()
        // does not lay a pose over it, because lone_picture() turns down objects without a parent.
        lay_out(*root, self, nullptr);
    }
}

// Values are folded in root order, so swapping two differing roots normally changes the key too.
// It is a hash: different keys prove a change, equal keys only make one very unlikely.
std::uint64_t canvas_key(const Scene& scene) {
    std::uint64_t h = 1469598103934665603ull;
    auto mix = [&h](float v) {
        std::uint32_t bits = 0;
        static_assert(sizeof bits == sizeof v);
        // Hashes the exact bits, so even the smallest change of a value counts.
        std::memcpy(&bits, &v, sizeof v);
        h = (h ^ bits) * 1099511628211ull;
    };
    for (const Object* root : scene.roots()) {
        mix(root->active_self() ? 1.0f : 0.0f);
        if (const auto* c = root->get<Canvas>()) {
            for (float v : {c->reference_resolution().x, c->reference_resolution().y,
                            c->background_top.r, c->background_top.g, c->background_top.b,
                            c->background_top.a, c->background_bottom.r, c->background_bottom.g,
                            c->background_bottom.b, c->background_bottom.a}) {
                mix(v);
            }
        }
    }
    return h;
}

// The offset is scaled by unit alone and follows the window's axes, whatever the object's scale or
// turn: 10 units at 0.5 pixels per unit move it 5 pixels. bx, by and unit are carried over from
// base unchanged.
Transform posed(const Transform& base, const Pose& pose) {
    Transform x = base;
    x.cx = base.cx + pose.offset.x * base.unit;
    x.cy = base.cy + pose.offset.y * base.unit;
    x.sx = base.sx * pose.scale.x;
    x.sy = base.sy * pose.scale.y;
    x.rotation = base.rotation + pose.rotation;
    x.alpha = base.alpha * pose.alpha;
    return x;
}

namespace {

// Whether the item is a picture alone on an object without children shown, not filling the
// window, so that its pose decides only where its own pixels go.
bool lone_picture(const DrawItem& item) {
    const Image* image = item.image;
    if (image == nullptr || item.label || item.slider || item.field || item.button ||
        item.focused || image->fills_window() || image->shadow() != 0.0f ||
        image->corner_radius() != 0.0f || item.object->parent() == nullptr) {
        return false;
    }
    // Shown children are placed from this object's transform, so its pose would move their pixels
    // as well. Inactive ones are not laid out and don't matter.
    const auto& children = item.object->children();
    return std::none_of(children.begin(), children.end(),
                        [](const Object* c) { return c->active_self(); });
}

// Opacities that round to the same byte compare equal; 0.5 becomes 128.
int alpha_byte(float a) {
    return static_cast<int>(std::lround(std::clamp(a, 0.0f, 1.0f) * 255.0f));
}

// The pixels a lone picture covers at x, and how: its rectangle, the size its artwork is
// rasterised at, its turn, opacity (alone and with its colour's, and whether it is whole)
// and flips, and whether it takes the pointer.
struct PicturePixels {
    PixelRect rect;
    RasterSize raster;
    // Compared exactly, so a turn of any size counts as a change.
    float rotation = 0.0f;
    int alpha = 0, tinted = 0;
    bool opaque = false, flip_x = false, flip_y = false, hit = false;
    friend bool operator==(const PicturePixels&, const PicturePixels&) = default;
};

// Mirroring shows as a negative scale: sizes use the absolute value and the sign is kept as a
// flip. The hit test uses the same 0.02 limit as lay_out(), so a fade that changes whether the
// picture takes the pointer is noticed even where little else differs.
PicturePixels picture_pixels(const DrawItem& item, const Transform& x) {
    const Vec2 size = item.object->size();
    const float bw = size.x * std::fabs(x.bx), bh = size.y * std::fabs(x.by);
    const Vec2 shown = snap_swell(size.x * std::fabs(x.sx), size.y * std::fabs(x.sy), bw, bh);
    return PicturePixels{centred_pixels(x.cx, x.cy, shown.x, shown.y),
                         raster_size(shown.x, shown.y, clamp_px(bw), clamp_px(bh)),
                         x.rotation,
                         alpha_byte(x.alpha),
                         alpha_byte(item.image->color().a * x.alpha),
                         x.alpha >= 0.999f,
                         x.sx < 0.0f,
                         x.sy<0.0f, item.image->color().a * x.alpha> 0.02f};
}

}  // namespace

bool DrawList::poses_current(unsigned long poses_since) const {
    // Every pose handed out since the layout is counted by its object; those of the laid-out
    // objects must make up all of them, else a posed object was not laid out.
    unsigned long found = 0;
    for (const DrawItem& item : m_items) {
        // A scroll view's clip items point at the same object and leave pose_revision at 0, so
        // counting them would inflate the total.
        if (item.kind != DrawItem::Kind::Object) continue;
        const unsigned long handed = item.object->pose_revision() - item.pose_revision;
        if (handed == 0) continue;
        found += handed;
        if (!lone_picture(item)) return false;
        const Pose& pose = item.object->pose();
        const Transform now = posed(item.base, pose);
        // An object that is now hidden or faded out would be left out of a new layout, so the old
        // list can't stand.
        if (!pose.visible || now.alpha <= 0.002f || !finite_transform(now)) return false;
        // Compares with the placement at layout, not at the previous call, so small movements add
        // up until they reach a pixel.
        if (!(picture_pixels(item, now) == picture_pixels(item, item.self))) return false;
    }
    // If 3 poses were handed out and the items account for 2, the third belongs to an object
    // outside the list, which may need drawing now.
    return found == poses_since;
}

bool DrawList::controls_current() const {
    for (const DrawItem& item : m_items) {
        if (!item.button && !item.slider && !item.field) continue;
        if (!(control_look(item) == item.control)) return false;
        // The bar is rebuilt at the transform it was laid out with, so this catches changes of the
        // slider itself; movement by a pose is left to poses_current().
        if (item.slider && !same_pixels(item.bar, slider_shape(slider_state(*item.slider),
                                                               item.object->size(), item.self))) {
            return false;
        }
    }
    return true;
}

void DrawList::lay_out(const Object& object, const Transform& self, const Transform* base) {
    if (!finite_transform(self)) return;

    DrawItem item;
    item.object = &object;
    item.self = self;
    item.base = base != nullptr ? *base : self;
    item.pose_revision = object.pose_revision();
    const ScrollView* view = nullptr;
    for (const auto& c : object.components()) {
        // Disabled components are passed over, so a later enabled one of the same kind takes the
        // place.
        if (!c->enabled()) continue;
        if (!item.image) item.image = component_cast<const Image>(c.get());
        if (!item.slider) item.slider = component_cast<const Slider>(c.get());
        if (!item.field) item.field = component_cast<const InputField>(c.get());
        if (!item.label) item.label = component_cast<const Label>(c.get());
        if (!view) view = component_cast<const ScrollView>(c.get());
        if (!item.button) item.button = component_cast<const Button>(c.get());
    }
    const Image* image = item.image;
    const Slider* slider = item.slider;
    // A window-filling picture is drawn (and takes the pointer) over the whole window; its
    // children are placed from the object's own rectangle as usual.
    Transform& own = item.own;
    own = self;
    // The size check guards the divisions below. For a window 1280 pixels wide and an object of
    // 100 units, sx becomes 12.8, so w comes out as 1280 again.
    if (image && image->fills_window() && object.size().x > 0.0f && object.size().y > 0.0f) {
        own.cx = static_cast<float>(m_area.width) * 0.5f;
        own.cy = static_cast<float>(m_area.height) * 0.5f;
        own.sx = own.bx = static_cast<float>(m_area.width) / object.size().x;
        own.sy = own.by = static_cast<float>(m_area.height) / object.size().y;
        own.rotation = 0.0f;
    }
    const float w = object.size().x * std::fabs(own.sx);
    const float h = object.size().y * std::fabs(own.sy);
    if (image) {
        item.image_size = snap_swell(w, h, object.size().x * std::fabs(own.bx),
                                     object.size().y * std::fabs(own.by));
    }
    if (const Label* label = item.label) {
        item.words = LabelLook{label->revision(), label->text().size(),   label->text(),
                               label->color(),    label->outline_color(), label->font_size(),
                               label->outline(),  label->bold(),          label->align()};
    }
    if (item.label && m_fitter) {
        const float abx = std::fabs(self.bx), aby = std::fabs(self.by);
        item.text = m_fitter->fit(item.label, item.words, object.size(), abx, aby);
        // Text is fitted at the unposed scale and then stretched: with bx 2 and sx 2.2 the stretch
        // is 1.1. A zero scale falls back to 1 to avoid dividing by zero.
        item.text_stretch = {abx > 0.0f ? std::fabs(self.sx) / abx : 1.0f,
                             aby > 0.0f ? std::fabs(self.sy) / aby : 1.0f};
    }
    if (image) {
        item.picture =
            ImageLook{image->sprite(),       image->color(),         image->gradient_bottom(),
                      image->has_gradient(), image->corner_radius(), image->shadow(),
                      image->fills_window()};
    }
    if (slider) item.bar = slider_shape(slider_state(*slider), object.size(), self);
    if (item.field) {
        item.input = field_shape(field_state(*item.field), object.get<Image>() == nullptr,
                                 object.size(), self, m_fitter);
    }
    if (item.field && item.field->focused) m_caret = true;
    // Kept as the reference that controls_current() compares against.
    if (item.button || slider || item.field) item.control = control_look(item);
    item.focused = (item.button != nullptr && item.button->focused) ||
                   (slider != nullptr && slider->interactive && slider->focused);
    // Appended before the children so that they draw over it. The recursion below can reallocate
    // m_items, so no reference into it may be held across the loop.
    m_items.push_back(item);

    // A plain picture also takes the pointer and so blocks what lies beneath, unless it is nearly
    // transparent: a colour alpha of 0.1 at opacity 0.1 gives 0.01 and lets it through. A label
    // alone or a bar that can't be dragged doesn't take it.
    const bool takes_pointer = item.button || item.field || view ||
                               (slider && slider->interactive) ||
                               (image && image->color().a * self.alpha > 0.02f);
    if (takes_pointer && w > 0.0f && h > 0.0f) {
        const bool control = item.button || item.field || (slider && slider->interactive);
        m_hits->add(&object, own.cx, own.cy, w * 0.5f, h * 0.5f, own.rotation, control,
                    Button::kMinPressArea * self.unit * 0.5f);
    }

    // The view's own hit area was added above, so it is cut by outer views but not by itself. From
    // here to leave_view() there must be no early return, or the clips of both lists would lose
    // their pairing.
    if (view) {
        DrawItem clip;
        clip.kind = DrawItem::Kind::EnterClip;
        clip.object = &object;
        clip.clip = rounded_rect(self.cx - w * 0.5f, self.cy - h * 0.5f, w, h);
        m_hits->enter_view(clip.clip);
        m_items.push_back(clip);
    }
    for (const Object* child : in_layer_order(object.children())) {
        if (!child->active_self()) continue;
        const Pose& pose = child->pose();
        if (!pose.visible) continue;
        Vec3 lp = child->local_position();
        Vec3 ls = child->local_scale();
        Transform base;
        float ox = lp.x * self.sx;
        float oy = lp.y * self.sy;
        // The child's offset is scaled along the parent's axes first and turned with the parent
        // afterwards. Reversing the two would skew positions under a parent with unequal scales.
        rotate(ox, oy, self.rotation);
        base.cx = self.cx + ox;
        base.cy = self.cy + oy;
        base.bx = self.bx * ls.x;
        base.by = self.by * ls.y;
        base.sx = self.sx * ls.x;
        base.sy = self.sy * ls.y;
        base.rotation = self.rotation + child->rotation();
        base.alpha = self.alpha;
        base.unit = self.unit;
        // The unposed base is handed on as well, so poses_current() can later lay a newer pose
        // over it.
        Transform x = posed(base, pose);
        // Replaces the content's vertical position, its pose offset included. With the view's top
        // at 100, its height 300 and content 500 high, range is 200: position 1 centres the
        // content at 350 (top at 100), position 0 at 150 (bottom at 400). Content shorter than the
        // view has range 0 and stays at the top.
        if (view && child == view->content) {
            // The view shows the content's top at 1 and its bottom at 0.
            float view_top = self.cy - h * 0.5f;
            float content_h = child->size().y * std::fabs(x.sy);
            float range = std::max(0.0f, content_h - h);
            x.cy = view_top + content_h * 0.5f - (1.0f - view->vertical_position()) * range;
        }
        // Skips the faded child with its whole subtree, so none of it takes the pointer either.
        if (x.alpha <= 0.002f) continue;
        lay_out(*child, x, &base);
    }
    if (view) {
        DrawItem leave;
        leave.kind = DrawItem::Kind::LeaveClip;
        leave.object = &object;
        m_items.push_back(leave);
        m_hits->leave_view();
    }
}

}  // namespace engine::render
