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

}  // namespace

void build_multiplication_run(Scene& scene) {
    auto& prefs = scene.engine().prefs();
    auto& root = kit::canvas(scene, Color::rgb(104, 184, 255), Color::rgb(200, 238, 255));

    // The run's components live on one object created first, so that the controller's
    // per-frame hook runs before the timer's and a win is seen by the timer in its frame.
    Object& spiel = scene.create("Spiel", &root);
    spiel.set_size({0, 0});
    auto& multi = spiel.add<game::addierenmm>();
    auto& clock = spiel.add<game::timer>();
    auto& bar = spiel.add<game::slider>();
    auto& sound_set = spiel.add<game::sounds>();
    auto& way = spiel.add<game::uebung>();

    kit::picture(scene, root, "Wolke1", art::cloud, {-700, -300}, {360, 200},
                 Color::rgb(255, 255, 255, 150));
    kit::picture(scene, root, "Wolke2", art::cloud, {760, 40}, {300, 170},
                 Color::rgb(255, 255, 255, 130));

    // --- top bar -------------------------------------------------------------------------
    auto& top = run::top_bar(scene, root);
    run::back_button(scene, top, [&way] { way.liste(); });
    auto& leveltext = run::level_badge(scene, top, -700.0f);
    const run::Counted question = run::progress(scene, top, -510.0f);
    const run::Score points = run::score(scene, top, -290.0f);
    const run::Clock run_clock = run::clock(scene, top, "5 s", 40.0f);
    const std::array<engine::Animator*, 3> hearts = run::hearts(scene, top, 690.0f);

    // --- question card, buttons and hints ----------------------------------------------------
    const run::QuestionCard card = run::question_card(scene, root);
    card.zeichentext->set_text("? * ?");
    auto& titel = run::feedback_line(scene, root);
    auto& countd = run::start_countdown(scene, root);
    auto& super = run::praise(scene, root);
    const run::AnswerButtons answers = run::answer_buttons(scene, root);
    const run::QuestionMarks question_marks = run::question_marks(scene, root);
    auto& next_hint = run::tap_hint(scene, root);
    auto& regel = run::rule_hint(scene, root, "Drei Fehler, und die Runde ist vorbei.");

    // --- result panels -------------------------------------------------------------------
    const run::LostPanel lost = run::lost_panel(scene, root);
    const run::WonPanel won = run::won_panel(scene, root);
    // The won panel's third choice leads back to practice, so the next-level caption under
    // it has nothing to say here.
    won.text2->object().set_active(false);
    panel_choices(scene, *lost.panel, *lost.left, *lost.right, multi, way);
    panel_choices(scene, *won.panel, *won.left, *won.right, multi, way);
    // The lost panel's third choice sits beside its two others.
    lost.panel->find("m5")->set_local_position({420, 315, 0});

    answers.buttons[0]->get<engine::Button>()->on_press([&multi] { multi.eins(); });
    answers.buttons[1]->get<engine::Button>()->on_press([&multi] { multi.zwei(); });
    answers.buttons[2]->get<engine::Button>()->on_press([&multi] { multi.drei(); });
    answers.buttons[3]->get<engine::Button>()->on_press([&multi] { multi.vier(); });

    // --- audio ---------------------------------------------------------------------------
    auto& musik = spiel.add<engine::AudioSource>(
        engine::clips::music(prefs.get_int(game::keys::musik) == 2 ? 2 : 1), true, true);
    Object& falsch_ton = scene.create("FalschTon", &spiel);
    sound_set.clip = &falsch_ton.add<engine::AudioSource>(engine::clips::wrong());
    Object& richtig_ton = scene.create("RichtigTon", &spiel);
    sound_set.rightsound = &richtig_ton.add<engine::AudioSource>(engine::clips::correct());
    Object& bar_ton = scene.create("LevelTon", &spiel);

    // --- controller ------------------------------------------------------------------------
    multi.aufgabe = card.aufgabe;
    multi.vonx = question.value;
    multi.titel = &titel;
    multi.t1 = answers.labels[0];
    multi.t2 = answers.labels[1];
    multi.t3 = answers.labels[2];
    multi.t4 = answers.labels[3];
    multi.f1 = question_marks.marks[0];
    multi.f2 = question_marks.marks[1];
    multi.f3 = question_marks.marks[2];
    multi.f4 = question_marks.marks[3];
    multi.leveltext = &leveltext;
    multi.i1 = answers.wrong_marks[0];
    multi.i2 = answers.wrong_marks[1];
    multi.i3 = answers.wrong_marks[2];
    multi.i4 = answers.wrong_marks[3];
    multi.r1 = answers.right_marks[0];
    multi.r2 = answers.right_marks[1];
    multi.r3 = answers.right_marks[2];
    multi.r4 = answers.right_marks[3];
    multi.fragezeichenobj = question_marks.group;
    multi.lose = lost.panel;
    multi.geschafft = won.panel;
    multi.next = &next_hint.object();
    multi.allefalsch = answers.group;
    multi.st1 = won.stars[0];
    multi.st2 = won.stars[1];
    multi.st3 = won.stars[2];
    multi.leer1 = won.empty_stars[0];
    multi.leer2 = won.empty_stars[1];
    multi.leer3 = won.empty_stars[2];
    multi.ah1 = hearts[0];
    multi.ah2 = hearts[1];
    multi.ah3 = hearts[2];
    multi.ar1 = answers.right_animators[0];
    multi.ar2 = answers.right_animators[1];
    multi.ar3 = answers.right_animators[2];
    multi.ar4 = answers.right_animators[3];
    multi.animator = card.feedback;
    multi.timer = &clock;
    multi.slider = &bar;
    multi.zahl = lost.zahl;
    multi.za1 = lost.za1;
    multi.za2 = lost.za2;
    multi.za3 = won.za3;
    multi.za4 = won.za4;
    multi.za5 = won.za5;
    multi.sounds = &sound_set;
    multi.hintergrundmusik = &musik;

    // --- timer and experience bar ------------------------------------------------------------
    clock.multi = &multi;
    clock.timerSlider = run_clock.bar;
    clock.timertext = run_clock.timertext;
    clock.panzahl = points.panzahl;
    clock.punkte = points.caption;
    clock.countd = &countd;
    clock.plusx = run_clock.plusx;
    clock.super = &super;
    clock.superweg = points.superweg;
    clock.sounds = &sound_set;
    clock.gameTime = kGameTime;

    bar.mm = &multi;
    bar.timer = &clock;
    bar.rattern = &run::rattle(bar_ton);
    bar.levelslider = won.bar.bar;
    bar.level = won.bar.level;
    bar.fehlend = won.bar.progress;
    bar.levelslider2 = lost.bar.bar;
    bar.level2 = lost.bar.level;
    bar.fehlend2 = lost.bar.progress;

    // --- texts ---------------------------------------------------------------------------
    Object& texte = scene.create("Texte", &spiel);
    auto& relay = texte.add<game::sprachetext>();
    relay.verloren = lost.heading;
    relay.punkte = lost.points;
    relay.zeitbonus = lost.bonus;
    relay.insgesamt = lost.total;
    relay.punkte2 = won.points;
    relay.zeitbonus2 = won.bonus;
    relay.insgesamt2 = won.total;
    relay.sprache = &words_on(scene.create("VerlorenSprache", &texte), texts::run_lost);
    relay.sprache2 = &words_on(scene.create("PunkteSprache", &texte), texts::points);
    relay.sprache3 = &words_on(scene.create("ZeitbonusSprache", &texte), texts::time_bonus);
    relay.sprache4 = &words_on(scene.create("InsgesamtSprache", &texte), texts::total);
    translate(*question.caption, texts::question);
    translate(*points.caption, texts::points);
    translate(next_hint, texts::tap_right_answer);
    translate(regel, texts::three_mistakes);
    translate(*won.heading, texts::run_won);
    translate(*won.text1, texts::next_level_open);
    translate(*lost.hint, texts::have_another_go);

    // --- device and panel guards -------------------------------------------------------------
    auto& tablet = spiel.add<game::istablet>();
    tablet.v = answers.group;
    tablet.g = card.card;
    auto& guard = spiel.add<game::checkactive>();
    guard.start = won.panel;
    guard.start2 = lost.panel;
    spiel.add<game::screenshots>();
    // Keys 1 to 4 answer, as in every run.
    spiel.add<game::antworttasten>();
    run::result_icons(scene, root);
    watch_run(mascot(scene, root, {-800, -170}, 230), root);
    scenery(scene, root, game::kMultiplication);
}

}  // namespace scenes
