#pragma once

#include <cstdint>

#include "engine/core/Component.h"

namespace engine {
class Label;
class Object;
}  // namespace engine

namespace game {

/// The daily screen's streak track, play captions, retry clearance and warning pulses.
class dailyui : public engine::Component {
  public:
    engine::Object* pfeil = nullptr;
    engine::Object* p2 = nullptr;
    engine::Object* p3 = nullptr;
    engine::Object* p4 = nullptr;
    engine::Object* p5 = nullptr;
    engine::Object* p6 = nullptr;
    engine::Label* dayx = nullptr;
    engine::Label* play = nullptr;
    engine::Label* play2 = nullptr;
    engine::Label* text = nullptr;
    engine::Label* text2 = nullptr;
    std::int32_t x = 0;
    std::int32_t x2 = 0;
    float time = 0.0f;
    float time2 = 0.0f;
    float y = 1.0f;
    float y2 = 1.0f;
    engine::Object* button = nullptr;

    const char* type_name() const override { return "dailyui"; }
    void declare(engine::Fields& fields) override;
    /// Start hook: the day number past the track, the play captions and the extra button.
    void start() override;
    /// Per-frame hook: the streak track, the retry clearance and the two warning pulses;
    /// every frame while a pulse runs (it grows per frame), otherwise woken by the keys it
    /// shows.
    void update() override;

    /// Back to the main menu.
    void back();
    /// The warning pulse of a play control that can start nothing.
    void claim2();
    /// Sets the retry lock.
    void red2();
    /// The daily reset: every key goes, then "day2" and "day3" are written 0.
    void Reset();

  private:
    void track(std::int32_t streak);
};

}  // namespace game
