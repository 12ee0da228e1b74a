#include <array>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "game/language/sprache.h"
#include "game/language/sprachelabel.h"
#include "game/menus/auswahlmenue.h"
#include "game/run/mmultip.h"
#include "game/run/slider.h"
#include "game/run/sounds.h"
#include "game/run/timer.h"
#include "game/run/zahlenanimation.h"
#include "game/run/zahlenanimation1.h"
#include "game/run/zahlenanimation2.h"
#include "game/run/zahlenanimation3.h"
#include "game/run/zahlenanimation4.h"
#include "game/run/zahlenanimation5.h"
#include "game/speech/ReadAloud.h"
#include "game/state/Progress.h"
#include "scenes/Art.h"
#include "scenes/Catalogue.h"
#include "scenes/Kit.h"
#include "scenes/LoadingPanel.h"
#include "scenes/Mascot.h"
#include "scenes/PauseMenu.h"
#include "scenes/ReadAloudParts.h"
#include "scenes/RunParts.h"
#include "scenes/Texts.h"

// The level run: a top bar with level, progress, score, time and hearts; the question card;
// four big answer buttons; and the lost and won panels with their counters, experience bar
// and post-run menu. The panels cover the card and the buttons when a run ends.
namespace scenes {

namespace {

using engine::Color;
using engine::Object;
using engine::Scene;
using engine::Vec2;
using run::Screen;
namespace palette = kit::palette;

// The run's time budget in seconds.
constexpr float kGameTime = 60.0f;

// The run's components on "Spiel", added in the order their per-frame hooks run.
struct Run {
    game::mmultip& multi;
    game::timer& clock;
    game::slider& bar;
    game::sounds& sound_set;
    game::auswahlmenue& won_menu;
    game::auswahlmenue& lost_menu;
};

// The bar across the top: level, progress, score, clock and hearts.
void build_top_bar(Scene& scene, Object& root, Screen& s) {
    s.top = &run::top_bar(scene, root);
    s.leveltext = &run::level_badge(scene, *s.top);
    s.question = run::progress(scene, *s.top);
    s.points = run::score(scene, *s.top);
    s.clock = run::clock(scene, *s.top, "5 s");
    s.hearts = run::hearts(scene, *s.top);
}

Run add_run_components(Object& spiel) {
    auto& multi = spiel.add<game::mmultip>();
    auto& clock = spiel.add<game::timer>();
    auto& bar = spiel.add<game::slider>();
    auto& sound_set = spiel.add<game::sounds>();
    auto& won_menu = spiel.add<game::auswahlmenue>();
    auto& lost_menu = spiel.add<game::auswahlmenue>();
    return Run{multi, clock, bar, sound_set, won_menu, lost_menu};
}

// The caption label of a button made by kit::button.
engine::Label& caption(Object& button) {
    return *button.find("Text")->get<engine::Label>();
}

// The post-run menus: one on each panel, as only one panel shows. The won menu comes first
// in scene order, so it is the one that sees the last level of a tier and hides its
// next-level choice.

// The won panel's choices: m1 is the main menu, m3 play again and m5 the next level; m2 and
// m4 are the trophies beside the heading, which a daily run hides with the next-level choice.
void build_won_choices(Scene& scene, const run::WonPanel& won, const Run& r) {
    game::auswahlmenue* menu = &r.won_menu;
    auto& m1 = kit::button(
        scene, *won.left, "m1", "Menü", {-200, 0}, {360, 140}, palette::sea,
        [menu] { menu->menu(); }, 54.0f);
    auto& m3 = kit::button(
        scene, *won.right, "m3", "Nochmal", {-220, 0}, {360, 140}, palette::orange,
        [menu] { menu->restart(); }, 54.0f);
    auto& m5 = kit::button(
        scene, *won.panel, "m5", "Weiter", {420, 322}, {360, 140}, palette::grass,
        [menu] { menu->nextlevel(); }, 54.0f);
    menu->multi = &r.multi;
    menu->m1 = &m1;
    menu->m2 = won.pokal_links;
    menu->m3 = &m3;
    menu->m4 = won.pokal_rechts;
    menu->m5 = &m5;
    menu->neuepos = {0, 0};
    menu->scale = {1.15f, 1.15f};
    menu->text1 = won.text1;
    menu->text2 = won.text2;
    translate(caption(m1), texts::menu);
    translate(caption(m3), texts::again);
    translate(caption(m5), texts::next);
}

// The lost panel's choices: the main menu (m1) and play again (m3) only.
void build_lost_choices(Scene& scene, const run::LostPanel& lost, const Run& r) {
    game::auswahlmenue* menu = &r.lost_menu;
    auto& m1 = kit::button(
        scene, *lost.left, "m1", "Menü", {0, 0}, {360, 140}, palette::sea, [menu] { menu->menu(); },
        54.0f);
    auto& m3 = kit::button(
        scene, *lost.right, "m3", "Nochmal", {0, 0}, {360, 140}, palette::orange,
        [menu] { menu->restart(); }, 54.0f);
    menu->multi = &r.multi;
    menu->m1 = &m1;
    menu->m3 = &m3;
    menu->neuepos = {0, 0};
    menu->scale = {1.15f, 1.15f};
    menu->text1 = lost.hint;
    translate(caption(m1), texts::menu);
    translate(caption(m3), texts::again);
}

// The scene's captions in the player's language ("falsch" stays as it is in every one).
void translate_captions(Object& root, const Screen& s) {
    translate(*s.question.caption, texts::question);
    translate(*s.points.caption, texts::points);
    translate(*s.next_hint, texts::tap_right_answer);
    const Words& rule = run::rule_words(root.scene().engine().prefs());
    s.regel->set_text(rule.de);
    translate(*s.regel, rule);
    translate(*s.won.heading, texts::run_won);
    // The post-run menus empty these in a daily run; their relays sit on the canvas, which
    // starts before the menus do, so an emptied caption stays empty.
    run::translate_before(root, *s.won.text1, texts::next_level_open);
    run::translate_before(root, *s.won.text2, texts::to_next_level);
    run::translate_before(root, *s.lost.hint, texts::have_another_go);
}

}  // namespace

void build_level_run(Scene& scene) {
    auto& prefs = scene.engine().prefs();
    auto& root = kit::canvas(scene, Color::rgb(104, 184, 255), Color::rgb(200, 238, 255));

    // The run's components live on one object created first, so that the controller's
    // per-frame hook runs before the timer's and a win is seen by the timer in its frame.
    Object& spiel = scene.create("Spiel", &root);
    spiel.set_size({0, 0});

    kit::picture(scene, root, "Wolke1", art::cloud, {-700, -300}, {360, 200},
                 Color::rgb(255, 255, 255, 150));
    kit::picture(scene, root, "Wolke2", art::cloud, {760, 40}, {300, 170},
                 Color::rgb(255, 255, 255, 130));

    // The sections create their objects and components in the order the run always had:
    // scene order decides update order. The panels' choices follow the run's components,
    // whose menus they call.
    Screen s;
    build_top_bar(scene, root, s);
    run::question_area(scene, root, s);
    run::answer_area(scene, root, s);
    s.lost = run::lost_panel(scene, root);
    s.won = run::won_panel(scene, root);

    const Run r = add_run_components(spiel);
    build_won_choices(scene, s.won, r);
    build_lost_choices(scene, s.lost, r);
    run::bind_answers(s, r.multi);
    run::run_audio(scene, spiel, r.sound_set, s);
    run::wire_controller(r.multi, s, r.clock, r.sound_set, r.bar);
    r.multi.zeichentext = s.card.zeichentext;
    run::wire_clock_and_bar(s, r.multi, r.clock, r.bar, r.sound_set, kGameTime);
    run::panel_texts(scene, spiel, s);
    run::screen_guards(spiel, s);
    translate_captions(root, s);
    r.clock.reader = &run::read_aloud(scene, root, s.card, s.answers, s.next_hint);

    // The run carries the armed loader: a level chosen on the map raises "load2" and loads
    // this scene, which then loads itself once more behind the loading panel. A reload for
    // the next level or a retry finds "load2" taken and starts at once.
    // Sumi stands above the result panels and under the pause menu's dimmer.
    run::result_icons(scene, root);
    watch_run(mascot(scene, root, {-800, -170}, 230), root);
    scenery(scene, root, prefs.get_int(game::keys::modus), prefs.get_int(game::keys::daily) == 2);
    auto& loader = loading_panel(scene, root, 2);

    pause_menu(
        scene, root, *s.top, {575, 6},
        {s.answers.group, s.musik, {s.lost.panel, s.won.panel, loader.find("LoadingPanel")}});
}

}  // namespace scenes
