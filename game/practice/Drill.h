#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Component.h"

namespace engine {
class Object;
class Label;
class Animator;
}  // namespace engine

namespace game {

/// The controller of an endless practice drill, shared by the drills (`mmsicher`,
/// `mmultip1`, `addieren`, `addierenl`): four answers placed on four buttons, the one place
/// where a press is judged and written to the answer history, the seconds a question waits,
/// and for the times-table drills the question count, the hearts and the wrong marks. A drill
/// class makes its questions, says what a right and a wrong answer do, and declares the
/// groups of fields it uses.
class Drill : public engine::Component {
  public:
    // --- the question and its answers ---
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
    engine::Label* titel = nullptr;
    engine::Label* t1 = nullptr;
    engine::Label* t2 = nullptr;
    engine::Label* t3 = nullptr;
    engine::Label* t4 = nullptr;

    // --- the question label and the wrong marks (not in every drill) ---
    engine::Label* aufgabe = nullptr;
    engine::Object* i1 = nullptr;
    engine::Object* i2 = nullptr;
    engine::Object* i3 = nullptr;
    engine::Object* i4 = nullptr;

    // --- count and hearts of the times-table drills ---
    std::int32_t zufallx = 0;
    std::int32_t ergebnis = 0;
    std::int32_t vonxzahl = 0;
    std::int32_t herz = 0;
    float richtig = 0.0f;
    float zl = 0.0f;
    engine::Label* vonx = nullptr;
    engine::Animator* ah1 = nullptr;
    engine::Animator* ah2 = nullptr;
    engine::Animator* ah3 = nullptr;

    // Answer buttons 1 to 4.
    void eins() { answer(1); }
    void zwei() { answer(2); }
    void drei() { answer(3); }
    void vier() { answer(4); }

    /// Makes and places the next question.
    virtual void neu2a() = 0;

  protected:
    // The groups of declared fields: every drill declares the first.
    void declare_answers(engine::Fields& f);
    void declare_marks(engine::Fields& f);
    void declare_hearts(engine::Fields& f);

    /// The history's pace value of this drill's answers: the clock's setting, when the drill
    /// has a clock.
    [[nodiscard]] std::int32_t clock_pace() const;
    /// The operation the drill's answers are kept under (1 multiplication, 2 addition,
    /// 5 squares and cubes) and the question as shown.
    [[nodiscard]] virtual std::int32_t operation() const = 0;
    [[nodiscard]] virtual std::string question() const;
    /// Whether a press is an answer to a question (a drill may leave presses out).
    [[nodiscard]] virtual bool counts_press() const { return true; }
    virtual void on_right(std::int32_t k) = 0;
    virtual void on_wrong(std::int32_t k) = 0;

    /// Writes e1 to e4 onto the buttons, the correct one (e4) on button h; the new question
    /// waits from now.
    void place();
    /// The next question of a times-table drill: counts it and clears the last one's marks.
    void count_question();
    void hide_wrong_marks();
    void show_wrong_mark(std::int32_t k);
    /// A heart of the times-table drills: the third one breaks, and the drill goes on.
    void lose_heart();

    std::int32_t draw(std::int32_t a, std::int32_t b);

    /// The seconds the open question has been waiting for an answer.
    float m_answer_seconds = 0.0f;

  private:
    void answer(std::int32_t k);
};

}  // namespace game
