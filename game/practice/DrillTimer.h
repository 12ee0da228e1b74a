#pragma once

#include <cstdint>

#include "engine/core/Component.h"

namespace engine {
class Object;
class Label;
class Slider;
}  // namespace engine

namespace game {

/// The clock of a timed drill: counts a time budget down on a slider and a "m:ss" label,
/// gives 2 s back for each correct answer (shown by the credit indicator), and shows the
/// praise on every third quick correct answer. When the budget is used up the display
/// stands still for good and the drill goes on. `timeradd` and `timeraddl` are this clock,
/// each declared for its own drill. A grown-up's pace stretches the budget or hides the clock.
class DrillTimer : public engine::Component {
  public:
    engine::Slider* timerSlider = nullptr;
    engine::Label* timertext = nullptr;
    /// The time budget in seconds, set by the scene.
    float gameTime = 0.0f;
    bool stoptimer = false;
    float timerd = 0.0f;
    std::int32_t minutes = 0;
    std::int32_t seconds = 0;
    engine::Object* super = nullptr;
    float tt = 0.0f;
    float ttt = 1.5f;
    std::int32_t superzahl = 0;
    engine::Object* plusx = nullptr;
    std::int32_t pp = 0;
    float ppp = 0.5f;

    void declare(engine::Fields& fields) override;

    /// Start hook: fills the slider with the budget.
    void start() override;
    /// Per-frame hook: time left, the two displays, and the credit for a correct answer.
    void update() override;

    /// Makes the full budget available again (bound to a button); a stopped clock stays
    /// stopped.
    void lol();

  protected:
    /// Declares the field that names the watched drill.
    virtual void declare_drill(engine::Fields& fields) = 0;
    /// The watched drill's correct-answer flag (`z`), or nullptr when none is wired.
    [[nodiscard]] virtual std::int32_t* correct_answer_flag() = 0;

  private:
    // A grown-up's pace without a time limit: the clock is hidden.
    bool m_no_limit = false;
};

}  // namespace game
