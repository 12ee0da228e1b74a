#include <array>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/quiz/slider.h"
#include "game/quiz/sounds.h"
#include "game/quiz/timer.h"
#include "game/shell/antworttasten.h"
#include "game/shell/checkactive.h"
#include "game/shell/istablet.h"
#include "game/shell/screenshots.h"
#include "game/state/Progress.h"
#include "game/state/sprachetext.h"
#include "game/variants/addierenmm.h"
#include "game/variants/uebung.h"
#include "scenes/Art.h"
#include "scenes/Catalogue.h"
#include "scenes/Kit.h"
#include "scenes/Mascot.h"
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
namespace palette = kit::palette;

// The run's time budget in seconds, as in the general level run.
constexpr float kGameTime = 60.0f;

// Three choices on a result panel: the main menu, play again, and back to practice.
void panel_choices(Scene& scene, Object& panel, Object& left, Object& right,
                   game::addierenmm& multi, game::uebung& way) {
    auto& menu = kit::button(
        scene, left, "m1", "Menü", {-200, 0}, {360, 124}, palette::sea, [&multi] { multi.menu(); },
        54.0f);
    auto& again = kit::button(
        scene, right, "m3", "Nochmal", {-220, 0}, {360, 124}, palette::orange,
        [&multi] { multi.restart(); }, 54.0f);
    auto& practice = kit::button(
        scene, panel, "m5", "Üben", {420, 322}, {360, 124}, palette::grass, [&way] { way.liste(); },
        54.0f);
    translate(*menu.find("Text")->get<engine::Label>(), texts::menu);
    translate(*again.find("Text")->get<engine::Label>(), texts::again);
    translate(*practice.find("Text")->get<engine::Label>(), texts::practice);
}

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
    engine::AudioSource* musik = nullptr;
    Object* bar_ton = nullptr;
};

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
    s.clock = run::clock(scene, *s.top, "5 s", 40.0f);
    s.hearts = run::hearts(scene, *s.top, 690.0f);
}

