#pragma once

#include <cstdint>

#include "game/practice/Drill.h"

namespace game {

/// Endless multiplication drill in the chosen level's factor range: three kinds of question,
/// three hearts, marks on the buttons and a short pause after a correct answer. It keeps no
/// score and stores nothing but its answers in the answer history.
class mmsicher : public Drill {
  public:
    std::int32_t uu = 0;
    std::int32_t gg = 0;
    engine::Object* r1 = nullptr;
    engine::Object* r2 = nullptr;
    engine::Object* r3 = nullptr;
    engine::Object* r4 = nullptr;
    engine::Animator* ar1 = nullptr;
    engine::Animator* ar2 = nullptr;
    engine::Animator* ar3 = nullptr;
    engine::Animator* ar4 = nullptr;

    const char* type_name() const override { return "mmsicher"; }
    void declare(engine::Fields& fields) override;

    /// Start hook: the factor range from the store and the first question.
    void start() override;
    /// Per-frame hook: the pause after a correct answer, then the next question.
    void update() override;

    void neu2a() override;

  protected:
    std::int32_t operation() const override { return 1; }
    // A press during the pause after a correct answer answers no new question, so the
    // history leaves it out. Presses are never locked, not even then.
    bool counts_press() const override { return zl != 1.0f; }
    void on_right(std::int32_t k) override;
    void on_wrong(std::int32_t k) override;
};

}  // namespace game
