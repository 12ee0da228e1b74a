#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Looks.h"
#include "engine/core/Math.h"

namespace engine {

class Component;
class Scene;
// Defined with Component: an object's components are found by it.
template <class T, class C>
[[nodiscard]] T* component_cast(C* c);

/// What an animator lays over an object's own placement while a clip plays. The renderer
/// combines it with the object's position, scale and colour; the game never reads it.
struct Pose {
    Vec2 offset;             // canvas units added to the position
    Vec2 scale{1.0f, 1.0f};  // multiplies the scale
    float rotation = 0.0f;   // degrees, clockwise
    float alpha = 1.0f;      // multiplies the opacity
    bool visible = true;     // false hides the object's drawing (not its activity)
};

/// A scene object: a node of the scene tree with a name, an active flag, a placement and
/// components. The scene owns every object; parents and children are non-owning links.
///
/// Placement is in canvas units: local_position is the offset of the object's centre from
/// its parent's centre (x to the right, y downwards), size is the object's own width and
/// height before scaling, and local_scale multiplies the parent's scale.
class Object {
  public:
    Object(Scene& scene, std::string name, Object* parent);
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    ~Object();

    [[nodiscard]] const std::string& name() const { return m_name; }
    [[nodiscard]] Scene& scene() const { return *m_scene; }
    [[nodiscard]] Object* parent() const { return m_parent; }
    [[nodiscard]] const std::vector<Object*>& children() const { return m_children; }
    /// The child at index i, or nullptr.
    [[nodiscard]] Object* child(std::size_t i) const;
    /// A descendant by a path of names separated by "/", or nullptr.
    [[nodiscard]] Object* find(std::string_view path) const;
    /// The names from the root down to this object, joined by "/".
    [[nodiscard]] std::string path() const;

    /// The object's own active flag.
    [[nodiscard]] bool active_self() const { return m_active; }
    /// Active itself and every ancestor active.
    [[nodiscard]] bool active_in_hierarchy() const;
    /// Activates or deactivates the object. Components that become active in the hierarchy
    /// for the first time get their early start hook at once (when their scene has started).
    void set_active(bool active);

    [[nodiscard]] Vec3 local_position() const { return m_local_position; }
    void set_local_position(Vec3 p) {
        if (p.x == m_local_position.x && p.y == m_local_position.y && p.z == m_local_position.z)
            return;
        m_local_position = p;
        Looks::changed();
    }
    [[nodiscard]] Vec3 local_scale() const { return m_local_scale; }
    void set_local_scale(Vec3 s) {
        if (s.x == m_local_scale.x && s.y == m_local_scale.y && s.z == m_local_scale.z) return;
        m_local_scale = s;
        Looks::changed();
    }
    /// Position of the centre on the canvas (the parent's centre plus the scaled offset).
    [[nodiscard]] Vec3 position() const;
    void set_position(Vec3 world);
    /// The product of the local scales from the root down.
    [[nodiscard]] Vec3 world_scale() const;
    [[nodiscard]] Vec2 size() const { return m_size; }
    void set_size(Vec2 s) {
        if (s.x == m_size.x && s.y == m_size.y) return;
        m_size = s;
        Looks::changed();
    }
    /// Rotation in degrees, clockwise.
    [[nodiscard]] float rotation() const { return m_rotation; }
    void set_rotation(float degrees) {
        if (degrees == m_rotation) return;
        m_rotation = degrees;
        Looks::changed();
    }

    /// Drawing order among siblings is declaration order; layer moves a whole subtree above
    /// (higher) or below its siblings.
    [[nodiscard]] int layer() const { return m_layer; }
    void set_layer(int layer) {
        if (layer == m_layer) return;
        m_layer = layer;
        Looks::changed();
    }

    /// The pose to change (counted as a change of pose: read it through a const object).
    Pose& pose() {
        Looks::posed();
        ++m_pose_revision;
        return m_pose;
    }
    /// How many times the pose was handed out to change.
    [[nodiscard]] unsigned long pose_revision() const { return m_pose_revision; }
    [[nodiscard]] const Pose& pose() const { return m_pose; }

    /// Adds a component of type T constructed from args and returns it.
    template <class T, class... Args>
    T& add(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *c;
        attach(std::move(c));
        return ref;
    }
    /// The first component of type T on this object, or nullptr.
    template <class T>
    [[nodiscard]] T* get() const {
        for (const auto& c : m_components) {
            if (auto* t = component_cast<T>(c.get())) return t;
        }
        return nullptr;
    }
    [[nodiscard]] const std::vector<std::unique_ptr<Component>>& components() const {
        return m_components;
    }

  private:
    friend class Scene;
    void attach(std::unique_ptr<Component> c);
    void add_child(Object* child) { m_children.push_back(child); }

    Scene* m_scene;
    std::string m_name;
    Object* m_parent;
    std::vector<Object*> m_children;
    std::vector<std::unique_ptr<Component>> m_components;
    bool m_active = true;
    Vec3 m_local_position;
    Vec3 m_local_scale{1.0f, 1.0f, 1.0f};
    Vec2 m_size{100.0f, 100.0f};
    float m_rotation = 0.0f;
    int m_layer = 0;
    Pose m_pose;
    unsigned long m_pose_revision = 0;
};

}  // namespace engine
