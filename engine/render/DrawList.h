#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/render/ControlShapes.h"
#include "engine/render/HitAreas.h"
#include "engine/render/Pixels.h"
#include "engine/render/TextFit.h"

namespace engine {
class Scene;
class Object;
class Image;
class Label;
class Slider;
class InputField;
class Button;
}  // namespace engine

namespace engine::render {

/// Where an object sits in the window, and how big one of its units is.
struct Transform {
    float cx = 0.0f, cy = 0.0f;  // centre, pixels
    float sx = 1.0f, sy = 1.0f;  // pixels per unit of the object's size, poses included
    float bx = 1.0f, by = 1.0f;  // the same without animator poses: the size textures are made at
    float rotation = 0.0f;       // degrees clockwise
    float alpha = 1.0f;
    float unit = 1.0f;  // pixels per canvas unit
};

/// What a control shows besides its placement: a button's pressed, disabled and focused
/// looks, a slider's focus, an input field's focus and placeholder (the fields a scene or the
/// front end may set directly).
struct ControlLook {
    bool pressed = false;
    bool interactable = true;
    bool focused = false;
    bool field_focused = false;
    std::size_t placeholder = 0;  // a hash of the field's placeholder
    friend bool operator==(const ControlLook&, const ControlLook&) = default;
};

/// What a picture shows: its sprite (empty: a panel), colours, corners and shadow.
struct ImageLook {
    std::string sprite;
    Color color, bottom;
    bool gradient = false;
    float radius = 0.0f, shadow = 0.0f;
    bool fills_window = false;
};

/// One step of a frame's drawing: an object to draw, or a clip (a scroll view's) that holds
/// for the items up to its matching LeaveClip.
struct DrawItem {
    enum class Kind { Object, EnterClip, LeaveClip };
    Kind kind = Kind::Object;
    const Object* object = nullptr;
    /// Where the object's children were placed from, and where the object itself is drawn
    /// (the whole window for a window-filling picture, else the same).
    Transform self, own;
    /// Where the object was placed before its own pose, and how often that pose had been
    /// handed out to change (Object::pose_revision()).
    Transform base;
    unsigned long pose_revision = 0;
    /// What the object shows (its first enabled component of each kind), or nullptr; the back
    /// end draws from the looks and shapes below and only hands the label on to its textures.
    const Image* image = nullptr;
    const Slider* slider = nullptr;
    const InputField* field = nullptr;
    const Label* label = nullptr;
    const Button* button = nullptr;
    /// Whether the object has the keyboard focus (drawn with a ring).
    bool focused = false;
    /// The picture's drawn size in pixels, on whole pixels while an animator swells it.
    Vec2 image_size;
    /// The label's text as fitted into its box, and how much animator poses stretch its
    /// picture (rather than render the text again at another size). The picture stands in
    /// the box (box_w stretched, centred on own) by the label's alignment.
    LabelFit text;
    Vec2 text_stretch{1.0f, 1.0f};
    /// The picture's and the label's looks.
    ImageLook picture;
    LabelLook words;
    /// The slider's bar and the input field as drawn.
    SliderShape bar;
    FieldShape input;
    /// The look of its button, slider or input field when laid out.
    ControlLook control;
    /// A clip's area (EnterClip).
    PixelRect clip;
};

/// A fingerprint of what a whole frame stands on: which roots of the scene are active, and
/// their canvases' reference sizes and background gradients (a change draws everything).
std::uint64_t canvas_key(const Scene& scene);

/// base with an object's pose laid over it: moved in canvas units, scaled, turned, faded.
Transform posed(const Transform& base, const Pose& pose);

/// What a frame is laid out into.
struct FrameArea {
    int width = 0, height = 0;
    /// The part of the window the layout is fitted into, as fractions of it: clear of a
    /// notch and rounded corners.
    FloatRect safe{0.0f, 0.0f, 1.0f, 1.0f};
};

/// A frame laid out: a scene's objects in drawing order (layers, then children after their
/// parent) with where each goes in window pixels, its text fitted and its clips, and where
/// each pressable thing takes the pointer. The back end only draws the items.
class DrawList {
  public:
    /// Lays the scene out into area, fitting labels with fitter (none: labels show nothing),
    /// and notes the hit areas into hits. The storage is kept from frame to frame.
    void build(const Scene& scene, const FrameArea& area, TextFitter* fitter, HitAreas& hits);

    [[nodiscard]] const std::vector<DrawItem>& items() const { return m_items; }
    /// Pixels per canvas unit of the last layout.
    [[nodiscard]] float canvas_scale() const { return m_canvas_scale; }
    /// The window's background gradient.
    [[nodiscard]] Color background_top() const { return m_top; }
    [[nodiscard]] Color background_bottom() const { return m_bottom; }
    /// Whether a focused input field shows its caret (which blinks) in this layout.
    [[nodiscard]] bool shows_caret() const { return m_caret; }
    /// Whether the objects posed since the layout (poses handed out to change, counted by
    /// Looks::poses()) would still cover the same pixels: each a picture alone on its object,
    /// without children, moved or swollen by less than a pixel. False when a posed object is
    /// anything else or was not laid out (hidden, or under a hidden parent).
    [[nodiscard]] bool poses_current(unsigned long poses_since) const;
    /// Whether every control of the layout would still look the same: each bar fills the same
    /// pixels with the value and range its slider has now, and no button, slider or input
    /// field shows another look (ControlLook) than when laid out.
    [[nodiscard]] bool controls_current() const;

  private:
    void lay_out(const Object& object, const Transform& self, const Transform* base);

    std::vector<DrawItem> m_items;
    FrameArea m_area;
    TextFitter* m_fitter = nullptr;
    HitAreas* m_hits = nullptr;
    float m_canvas_scale = 1.0f;
    Color m_top, m_bottom;
    bool m_caret = false;
};

}  // namespace engine::render
