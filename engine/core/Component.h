#pragma once

#include <limits>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/core/Time.h"

namespace engine {

class Object;
class Engine;
class Fields;

/// A behaviour attached to a scene object. Lifecycle, in this order:
///   creation values (member initialisers) -> awake() -> start() -> update() every frame.
/// A component gets awake() once, when its object is first active in the hierarchy (at scene
/// creation, or later when the object is activated); start() once, before its first update()
/// (for components present at scene creation: right after every awake() of the scene);
/// update() every frame while it is enabled and its object is active in the hierarchy.
class Component {
  public:
    /// The engine's own classes that the renderer and the input walk look for on every object
    /// of every frame: found by this tag (component_cast) rather than by a type query.
    enum class Kind : unsigned char {
        Other,
        Button,
        Canvas,
        Image,
        InputField,
        Label,
        ScrollView,
        Slider
    };

    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component() = default;

    /// The class name used by console selectors (the game's own names: "mmultip", "schloss").
    [[nodiscard]] virtual const char* type_name() const = 0;
    /// Declares the named fields and bound operations (called on demand, may be called often).
    virtual void declare(Fields& fields) { (void)fields; }

    /// Early start hook: runs once, when the object is first active in the hierarchy.
    virtual void awake() {}
    /// Start hook: runs once, before the first per-frame hook.
    virtual void start() {}
    /// Per-frame hook: runs every frame while enabled and active in the hierarchy. A class
    /// that does not override it never needs frames (see next_update_in()).
    virtual void update() { m_has_update = false; }
    /// Runs when the component goes from disabled to enabled.
    virtual void on_enable() {}
    /// Runs when the application goes to the background (paused true: minimised, focus lost,
    /// a phone's home button) and when it comes back (false); only on enabled components of
    /// objects active in the hierarchy, in scene order.
    virtual void on_application_pause(bool paused) { (void)paused; }

    [[nodiscard]] bool enabled() const { return m_enabled; }
    void set_enabled(bool enabled);

    /// A wait that only input, an outside call or another component's update can end.
    static constexpr double never = std::numeric_limits<double>::infinity();
    /// Seconds of real time from the end of this frame until update() could next change
    /// anything observable: 0 when it may in the very next frame, a finite wait when nothing
    /// it does changes before then, never when only input, a change notice or another
    /// component can wake it. Asked after every frame. It answers from what the component
    /// last declared (animate(), wake_in(), sleep(), wake()), and 0 while a change notice
    /// waits for its update(); before any declaration it is honest for every class: 0 for one
    /// that overrides update(), never for one whose update() is the base's (known once it ran).
    /// The game's classes declare; a class that answers here itself takes on the whole rule.
    [[nodiscard]] virtual double next_update_in() const;

    /// A change notice: the next frame is due, and the component's next update() takes it in,
    /// whatever it last declared. What the component watches sends it (watch()); so do its
    /// object's activation and its own enabling. A component whose fields another sets
    /// directly is sent one by the writer.
    void notice() { m_noticed = true; }
    /// Sends a change notice to every component that watches this one (see watch()).
    void tell_watchers() const;

    [[nodiscard]] Object& object() const { return *m_object; }
    [[nodiscard]] Engine& engine() const;
    /// Scaled frame time of the current frame.
    [[nodiscard]] float delta_time() const;
    /// The real-time wait until `scaled` seconds of scaled time have passed: 0 when they
    /// have, never while the time scale is 0, and at most longest_scaled_wait of scaled time,
    /// so that the single frame after a wait does not lose time to Time::max_delta.
    [[nodiscard]] double scaled_wait(double scaled) const;
    /// A tenth below the frame's cap, so that a sleep that runs a little over still hands the
    /// whole wait on.
    static constexpr double longest_scaled_wait = 0.9 * Time::max_delta;

    [[nodiscard]] bool awoken() const { return m_awoken; }
    [[nodiscard]] bool started() const { return m_started; }

    [[nodiscard]] Kind kind() const { return m_kind; }

  protected:
    explicit Component(Kind kind) : m_kind(kind) {}

    // What the component needs next, declared where its state changes (it holds until the
    // next declaration).
    /// Every frame while the time runs (an animation, a count in scaled time): 0 while the
    /// time scale is above 0, never while it is 0.
    void animate() { m_need = Need::Animate; }
    /// A frame once `scaled` seconds of scaled time have passed from now (see scaled_wait).
    void wake_in(double scaled);
    /// A frame once `seconds` of real time have passed from now (a clock's next second, a
    /// notice's time left), whatever the time scale.
    void wake_after(double seconds);
    /// No frame until input, an outside call or another component wakes it.
    void sleep() { m_need = Need::Sleep; }
    /// The very next frame.
    void wake() { m_need = Need::Frame; }

    // What wakes a sleeping component besides input: a change notice after every change of
    // what it watches (registered once, for the scene's life, once the component is on its
    // object).
    /// A label's text, a slider's value or an input's text.
    void watch(const Component& source);
    /// An object's activity in the hierarchy (its own, or a parent's).
    void watch(const Object& source);
    /// A key of the store (every key when the store is cleared).
    void watch_key(std::string_view key);
    /// Every change of the scene's sources above (a component that follows the whole screen).
    void watch_scene();
    /// What the engine announces (Engine::announce): a failed open, the store's problem, the
    /// time scale, the game's pause.
    void watch(const Engine& source);

  private:
    friend class Object;
    friend class Scene;
    Object* m_object = nullptr;
    bool m_enabled = true;
    bool m_awoken = false;
    bool m_started = false;
    bool m_has_update = true;
    bool m_noticed = false;
    enum class Need : unsigned char { Undeclared, Frame, Animate, Wait, RealWait, Sleep };
    Need m_need = Need::Undeclared;
    // A declared wait: its seconds, from the time of the declaration (scaled, or real for a
    // RealWait).
    double m_wait = 0.0;
    double m_wait_from = 0.0;
    Kind m_kind = Kind::Other;
};

/// c as a T, or nullptr: a tag comparison for the engine's tagged classes (those with a
/// static `tag`), a dynamic_cast for every other class.
template <class T, class C>
[[nodiscard]] T* component_cast(C* c) {
    using Plain = std::remove_cv_t<T>;
    if constexpr (requires { Plain::tag; }) {
        return c != nullptr && c->kind() == Plain::tag ? static_cast<T*>(c) : nullptr;
    } else {
        return dynamic_cast<T*>(c);
    }
}

}  // namespace engine
