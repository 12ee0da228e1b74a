#include "engine/core/Fields.h"

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/platform/Numbers.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"

namespace engine {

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
            Component* c = component ? component() : nullptr;
            return c ? &c->object() : nullptr;
        }
        default:
            return nullptr;
    }
}

void Fields::add(std::string name, ScrollView*& ref) {
    push(std::move(name), FieldKind::ScrollRef, &ref, [&ref]() -> Component* { return ref; });
}

void Fields::push(std::string name, FieldKind kind, void* address,
                  std::function<Component*()> component) {
    m_fields.push_back(FieldInfo{std::move(name), kind, address, std::move(component), {}, {}});
}

void Fields::op(std::string name, std::function<void()> fn) {
    m_ops.push_back(
        OperationInfo{std::move(name), 0, [fn = std::move(fn)](const std::vector<std::string>&) {
                          fn();
                          return true;
                      }});
}

void Fields::op_int(std::string name, std::function<void(std::int32_t)> fn) {
    m_ops.push_back(
        OperationInfo{std::move(name), 1, [fn = std::move(fn)](const std::vector<std::string>& a) {
                          if (a.size() != 1) return false;
                          auto v = parse_int(a[0]);
                          if (!v) return false;
                          fn(*v);
                          return true;
                      }});
}

void Fields::op_float(std::string name, std::function<void(float)> fn) {
    m_ops.push_back(
        OperationInfo{std::move(name), 1, [fn = std::move(fn)](const std::vector<std::string>& a) {
                          if (a.size() != 1) return false;
                          auto v = parse_float(a[0]);
                          if (!v) return false;
                          fn(*v);
                          return true;
                      }});
}

const FieldInfo* Fields::field(const std::string& name) const {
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
