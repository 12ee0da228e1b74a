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

    // --- top bar -------------------------------------------------------------------------
    auto& top = run::top_bar(scene, root);
    auto& leveltext = run::level_badge(scene, top);
    const run::Counted question = run::progress(scene, top);
    auto& frage_caption = *question.caption;
    auto& vonx = *question.value;
    const run::Score points = run::score(scene, top);
    auto& punkte_caption = *points.caption;
    auto& panzahl = *points.panzahl;
    auto& superweg = *points.superweg;
    const run::Clock run_clock = run::clock(scene, top, "5 s");
    auto& timertext = *run_clock.timertext;
    auto& time_bar = *run_clock.bar;
    auto& plusx = *run_clock.plusx;
    const std::array<engine::Animator*, 3> hearts = run::hearts(scene, top);

    // --- question card ---------------------------------------------------------------------
    const run::QuestionCard question_card = run::question_card(scene, root);
    auto& card = *question_card.card;
    auto& feedback = *question_card.feedback;
    auto& zeichentext = *question_card.zeichentext;
    auto& aufgabe = *question_card.aufgabe;
    auto& titel = run::feedback_line(scene, root);
    auto& countd = run::start_countdown(scene, root);
    // The praise for three quick correct answers, beside the card so the question stays
    // readable while it shows.
    auto& super = run::praise(scene, root);

    // --- answer buttons ----------------------------------------------------------------------
    const run::AnswerButtons answers = run::answer_buttons(scene, root);
    auto& antworten = *answers.group;
    const auto& buttons = answers.buttons;
    const auto& answer_labels = answers.labels;
    const auto& right_marks = answers.right_marks;
    const auto& right_animators = answers.right_animators;
    const auto& wrong_marks = answers.wrong_marks;
    const run::QuestionMarks question_marks = run::question_marks(scene, root);
    auto& fragezeichenobj = *question_marks.group;
    const auto& marks = question_marks.marks;
    auto& next_hint = run::tap_hint(scene, root);
    auto& regel = run::rule_hint(scene, root, "Drei Fehler, und die Runde ist vorbei.");

    // --- lost panel ----------------------------------------------------------------------
    const run::LostPanel lost = run::lost_panel(scene, root);
    auto& lose = *lost.panel;
    auto& verloren_heading = *lost.heading;
    auto& lost_points = *lost.points;
    auto& lost_bonus = *lost.bonus;
    auto& lost_total = *lost.total;
    auto& zahl = *lost.zahl;
    auto& za1 = *lost.za1;
    auto& za2 = *lost.za2;
    const run::ExperienceBar bar2 = lost.bar;
    auto& lost_hint = *lost.hint;
    auto& lost_left = *lost.left;
    auto& lost_right = *lost.right;

    // --- won panel -------------------------------------------------------------------------
    const run::WonPanel won = run::won_panel(scene, root);
    auto& geschafft = *won.panel;
    auto& won_heading = *won.heading;
    auto& pokal_links = *won.pokal_links;
    auto& pokal_rechts = *won.pokal_rechts;
    const auto& empty_stars = won.empty_stars;
    const auto& stars = won.stars;
    auto& won_points = *won.points;
    auto& won_bonus = *won.bonus;
    auto& won_total = *won.total;
    auto& za3 = *won.za3;
    auto& za4 = *won.za4;
    auto& za5 = *won.za5;
    const run::ExperienceBar bar1 = won.bar;
    auto& text1 = *won.text1;
    auto& won_left = *won.left;
    auto& won_right = *won.right;
    auto& text2 = *won.text2;

    // --- controller and its helpers ---------------------------------------------------------
    auto& multi = spiel.add<game::mmultip>();
    auto& clock = spiel.add<game::timer>();
    auto& bar = spiel.add<game::slider>();
    auto& sound_set = spiel.add<game::sounds>();
    auto& won_menu = spiel.add<game::auswahlmenue>();
    auto& lost_menu = spiel.add<game::auswahlmenue>();

    auto& menu_won_m1 = kit::button(
        scene, won_left, "m1", "Menü", {-200, 0}, {360, 124}, palette::sea,
        [&won_menu] { won_menu.menu(); }, 54.0f);
    auto& menu_won_m3 = kit::button(
        scene, won_right, "m3", "Nochmal", {-220, 0}, {360, 124}, palette::orange,
        [&won_menu] { won_menu.restart(); }, 54.0f);
    auto& menu_won_m5 = kit::button(
        scene, geschafft, "m5", "Weiter", {420, 322}, {360, 124}, palette::grass,
        [&won_menu] { won_menu.nextlevel(); }, 54.0f);
    auto& menu_lost_m1 = kit::button(
        scene, lost_left, "m1", "Menü", {0, 0}, {360, 124}, palette::sea,
        [&lost_menu] { lost_menu.menu(); }, 54.0f);
    auto& menu_lost_m3 = kit::button(
        scene, lost_right, "m3", "Nochmal", {0, 0}, {360, 124}, palette::orange,
        [&lost_menu] { lost_menu.restart(); }, 54.0f);

    // Answer buttons 1 to 4.
    buttons[0]->get<engine::Button>()->on_press([&multi] { multi.eins(); });
    buttons[1]->get<engine::Button>()->on_press([&multi] { multi.zwei(); });
    buttons[2]->get<engine::Button>()->on_press([&multi] { multi.drei(); });
    buttons[3]->get<engine::Button>()->on_press([&multi] { multi.vier(); });

    // Audio: the music plays from the start and loops; "musik" 2 picks the second track.
    auto& musik = spiel.add<engine::AudioSource>(
        engine::clips::music(prefs.get_int(game::keys::musik) == 2 ? 2 : 1), true, true);
    Object& falsch_ton = scene.create("FalschTon", &spiel);
    auto& wrong_sound = falsch_ton.add<engine::AudioSource>(engine::clips::wrong());
    Object& richtig_ton = scene.create("RichtigTon", &spiel);
    auto& right_sound = richtig_ton.add<engine::AudioSource>(engine::clips::correct());
    Object& bar_ton = scene.create("LevelTon", &spiel);
    auto& bar_rattle = run::rattle(bar_ton);

    sound_set.clip = &wrong_sound;
    sound_set.rightsound = &right_sound;

    // Controller.
    multi.aufgabe = &aufgabe;
    multi.vonx = &vonx;
    multi.titel = &titel;
    multi.zeichentext = &zeichentext;
    multi.t1 = answer_labels[0];
    multi.t2 = answer_labels[1];
    multi.t3 = answer_labels[2];
    multi.t4 = answer_labels[3];
    multi.f1 = marks[0];
    multi.f2 = marks[1];
    multi.f3 = marks[2];
    multi.f4 = marks[3];
    multi.leveltext = &leveltext;
    multi.fragezeichenobj = &fragezeichenobj;
    multi.i1 = wrong_marks[0];
    multi.i2 = wrong_marks[1];
    multi.i3 = wrong_marks[2];
    multi.i4 = wrong_marks[3];
    multi.r1 = right_marks[0];
    multi.r2 = right_marks[1];
    multi.r3 = right_marks[2];
    multi.r4 = right_marks[3];
    multi.lose = &lose;
    multi.next = &next_hint.object();
    // The end of a run hides the answer buttons: the result panels cover them, and the
    // keys 1 to 4, which press them without looking at what covers them, then find none.
    multi.allefalsch = &antworten;
    multi.geschafft = &geschafft;
    multi.st1 = stars[0];
    multi.st2 = stars[1];
    multi.st3 = stars[2];
    multi.leer1 = empty_stars[0];
    multi.leer2 = empty_stars[1];
    multi.leer3 = empty_stars[2];
    multi.ah1 = hearts[0];
    multi.ah2 = hearts[1];
    multi.ah3 = hearts[2];
    multi.ar1 = right_animators[0];
    multi.ar2 = right_animators[1];
    multi.ar3 = right_animators[2];
    multi.ar4 = right_animators[3];
    multi.animator = &feedback;
    multi.hintergrundmusik = &musik;
    multi.timer = &clock;
    multi.sounds = &sound_set;
    multi.slider = &bar;
    multi.zahl = &zahl;
    multi.za1 = &za1;
    multi.za2 = &za2;
    multi.za3 = &za3;
    multi.za4 = &za4;
    multi.za5 = &za5;

    // Timer.
    clock.multi = &multi;
    clock.timerSlider = &time_bar;
    clock.timertext = &timertext;
    clock.panzahl = &panzahl;
    clock.punkte = &punkte_caption;
    clock.countd = &countd;
    clock.plusx = &plusx;
    clock.super = &super;
    clock.superweg = &superweg;
    clock.sounds = &sound_set;
    clock.gameTime = kGameTime;

    // Experience bar.
    bar.mm = &multi;
    bar.timer = &clock;
    bar.rattern = &bar_rattle;
    bar.levelslider = bar1.bar;
    bar.level = bar1.level;
    bar.fehlend = bar1.progress;
    bar.levelslider2 = bar2.bar;
    bar.level2 = bar2.level;
    bar.fehlend2 = bar2.progress;

    // Post-run menus: one on each panel, as only one panel shows. On the won panel m1 is the
    // main menu, m3 play again and m5 the next level; m2 and m4 are the trophies beside the
    // heading, which a daily run hides with the next-level choice. The lost panel has the
    // main menu (m1) and play again (m3) only. The won menu comes first in scene order, so it
    // is the one that sees the last level of a tier and hides its next-level choice.
    won_menu.multi = &multi;
    won_menu.m1 = &menu_won_m1;
    won_menu.m2 = &pokal_links;
    won_menu.m3 = &menu_won_m3;
    won_menu.m4 = &pokal_rechts;
    won_menu.m5 = &menu_won_m5;
    won_menu.neuepos = {0, 0};
    won_menu.scale = {1.15f, 1.15f};
    won_menu.text1 = &text1;
    won_menu.text2 = &text2;
    lost_menu.multi = &multi;
    lost_menu.m1 = &menu_lost_m1;
    lost_menu.m3 = &menu_lost_m3;
    lost_menu.neuepos = {0, 0};
    lost_menu.scale = {1.15f, 1.15f};
    lost_menu.text1 = &lost_hint;

    // Translated headings and captions of the panels.
    Object& texte = scene.create("Texte", &spiel);
    auto& relay = texte.add<game::sprachetext>();
    relay.verloren = &verloren_heading;
    relay.punkte = &lost_points;
    relay.zeitbonus = &lost_bonus;
    relay.insgesamt = &lost_total;
    relay.punkte2 = &won_points;
    relay.zeitbonus2 = &won_bonus;
    relay.insgesamt2 = &won_total;
    Object& t_heading = scene.create("VerlorenSprache", &texte);
    relay.sprache = &words_on(t_heading, texts::run_lost);
    Object& t_points = scene.create("PunkteSprache", &texte);
    relay.sprache2 = &words_on(t_points, texts::points);
    Object& t_bonus = scene.create("ZeitbonusSprache", &texte);
    relay.sprache3 = &words_on(t_bonus, texts::time_bonus);
    Object& t_total = scene.create("InsgesamtSprache", &texte);
    relay.sprache4 = &words_on(t_total, texts::total);

    // Device and panel guards.
    auto& tablet = spiel.add<game::istablet>();
    tablet.v = &antworten;
    tablet.g = &card;
    // The won panel wins over the lost one should both ever be asked for in one frame.
    auto& guard = spiel.add<game::checkactive>();
    guard.start = &geschafft;
    guard.start2 = &lose;
    spiel.add<game::screenshots>();

    // The scene's captions in the player's language ("falsch" stays as it is in every one).
    translate(frage_caption, texts::question);
    translate(punkte_caption, texts::points);
    translate(next_hint, texts::tap_right_answer);
    translate(regel, texts::three_mistakes);
    translate(won_heading, texts::run_won);
    translate(*menu_won_m1.find("Text")->get<engine::Label>(), texts::menu);
    translate(*menu_lost_m1.find("Text")->get<engine::Label>(), texts::menu);
    translate(*menu_won_m3.find("Text")->get<engine::Label>(), texts::again);
    translate(*menu_lost_m3.find("Text")->get<engine::Label>(), texts::again);
    translate(*menu_won_m5.find("Text")->get<engine::Label>(), texts::next);
    // The post-run menus empty these in a daily run; their relays sit on the canvas, which
    // starts before the menus do, so an emptied caption stays empty.
    run::translate_before(root, text1, texts::next_level_open);
    run::translate_before(root, text2, texts::to_next_level);
    run::translate_before(root, lost_hint, texts::have_another_go);

    // The run carries the armed loader: a level chosen on the map raises "load2" and loads
    // this scene, which then loads itself once more behind the loading panel. A reload for
    // the next level or a retry finds "load2" taken and starts at once.
    // Sumi stands above the result panels and under the pause menu's dimmer.
    run::result_icons(scene, root);
    watch_run(mascot(scene, root, {-800, -170}, 230), root);
    scenery(scene, root, prefs.get_int(game::keys::modus), prefs.get_int(game::keys::daily) == 2);
    auto& loader = loading_panel(scene, root, 2);

    pause_menu(scene, root, top, {575, 6},
               {&antworten, &musik, {&lose, &geschafft, loader.find("LoadingPanel")}});
}

}  // namespace scenes
