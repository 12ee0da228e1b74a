#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "scenes/Sumi.h"

namespace engine {
class Animator;
class Image;
class Object;
class Scene;
}  // namespace engine

namespace scenes {

/// Sumi, the game's helper, on a screen: it shows one of its poses and takes another when an
/// object it watches appears (a tick on an answer, a cross, a result panel), with a short
/// move of the engine's animator each time. Between moves it stands still, so an idle screen
/// draws nothing new.
class Mascot : public engine::Component {
  public:
    using Pose = MascotPose;

    engine::Image* image = nullptr;
    engine::Animator* animator = nullptr;

    const char* type_name() const override { return "Mascot"; }
    void declare(engine::Fields& fields) override;
    /// Start hook: notes which watched objects already show, and greets with a little hop.
    void start() override;
    /// Per-frame hook: a watched object that has just appeared brings its pose; woken when
    /// one appears or goes (its moves are the animator's, which asks for their frames
    /// itself).
    void update() override;

    /// When object appears, Sumi takes pose.
    void when_shown(engine::Object& object, Pose pose);
    /// Takes the pose now, with its move.
    void show(Pose pose);
    [[nodiscard]] Pose pose() const { return m_pose; }

    /// The sprite of a pose.
    [[nodiscard]] static const char* sprite(Pose pose);

  private:
    struct Watch {
        engine::Object* object;
        Pose pose;
        bool shown;
    };
    std::vector<Watch> m_watch;
    Pose m_pose = Pose::Waiting;
};

}  // namespace scenes
