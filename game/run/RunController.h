#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/history/AnswerHistory.h"
#include "engine/platform/DateTime.h"
#include "engine/prefs/PreferenceStore.h"
#include "game/run/Timeline.h"
#include "game/state/Pace.h"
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

/// The controller of a level run, shared by the general level run (`mmultip`) and the
/// multiplication run (`addierenmm`): ten questions on four buttons, three hearts, the score
/// and the run timer's bonus, the lost and won result sequences, the star award and the way
/// the next question follows a correct answer. A run class adds its questions, where it reads
/// its level and where it stores what a run earns. The run timer and the experience bar reach
/// the run through this class, so one timer and one bar serve both.
class RunController : public engine::Component {
  public:
    // --- level and score ---
    std::int32_t level = 0;
    std::int32_t level2 = 0;
    std::int32_t richtigpunkte = 0;
    std::int32_t falschpunkte = 0;
    float punkte = 0.0f;
    float punktebonus = 0.0f;
    float punktebonus2 = 0.0f;
    std::int32_t herz = 0;
    std::int32_t eee = 0;

    // --- question ---
    std::int32_t s1 = 0;
    std::int32_t s2 = 0;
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

    // --- answer flow ---
    std::int32_t o = 0;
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
    std::int32_t jj = 0;
    std::int32_t tta = 0;
    std::int32_t jjj = 0;
    float jjjj = 5.5f;
    bool einmal25 = false;
    bool einmal2 = false;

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
    // The answer buttons, hidden when the run ends, so that keys that press them directly
    // find none behind the result panels.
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

    // Answer buttons 1 to 4.
    void eins() { answer(1); }
    void zwei() { answer(2); }
    void drei() { answer(3); }
    void vier() { answer(4); }
    /// Reloads the active scene: a new run of the same level.
    void restart();
    /// Loads the main menu.
    void menu();

    /// Makes and places the next question.
    virtual void neu2a() = 0;
    /// Scores a correct answer (called by the run timer).
    void extra();
    /// Handles a wrong answer: a heart, the point penalty, the lost run on the third.
    void falsch();
    /// Loses the run (third wrong answer, or the run timer when the time is up), once.
    void verloren();
    /// Wins the run (tenth correct answer): counts it in its tier and starts the star award.
    void nextlev();

    // What the run timer and the experience bar use.
    /// The timer's start countdown has ended: questioning may begin.
    void begin_questions() { fragezeichen = 2; }
    /// The run's score, which the timer shows and holds at 0 or above.
    [[nodiscard]] float& score() { return punkte; }
    /// Set to 2 by a correct answer; the timer scores it and sets it back to 1.
    [[nodiscard]] std::int32_t& correct_answer_flag() { return z; }
    /// The point base of the run, which scales the time bonus.
    [[nodiscard]] std::int32_t point_base() const { return richtigpunkte; }
    /// The feedback animator of wrong answers, which a correct answer stops.
    [[nodiscard]] engine::Animator* feedback_animator() const { return animator; }
    /// Whether the run has been won; the clock stands still from then on.
    [[nodiscard]] bool won() const { return jjj != 0; }
    /// Whether a post-run menu stores the experience after the bar (the general level run);
    /// otherwise the bar's own write of the experience is the last write of a won run.
    [[nodiscard]] virtual bool menu_stores_experience() const { return false; }
    /// The pace this run is played at: the grown-ups' settings, or the design's pace where
    /// the run always plays as designed.
    [[nodiscard]] Pace pace() const;

    /// Keeps the store's end-of-frame commit back from the winning answer until the
    /// experience is stored (by the post-run menu or the bar, which release it), so a won run
    /// reaches the file whole: tier counter, stars, completion key, star total and experience
    /// together.
    engine::PreferenceStore::Hold won_run_hold;

