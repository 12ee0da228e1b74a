/*
 * Builds a component's table of named fields and text-callable operations, and looks entries up by
 * name. The add overloads go through push, which stores the address of the component's own
 * variable rather than its value, so reads see the current state and the variable must outlive the
 * table. The op functions wrap a typed callback in one that takes text arguments, and push_op
 * stores it. Both paths shorten the declaring file's path with from_root.
 */
#include "engine/core/Fields.h"

#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/platform/Numbers.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"

namespace engine {

namespace {

// A declaring file as a path from the source tree's root: the compiler names every file the
// same way (the build passes absolute paths), so the root is what precedes this file's own
// path.
const char* from_root(const char* file) {
    // Worked out once, on the first call: if this file is "/src/engine/core/Fields.cpp", the root
    // is "/src/" and "/src/game/A.cpp" becomes "game/A.cpp". An empty root leaves paths whole.
    static const std::string_view root = [] {
        const std::string_view self = __FILE__;
        constexpr std::string_view own = "engine/core/Fields.cpp";
        return self.ends_with(own) ? self.substr(0, self.size() - own.size()) : std::string_view();
    }();
    const std::string_view f = file;
    // Points into the caller's string without copying, so that string must live as long as the
    // table entry.
    return f.starts_with(root) ? file + root.size() : file;
}

}  // namespace

Object* FieldInfo::referenced_object() const {
    switch (kind) {
        case FieldKind::ObjectRef:
            return *static_cast<Object**>(address);
        case FieldKind::LabelRef: {
            Label* l = *static_cast<Label**>(address);
            return l ? &l->object() : nullptr;
        }
        case FieldKind::SliderRef: {
            Slider* s = *static_cast<Slider**>(address);
            return s ? &s->object() : nullptr;
        }
        case FieldKind::InputRef: {
            InputField* f = *static_cast<InputField**>(address);
            return f ? &f->object() : nullptr;
        }
        case FieldKind::ScrollRef:
        case FieldKind::ComponentRef: {
            // The getter converts the derived pointer to its Component base, which a cast from the
            // untyped address could not do reliably. Calling an empty std::function would throw,
            // hence the test.
            Component* c = component ? component() : nullptr;
            return c ? &c->object() : nullptr;
        }
        default:
            return nullptr;
    }
}

void Fields::add(std::string name, ScrollView*& ref, Meaning meaning, Where where) {
    push(std::move(name), FieldKind::ScrollRef, &ref, meaning, where,
         [&ref]() -> Component* { return ref; });
}

void Fields::push(std::string name, FieldKind kind, void* address, Meaning meaning, Where where,
                  std::function<Component*()> component) {
    // The two empty braces are read and write; the enumeration overload of add fills them in right
    // after this call.
    m_fields.push_back(FieldInfo{std::move(name),
                                 kind,
                                 address,
                                 std::move(component),
                                 {},
                                 {},
                                 meaning.text(),
                                 from_root(where)});
}

void Fields::push_op(std::string name, const char* argument, Meaning meaning, Where where,
                     std::function<bool(const std::vector<std::string>&)> call) {
    // The arity follows from the argument's kind: "" gives 0, "int" or "float" gives 1.
    m_ops.push_back(OperationInfo{std::move(name), *argument == 0 ? 0 : 1, std::move(call),
                                  argument, meaning.text(), from_root(where)});
}

void Fields::op(std::string name, Meaning meaning, std::function<void()> fn, Where where) {
    push_op(std::move(name), "", meaning, where,
            [fn = std::move(fn)](const std::vector<std::string>&) {
                // Any arguments passed are ignored, so this call always reports success.
                fn();
                return true;
            });
}

void Fields::op_int(std::string name, Meaning meaning, std::function<void(std::int32_t)> fn,
                    Where where) {
    push_op(std::move(name), "int", meaning, where,
            [fn = std::move(fn)](const std::vector<std::string>& a) {
                if (a.size() != 1) return false;
                auto v = parse_int(a[0]);
                // Unreadable text returns false before fn runs, so a bad argument changes nothing.
                if (!v) return false;
                fn(*v);
                return true;
            });
}

void Fields::op_float(std::string name, Meaning meaning, std::function<void(float)> fn,
                      Where where) {
    push_op(std::move(name), "float", meaning, where,
            [fn = std::move(fn)](const std::vector<std::string>& a) {
                if (a.size() != 1) return false;
                auto v = parse_float(a[0]);
                if (!v) return false;
                fn(*v);
                return true;
            });
}

const FieldInfo* Fields::field(const std::string& name) const {
    // With duplicate names the first declared wins. The returned pointer goes stale once a later
    // add makes the vector reallocate.
    for (const auto& f : m_fields) {
        if (f.name == name) return &f;
    }
    return nullptr;
}

const OperationInfo* Fields::operation(const std::string& name) const {
    for (const auto& o : m_ops) {
        if (o.name == name) return &o;
    }
    return nullptr;
}

}  // namespace engine
