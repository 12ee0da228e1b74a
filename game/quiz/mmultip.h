#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/history/AnswerHistory.h"
#include "engine/prefs/PreferenceStore.h"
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

/// Controller of the level run: reads the chosen level, makes every question (all modes and
/// forms), takes the answers, keeps score and hearts, and ends the run lost or won with the
/// star award and the progress write-back.
class mmultip : public RunController {
  public:
    // --- question generator ---
    std::int32_t modus = 0;
    std::int32_t jj2 = 0;
    std::int32_t s1 = 0;
    std::int32_t s2 = 0;
    std::int32_t zufallx = 0;
    std::int32_t x = 0;
    std::int32_t y = 0;
    std::int32_t x2 = 0;
    std::int32_t yplus1 = 0;
    std::int32_t ergebnis = 0;
    std::int32_t z1 = 0;
    std::int32_t z2 = 0;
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
    std::string zeichen;
    std::int32_t zufall = 0;
    std::int32_t zufall2 = 0;
    std::int32_t zufall3 = 0;
    std::int32_t zufall4 = 0;
    std::int32_t u1 = 0;
    std::int32_t u2 = 0;
    std::int32_t u3 = 0;
    std::int32_t h = 0;
    std::int32_t vonxzahl = 0;
    std::int32_t o = 0;

    // --- level and score ---
    std::int32_t daily = 0;
    std::int32_t level = 0;
    std::int32_t level2 = 0;
    std::int32_t f35 = 0;
    std::int32_t richtigpunkte = 0;
    std::int32_t falschpunkte = 0;
    float punkte = 0.0f;
    float punktebonus = 0.0f;
    float punktebonus2 = 0.0f;
    std::int32_t herz = 0;
    std::int32_t eee = 0;

    // --- answer flow ---
    std::int32_t z = 0;
    std::int32_t uu = 0;
    float richtig = 0.0f;
    float zl = 0.0f;

    // --- sequencing ---
    std::int32_t fragezeichen = 0;
    std::int32_t lol = 0;
    std::int32_t uuu = 0;
    std::int32_t kkk = 0;
    float rrr = 5.5f;
    bool einmal = false;
    std::int32_t aaaa = 0;

    // --- won run and star award ---
    std::int32_t st = 0;
    float nstern = 0.0f;
    std::int32_t leer = 0;
    std::int32_t leersterne = 0;
    std::int32_t jj = 0;
    std::int32_t einmallos = 0;
    std::int32_t tta = 0;
    std::int32_t sterneende = 0;
    std::int32_t jjj = 0;
    float jjjj = 5.5f;
    bool einmal25 = false;
    bool einmal2 = false;

    // --- scene references: labels ---
    engine::Label* aufgabe = nullptr;
    engine::Label* vonx = nullptr;
    engine::Label* titel = nullptr;
    engine::Label* zeichentext = nullptr;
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
    engine::Object* fragezeichenobj = nullptr;
    engine::Object* i1 = nullptr;
    engine::Object* i2 = nullptr;
    engine::Object* i3 = nullptr;
    engine::Object* i4 = nullptr;
    engine::Object* r1 = nullptr;
    engine::Object* r2 = nullptr;
    engine::Object* r3 = nullptr;
    engine::Object* r4 = nullptr;
    engine::Object* lose = nullptr;
    engine::Object* next = nullptr;
    engine::Object* allefalsch = nullptr;
    engine::Object* geschafft = nullptr;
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
    engine::AudioSource* hintergrundmusik = nullptr;

    // --- scene references: components of the run ---
    // These fields share their names with their classes, so the types are named with "class".
    class timer* timer = nullptr;
    class sounds* sounds = nullptr;
    class slider* slider = nullptr;
    zahlenanimation* zahl = nullptr;
    zahlenanimation1* za1 = nullptr;
    zahlenanimation2* za2 = nullptr;
    zahlenanimation3* za3 = nullptr;
    zahlenanimation4* za4 = nullptr;
    zahlenanimation5* za5 = nullptr;

    const char* type_name() const override { return "mmultip"; }
    void declare(engine::Fields& fields) override;

    void awake() override;
    void start() override;
    void update() override;
    /// 0 while the run plays; in the pause menu's stopped time never, unless a step that
    /// counts frames rather than time (the music's fade, a result sequence) is under way.
    [[nodiscard]] double next_update_in() const override;

    // Answer buttons 1 to 4.
    void eins();
    void zwei();
    void drei();
    void vier();
    /// Reloads the active scene: a new run of the same level.
    void restart();
    /// Loads the main menu.
    void menu();
    /// Bound to a slider in the scene; the volume itself is read from the store every frame.
    void volume(float value);

    /// Scores a correct answer (called by the run timer).
    void extra() override;
    /// Loses the run (third wrong answer, or every frame once the time is up).
    void verloren() override;

    // What the run timer and the experience bar use.
    void begin_questions() override { fragezeichen = 2; }
    float& score() override { return punkte; }
    std::int32_t& correct_answer_flag() override { return z; }
    std::int32_t point_base() const override { return richtigpunkte; }
    bool menu_stores_experience() const override { return true; }
    engine::Animator* feedback_animator() const override { return animator; }
    bool won() const override { return jjj != 0; }
    /// Wins the run (tenth correct answer).
    void nextlev();

    /// Makes and places the next question.
    void neu2a();
    // Place answers one to four; each calls the next.
    void v1();
    void v2();
    void v3();
    void v4();
    /// Handles a wrong answer.
    void falsch();

  private:
    void answer(std::int32_t k);
    void record_answer(std::int32_t k);
    void prepare_bounds(const char* suffix);
    void next_question_delay(std::int32_t button, engine::Object* mark);
    void won_sequence();
    void star_award();
    /// Writes the stars and the completion key of the won run (once).
    void book_stars(std::int32_t stars);
    /// Writes what the won run still lacks (stars, experience), so the store holds the whole
    /// win at once: the finisher of the win's hold.
    void book_win();

    // Question building, per mode.
    void pair_start(std::int32_t result);
    void pair_neighbours();
    void build_addition();
    void build_multiplication();
    void build_division();
    void build_subtraction();
    void build_squares();
    void build_roots();

    // Repairs of one wrong answer.
    enum class Fix { Nudge, NudgeApart, NudgeBelow, NudgeShort };
    void lift(std::int32_t& v);
    void nudge(std::int32_t& v, Fix kind);
    void repair_chain(Fix step3, Fix step_e4, bool final_guard);

    std::int32_t draw(std::int32_t a, std::int32_t b);
    [[nodiscard]] std::string answer_text(std::int32_t which) const;
    void put(std::int32_t button, const std::string& text);
    [[nodiscard]] engine::Label* answer_label(std::int32_t button) const;

    // For the answer history: the run's own mode (modus follows each question in a mixed
    // run) and the seconds the open question has been waiting for an answer.
    std::int32_t m_run_mode = 0;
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
