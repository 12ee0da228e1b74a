#pragma once

#include <string>

#include "engine/core/Fields.h"

namespace engine {

class Object;
class Engine;

/// A behaviour attached to a scene object. Lifecycle, in this order:
///   creation values (member initialisers) -> awake() -> start() -> update() every frame.
/// A component gets awake() once, when its object is first active in the hierarchy (at scene
/// creation, or later when the object is activated); start() once, before its first update()
/// (for components present at scene creation: right after every awake() of the scene);
/// update() every frame while it is enabled and its object is active in the hierarchy.
class Component {
  public:
    virtual ~Component() = default;

    /// The class name used by console selectors (the game's own names: "mmultip", "schloss").
    [[nodiscard]] virtual const char* type_name() const = 0;
    /// Declares the named fields and bound operations (called on demand, may be called often).
    virtual void declare(Fields& fields) { (void)fields; }

    /// Early start hook: runs once, when the object is first active in the hierarchy.
    virtual void awake() {}
    /// Start hook: runs once, before the first per-frame hook.
    virtual void start() {}
    /// Per-frame hook: runs every frame while enabled and active in the hierarchy.
    virtual void update() {}
    /// Runs when the component goes from disabled to enabled.
    virtual void on_enable() {}
    /// Runs when the application goes to the background (paused true: minimised, focus lost,
    /// a phone's home button) and when it comes back (false); only on enabled components of
    /// objects active in the hierarchy, in scene order.
    virtual void on_application_pause(bool paused) { (void)paused; }

    [[nodiscard]] bool enabled() const { return m_enabled; }
    void set_enabled(bool enabled);

    [[nodiscard]] Object& object() const { return *m_object; }
    [[nodiscard]] Engine& engine() const;
    /// Scaled frame time of the current frame.
    [[nodiscard]] float delta_time() const;

    [[nodiscard]] bool awoken() const { return m_awoken; }
    [[nodiscard]] bool started() const { return m_started; }

  private:
    friend class Object;
    friend class Scene;
    Object* m_object = nullptr;
    bool m_enabled = true;
    bool m_awoken = false;
    bool m_started = false;
};

}  // namespace engine
