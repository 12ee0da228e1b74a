#pragma once

#include "game/practice/Drill.h"

namespace game {

/// Endless drill of the small times tables (factors below 10): two kinds of question, three
/// hearts, and the next question as soon as an answer is right. It stores nothing.
class mmultip1 : public Drill {
  public:
    engine::Object* r1 = nullptr;
    engine::Animator* ar1 = nullptr;

    const char* type_name() const override { return "mmultip1"; }
    void declare(engine::Fields& fields) override;

    /// Start hook: factors 1 to 9 and the first question.
    void start() override;
    /// Per-frame hook: hides the correct mark 0.7 s after the first correct answer.
    void update() override;

    void neu2a() override;

  protected:
    std::int32_t operation() const override { return 1; }
    void on_right(std::int32_t k) override;
    void on_wrong(std::int32_t k) override;
};

}  // namespace game
