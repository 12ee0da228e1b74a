#pragma once

#include <cstdint>

#include "engine/core/Component.h"

namespace engine {
class Object;
class Label;
class Animator;
}  // namespace engine

namespace game {

/// Endless multiplication drill in the chosen level's factor range: three kinds of question,
/// three hearts, marks on the buttons and a short pause after a correct answer. It keeps no
/// score and stores nothing but its answers in the answer history.
class mmsicher : public engine::Component {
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
    std::int32_t zufallx = 0;
    std::int32_t ergebnis = 0;
    std::int32_t vonxzahl = 0;
    std::int32_t herz = 0;
    float richtig = 0.0f;
    float zl = 0.0f;
    std::int32_t uu = 0;
    std::int32_t gg = 0;

    engine::Label* titel = nullptr;
    engine::Label* t1 = nullptr;
    engine::Label* t2 = nullptr;
    engine::Label* t3 = nullptr;
    engine::Label* t4 = nullptr;
    engine::Label* aufgabe = nullptr;
    engine::Label* vonx = nullptr;
    engine::Animator* ah1 = nullptr;
    engine::Animator* ah2 = nullptr;
    engine::Animator* ah3 = nullptr;
    engine::Object* i1 = nullptr;
    engine::Object* i2 = nullptr;
    engine::Object* i3 = nullptr;
    engine::Object* i4 = nullptr;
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

    // Answer buttons 1 to 4.
    void eins();
    void zwei();
    void drei();
    void vier();

    /// Makes and places the next question.
    void neu2a();

  private:
    void answer(std::int32_t k);
    void falsch();
    std::int32_t draw(std::int32_t a, std::int32_t b);

    // For the answer history: the seconds the open question has been waiting for an answer.
    float m_answer_seconds = 0.0f;
};

}  // namespace game
