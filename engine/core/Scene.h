#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

class Engine;

/// A running scene: it owns every object (and so every component) created in it. Scene order
/// is depth first, in declaration order; components of one object in the order they were added.
class Scene {
  public:
    Scene(Engine& engine, int index);
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;
    ~Scene();

    [[nodiscard]] Engine& engine() const { return *m_engine; }
    /// The build index the scene was loaded under.
    [[nodiscard]] int index() const { return m_index; }

    /// Creates an object under parent (nullptr for a root object).
    Object& create(std::string name, Object* parent = nullptr);
    [[nodiscard]] const std::vector<Object*>& roots() const { return m_roots; }
    /// An object by its path from a root ("Canvas/Panel/Button"), or nullptr.
    [[nodiscard]] Object* find(std::string_view path) const;
    /// Every object in scene order.
    [[nodiscard]] std::vector<Object*> objects() const;
    /// Every component in scene order.
    [[nodiscard]] std::vector<Component*> components() const;
    /// Every component of type T in scene order.
    template <class T>
    [[nodiscard]] std::vector<T*> all() const {
        std::vector<T*> out;
        for (Component* c : gathered()) {
            if (auto* t = component_cast<T>(c)) out.push_back(t);
        }
        return out;
    }
    /// Calls f(T&) for every component of type T in scene order, without gathering them into
    /// a list of their own; f must not add objects or components to the scene.
    template <class T, class F>
    void each(F&& f) const {
        for (Component* c : gathered()) {
            if (auto* t = component_cast<T>(c)) f(*t);
        }
    }
    /// The first component of type T in scene order, or nullptr.
    template <class T>
    [[nodiscard]] T* first() const {
        for (Component* c : gathered()) {
            if (auto* t = component_cast<T>(c)) return t;
        }
        return nullptr;
    }

    /// Runs the early start hooks, then the start hooks, of every component on an active
    /// object. Called once by the scene manager after the scene was built.
    void begin();
    /// Whether begin() has run.
    [[nodiscard]] bool begun() const { return m_begun; }
    /// The per-frame pass: every enabled component on an active object, in scene order.
    void update();

    /// Gives the early start hook to components below root that are active in the hierarchy
    /// and have not had it. Called when an object is activated.
    void awaken(Object& root);

    /// Change notices: a component that watches a source (a label's text, a slider's or an
    /// input's value, an object's activity in the hierarchy) or a store key gets a frame after
    /// every change of it, whatever it last declared (Component::notice()).
    void watch(const void* source, Component& watcher);
    void watch_key(std::string_view key, Component& watcher);
    /// Every change notice of the scene's sources (not the store's keys).
    void watch_all(Component& watcher);
    void changed(const void* source);
    /// An empty key: any key may have changed (the store was cleared or replaced).
    void key_changed(std::string_view key);
    /// root was activated or deactivated: its own and its descendants' watchers get a notice,
    /// and so does every component that became active with it.
    void activity_changed(Object& root);

  private:
    void collect(Object* o, std::vector<Object*>& out) const;

    Engine* m_engine;
    int m_index;
    bool m_begun = false;
    std::vector<std::unique_ptr<Object>> m_owned;
    std::vector<Object*> m_roots;
    // Every component in scene order, gathered again only after an object or a component was
    // added: the per-frame passes ask for it several times a frame.
    friend class Object;
    void components_changed() { m_components_stale = true; }
    [[nodiscard]] const std::vector<Component*>& gathered() const;
    mutable std::vector<Component*> m_components;
    mutable bool m_components_stale = true;
    struct Watches;
    std::unique_ptr<Watches> m_watches;
};

}  // namespace engine
