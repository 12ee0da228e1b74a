#pragma once

#include <functional>
#include <string>

#include "engine/core/Math.h"

namespace engine {
class Scene;
class Object;
class Label;
class Button;
class Image;
class Slider;
class Animator;
class AudioSource;
}  // namespace engine

// Small builders that give every screen the same friendly look: a canvas of 1920 x 1080
// reference units, rounded colourful panels, big bold labels and chunky buttons.
namespace kit {

using engine::Color;
using engine::Object;
using engine::Scene;
using engine::Vec2;

namespace palette {
// White captions sit on the fills, dark ink on the sky and the cards: every fill is deep
// enough for white text at 4.5:1 (its glossy top included), the sky light enough for ink.
inline constexpr Color sky_top = Color::rgb(122, 190, 255);
inline constexpr Color sky_bottom = Color::rgb(196, 234, 255);
inline constexpr Color ink = Color::rgb(30, 34, 70);
inline constexpr Color white = Color::rgb(255, 255, 255);
inline constexpr Color card = Color::rgb(255, 255, 255, 235);
inline constexpr Color sun = Color::rgb(255, 196, 40);
inline constexpr Color orange = Color::rgb(190, 74, 0);
inline constexpr Color grass = Color::rgb(22, 120, 44);
inline constexpr Color grass_deep = Color::rgb(14, 96, 34);
inline constexpr Color berry = Color::rgb(192, 30, 88);
inline constexpr Color grape = Color::rgb(108, 62, 200);
inline constexpr Color sea = Color::rgb(0, 106, 176);
inline constexpr Color red = Color::rgb(210, 30, 40);
inline constexpr Color grey = Color::rgb(92, 100, 118);
inline constexpr Color shade = Color::rgb(20, 30, 60, 150);
/// A light green that reads on the dark top bar.
inline constexpr Color mint = Color::rgb(110, 220, 120);
/// The deep purple of screen titles on the sky.
inline constexpr Color title = Color::rgb(78, 38, 168);
}  // namespace palette

/// The scene's root: an object with a Canvas of 1920 x 1080 and the sky background.
Object& canvas(Scene& scene, Color top = palette::sky_top, Color bottom = palette::sky_bottom);

/// A plain object (a group) at pos (offset of its centre from the parent's centre) with size.
Object& group(Scene& scene, Object& parent, const std::string& name, Vec2 pos, Vec2 size);

/// A rounded panel of one colour.
Object& panel(Scene& scene, Object& parent, const std::string& name, Vec2 pos, Vec2 size,
              Color color, float radius = 36.0f);

/// A picture of the game's artwork (see art::).
Object& picture(Scene& scene, Object& parent, const std::string& name, const std::string& sprite,
                Vec2 pos, Vec2 size, Color tint = palette::white);

/// A label; returns its Label component. The object is named name.
engine::Label& label(Scene& scene, Object& parent, const std::string& name, const std::string& text,
                     Vec2 pos, Vec2 size, float font_size, Color color = palette::ink);

/// A chunky button with a caption; the handler is bound to its press. Returns the button's
/// object; its caption label is the child named "Text".
Object& button(Scene& scene, Object& parent, const std::string& name, const std::string& caption,
               Vec2 pos, Vec2 size, Color color, std::function<void()> on_press,
               float font_size = 56.0f);

/// Puts a picture beside a button's caption (at its left), so a child who cannot read the
/// word yet still finds the way; the caption moves over to make room. Returns the picture.
Object& with_icon(Scene& scene, Object& button, const std::string& sprite);

/// A horizontal bar (a non-interactive slider) in the given fill colour.
engine::Slider& bar(Scene& scene, Object& parent, const std::string& name, Vec2 pos, Vec2 size,
                    Color fill);

/// Animator clips used across screens.
namespace clips {
/// An idle state "idle" and a "pop" state entered when integer "los" becomes 2: scales up
/// from 0 with a little overshoot.
void pop_on_los(engine::Animator& a);
/// "idle", then "break" when "los" becomes 2: shrinks, spins and fades away (hearts).
void break_on_los(engine::Animator& a);
/// A left-right shake of half a second as the default state (played when enabled).
void shake(engine::Animator& a);
/// A gentle endless pulse as the default state.
void pulse(engine::Animator& a);
}  // namespace clips

}  // namespace kit
