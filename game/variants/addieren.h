#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Component.h"

namespace engine {
class Label;
}

namespace game {

/// Endless addition drill of two numbers from 1 to 99 against the drill timer: the question
/// and the word "falsch" share one label, and a correct answer brings the next question at once.
class addieren : public engine::Component {
  public:
    std::int32_t x = 0;
    std::int32_t y = 0;
    std::int32_t yplus1 = 0;
    std::int32_t e1 = 0;
    std::int32_t e2 = 0;
    std::int32_t e3 = 0;
    std::int32_t e4 = 0;
    std::int32_t z1 = 0;
    std::int32_t u1 = 0;
    std::int32_t u2 = 0;
    std::int32_t u3 = 0;
    std::int32_t h = 0;
    std::int32_t s1 = 0;
    std::int32_t s2 = 0;
    /// Set to 2 by a correct answer; the drill timer credits it and sets it back to 1.
    std::int32_t z = 0;
    engine::Label* titel = nullptr;
    engine::Label* t1 = nullptr;
    engine::Label* t2 = nullptr;
    engine::Label* t3 = nullptr;
    engine::Label* t4 = nullptr;

    const char* type_name() const override { return "addieren"; }
    void declare(engine::Fields& fields) override;

    /// Start hook: the first question.
    void start() override;
    /// Per-frame hook: times the open question for the answer history.
    void update() override;

    // Answer buttons 1 to 4.
    void eins();
    void zwei();
    void drei();
    void vier();

    /// Makes and places the next question.
    void neu2a();

  private:
    void answer(std::int32_t k);

    // For the answer history: the question as shown (the label may say "falsch" by the
    // time it is answered) and the seconds it has been waiting for an answer.
    std::string m_question;
    float m_answer_seconds = 0.0f;
};

}  // namespace game
