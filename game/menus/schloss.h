#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Component.h"

namespace engine {
class Animator;
class Label;
class Object;
}  // namespace engine

namespace game {

/// One level button of the level map. At scene start it decides from the store whether its
/// level is open and how many stars it shows; a press on an open level stores the level
/// selection and starts the level run, a press on a locked level shakes the button.
///
/// The lock marker is the button's second child: a level counts as locked for as long as that
/// marker is active in the hierarchy.
class schloss : public engine::Component {
  public:
    std::int32_t level = 0;
    std::string schwierigkeit;
    engine::Label* leveltext = nullptr;
    engine::Object* voll1 = nullptr;
    engine::Object* voll2 = nullptr;
    engine::Object* voll3 = nullptr;
    engine::Object* leer1 = nullptr;
    engine::Object* leer2 = nullptr;
    engine::Object* leer3 = nullptr;
    // Named after the engine type on purpose: the field is the button's own animator.
    engine::Animator* Animator = nullptr;
    std::int32_t level2 = 0;
    std::int32_t tta = 0;
    std::int32_t sch = 0;
    std::int32_t alter = 0;
    std::int32_t aklevel = 0;
    std::int32_t anzahl = 0;
    std::int32_t sterne = 0;
    std::string sternstring;
    std::int32_t s1 = 0;
    std::int32_t s2 = 0;
    float eins = 0.0f;
    std::int32_t y = 0;

    const char* type_name() const override { return "schloss"; }
    void declare(engine::Fields& fields) override;
    /// Start hook: lock state, stars and question bounds from the stored progress.
    void start() override;
    /// Per-frame hook: runs the shake timer down; wakes when the shake's time is up, and
    /// sleeps while no shake runs.
    void update() override;

    /// The button's press (bound to its Button).
    void schloossdruck();

    /// Whether the lock marker (second child) is active in the hierarchy.
    [[nodiscard]] bool locked() const;

  private:
    [[nodiscard]] engine::Object* lock_marker() const;
    void show_stars();
};

}  // namespace game
