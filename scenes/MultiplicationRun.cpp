#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/practice/uebung.h"
#include "game/run/addierenmm.h"
#include "game/run/antworttasten.h"
#include "game/run/slider.h"
#include "game/run/sounds.h"
#include "game/run/timer.h"
#include "game/speech/ReadAloud.h"
#include "game/state/Progress.h"
#include "scenes/Art.h"
#include "scenes/Catalogue.h"
#include "scenes/Kit.h"
#include "scenes/Mascot.h"
#include "scenes/PauseMenu.h"
#include "scenes/ReadAloudParts.h"
#include "scenes/RunParts.h"
#include "scenes/Texts.h"

// The multiplication run of the practice screen: the level run's look (top bar with level,
// progress, score, clock and hearts; question card; four answer buttons; lost and won panels)
// around the multiplication controller, with a way back to the practice screen.
namespace scenes {

namespace {

using engine::Color;
using engine::Object;
using engine::Scene;
using run::Screen;
namespace palette = kit::palette;

// The run's time budget in seconds, as in the general level run.
constexpr float kGameTime = 60.0f;

// Three choices on a result panel: the main menu, play again, and back to practice.
void panel_choices(Scene& scene, Object& panel, Object& left, Object& right,
                   game::addierenmm& multi, game::uebung& way) {
    auto& menu = kit::button(
        scene, left, "m1", "Menü", {-200, 0}, {360, 140}, palette::sea, [&multi] { multi.menu(); },
        54.0f);
    auto& again = kit::button(
        scene, right, "m3", "Nochmal", {-220, 0}, {360, 140}, palette::orange,
        [&multi] { multi.restart(); }, 54.0f);
    auto& practice = kit::button(
        scene, panel, "m5", "Üben", {420, 322}, {360, 140}, palette::grass, [&way] { way.liste(); },
        54.0f);
    translate(*menu.find("Text")->get<engine::Label>(), texts::menu);
    translate(*again.find("Text")->get<engine::Label>(), texts::again);
    translate(*practice.find("Text")->get<engine::Label>(), texts::practice);
}

// The run's components on "Spiel", added in the order their per-frame hooks run.
struct Run {
    game::addierenmm& multi;
    game::timer& clock;
    game::slider& bar;
    game::sounds& sound_set;
    game::uebung& way;
};

Run add_run_components(Object& spiel) {
    auto& multi = spiel.add<game::addierenmm>();
    auto& clock = spiel.add<game::timer>();
    auto& bar = spiel.add<game::slider>();
    auto& sound_set = spiel.add<game::sounds>();
    auto& way = spiel.add<game::uebung>();
    return Run{multi, clock, bar, sound_set, way};
}

// The bar across the top: the way back, level, progress, score, clock and hearts.
void build_top_bar(Scene& scene, Object& root, Screen& s, game::uebung& way) {
    s.top = &run::top_bar(scene, root);
    game::uebung* w = &way;
    run::back_button(scene, *s.top, [w] { w->liste(); });
    s.leveltext = &run::level_badge(scene, *s.top, -700.0f);
    s.question = run::progress(scene, *s.top, -510.0f);
    s.points = run::score(scene, *s.top, -290.0f);
    s.clock = run::clock(scene, *s.top, "5 s", -20.0f);
    s.hearts = run::hearts(scene, *s.top, 690.0f);
}

// The lost and won panels with their three choices each.
void build_result_panels(Scene& scene, Object& root, Screen& s, const Run& r) {
    s.lost = run::lost_panel(scene, root);
    s.won = run::won_panel(scene, root);
    // The won panel's third choice leads back to practice, so the next-level caption under
    // it has nothing to say here.
    s.won.text2->object().set_active(false);
    panel_choices(scene, *s.lost.panel, *s.lost.left, *s.lost.right, r.multi, r.way);
    panel_choices(scene, *s.won.panel, *s.won.left, *s.won.right, r.multi, r.way);
    // The lost panel's third choice sits beside its two others.
    s.lost.panel->find("m5")->set_local_position({420, 315, 0});
}

// The scene's captions in the player's language.
void translate_captions(const engine::PreferenceStore& prefs, const Screen& s) {
    translate(*s.question.caption, texts::question);
    translate(*s.points.caption, texts::points);
    translate(*s.next_hint, texts::tap_right_answer);
    const Words& rule = run::rule_words(prefs);
    s.regel->set_text(rule.de);
    translate(*s.regel, rule);
    translate(*s.won.heading, texts::run_won);
    translate(*s.won.text1, texts::next_level_open);
    translate(*s.lost.hint, texts::have_another_go);
}

}  // namespace

void build_multiplication_run(Scene& scene) {
    auto& root = kit::canvas(scene, Color::rgb(104, 184, 255), Color::rgb(200, 238, 255));

    // The run's components live on one object created first, so that the controller's
    // per-frame hook runs before the timer's and a win is seen by the timer in its frame.
    Object& spiel = scene.create("Spiel", &root);
    spiel.set_size({0, 0});
    const Run r = add_run_components(spiel);

    kit::picture(scene, root, "Wolke1", art::cloud, {-700, -300}, {360, 200},
                 Color::rgb(255, 255, 255, 150));
    kit::picture(scene, root, "Wolke2", art::cloud, {760, 40}, {300, 170},
                 Color::rgb(255, 255, 255, 130));

    // The sections create their objects and components in the order the run always had:
    // scene order decides update order.
    Screen s;
    build_top_bar(scene, root, s, r.way);
    run::question_area(scene, root, s);
    s.card.zeichentext->set_text("? * ?");
    run::answer_area(scene, root, s);
    build_result_panels(scene, root, s, r);
    run::bind_answers(s, r.multi);
    run::run_audio(scene, spiel, r.sound_set, s);
    run::wire_controller(r.multi, s, r.clock, r.sound_set, r.bar);
    run::wire_clock_and_bar(s, r.multi, r.clock, r.bar, r.sound_set, kGameTime);
    run::panel_texts(scene, spiel, s);
    translate_captions(scene.engine().prefs(), s);
    run::screen_guards(spiel, s);
    // Keys 1 to 4 answer, as in every run.
    spiel.add<game::antworttasten>();
    r.clock.reader = &run::read_aloud(scene, root, s.card, s.answers, s.next_hint);
    run::result_icons(scene, root);
    watch_run(mascot(scene, root, {-800, -170}, 230), root);
    scenery(scene, root, game::kMultiplication);
    // The bar is full up to the hearts: the clock sits a little left, so that a pause button
    // of a finger's size fits between its credit and the hearts.
    practice_pause_menu(scene, root, *s.top, {570, 0},
                        {s.answers.group, s.musik, {s.lost.panel, s.won.panel}},
                        s.top->find("Zurueck"), 140.0f);
}

}  // namespace scenes
