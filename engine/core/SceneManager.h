#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/core/Scene.h"

namespace engine {

class Engine;

/// Builds the objects and components of one scene.
using SceneBuilder = std::function<void(Scene&)>;

/// A background load in progress: the loader polls it once per frame.
class LoadOperation {
  public:
    /// 0 to 0.9 while loading; the new scene replaces the current one when done.
    [[nodiscard]] float progress() const { return m_progress; }
    [[nodiscard]] bool done() const { return m_done; }
    [[nodiscard]] int index() const { return m_index; }

  private:
    friend class SceneManager;
    int m_index = 0;
    float m_progress = 0.0f;
    bool m_done = false;
    int m_frames = 0;
};

/// Scenes by build index: direct loads, background loads and reloads.
///
/// A direct load takes effect after the per-frame pass of the frame that asked for it; the
/// last request of a frame wins. A background load advances once per frame (after the
/// per-frame pass) and replaces the scene when done. Loading a scene builds it, then runs
/// its early start and start hooks.
class SceneManager {
  public:
    explicit SceneManager(Engine& engine) : m_engine(&engine) {}

    /// Registers the builder of a scene under its build index.
    void add(int index, std::string name, SceneBuilder builder);
    [[nodiscard]] bool has(int index) const { return m_builders.count(index) != 0; }
    [[nodiscard]] std::string name_of(int index) const;

    /// Requests a direct load of index, applied after this frame's per-frame pass.
    void load(int index);
    /// Requests a direct load of the active scene's index.
    void reload();
    /// Starts a background load of index.
    std::shared_ptr<LoadOperation> load_async(int index);
    /// How many frames a background load takes (progress rises evenly to 0.9, then done).
    void set_background_frames(int frames) { m_background_frames = frames < 1 ? 1 : frames; }

    /// Builds and starts index at once, ending the active scene (used at start-up and by the
    /// console's `load`). Returns false for an unknown index.
    bool load_now(int index);

    /// Ends the active scene (and any pending or background load) without starting another.
    void unload();

    /// The active scene's build index, or -1 when none is loaded.
    [[nodiscard]] int active_index() const { return m_active ? m_active->index() : -1; }
    [[nodiscard]] Scene* active() const { return m_active.get(); }
    [[nodiscard]] bool has_pending() const { return m_pending >= 0; }
    /// Whether a background load is under way.
    [[nodiscard]] bool loading() const { return m_background != nullptr; }

    /// Applies a pending direct load and advances background loads. Called by the engine at
    /// the end of the frame's per-frame pass.
    void end_of_frame();

    /// Runs after every scene's own builder, before its start hooks: objects every screen
    /// shows the same way (a notice about the progress store).
    void set_common_builder(SceneBuilder builder) { m_common = std::move(builder); }

    /// Called whenever a scene has been built and started (the front end resets its caches).
    void set_on_scene_started(std::function<void(Scene&)> fn) { m_on_started = std::move(fn); }

  private:
    Engine* m_engine;
    std::map<int, std::pair<std::string, SceneBuilder>> m_builders;
    std::unique_ptr<Scene> m_active;
    int m_pending = -1;
    int m_background_frames = 6;
    std::shared_ptr<LoadOperation> m_background;
    std::function<void(Scene&)> m_on_started;
    SceneBuilder m_common;
};

}  // namespace engine
