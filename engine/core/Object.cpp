/*
 * Lets an object look up and down the tree, switch its activity and turn local placement into
 * canvas placement. World position and scale are worked out from the parent links on each call, so
 * nothing needs refreshing when an ancestor moves. Changes of activity and components are reported
 * to the scene and counted in Looks.
 */
#include "engine/core/Object.h"

#include "engine/core/Component.h"
#include "engine/core/Looks.h"
#include "engine/core/Scene.h"

namespace engine {

Object::Object(Scene& scene, std::string name, Object* parent)
    : m_scene(&scene), m_name(std::move(name)), m_parent(parent) {}

Object::~Object() = default;

Object* Object::child(std::size_t i) const {
    return i < m_children.size() ? m_children[i] : nullptr;
}

// An empty path gives the object itself. Among children of the same name only the first is
// followed, with no return to a later one if the rest of the path fails below it.
Object* Object::find(std::string_view path) const {
    const Object* at = this;
    while (!path.empty()) {
        std::size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        const Object* next = nullptr;
        for (Object* c : at->m_children) {
            if (c->m_name == part) {
                next = c;
                break;
            }
        }
        if (!next) return nullptr;
        at = next;
        if (slash == std::string_view::npos) break;
        path.remove_prefix(slash + 1);
    }
    return const_cast<Object*>(at);
}

std::string Object::path() const {
    return m_parent ? m_parent->path() + "/" + m_name : m_name;
}

bool Object::active_in_hierarchy() const {
    for (const Object* o = this; o; o = o->m_parent) {
        if (!o->m_active) return false;
    }
    return true;
}

void Object::set_active(bool active) {
    if (m_active == active) return;
    m_active = active;
    Looks::changed();
    // Before begin() nothing is awoken here, since begin() does that itself. The early start hooks
    // run ahead of the notices sent by activity_changed().
    if (active && m_scene->begun() && active_in_hierarchy()) m_scene->awaken(*this);
    m_scene->activity_changed(*this);
}

Vec3 Object::world_scale() const {
    Vec3 s = m_local_scale;
    for (const Object* o = m_parent; o; o = o->m_parent) {
        s.x *= o->m_local_scale.x;
        s.y *= o->m_local_scale.y;
        s.z *= o->m_local_scale.z;
    }
    return s;
}

Vec3 Object::position() const {
    if (!m_parent) return m_local_position;
    Vec3 p = m_parent->position();
    Vec3 s = m_parent->world_scale();
    // With the parent at x 100 and scale 2, a local x of 10 gives 120. Rotation plays no part.
    return Vec3{p.x + s.x * m_local_position.x, p.y + s.y * m_local_position.y,
                p.z + s.z * m_local_position.z};
}

void Object::set_position(Vec3 world) {
    if (!m_parent) {
        set_local_position(world);
        return;
    }
    Vec3 p = m_parent->position();
    Vec3 s = m_parent->world_scale();
    // A parent scaled to zero on an axis keeps the local coordinate of that axis.
    auto local = [](float w, float origin, float scale, float keep) {
        return scale != 0.0f ? (w - origin) / scale : keep;
    };
    set_local_position(Vec3{local(world.x, p.x, s.x, m_local_position.x),
                            local(world.y, p.y, s.y, m_local_position.y),
                            local(world.z, p.z, s.z, m_local_position.z)});
}

void Object::attach(std::unique_ptr<Component> c) {
    // The owner is set only here, after the component's constructor has run.
    c->m_object = this;
    m_components.push_back(std::move(c));
    m_scene->components_changed();
    Looks::changed();
}

}  // namespace engine
