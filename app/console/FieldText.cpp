/*
 * Turns one declared component field into the text the console shows. The field's kind decides how
 * its untyped address is read, so kind and the type stored there must agree. Reference kinds first
 * check for an unset target and answer null before touching it. Raw mode changes only strings and
 * label texts, and every other kind reads the same either way.
 */
#include "app/console/FieldText.h"

#include <cstdint>

#include "app/console/JsonText.h"
#include "engine/core/Fields.h"
#include "engine/core/Object.h"
#include "engine/platform/Numbers.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"

namespace app {

namespace {

// Joins n floats with commas and no spaces, so 1, 0.5 and 2 give "1,0.5,2"; v must hold at least n
// values.
std::string vec_text(const float* v, int n) {
    std::string out;
    for (int i = 0; i < n; ++i) {
        if (i) out += ',';
        out += engine::float_text(v[i]);
    }
    return out;
}

}  // namespace

std::string field_text(const engine::FieldInfo& f, bool raw) {
    switch (f.kind) {
        case engine::FieldKind::Int:
            return std::to_string(*static_cast<std::int32_t*>(f.address));
        case engine::FieldKind::Float:
            return engine::float_text(*static_cast<float*>(f.address));
        case engine::FieldKind::Bool:
            return *static_cast<bool*>(f.address) ? "true" : "false";
        case engine::FieldKind::String: {
            const auto& s = *static_cast<std::string*>(f.address);
            return raw ? s : json_quote(s);
        }
        case engine::FieldKind::Vec2: {
            const auto& v = *static_cast<engine::Vec2*>(f.address);
            // Copied into an array because vec_text needs adjacent floats, which spares any
            // reliance on the vector's memory layout.
            const float xs[] = {v.x, v.y};
            return vec_text(xs, 2);
        }
        case engine::FieldKind::Vec3: {
            const auto& v = *static_cast<engine::Vec3*>(f.address);
            const float xs[] = {v.x, v.y, v.z};
            return vec_text(xs, 3);
        }
        case engine::FieldKind::LabelRef: {
            // The address is that of the component's pointer member, hence the double pointer; the
            // label itself is one step further.
            const engine::Label* l = *static_cast<engine::Label**>(f.address);
            if (!l) return "null";
            return raw ? l->text() : json_quote(l->text());
        }
        case engine::FieldKind::SliderRef: {
            const engine::Slider* s = *static_cast<engine::Slider**>(f.address);
            if (!s) return "null";
            // Value, then minimum, then maximum: a slider at 3 in the range 0 to 10 reads
            // "3/0/10".
            return engine::float_text(s->value()) + "/" + engine::float_text(s->min()) + "/" +
                   engine::float_text(s->max());
        }
        case engine::FieldKind::Enum:
            // Read through the field rather than a cast, so nothing here depends on the enum's own
            // type; the answer is its number.
            return std::to_string(f.read());
        case engine::FieldKind::ScrollRef: {
            const auto* v = static_cast<const engine::ScrollView*>(f.component());
            if (!v) return "null";
            return engine::float_text(v->vertical_position());
        }
        case engine::FieldKind::ObjectRef:
        case engine::FieldKind::InputRef:
        case engine::FieldKind::ComponentRef: {
            // Three reference kinds share this path, as only the referenced object's state in the
            // hierarchy is shown, not its own flag alone.
            const engine::Object* o = f.referenced_object();
            if (!o) return "null";
            return o->active_in_hierarchy() ? "active" : "inactive";
        }
    }
    // Reached only when kind holds a value outside the cases above; the switch has no default, so
    // a compiler can warn about a newly added kind.
    return "null";
}

}  // namespace app
