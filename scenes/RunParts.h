#pragma once

#include <array>
#include <functional>
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "scenes/Kit.h"
#include "scenes/Words.h"

namespace game {
class RunController;
class slider;
class sounds;
class timer;
class zahlenanimation;
class zahlenanimation1;
class zahlenanimation2;
class zahlenanimation3;
class zahlenanimation4;
class zahlenanimation5;
}  // namespace game

namespace engine {
class Animator;
class AudioSource;
class PreferenceStore;
class Scene;
class Slider;
}  // namespace engine

// The look of the level run, in pieces that every quiz screen shares: the top bar with its
// badges, clock and hearts; the question card; the four answer buttons with their marks; the
// start countdown and the praise; and the lost and won panels with their counters and
// experience bar. Each piece creates its objects in the order the level run always had, so a
// screen built from them keeps the same scene order.
namespace scenes::run {

using engine::Color;
using engine::Object;
using engine::Scene;
using engine::Vec2;

inline constexpr Color kTopBar = Color::rgb(64, 52, 150, 235);
inline constexpr Color kGold = Color::rgb(255, 214, 70);
inline constexpr Color kPanelInk = Color::rgb(54, 48, 110);
inline constexpr Color kBarBack = Color::rgb(226, 230, 246);
inline constexpr std::array<Color, 4> kAnswerColors = {kit::palette::sea, kit::palette::grass,
                                                       kit::palette::orange, kit::palette::berry};
inline constexpr std::array<float, 4> kAnswerX = {-675.0f, -225.0f, 225.0f, 675.0f};

/// A bold label.
engine::Label& caption(Scene& scene, Object& parent, const std::string& name,
                       const std::string& text, Vec2 pos, Vec2 size, float font, Color color);

/// Like translate(), with both components on an object that is active from the start and
/// starts before the run's components (the label itself may sit on a hidden panel).
void translate_before(Object& first, engine::Label& label, const Words& words);

/// A looping rattle on o, for a counter or the experience bar.
engine::AudioSource& rattle(Object& o);

// --- top bar -------------------------------------------------------------------------------

/// The bar across the top of the screen ("Oben").
Object& top_bar(Scene& scene, Object& root);

/// A back arrow button ("Zurueck") at the left end of the top bar.
Object& back_button(Scene& scene, Object& top, std::function<void()> on_press, float x = -860.0f);

/// Pictures beside the words of the result panels' buttons under root: a house on "m1"
/// (menu), a round arrow on "m3" (again) and an arrow on "m5" (next); "m1" is also the
/// panels' way back, which Escape presses.
void result_icons(Scene& scene, Object& root);

/// The sun badge with "Level" and the level number.
engine::Label& level_badge(Scene& scene, Object& top, float x = -848.0f);

/// A gold caption over a big white number ("Frage" over "0/10").
struct Counted {
    engine::Label* caption;
    engine::Label* value;
};
Counted progress(Scene& scene, Object& top, float x = -640.0f);

/// The score: caption "punkte", number "panzahl" and the praise's leftover "superweg".
struct Score {
    engine::Label* caption;
    engine::Label* panzahl;
    Object* superweg;
};
Score score(Scene& scene, Object& top, float x = -350.0f);

/// The clock: face, "timertext", the time bar and the credit indicator "plusx".
struct Clock {
    engine::Label* timertext;
    engine::Slider* bar;
    Object* plusx;
};
Clock clock(Scene& scene, Object& top, const std::string& credit, float x = 0.0f,
            const std::string& start_text = "1:00");

/// Three hearts that break when their animator's "los" becomes 2.
std::array<engine::Animator*, 3> hearts(Scene& scene, Object& top, float x = 700.0f);

// --- question --------------------------------------------------------------------------------

/// The white question card with its shake ("falsch", enabled by the first wrong answer), the
/// sign pill and the question label.
struct QuestionCard {
    Object* card;
    engine::Animator* feedback;
    engine::Label* zeichentext;
    engine::Label* aufgabe;
};
QuestionCard question_card(Scene& scene, Object& root);

/// The red feedback line under the card ("titel").
engine::Label& feedback_line(Scene& scene, Object& root);

/// The start countdown: a clock face with 3, 2 and 1 popping up one per second.
Object& start_countdown(Scene& scene, Object& root);

/// The praise picture ("super"), hidden until it is earned.
Object& praise(Scene& scene, Object& root, Vec2 pos = {790, -200});

/// The four answer buttons "Answer1" to "Answer4" with their right marks r1..r4 (popping on
/// "los") and wrong marks i1..i4.
struct AnswerButtons {
    Object* group;
    std::array<Object*, 4> buttons;
    std::array<engine::Label*, 4> labels;
    std::array<Object*, 4> right_marks;
    std::array<engine::Animator*, 4> right_animators;
    std::array<Object*, 4> wrong_marks;
};
AnswerButtons answer_buttons(Scene& scene, Object& root);

/// Question marks over the buttons until the first question is there.
struct QuestionMarks {
    Object* group;
    std::array<engine::Label*, 4> marks;
};
QuestionMarks question_marks(Scene& scene, Object& root);

/// The white hint along the bottom ("next").
engine::Label& tap_hint(Scene& scene, Object& root);
/// The small rule between the card and the buttons.
engine::Label& rule_hint(Scene& scene, Object& root, const std::string& text);
/// The rule hint's words for the pace the run plays at (three mistakes as designed, and in
/// every daily run).
const Words& rule_words(const engine::PreferenceStore& prefs);

// --- result panels -----------------------------------------------------------------------------

/// A result panel: a white card over the play area that swallows presses, so the answer
/// buttons below it cannot be pressed once the run has ended.
Object& result_panel(Scene& scene, Object& root, const std::string& name);

/// The experience bar of a panel: level badge, bar and "xp/max" on the bar.
struct ExperienceBar {
    engine::Slider* bar;
    engine::Label* level;
    engine::Label* progress;
};
ExperienceBar experience_bar(Scene& scene, Object& panel, const std::string& suffix, float y);

/// The lost panel "lose": heading, the score, bonus and total with their counters, the
/// experience bar, a hint, and two empty slots for the choices.
struct LostPanel {
    Object* panel;
    engine::Label* heading;
    engine::Label* points;
    engine::Label* bonus;
    engine::Label* total;
    game::zahlenanimation* zahl;
    game::zahlenanimation1* za1;
    game::zahlenanimation2* za2;
    ExperienceBar bar;
    engine::Label* hint;
    Object* left;
    Object* right;
};
LostPanel lost_panel(Scene& scene, Object& root);

/// The won panel "geschafft": heading between two trophies, three stars over their empty
/// markers, the score, bonus and total with their counters, the experience bar, a line of
/// praise, two empty slots for the choices and the caption under the third choice.
struct WonPanel {
    Object* panel;
    engine::Label* heading;
    Object* pokal_links;
    Object* pokal_rechts;
    std::array<Object*, 3> stars;
    std::array<Object*, 3> empty_stars;
    engine::Label* points;
    engine::Label* bonus;
    engine::Label* total;
    game::zahlenanimation3* za3;
    game::zahlenanimation4* za4;
    game::zahlenanimation5* za5;
    ExperienceBar bar;
    engine::Label* text1;
    Object* left;
    Object* right;
    engine::Label* text2;
};
WonPanel won_panel(Scene& scene, Object& root);

// --- a whole run screen ------------------------------------------------------------------------

/// The pieces of a run screen that its controller, clock and experience bar are wired to.
struct Screen {
    Object* top = nullptr;
    engine::Label* leveltext = nullptr;
    Counted question{};
    Score points{};
    Clock clock{};
    std::array<engine::Animator*, 3> hearts{};
    QuestionCard card{};
    engine::Label* titel = nullptr;
    Object* countd = nullptr;
    Object* super = nullptr;
    AnswerButtons answers{};
    QuestionMarks marks{};
    engine::Label* next_hint = nullptr;
    engine::Label* regel = nullptr;
    LostPanel lost{};
    WonPanel won{};
    engine::AudioSource* musik = nullptr;
    engine::AudioSource* rattle = nullptr;
};

/// The question card with the feedback line under it, the start countdown and the praise.
void question_area(Scene& scene, Object& root, Screen& s);

/// The four answer buttons, the question marks over them and the hints around them.
void answer_area(Scene& scene, Object& root, Screen& s);

/// The answer buttons 1 to 4 call the controller's eins() to vier().
template <class Controller>
void bind_answers(const Screen& s, Controller& multi) {
    Controller* m = &multi;
    s.answers.buttons[0]->get<engine::Button>()->on_press([m] { m->eins(); });
    s.answers.buttons[1]->get<engine::Button>()->on_press([m] { m->zwei(); });
    s.answers.buttons[2]->get<engine::Button>()->on_press([m] { m->drei(); });
    s.answers.buttons[3]->get<engine::Button>()->on_press([m] { m->vier(); });
}

/// The run's sounds: the music on spiel, playing from the start and looping ("musik" 2
/// picks the second track), the wrong and the right sound under it, and the experience
/// bar's rattle.
void run_audio(Scene& scene, Object& spiel, game::sounds& sounds, Screen& s);

/// Wires the fields the general and the multiplication controller share.
template <class Controller>
void wire_controller(Controller& multi, const Screen& s, game::timer& clock, game::sounds& sounds,
                     game::slider& bar) {
    multi.aufgabe = s.card.aufgabe;
    multi.vonx = s.question.value;
    multi.titel = s.titel;
    multi.t1 = s.answers.labels[0];
    multi.t2 = s.answers.labels[1];
    multi.t3 = s.answers.labels[2];
    multi.t4 = s.answers.labels[3];
    multi.f1 = s.marks.marks[0];
    multi.f2 = s.marks.marks[1];
    multi.f3 = s.marks.marks[2];
    multi.f4 = s.marks.marks[3];
    multi.leveltext = s.leveltext;
    multi.fragezeichenobj = s.marks.group;
    multi.i1 = s.answers.wrong_marks[0];
    multi.i2 = s.answers.wrong_marks[1];
    multi.i3 = s.answers.wrong_marks[2];
    multi.i4 = s.answers.wrong_marks[3];
    multi.r1 = s.answers.right_marks[0];
    multi.r2 = s.answers.right_marks[1];
    multi.r3 = s.answers.right_marks[2];
    multi.r4 = s.answers.right_marks[3];
    multi.lose = s.lost.panel;
    multi.next = &s.next_hint->object();
    // The end of a run hides the answer buttons: the result panels cover them, and the
    // keys 1 to 4, which press them without looking at what covers them, then find none.
    multi.allefalsch = s.answers.group;
    multi.geschafft = s.won.panel;
    multi.st1 = s.won.stars[0];
    multi.st2 = s.won.stars[1];
    multi.st3 = s.won.stars[2];
    multi.leer1 = s.won.empty_stars[0];
    multi.leer2 = s.won.empty_stars[1];
    multi.leer3 = s.won.empty_stars[2];
    multi.ah1 = s.hearts[0];
    multi.ah2 = s.hearts[1];
    multi.ah3 = s.hearts[2];
    multi.ar1 = s.answers.right_animators[0];
    multi.ar2 = s.answers.right_animators[1];
    multi.ar3 = s.answers.right_animators[2];
    multi.ar4 = s.answers.right_animators[3];
    multi.animator = s.card.feedback;
    multi.hintergrundmusik = s.musik;
    multi.timer = &clock;
    multi.sounds = &sounds;
    multi.slider = &bar;
    multi.zahl = s.lost.zahl;
    multi.za1 = s.lost.za1;
    multi.za2 = s.lost.za2;
    multi.za3 = s.won.za3;
    multi.za4 = s.won.za4;
    multi.za5 = s.won.za5;
}

/// Wires the clock (a run of game_time seconds) and the experience bars of both panels.
void wire_clock_and_bar(const Screen& s, game::RunController& multi, game::timer& clock,
                        game::slider& bar, game::sounds& sounds, float game_time);

/// The panels' headings and captions in the player's language, relayed from "Texte" under
/// spiel.
void panel_texts(Scene& scene, Object& spiel, const Screen& s);

/// The device and panel guards and the screenshot key, on spiel.
void screen_guards(Object& spiel, const Screen& s);

}  // namespace scenes::run
