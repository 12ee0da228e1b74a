#include <array>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "game/menus/auswahlmenue.h"
#include "game/quiz/mmultip.h"
#include "game/quiz/slider.h"
#include "game/quiz/sounds.h"
#include "game/quiz/timer.h"
#include "game/quiz/zahlenanimation.h"
#include "game/quiz/zahlenanimation1.h"
#include "game/quiz/zahlenanimation2.h"
#include "game/quiz/zahlenanimation3.h"
#include "game/quiz/zahlenanimation4.h"
#include "game/quiz/zahlenanimation5.h"
#include "game/shell/checkactive.h"
#include "game/shell/istablet.h"
#include "game/shell/screenshots.h"
#include "game/state/Progress.h"
#include "game/state/sprache.h"
#include "game/state/sprachelabel.h"
#include "game/state/sprachetext.h"
#include "scenes/Art.h"
#include "scenes/Catalogue.h"
#include "scenes/Kit.h"
#include "scenes/LoadingPanel.h"
#include "scenes/Mascot.h"
#include "scenes/PauseMenu.h"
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
namespace palette = kit::palette;

// The run's time budget in seconds.
constexpr float kGameTime = 60.0f;

// What the screen's sections build and the controller wiring joins up.
struct Screen {
    Object* top = nullptr;
    engine::Label* leveltext = nullptr;
    run::Counted question{};
    run::Score points{};
    run::Clock clock{};
    std::array<engine::Animator*, 3> hearts{};
    run::QuestionCard card{};
    engine::Label* titel = nullptr;
    Object* countd = nullptr;
    Object* super = nullptr;
    run::AnswerButtons answers{};
    run::QuestionMarks marks{};
    engine::Label* next_hint = nullptr;
    engine::Label* regel = nullptr;
    run::LostPanel lost{};
    run::WonPanel won{};
};

// The run's components on "Spiel", added in the order their per-frame hooks run.
struct Run {
    game::mmultip& multi;
    game::timer& clock;
    game::slider& bar;
    game::sounds& sound_set;
    game::auswahlmenue& won_menu;
    game::auswahlmenue& lost_menu;
};

