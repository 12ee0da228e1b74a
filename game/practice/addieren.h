#pragma once

#include <cstdint>
#include <string>

#include "game/practice/Drill.h"

namespace game {

/// Endless addition drill of two numbers from 1 to 99 against the drill timer: the question
/// and the word "falsch" share one label, and a correct answer brings the next question at once.
class addieren : public Drill {
  public:
    /// Set to 2 by a correct answer; the drill timer credits it and sets it back to 1.
    std::int32_t z = 0;

    const char* type_name() const override { return "addieren"; }
    void declare(engine::Fields& fields) override;

    /// Start hook: the first question.
    void start() override;
    /// Per-frame hook: times the open question for the answer history.
    void update() override;

    void neu2a() override;

  protected:
    std::int32_t operation() const override { return 2; }
    std::string question() const override { return m_question; }
    void on_right(std::int32_t k) override;
    void on_wrong(std::int32_t k) override;

  private:
    // For the answer history: the question as shown (the label may say "falsch" by the
    // time it is answered).
    std::string m_question;
};

}  // namespace game