// The question card, the four answer buttons and the hints around them.
void build_play_area(Scene& scene, Object& root, Screen& s) {
    s.card = run::question_card(scene, root);
    s.card.zeichentext->set_text("? * ?");
    s.titel = &run::feedback_line(scene, root);
    s.countd = &run::start_countdown(scene, root);
    s.super = &run::praise(scene, root);
    s.answers = run::answer_buttons(scene, root);
    s.marks = run::question_marks(scene, root);
    s.next_hint = &run::tap_hint(scene, root);
    s.regel = &run::rule_hint(scene, root, "Drei Fehler, und die Runde ist vorbei.");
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

// Answer buttons 1 to 4.
void bind_answers(const Screen& s, game::addierenmm& multi) {
    game::addierenmm* m = &multi;
    s.answers.buttons[0]->get<engine::Button>()->on_press([m] { m->eins(); });
    s.answers.buttons[1]->get<engine::Button>()->on_press([m] { m->zwei(); });
    s.answers.buttons[2]->get<engine::Button>()->on_press([m] { m->drei(); });
    s.answers.buttons[3]->get<engine::Button>()->on_press([m] { m->vier(); });
}

// The music plays from the start and loops; "musik" 2 picks the second track.
void build_audio(Scene& scene, Object& spiel, Screen& s, game::sounds& sound_set) {
    const bool second = scene.engine().prefs().get_int(game::keys::musik) == 2;
    s.musik = &spiel.add<engine::AudioSource>(engine::clips::music(second ? 2 : 1), true, true);
    Object& falsch_ton = scene.create("FalschTon", &spiel);
    sound_set.clip = &falsch_ton.add<engine::AudioSource>(engine::clips::wrong());
    Object& richtig_ton = scene.create("RichtigTon", &spiel);
    sound_set.rightsound = &richtig_ton.add<engine::AudioSource>(engine::clips::correct());
    s.bar_ton = &scene.create("LevelTon", &spiel);
}

void wire_controller(const Screen& s, const Run& r) {
    game::addierenmm& multi = r.multi;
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
    multi.i1 = s.answers.wrong_marks[0];
    multi.i2 = s.answers.wrong_marks[1];
    multi.i3 = s.answers.wrong_marks[2];
    multi.i4 = s.answers.wrong_marks[3];
    multi.r1 = s.answers.right_marks[0];
    multi.r2 = s.answers.right_marks[1];
    multi.r3 = s.answers.right_marks[2];
    multi.r4 = s.answers.right_marks[3];
    multi.fragezeichenobj = s.marks.group;
    multi.lose = s.lost.panel;
    multi.geschafft = s.won.panel;
    multi.next = &s.next_hint->object();
    multi.allefalsch = s.answers.group;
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
    multi.timer = &r.clock;
    multi.slider = &r.bar;
    multi.zahl = s.lost.zahl;
    multi.za1 = s.lost.za1;
    multi.za2 = s.lost.za2;
    multi.za3 = s.won.za3;
    multi.za4 = s.won.za4;
    multi.za5 = s.won.za5;
    multi.sounds = &r.sound_set;
    multi.hintergrundmusik = s.musik;
}

// The clock and the experience bars of both panels.
void wire_timer_and_bar(const Screen& s, const Run& r) {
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
    bar.rattern = &run::rattle(*s.bar_ton);
    bar.levelslider = s.won.bar.bar;
    bar.level = s.won.bar.level;
    bar.fehlend = s.won.bar.progress;
    bar.levelslider2 = s.lost.bar.bar;
    bar.level2 = s.lost.bar.level;
    bar.fehlend2 = s.lost.bar.progress;
}

// The panels' headings and captions and the scene's captions in the player's language.
void build_texts(Scene& scene, Object& spiel, const Screen& s) {
    Object& texte = scene.create("Texte", &spiel);
    auto& relay = texte.add<game::sprachetext>();
    relay.verloren = s.lost.heading;
    relay.punkte = s.lost.points;
    relay.zeitbonus = s.lost.bonus;
    relay.insgesamt = s.lost.total;
    relay.punkte2 = s.won.points;
    relay.zeitbonus2 = s.won.bonus;
    relay.insgesamt2 = s.won.total;
    relay.sprache = &words_on(scene.create("VerlorenSprache", &texte), texts::run_lost);
    relay.sprache2 = &words_on(scene.create("PunkteSprache", &texte), texts::points);
    relay.sprache3 = &words_on(scene.create("ZeitbonusSprache", &texte), texts::time_bonus);
    relay.sprache4 = &words_on(scene.create("InsgesamtSprache", &texte), texts::total);
    translate(*s.question.caption, texts::question);
    translate(*s.points.caption, texts::points);
    translate(*s.next_hint, texts::tap_right_answer);
    translate(*s.regel, texts::three_mistakes);
    translate(*s.won.heading, texts::run_won);
    translate(*s.won.text1, texts::next_level_open);
    translate(*s.lost.hint, texts::have_another_go);
}

// Device and panel guards, the screenshot key and the answer keys.
void add_guards(Object& spiel, const Screen& s) {
    auto& tablet = spiel.add<game::istablet>();
    tablet.v = s.answers.group;
    tablet.g = s.card.card;
    auto& guard = spiel.add<game::checkactive>();
    guard.start = s.won.panel;
    guard.start2 = s.lost.panel;
    spiel.add<game::screenshots>();
    // Keys 1 to 4 answer, as in every run.
    spiel.add<game::antworttasten>();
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
    build_play_area(scene, root, s);
    build_result_panels(scene, root, s, r);
    bind_answers(s, r.multi);
    build_audio(scene, spiel, s, r.sound_set);
    wire_controller(s, r);
    wire_timer_and_bar(s, r);
    build_texts(scene, spiel, s);
    add_guards(spiel, s);
    run::result_icons(scene, root);
    watch_run(mascot(scene, root, {-800, -170}, 230), root);
    scenery(scene, root, 1);
}

}  // namespace scenes