// The run's sounds.
struct Audio {
    engine::AudioSource* musik;
    engine::AudioSource* rattle;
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

// The question card with the feedback line under it, the start countdown and the praise.
void build_question_card(Scene& scene, Object& root, Screen& s) {
    s.card = run::question_card(scene, root);
    s.titel = &run::feedback_line(scene, root);
    s.countd = &run::start_countdown(scene, root);
    // The praise for three quick correct answers, beside the card so the question stays
    // readable while it shows.
    s.super = &run::praise(scene, root);
}

// The four answer buttons, the question marks over them and the hints around them.
void build_answers(Scene& scene, Object& root, Screen& s) {
    s.answers = run::answer_buttons(scene, root);
    s.marks = run::question_marks(scene, root);
    s.next_hint = &run::tap_hint(scene, root);
    s.regel = &run::rule_hint(scene, root, "Drei Fehler, und die Runde ist vorbei.");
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
        scene, *won.left, "m1", "Menü", {-200, 0}, {360, 124}, palette::sea,
        [menu] { menu->menu(); }, 54.0f);
    auto& m3 = kit::button(
        scene, *won.right, "m3", "Nochmal", {-220, 0}, {360, 124}, palette::orange,
        [menu] { menu->restart(); }, 54.0f);
    auto& m5 = kit::button(
        scene, *won.panel, "m5", "Weiter", {420, 322}, {360, 124}, palette::grass,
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
        scene, *lost.left, "m1", "Menü", {0, 0}, {360, 124}, palette::sea, [menu] { menu->menu(); },
        54.0f);
    auto& m3 = kit::button(
        scene, *lost.right, "m3", "Nochmal", {0, 0}, {360, 124}, palette::orange,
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

// Answer buttons 1 to 4.
void bind_answers(const Screen& s, game::mmultip& multi) {
    game::mmultip* m = &multi;
    s.answers.buttons[0]->get<engine::Button>()->on_press([m] { m->eins(); });
    s.answers.buttons[1]->get<engine::Button>()->on_press([m] { m->zwei(); });
    s.answers.buttons[2]->get<engine::Button>()->on_press([m] { m->drei(); });
    s.answers.buttons[3]->get<engine::Button>()->on_press([m] { m->vier(); });
}

// The music plays from the start and loops; "musik" 2 picks the second track.
Audio build_audio(Scene& scene, Object& spiel, game::sounds& sound_set) {
    const bool second = scene.engine().prefs().get_int(game::keys::musik) == 2;
    auto& musik = spiel.add<engine::AudioSource>(engine::clips::music(second ? 2 : 1), true, true);
    Object& falsch_ton = scene.create("FalschTon", &spiel);
    auto& wrong_sound = falsch_ton.add<engine::AudioSource>(engine::clips::wrong());
    Object& richtig_ton = scene.create("RichtigTon", &spiel);
    auto& right_sound = richtig_ton.add<engine::AudioSource>(engine::clips::correct());
    Object& bar_ton = scene.create("LevelTon", &spiel);
    auto& bar_rattle = run::rattle(bar_ton);

    sound_set.clip = &wrong_sound;
    sound_set.rightsound = &right_sound;
    return Audio{&musik, &bar_rattle};
}

void wire_controller(const Screen& s, const Run& r, const Audio& audio) {
    game::mmultip& multi = r.multi;
    multi.aufgabe = s.card.aufgabe;
    multi.vonx = s.question.value;
    multi.titel = s.titel;
    multi.zeichentext = s.card.zeichentext;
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
    multi.hintergrundmusik = audio.musik;
    multi.timer = &r.clock;
    multi.sounds = &r.sound_set;
    multi.slider = &r.bar;
    multi.zahl = s.lost.zahl;
    multi.za1 = s.lost.za1;
    multi.za2 = s.lost.za2;
    multi.za3 = s.won.za3;
    multi.za4 = s.won.za4;
    multi.za5 = s.won.za5;
}

// The clock and the experience bars of both panels.
void wire_timer_and_bar(const Screen& s, const Run& r, const Audio& audio) {
    game::timer& clock = r.clock;
    clock.multi = &r.multi;
    clock.timerSlider = s.clock.bar;
    clock.timertext = s.clock.timertext;
    clock.panzahl = s.points.panzahl;
    clock.punkte = s.points.caption;
    clock.countd = s.countd;
    clock.plusx = s.clock.plusx;
    clock.super = s.super;
    clock.superweg = s.points.superweg;
    clock.sounds = &r.sound_set;
    clock.gameTime = kGameTime;

    game::slider& bar = r.bar;
    bar.mm = &r.multi;
    bar.timer = &r.clock;
    bar.rattern = audio.rattle;
    bar.levelslider = s.won.bar.bar;
    bar.level = s.won.bar.level;
    bar.fehlend = s.won.bar.progress;
    bar.levelslider2 = s.lost.bar.bar;
    bar.level2 = s.lost.bar.level;
    bar.fehlend2 = s.lost.bar.progress;
}

// Translated headings and captions of the panels.
void build_panel_texts(Scene& scene, Object& spiel, const Screen& s) {
    Object& texte = scene.create("Texte", &spiel);
    auto& relay = texte.add<game::sprachetext>();
    relay.verloren = s.lost.heading;
    relay.punkte = s.lost.points;
    relay.zeitbonus = s.lost.bonus;
    relay.insgesamt = s.lost.total;
    relay.punkte2 = s.won.points;
    relay.zeitbonus2 = s.won.bonus;
    relay.insgesamt2 = s.won.total;
    Object& t_heading = scene.create("VerlorenSprache", &texte);
    relay.sprache = &words_on(t_heading, texts::run_lost);
    Object& t_points = scene.create("PunkteSprache", &texte);
    relay.sprache2 = &words_on(t_points, texts::points);
    Object& t_bonus = scene.create("ZeitbonusSprache", &texte);
    relay.sprache3 = &words_on(t_bonus, texts::time_bonus);
    Object& t_total = scene.create("InsgesamtSprache", &texte);
    relay.sprache4 = &words_on(t_total, texts::total);
}

// Device and panel guards.
void add_guards(Object& spiel, const Screen& s) {
    auto& tablet = spiel.add<game::istablet>();
    tablet.v = s.answers.group;
    tablet.g = s.card.card;
    // The won panel wins over the lost one should both ever be asked for in one frame.
    auto& guard = spiel.add<game::checkactive>();
    guard.start = s.won.panel;
    guard.start2 = s.lost.panel;
    spiel.add<game::screenshots>();
}

// The scene's captions in the player's language ("falsch" stays as it is in every one).
void translate_captions(Object& root, const Screen& s) {
    translate(*s.question.caption, texts::question);
    translate(*s.points.caption, texts::points);
    translate(*s.next_hint, texts::tap_right_answer);
    translate(*s.regel, texts::three_mistakes);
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
    build_question_card(scene, root, s);
    build_answers(scene, root, s);
    s.lost = run::lost_panel(scene, root);
    s.won = run::won_panel(scene, root);

    const Run r = add_run_components(spiel);
    build_won_choices(scene, s.won, r);
    build_lost_choices(scene, s.lost, r);
    bind_answers(s, r.multi);
    const Audio audio = build_audio(scene, spiel, r.sound_set);
    wire_controller(s, r, audio);
    wire_timer_and_bar(s, r, audio);
    build_panel_texts(scene, spiel, s);
    add_guards(spiel, s);
    translate_captions(root, s);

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
        {s.answers.group, audio.musik, {s.lost.panel, s.won.panel, loader.find("LoadingPanel")}});
}

}  // namespace scenes
