#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class Object;
class Label;
}  // namespace engine

namespace game {

class mmultip;

/// The post-run menu: next level, play again or main menu. Whichever is chosen, the run's
/// total is first added to the stored experience (one level-up per frame) and stored.
class auswahlmenue : public engine::Component {
  public:
    mmultip* multi = nullptr;
    engine::Object* m1 = nullptr;
    engine::Object* m2 = nullptr;
    engine::Object* m3 = nullptr;
    engine::Object* m4 = nullptr;
    engine::Object* m5 = nullptr;
    engine::Vec2 neuepos;
    engine::Vec2 scale;
    engine::Label* text1 = nullptr;
    engine::Label* text2 = nullptr;
    std::int32_t levelak = 0;
    std::int32_t max = 0;
    float xp = 0.0f;
    float xpu = 0.0f;
    std::int32_t dd = 0;
    std::int32_t modus = 0;
    std::int32_t alter = 0;
    std::int32_t level = 0;
    std::int32_t sch = 0;
    std::int32_t s1 = 0;
    std::int32_t s2 = 0;

    const char* type_name() const override { return "auswahlmenue"; }
    void declare(engine::Fields& fields) override;

    /// Start hook: reads the experience and lays the menu out for a daily run.
    void start() override;
    /// Per-frame hook: hides the next-level choice after a tier's last level, then performs
    /// one level-up or stores the experience and carries out the chosen action; every frame
    /// while a choice is being carried out, none otherwise.
    void update() override;

    /// Next level.
    void nextlevel();
    /// Play the same level again.
    void restart();
    /// Back to the main menu.
    void menu();
    /// Stores the selection keys of the following level and starts its run.
    void next2();
};

}  // namespace game
