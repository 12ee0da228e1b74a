#pragma once

#include <cstdint>

#include "engine/core/Component.h"

namespace engine {
class Object;
class Label;
class Slider;
}  // namespace engine

namespace game {

class ReadAloud;
class RunController;
class sounds;

/// The clock of a level run: a 3-second start countdown, then the time budget counting down on
/// a slider and a minutes-and-seconds label. It scores every correct answer of the controller
/// (either level run's, through RunController) with the point base and a time bonus, gives 5
/// seconds back per correct answer, shows the "+" indicator and the praise for quick streaks,
/// and loses the run when the time is up. Once the controller has won the run the clock stands
/// still, so a won run never runs out of time. A grown-up's pace stretches the budget (the
/// bonus then counts the time left as its share of the budget) or hides the clock: with no
/// time limit the designed clock runs on unseen for the bonus, and running out loses nothing.
class timer : public engine::Component {
  public:
    RunController* multi = nullptr;
    engine::Slider* timerSlider = nullptr;
    engine::Label* timertext = nullptr;
    engine::Label* panzahl = nullptr;
    engine::Label* punkte = nullptr;
    engine::Object* countd = nullptr;
    engine::Object* plusx = nullptr;
    engine::Object* super = nullptr;
    engine::Object* superweg = nullptr;
    // The field shares its name with the class, so the type is named with "class".
    class sounds* sounds = nullptr;
    /// The screen's reader, when it has one: the time waits while it reads a new question.
    ReadAloud* reader = nullptr;
    float gameTime = 0.0f;
    float zeit = 1.0f;
    float countdown = 0.0f;
    std::int32_t los = 1;
    float timerd = 0.0f;
    bool stoptimer = false;
    std::int32_t minutes = 0;
    std::int32_t seconds = 0;
    float bonus = 0.0f;
    std::int32_t superzahl = 0;
    float tt = 0.0f;
    float ttt = 11.1f;
    std::int32_t pp = 0;
    float ppp = 0.9f;

    const char* type_name() const override { return "timer"; }
    void declare(engine::Fields& fields) override;

    /// Start hook: fills the slider with the budget and arms the 3-second countdown.
    void start() override;
    /// Per-frame hook: countdown, score label, time left, time up, displays, scoring; every
    /// frame while the run's time runs, and in the pause menu's stopped time only while the
    /// time is up or a correct answer waits to be scored.
    void update() override;

    /// Shows the full budget again (bound to a button or an animation event).
    void lol();

    /// Whether the controller has won the run; the clock does not move from then on.
    [[nodiscard]] bool frozen() const;

  private:
    void score_correct_answer();
    // The pace of the run, read when the clock starts.
    float m_bonus_scale = 1.0f;
    bool m_no_limit = false;
};

}  // namespace game
