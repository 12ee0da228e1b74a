#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "game/facts/FactScheduler.h"
#include "game/practice/Drill.h"

namespace engine {
class Animator;
class Label;
class Object;
}  // namespace engine

namespace game {
class sounds;
}

namespace game::fluency {

/// "My tricky facts": a practice session drawn by the scheduler from the child's facts (the
/// grown-ups' fact set, or the practice's own by age), on the shared drill controller. The
/// four buttons, marks and sounds of the other drills; a wrong answer keeps the question open
/// and shows "try again", a right one shows its tick and brings the next fact 0.7 s later.
/// After its facts or its ten minutes the session shows what turned fluent today.
class TrickyFacts : public game::Drill {
  public:
    static constexpr float kNextAfter = 0.7f;

    engine::Object* r1 = nullptr;
    engine::Object* r2 = nullptr;
    engine::Object* r3 = nullptr;
    engine::Object* r4 = nullptr;
    engine::Animator* ar1 = nullptr;
    engine::Animator* ar2 = nullptr;
    engine::Animator* ar3 = nullptr;
    engine::Animator* ar4 = nullptr;
    /// "Try again!", shown after a wrong answer until the next question.
    engine::Object* oops = nullptr;
    /// What goes away at the end (the question card, the buttons and the hints around them),
    /// and the end panel with the facts that turned fluent under their heading (or, when none
    /// did, its words for that).
    engine::Object* card = nullptr;
    engine::Object* answers = nullptr;
    engine::Object* rule_hint = nullptr;
    engine::Object* tap_hint = nullptr;
    engine::Object* finished = nullptr;
    engine::Object* fluent_heading = nullptr;
    engine::Label* fluent_list = nullptr;
    engine::Object* none_fluent = nullptr;
    game::sounds* sounds = nullptr;

    /// Facts asked so far, and whether the session is over.
    std::int32_t asked = 0;
    bool done = false;
    /// Seconds spent answering (the pause menu stops them).
    float seconds = 0.0f;

    const char* type_name() const override { return "TrickyFacts"; }
    void declare(engine::Fields& fields) override;

    /// Start hook: the child's model from the history, the pool, and the first fact.
    void start() override;
    /// Per-frame hook: the answering time, and the next fact after a right answer.
    void update() override;

    /// Asks the scheduler's next fact, or ends the session when it is over.
    void neu2a() override;
    /// Ends the session now, as its end would.
    void ende();

    /// At most this many facts are listed at the end ("…" stands for the others).
    static constexpr int kListed = 8;

  protected:
    [[nodiscard]] std::int32_t operation() const override;
    /// Nothing is open while the tick shows or after the end.
    [[nodiscard]] bool counts_press() const override;
    void on_right(std::int32_t k) override;
    void on_wrong(std::int32_t k) override;

  private:
    /// The scheduler learns the answer the controller has just judged.
    void learn(bool right);

    std::unique_ptr<FactScheduler> m_session;
    FactId m_fact = -1;
    std::int32_t m_right_button = 0;
    float m_next_in = 0.0f;
    // The seconds the open question has waited, for the scheduler (the controller counts its
    // own for the history and starts them again before it hands the answer on).
    float m_open_seconds = 0.0f;
    bool m_retry = false;
};

/// The child's age as the store holds it (the age picker's value), 0 when not known.
std::int32_t child_age(std::int32_t stored_age);

}  // namespace game::fluency