  protected:
    /// Declares the fields and operations every level run has.
    void declare_run(engine::Fields& f);
    /// Reads the level of the mode whose keys end in suffix: level numbers, point base and
    /// penalty, and the state of a run before its first question.
    void begin_level(const std::string& suffix);

    // Steps of a frame, which a run class calls in its order.
    /// Times the open question, fades the music after the run and shows the opening.
    void answer_clock_music_and_opening();
    /// Advances the lost and the won result sequences.
    void result_sequences();
    /// The pause after a correct answer on button (0: on whichever button), then the next
    /// question.
    void next_question_delay(std::int32_t button);
    /// Shows the stars of a won run one by one and the empty ones; store_stars() writes them.
    void star_award();

    /// Counts the first question of a run and the next ones (calls nextlev() on the tenth)
    /// and clears the marks of the last one.
    void count_question();
    /// The label of answer button 1 to 4 (nullptr for any other number).
    [[nodiscard]] engine::Label* answer_label(std::int32_t button) const;
    std::int32_t draw(std::int32_t a, std::int32_t b);
    /// Shows the correct mark on button uu and starts the next-question delay.
    void mark_correct();

    // What a run class says about itself.
    /// The answer history's mode, operation and run kind of the open question.
    [[nodiscard]] virtual std::int32_t history_mode() const = 0;
    [[nodiscard]] virtual std::int32_t history_operation() const = 0;
    [[nodiscard]] virtual engine::RunKind history_kind() const { return engine::RunKind::Level; }
    /// Whether the run keeps the designed pace whatever the grown-ups have set.
    [[nodiscard]] virtual bool plays_as_designed() const { return false; }
    /// The store writes of a lost run.
    virtual void store_loss() {}
    /// The store writes of a won run at its tenth answer, made under the won run's hold.
    virtual void count_won_run() = 0;
    /// The store writes of the star award, asked on every frame of it (two and three: whether
    /// the run earned two and three stars).
    virtual void store_stars(bool two, bool three) = 0;
    /// Writes the stars and the completion key of the won run.
    virtual void book_stars(std::int32_t stars) = 0;
    /// The stars this run earns, known from the win on.
    [[nodiscard]] std::int32_t earned_stars() const;

    /// The seconds the open question has been waiting for an answer.
    float m_answer_seconds = 0.0f;

  private:
    void answer(std::int32_t k);
    void record_answer(std::int32_t k);
    [[nodiscard]] float bonus() const;
    /// Writes what the won run still lacks (stars, experience), so the store holds the whole
    /// win at once: the finisher of the win's hold.
    void book_win();
    /// Writes the winning answer's history row held back for the win (or the loss).
    void record_winning_row();

    // The winning answer's history row waits for the win, so the two reach the file together.
    struct HeldRow {
        engine::DateTime when;
        engine::Answer answer;
    };
    std::optional<HeldRow> m_winning_row;
    // The experience as the won run found it; the win's experience is booked from it.
    Experience m_experience_before;
    bool m_lost = false;
    // Wrong tries at the open question, for the pace that shows the right answer.
    std::int32_t m_wrong_tries = 0;
    // A question shown after two wrong tries, asked again once another question has been
    // asked: its text, its four answers, the button of the right one and its operation.
    struct AskAgain {
        std::string question;
        std::array<std::string, 4> answers;
        std::int32_t right = 0;
        std::int32_t operation = 0;
        std::int32_t questions_before = 1;
    };
    std::optional<AskAgain> m_ask_again;
    // The operation of the open question while it is one asked again.
    std::optional<std::int32_t> m_asked_again_operation;
    void keep_to_ask_again();
    void ask_again_if_due();

    // The result sequences, one step a function.
    void lost_frame();
    void lost_count_bonus();
    void lost_count_total();
    void lost_bar();
    void won_count_points();
    void won_count_bonus();
    void won_count_total();
    void won_bar();
    static const Timeline<RunController> lost_sequence;
    static const Timeline<RunController> won_sequence;
};

}  // namespace game
