#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class Object;
class Component;
class Label;
class Slider;
class InputField;
class ScrollView;

/// The one-line meaning of a declared field or operation, in plain English: what it holds or
/// does for the game. A string literal, checked while the file compiles: a declaration with an
/// empty meaning, or one of several lines, does not build.
class Meaning {
  public:
    template <std::size_t N>
    consteval Meaning(const char (&text)[N]) : m_text(text) {  // NOLINT: implicit on purpose
        if (N < 2) throw "a meaning is a line of text, not empty";
        for (std::size_t i = 0; i + 1 < N; ++i) {
            if (text[i] == '\n') throw "a meaning is one line";
        }
    }
    [[nodiscard]] const char* text() const { return m_text; }

  private:
    const char* m_text;
};

/// The source file of a declaration, so the glossary can name it: a default argument of
/// __builtin_FILE() names the file of the call (std::source_location is not in every
/// compiler the game is built with).
using Where = const char*;

/// What a field of a component's table holds.
enum class FieldKind {
    Int,           // std::int32_t
    Float,         // float
    Bool,          // bool
    String,        // std::string
    Vec2,          // Vec2
    Vec3,          // Vec3
    ObjectRef,     // Object*
    LabelRef,      // Label*
    SliderRef,     // Slider*
    InputRef,      // InputField*
    ScrollRef,     // ScrollView*
    ComponentRef,  // any other Component*
    Enum           // an enumeration, read and written as its number through read and write
};

/// One named field: where it lives and what it is.
struct FieldInfo {
    std::string name;
    FieldKind kind;
    void* address;
    /// For ComponentRef and ScrollRef fields: reads the referenced component.
    std::function<Component*()> component;
    /// For Enum fields: the value as its number, and a number stored as the value.
    std::function<std::int32_t()> read;
    std::function<void(std::int32_t)> write;

    /// What the field holds for the game, in one line.
    const char* meaning = "";
    /// The source file that declared it, from the source tree's root.
    const char* file = "";

    /// The referenced object of a reference field (the component's object for component
    /// references), or nullptr.
    [[nodiscard]] Object* referenced_object() const;
};

/// One bound operation. Arguments arrive as text, as a button binding or the console gives them.
struct OperationInfo {
    std::string name;
    /// Number of arguments the operation takes (0 or 1).
    int arity;
    /// Calls the operation; returns false when an argument could not be read.
    std::function<bool(const std::vector<std::string>&)> call;
    /// The argument's kind: "int", "float", or "" for none.
    const char* argument = "";
    /// What the operation does for the game, in one line.
    const char* meaning = "";
    /// The source file that declared it, from the source tree's root.
    const char* file = "";
};

/// The table of named fields and bound operations that a component declares, so that the
/// console, tests and the inspector reach every field and operation by its name.
class Fields {
  public:
    void add(std::string name, std::int32_t& v, Meaning meaning, Where where = __builtin_FILE()) {
        push(std::move(name), FieldKind::Int, &v, meaning, where);
    }
    void add(std::string name, float& v, Meaning meaning, Where where = __builtin_FILE()) {
        push(std::move(name), FieldKind::Float, &v, meaning, where);
    }
    void add(std::string name, bool& v, Meaning meaning, Where where = __builtin_FILE()) {
        push(std::move(name), FieldKind::Bool, &v, meaning, where);
    }
    void add(std::string name, std::string& v, Meaning meaning, Where where = __builtin_FILE()) {
        push(std::move(name), FieldKind::String, &v, meaning, where);
    }
    void add(std::string name, Vec2& v, Meaning meaning, Where where = __builtin_FILE()) {
        push(std::move(name), FieldKind::Vec2, &v, meaning, where);
    }
    void add(std::string name, Vec3& v, Meaning meaning, Where where = __builtin_FILE()) {
        push(std::move(name), FieldKind::Vec3, &v, meaning, where);
    }
    /// An enumeration field, seen as its number (its underlying type holds every number).
    template <class E>
    requires std::is_enum_v<E>
    void add(std::string name, E& v, Meaning meaning, Where where = __builtin_FILE()) {
        static_assert(sizeof(std::underlying_type_t<E>) <= sizeof(std::int32_t));
        push(std::move(name), FieldKind::Enum, &v, meaning, where);
        m_fields.back().read = [&v] { return static_cast<std::int32_t>(v); };
        m_fields.back().write = [&v](std::int32_t n) {
            v = static_cast<E>(static_cast<std::underlying_type_t<E>>(n));
        };
    }

    /// A reference to an object or a component of the scene.
    template <class T>
    void add(std::string name, T*& ref, Meaning meaning, Where where = __builtin_FILE()) {
        if constexpr (std::is_same_v<T, Object>) {
            push(std::move(name), FieldKind::ObjectRef, &ref, meaning, where);
        } else if constexpr (std::is_same_v<T, Label>) {
            push(std::move(name), FieldKind::LabelRef, &ref, meaning, where);
        } else if constexpr (std::is_same_v<T, Slider>) {
            push(std::move(name), FieldKind::SliderRef, &ref, meaning, where);
        } else if constexpr (std::is_same_v<T, InputField>) {
            push(std::move(name), FieldKind::InputRef, &ref, meaning, where);
        } else {
            static_assert(std::is_base_of_v<Component, T>, "reference fields point at components");
            // Read through a getter so that the Component base of any derived class is found.
            push(std::move(name), FieldKind::ComponentRef, &ref, meaning, where,
                 [&ref]() -> Component* { return ref; });
        }
    }

    /// A reference to a scroll view, seen as its vertical position.
    void add(std::string name, ScrollView*& ref, Meaning meaning, Where where = __builtin_FILE());

    /// An operation without arguments.
    void op(std::string name, Meaning meaning, std::function<void()> fn,
            Where where = __builtin_FILE());
    /// An operation with one integer argument.
    void op_int(std::string name, Meaning meaning, std::function<void(std::int32_t)> fn,
                Where where = __builtin_FILE());
    /// An operation with one float argument.
    void op_float(std::string name, Meaning meaning, std::function<void(float)> fn,
                  Where where = __builtin_FILE());

    [[nodiscard]] const std::vector<FieldInfo>& fields() const { return m_fields; }
    [[nodiscard]] const std::vector<OperationInfo>& operations() const { return m_ops; }
    [[nodiscard]] const FieldInfo* field(const std::string& name) const;
    [[nodiscard]] const OperationInfo* operation(const std::string& name) const;

  private:
    void push(std::string name, FieldKind kind, void* address, Meaning meaning, Where where,
              std::function<Component*()> component = {});
    void push_op(std::string name, const char* argument, Meaning meaning, Where where,
                 std::function<bool(const std::vector<std::string>&)> call);

    std::vector<FieldInfo> m_fields;
    std::vector<OperationInfo> m_ops;
};

}  // namespace engine
