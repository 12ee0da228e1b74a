#pragma once

#include <array>
#include <functional>
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/Label.h"
#include "scenes/Kit.h"
#include "scenes/Words.h"

namespace game {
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
/// (menu), a round arrow on "m3" (again) and an arrow on "m5" (next).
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

}  // namespace scenes::run
