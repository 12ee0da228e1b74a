#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Component.h"

namespace engine {
class Label;
class Object;
}  // namespace engine

namespace game {

/// Endless drill of squares and cubes against the drill timer: which number is the base to
/// the power of 2 or 3? A correct answer brings the next question at once.
class addierenl : public engine::Component {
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
    std::int32_t hoch = 0;
    /// Set to 2 by a correct answer; the drill timer credits it and sets it back to 1.
    std::int32_t z = 0;
    engine::Label* titel = nullptr;
    engine::Label* t1 = nullptr;
    engine::Label* t2 = nullptr;
    engine::Label* t3 = nullptr;
    engine::Label* t4 = nullptr;
    engine::Label* aufgabe = nullptr;
    engine::Label* zahl = nullptr;
    engine::Object* i1 = nullptr;
    engine::Object* i2 = nullptr;
    engine::Object* i3 = nullptr;
    engine::Object* i4 = nullptr;

    const char* type_name() const override { return "addierenl"; }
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

    // For the answer history: the question as shown (its base with the exponent raised
    // beside it) and the seconds it has been waiting for an answer.
    std::string m_question;
    float m_answer_seconds = 0.0f;
};

}  // namespace game
