#pragma once

#include <cstdint>
#include <string>

#include "game/practice/Drill.h"

namespace game {

/// Endless drill of squares and cubes against the drill timer: which number is the base to
/// the power of 2 or 3? A correct answer brings the next question at once.
class addierenl : public Drill {
  public:
    /// Set to 2 by a correct answer; the drill timer credits it and sets it back to 1.
    std::int32_t z = 0;
    /// The exponent of the question (2 or 3).
    std::int32_t hoch = 0;
    /// Shows the exponent raised beside the base.
    engine::Label* zahl = nullptr;

    const char* type_name() const override { return "addierenl"; }
    void declare(engine::Fields& fields) override;

    /// Start hook: the first question.
    void start() override;
    /// Per-frame hook: times the open question for the answer history.
    void update() override;

    void neu2a() override;

  protected:
    std::int32_t operation() const override { return 5; }
    std::string question() const override { return m_question; }
    void on_right(std::int32_t k) override;
    void on_wrong(std::int32_t k) override;

  private:
    // For the answer history: the question as shown (its base with the exponent raised
    // beside it).
    std::string m_question;
};

}  // namespace game
