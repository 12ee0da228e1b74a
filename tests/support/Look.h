#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Math.h"

namespace engine {
class Component;
class Object;
class Scene;
}  // namespace engine

// What a test looks at on a screen, reached the way the console reaches it: the engine's
// controls through their object, the game's components by their type name and the fields and
// operations they declare. A test that looks through these instead of the component classes
// does not depend on them, so a change to a component class does not rebuild it.
namespace look {

/// Whether the object has a label, a button.
bool has_label(const engine::Object& o);
bool has_button(const engine::Object& o);
/// The text of the object's label, or "<no label>".
std::string text(const engine::Object& o);
/// The colour and the font size of the object's label (transparent and 0 when it has none).
engine::Color label_color(const engine::Object& o);
float font_size(const engine::Object& o);
/// Sets the text of the object's label; false when it has none.
bool set_text(engine::Object& o, std::string text);
/// Whether anything is bound to the press of the object's button.
bool has_handlers(const engine::Object& o);
/// Whether the object's button has the keyboard's focus.
bool button_focused(const engine::Object& o);
/// Seconds left of the pressed look of the object's button (0 when it has none).
float pressed_glow(const engine::Object& o);
/// Presses the object's button as the player would; false when it has none.
bool press(engine::Object& o);
/// Holds the object's button down long, as the player would; false when it has none.
bool hold(engine::Object& o);
/// Gives (or takes) the keyboard's focus to the object's button; false when it has none.
bool set_focused(engine::Object& o, bool focused);
/// Whether the object has an input field; whether it has the keyboard's focus.
bool has_input(const engine::Object& o);
bool input_focused(const engine::Object& o);
/// The text of the object's input field, or "<no input>".
std::string input_text(const engine::Object& o);
/// Sets the object's input field's text (as typing would leave it); false when it has none.
bool set_input_text(engine::Object& o, std::string text);
/// Moves the caret of the object's input field to its end (or its start); false when none.
bool cursor_to(engine::Object& o, bool end);
/// The most characters the object's input field takes (0 when it has none).
int character_limit(const engine::Object& o);
/// Types text into the object's input field as the keyboard would; false when it has none.
bool type(engine::Object& o, const std::string& text);
/// The value of the object's slider (0 when it has none).
float slider_value(const engine::Object& o);
/// The largest value of the object's slider (0 when it has none).
float slider_max(const engine::Object& o);
/// Lets the object's slider take fractions (or whole numbers only); false when it has none.
bool set_whole_numbers(engine::Object& o, bool whole);
/// Moves the object's slider as a drag would; false when it has none.
bool set_slider_value(engine::Object& o, float value);
/// The sprite of the object's image, or "<no image>".
std::string sprite(const engine::Object& o);
/// Whether the object has an image.
bool has_image(const engine::Object& o);
/// The colour of the object's image (transparent when it has none).
engine::Color image_color(const engine::Object& o);
/// Scrolls the object's scroll view to p (0 top, 1 bottom) as a drag would; false when none.
bool set_scroll_position(engine::Object& o, float p);

/// What the scene's focus ring is on, or nullptr.
engine::Object* focused(const engine::Scene& scene);
/// The objects of the scene's buttons, in scene order.
std::vector<engine::Object*> buttons(const engine::Scene& scene);
/// An integer and a boolean parameter of the object's animator, its state and the seconds
/// it has been in it (0, false, "" when it has none).
std::int32_t animator_int(const engine::Object& o, const std::string& name);
bool animator_bool(const engine::Object& o, const std::string& name);
std::string animator_state(const engine::Object& o);
float animator_state_time(const engine::Object& o);
/// The state of an animator component and the seconds it has been in it ("", 0 for any other).
std::string animator_state(const engine::Component& animator);
float animator_state_time(const engine::Component& animator);

/// Whether the object has an audio source; its clip (empty when it has none), and whether it
/// loops.
bool has_audio_source(const engine::Object& o);
engine::ClipPtr audio_clip(const engine::Object& o);
bool audio_loops(const engine::Object& o);
/// The volume of the object's audio source (0 when it has none).
float audio_volume(const engine::Object& o);

/// The first component whose type name is type (as console selectors name it), or nullptr.
engine::Component* first(const engine::Scene& scene, std::string_view type);
/// Every component whose type name is type, in scene order.
std::vector<engine::Component*> all(const engine::Scene& scene, std::string_view type);
/// The first component on the object whose type name is type, or nullptr.
engine::Component* on(const engine::Object& o, std::string_view type);
/// The object of a component.
engine::Object& object_of(const engine::Component& c);

/// A declared field of the component, read as its kind; a test failure (and 0, false, "" or
/// nullptr) when the component declares no such field of that kind.
std::int32_t get_int(const engine::Component& c, std::string_view field);
float get_float(const engine::Component& c, std::string_view field);
bool get_bool(const engine::Component& c, std::string_view field);
std::string get_string(const engine::Component& c, std::string_view field);
/// Calls a declared operation without arguments; false when the component has none of that name.
bool call(engine::Component& c, std::string_view operation);
/// Calls a declared operation with one integer argument; false when it has none of that name.
bool call(engine::Component& c, std::string_view operation, std::int32_t argument);
/// Writes a declared string field straight into the component, as scene code would.
void set_string(engine::Component& c, std::string_view field, std::string value);
/// Writes a declared integer field straight into the component, as scene code would.
void set_int(engine::Component& c, std::string_view field, std::int32_t value);
/// A declared enumeration field, as its number.
std::int32_t get_enum(const engine::Component& c, std::string_view field);
/// The object a reference field points at (a component reference: its component's object).
engine::Object* get_object(const engine::Component& c, std::string_view field);

}  // namespace look
