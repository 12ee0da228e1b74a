/*
 * Lets tests read and drive the objects of a scene through plain values, without including the
 * engine's component headers themselves. One group of functions finds a component by its type on
 * an object and calls it; the other takes any component and reaches its fields and operations by
 * their declared names, by having it declare itself into a temporary Fields. An absent component
 * gives a neutral value, null or false, so a test has to check the result. A field that is absent
 * also records a test failure, while an operation that can't be called just gives false.
 */
#include "tests/support/Look.h"

#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/FocusRing.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"

namespace look {

namespace {

// The declared field of c, when it is of kind; a test failure otherwise.
void* field_address(const engine::Component& c, std::string_view name, engine::FieldKind kind) {
    engine::Fields fields;
    // declare() isn't const because it hands out addresses that can be written to; the cast lets
    // the const getters share this lookup.
    const_cast<engine::Component&>(c).declare(fields);
    const engine::FieldInfo* f = fields.field(std::string(name));
    if (f == nullptr) {
        ADD_FAILURE() << c.type_name() << " declares no field " << name;
        return nullptr;
    }
    // The callers cast the untyped address on the strength of this check; without it a float could
    // be read as an integer, or a string object made out of other bytes.
    if (f->kind != kind) {
        ADD_FAILURE() << "field " << name << " of " << c.type_name() << " is of another kind";
        return nullptr;
    }
    // The address points into the component and not into the local Fields, so it stays usable
    // after this returns, as long as the component lives.
    return f->address;
}

// T and kind must belong together, such as std::int32_t with Int; the compiler can't check the
// pair. After a failed lookup the result is T{}, that is 0, false or an empty string, and the test
// is already marked as failed.
template <class T>
T read(const engine::Component& c, std::string_view name, engine::FieldKind kind) {
    void* address = field_address(c, name, kind);
    return address != nullptr ? *static_cast<T*>(address) : T{};
}

}  // namespace

bool has_label(const engine::Object& o) {
    return o.get<engine::Label>() != nullptr;
}

bool has_button(const engine::Object& o) {
    return o.get<engine::Button>() != nullptr;
}

std::string text(const engine::Object& o) {
    auto* l = o.get<engine::Label>();
    // The marker tells an object without a label from one whose label is empty.
    return l != nullptr ? l->text() : std::string("<no label>");
}

engine::Color label_color(const engine::Object& o) {
    auto* l = o.get<engine::Label>();
    // Fully transparent black stands for "no label", which a label of that very colour would give
    // too; has_label() tells them apart.
    return l != nullptr ? l->color() : engine::Color{0.0f, 0.0f, 0.0f, 0.0f};
}

float font_size(const engine::Object& o) {
    auto* l = o.get<engine::Label>();
    return l != nullptr ? l->font_size() : 0.0f;
}

bool set_text(engine::Object& o, std::string text) {
    auto* l = o.get<engine::Label>();
    if (l == nullptr) return false;
    l->set_text(std::move(text));
    return true;
}

bool has_handlers(const engine::Object& o) {
    auto* b = o.get<engine::Button>();
    // False has two meanings here: no button, or a button without handlers.
    return b != nullptr && b->has_handlers();
}

bool button_focused(const engine::Object& o) {
    auto* b = o.get<engine::Button>();
    return b != nullptr && b->focused;
}

float pressed_glow(const engine::Object& o) {
    auto* b = o.get<engine::Button>();
    return b != nullptr ? b->pressed_glow : 0.0f;
}

bool press(engine::Object& o) {
    auto* b = o.get<engine::Button>();
    if (b == nullptr) return false;
    b->press();
    // True says that there was a button to press, not that a handler ran; has_handlers() answers
    // that.
    return true;
}

bool hold(engine::Object& o) {
    auto* b = o.get<engine::Button>();
    if (b == nullptr) return false;
    b->hold();
    return true;
}

bool set_focused(engine::Object& o, bool focused) {
    auto* b = o.get<engine::Button>();
    if (b == nullptr) return false;
    // Sets the button's own flag without going through the scene's FocusRing, which is what
    // focused() asks.
    b->focused = focused;
    return true;
}

bool has_input(const engine::Object& o) {
    return o.get<engine::InputField>() != nullptr;
}

bool input_focused(const engine::Object& o) {
    auto* f = o.get<engine::InputField>();
    return f != nullptr && f->focused;
}

std::string input_text(const engine::Object& o) {
    auto* f = o.get<engine::InputField>();
    return f != nullptr ? f->text() : std::string("<no input>");
}

bool set_input_text(engine::Object& o, std::string text) {
    auto* f = o.get<engine::InputField>();
    if (f == nullptr) return false;
    f->set_text(std::move(text));
    return true;
}

bool cursor_to(engine::Object& o, bool end) {
    auto* f = o.get<engine::InputField>();
    if (f == nullptr) return false;
    f->cursor_to(end);
    return true;
}

int character_limit(const engine::Object& o) {
    auto* f = o.get<engine::InputField>();
    // Converted to a plain int for comparisons in tests; 0 also stands for an object without an
    // input field.
    return f != nullptr ? static_cast<int>(f->character_limit()) : 0;
}

bool type(engine::Object& o, const std::string& text) {
    auto* f = o.get<engine::InputField>();
    if (f == nullptr) return false;
    f->type(text);
    return true;
}

float slider_value(const engine::Object& o) {
    auto* s = o.get<engine::Slider>();
    return s != nullptr ? s->value() : 0.0f;
}

float slider_max(const engine::Object& o) {
    auto* s = o.get<engine::Slider>();
    return s != nullptr ? s->max() : 0.0f;
}

bool set_whole_numbers(engine::Object& o, bool whole) {
    auto* s = o.get<engine::Slider>();
    if (s == nullptr) return false;
    s->set_whole_numbers(whole);
    return true;
}

bool set_slider_value(engine::Object& o, float value) {
    auto* s = o.get<engine::Slider>();
    if (s == nullptr) return false;
    s->set_value(value);
    return true;
}

std::string sprite(const engine::Object& o) {
    auto* i = o.get<engine::Image>();
    return i != nullptr ? i->sprite() : std::string("<no image>");
}

bool has_image(const engine::Object& o) {
    return o.get<engine::Image>() != nullptr;
}

engine::Color image_color(const engine::Object& o) {
    auto* i = o.get<engine::Image>();
    return i != nullptr ? i->color() : engine::Color{0.0f, 0.0f, 0.0f, 0.0f};
}

engine::Object* focused(const engine::Scene& scene) {
    // Takes the first ring found in the scene. Null means either that there is no ring or that the
    // ring has nothing focused.
    engine::FocusRing* ring = scene.first<engine::FocusRing>();
    return ring != nullptr ? ring->focused() : nullptr;
}

std::vector<engine::Object*> buttons(const engine::Scene& scene) {
    std::vector<engine::Object*> out;
    // Gives the objects that hold the buttons, in the scene's order. The pointers don't own them
    // and must not be kept after the objects are gone.
    for (engine::Button* b : scene.all<engine::Button>()) out.push_back(&b->object());
    return out;
}

std::int32_t animator_int(const engine::Object& o, const std::string& name) {
    auto* a = o.get<engine::Animator>();
    return a != nullptr ? a->integer(name) : 0;
}

bool set_scroll_position(engine::Object& o, float p) {
    auto* v = o.get<engine::ScrollView>();
    if (v == nullptr) return false;
    v->set_vertical_position(p);
    return true;
}

bool has_audio_source(const engine::Object& o) {
    return o.get<engine::AudioSource>() != nullptr;
}

engine::ClipPtr audio_clip(const engine::Object& o) {
    auto* a = o.get<engine::AudioSource>();
    // An empty pointer stands for a missing source as well as for a source without a clip;
    // has_audio_source() tells which.
    return a != nullptr ? a->clip() : engine::ClipPtr{};
}

float audio_volume(const engine::Object& o) {
    auto* a = o.get<engine::AudioSource>();
    return a != nullptr ? a->volume() : 0.0f;
}

bool audio_loops(const engine::Object& o) {
    auto* a = o.get<engine::AudioSource>();
    return a != nullptr && a->loop();
}

bool animator_bool(const engine::Object& o, const std::string& name) {
    auto* a = o.get<engine::Animator>();
    return a != nullptr && a->boolean(name);
}

std::string animator_state(const engine::Object& o) {
    auto* a = o.get<engine::Animator>();
    return a != nullptr ? std::string(a->state()) : std::string();
}

float animator_state_time(const engine::Object& o) {
    auto* a = o.get<engine::Animator>();
    return a != nullptr ? a->state_time() : 0.0f;
}

// For a component that first(), all() or on() found by name. The cast gives null when it isn't an
// Animator, and the result is then empty, as for an object without one.
std::string animator_state(const engine::Component& animator) {
    auto* a = dynamic_cast<const engine::Animator*>(&animator);
    return a != nullptr ? std::string(a->state()) : std::string();
}

float animator_state_time(const engine::Component& animator) {
    auto* a = dynamic_cast<const engine::Animator*>(&animator);
    return a != nullptr ? a->state_time() : 0.0f;
}

engine::Component* first(const engine::Scene& scene, std::string_view type) {
    for (engine::Component* c : scene.components()) {
        // Compares the text of the whole type name, so a component is found under its own name and
        // not under that of a base class.
        if (type == c->type_name()) return c;
    }
    return nullptr;
}

std::vector<engine::Component*> all(const engine::Scene& scene, std::string_view type) {
    std::vector<engine::Component*> out;
    for (engine::Component* c : scene.components()) {
        if (type == c->type_name()) out.push_back(c);
    }
    return out;
}

engine::Component* on(const engine::Object& o, std::string_view type) {
    for (const auto& c : o.components()) {
        // The object keeps ownership; the caller gets a plain pointer that is valid while the
        // component stays on it.
        if (type == c->type_name()) return c.get();
    }
    return nullptr;
}

engine::Object& object_of(const engine::Component& c) {
    return c.object();
}

std::int32_t get_int(const engine::Component& c, std::string_view field) {
    return read<std::int32_t>(c, field, engine::FieldKind::Int);
}

float get_float(const engine::Component& c, std::string_view field) {
    return read<float>(c, field, engine::FieldKind::Float);
}

bool get_bool(const engine::Component& c, std::string_view field) {
    return read<bool>(c, field, engine::FieldKind::Bool);
}

std::string get_string(const engine::Component& c, std::string_view field) {
    return read<std::string>(c, field, engine::FieldKind::String);
}

bool call(engine::Component& c, std::string_view operation) {
    engine::Fields fields;
    c.declare(fields);
    const engine::OperationInfo* op = fields.operation(std::string(operation));
    // Each overload of call() accepts just the operations that take its number of arguments. An
    // unknown name or a wrong number gives false without marking the test as failed, so the result
    // has to be checked.
    if (op == nullptr || op->arity != 0) return false;
    return op->call({});
}

bool call(engine::Component& c, std::string_view operation, std::int32_t argument) {
    engine::Fields fields;
    c.declare(fields);
    const engine::OperationInfo* op = fields.operation(std::string(operation));
    if (op == nullptr || op->arity != 1) return false;
    // Operations take their arguments as text, so 7 is passed as "7"; the result is the
    // operation's own word on whether it worked.
    return op->call({std::to_string(argument)});
}

void set_string(engine::Component& c, std::string_view field, std::string value) {
    void* address = field_address(c, field, engine::FieldKind::String);
    // Writes straight into the component's memory, so no setter runs and nothing is told of the
    // change. After a failed lookup nothing is written.
    if (address != nullptr) *static_cast<std::string*>(address) = std::move(value);
}

void set_int(engine::Component& c, std::string_view field, std::int32_t value) {
    void* address = field_address(c, field, engine::FieldKind::Int);
    if (address != nullptr) *static_cast<std::int32_t*>(address) = value;
}

std::int32_t get_enum(const engine::Component& c, std::string_view field) {
    engine::Fields fields;
    const_cast<engine::Component&>(c).declare(fields);
    const engine::FieldInfo* f = fields.field(std::string(field));
    if (f == nullptr || f->kind != engine::FieldKind::Enum) {
        ADD_FAILURE() << c.type_name() << " declares no enumeration field " << field;
        return 0;
    }
    // Goes through the field's own read() and not its address, because an enumeration needn't be
    // stored as a 32-bit integer, which a cast like the one in read<T>() would assume.
    return f->read();
}

engine::Object* get_object(const engine::Component& c, std::string_view field) {
    engine::Fields fields;
    const_cast<engine::Component&>(c).declare(fields);
    const engine::FieldInfo* f = fields.field(std::string(field));
    if (f == nullptr) {
        ADD_FAILURE() << c.type_name() << " declares no field " << field;
        return nullptr;
    }
    // The field itself resolves the reference to an object. A missing field gives null too, but
    // has then already marked the test as failed.
    return f->referenced_object();
}

}  // namespace look
