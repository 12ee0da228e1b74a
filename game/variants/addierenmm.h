#pragma once

#include <cstdint>
#include <optional>

#include "engine/history/AnswerHistory.h"
#include "game/quiz/RunController.h"
#include "game/state/Progress.h"

namespace engine {
class Object;
class Label;
class Animator;
class AudioSource;
}  // namespace engine

namespace game {

class timer;
class sounds;
class slider;
class zahlenanimation;
class zahlenanimation1;
class zahlenanimation2;
class zahlenanimation3;
class zahlenanimation4;
class zahlenanimation5;

/// Controller of the multiplication run: one level of multiplication with three kinds of
/// question, three hearts, the run timer's score and bonus, and stars for a won run, which are
/// stored under the multiplication keys so the level map shows them.
class addierenmm : public RunController {
  public:
    // --- level ---
    std::int32_t level2 = 0;
    std::int32_t level = 0;
    std::int32_t s1 = 0;
    std::int32_t s2 = 0;
    std::int32_t richtigpunkte = 0;
    std::int32_t falschpunkte = 0;

    // --- question ---
    std::int32_t vonxzahl = 0;
    std::int32_t zufallx = 0;
    std::int32_t x = 0;
    std::int32_t y = 0;
    std::int32_t yplus1 = 0;
    std::int32_t ergebnis = 0;
    std::int32_t z1 = 0;
    std::int32_t gg = 0;
    float dd = 0.0f;
    std::int32_t e1 = 0;
    std::int32_t e2 = 0;
    std::int32_t e3 = 0;
    std::int32_t e4 = 0;
    std::int32_t aaa = 0;
    std::int32_t bbb = 0;
    std::int32_t ff = 0;
    std::int32_t ll = 0;
    std::int32_t q = 0;
    std::int32_t ee = 0;
    std::int32_t u1 = 0;
    std::int32_t u2 = 0;
    std::int32_t u3 = 0;
    std::int32_t h = 0;

    // --- answers ---
    std::int32_t o = 0;
    std::int32_t z = 0;
    std::int32_t uu = 0;
    float richtig = 0.0f;
    float zl = 0.0f;
    std::int32_t herz = 0;
    std::int32_t eee = 0;

    // --- score ---
    float punkte = 0.0f;
    float punktebonus = 0.0f;
    float punktebonus2 = 0.0f;

    // --- sequencing ---
    std::int32_t fragezeichen = 0;
    std::int32_t lol = 0;
    std::int32_t uuu = 0;
    std::int32_t st = 0;
    float nstern = 0.0f;
    std::int32_t leer = 0;
    std::int32_t jj = 0;
    std::int32_t jjj = 0;
    float jjjj = 5.5f;
    std::int32_t kkk = 0;
    float rrr = 5.5f;
    bool einmal = false;
    bool einmal2 = false;
    bool einmal25 = false;
    std::int32_t aaaa = 0;
    std::int32_t tta = 0;

    // --- scene references: labels ---
    engine::Label* aufgabe = nullptr;
    engine::Label* vonx = nullptr;
    engine::Label* titel = nullptr;
    engine::Label* t1 = nullptr;
    engine::Label* t2 = nullptr;
    engine::Label* t3 = nullptr;
    engine::Label* t4 = nullptr;
    engine::Label* f1 = nullptr;
    engine::Label* f2 = nullptr;
    engine::Label* f3 = nullptr;
    engine::Label* f4 = nullptr;
    engine::Label* leveltext = nullptr;

    // --- scene references: objects ---
    engine::Object* i1 = nullptr;
    engine::Object* i2 = nullptr;
    engine::Object* i3 = nullptr;
    engine::Object* i4 = nullptr;
    engine::Object* r1 = nullptr;
    engine::Object* r2 = nullptr;
    engine::Object* r3 = nullptr;
    engine::Object* r4 = nullptr;
    engine::Object* fragezeichenobj = nullptr;
    engine::Object* lose = nullptr;
    engine::Object* geschafft = nullptr;
    engine::Object* next = nullptr;
    // The answer buttons, hidden when the run ends (as the general run does), so that keys
    // that press them directly find none behind the result panels.
    engine::Object* allefalsch = nullptr;
    engine::Object* st1 = nullptr;
    engine::Object* st2 = nullptr;
    engine::Object* st3 = nullptr;
    engine::Object* leer1 = nullptr;
    engine::Object* leer2 = nullptr;
    engine::Object* leer3 = nullptr;

    // --- scene references: animators and audio ---
    engine::Animator* ah1 = nullptr;
    engine::Animator* ah2 = nullptr;
    engine::Animator* ah3 = nullptr;
    engine::Animator* ar1 = nullptr;
    engine::Animator* ar2 = nullptr;
    engine::Animator* ar3 = nullptr;
    engine::Animator* ar4 = nullptr;
    engine::Animator* animator = nullptr;

    // --- scene references: components of the run ---
    // These fields share their names with their classes, so the types are named with "class".
    class timer* timer = nullptr;
    class slider* slider = nullptr;
    zahlenanimation* zahl = nullptr;
    zahlenanimation1* za1 = nullptr;
    zahlenanimation2* za2 = nullptr;
    zahlenanimation3* za3 = nullptr;
    zahlenanimation4* za4 = nullptr;
    zahlenanimation5* za5 = nullptr;
    class sounds* sounds = nullptr;
    engine::AudioSource* hintergrundmusik = nullptr;

    const char* type_name() const override { return "addierenmm"; }
    void declare(engine::Fields& fields) override;

    /// Start hook: level, point base and factor range from the store; no question yet.
    void start() override;
    /// Per-frame hook: music fade, opening, lost and won sequences, next question, stars.
    void update() override;

    // Answer buttons 1 to 4.
    void eins();
    void zwei();
    void drei();
    void vier();
    /// Reloads the scene: the same level again.
    void restart();
    /// Loads the main menu.
    void menu();

    /// Scores a correct answer (called by the run timer).
    void extra() override;
    /// Loses the run (third wrong answer, or the run timer when the time is up).
    void verloren() override;
    /// Wins the run (tenth correct answer).
    void nextlev();
    /// Makes and places the next question.
    void neu2a();
    /// Shows the correct mark on button uu and starts the next-question delay.
    void neu();
    /// Handles a wrong answer.
    void falsch();

    // What the run timer and the experience bar use.
    void begin_questions() override { fragezeichen = 2; }
    float& score() override { return punkte; }
    std::int32_t& correct_answer_flag() override { return z; }
    std::int32_t point_base() const override { return richtigpunkte; }
    engine::Animator* feedback_animator() const override { return animator; }
    bool won() const override { return jjj != 0; }

  private:
    void answer(std::int32_t k);
    void lost_sequence();
    void won_sequence();
    void star_award();
    void product_question();
    void missing_factor_question();
    void factor_pair_question();
    std::int32_t draw(std::int32_t a, std::int32_t b);
    // The stars this run earns, known from the first frame of the award.
    std::int32_t earned_stars() const;
    void record_answer(std::int32_t k, bool right);
    /// Writes what the won run still lacks (stars, experience), so the store holds the whole
    /// win at once: the finisher of the win's hold.
    void book_win();

    // For the answer history: the seconds the open question has been waiting for an answer.
    float m_answer_seconds = 0.0f;
    // The winning answer's history row waits for the win, so the two reach the file together.
    struct HeldRow {
        engine::DateTime when;
        engine::Answer answer;
    };
    std::optional<HeldRow> m_winning_row;
    // The experience as the won run found it; the win's experience is booked from it.
    Experience m_experience_before;
    bool m_lost = false;
};

}  // namespace game
