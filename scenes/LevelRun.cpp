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
#include "scenes/PauseMenu.h"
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

// Rates of the counters: the share of a move covered per second. The score, bonus and total
// counters of a panel start 1.2 s to 1.5 s apart, so a rate of 1 finishes each roll-up in
// about a second, before the next one starts. The won panel's total is given its target anew
// in every frame until the bar starts (0.7 s), which slows it down as it nears the target; a
// rate of 3 brings it close by then and finishes it a third of a second later.
constexpr float kCounterRate = 1.0f;
constexpr float kWonTotalRate = 3.0f;

const Color kTopBar = Color::rgb(64, 52, 150, 235);
const Color kGold = Color::rgb(255, 214, 70);
const Color kPanelInk = Color::rgb(54, 48, 110);
const Color kBarBack = Color::rgb(226, 230, 246);

const std::array<Color, 4> kAnswerColors = {palette::sea, palette::grass, palette::orange,
                                            palette::berry};
constexpr std::array<float, 4> kAnswerX = {-675.0f, -225.0f, 225.0f, 675.0f};

engine::Label& caption(Scene& scene, Object& parent, const std::string& name,
                       const std::string& text, Vec2 pos, Vec2 size, float font, Color color) {
    auto& l = kit::label(scene, parent, name, text, pos, size, font, color);
    l.set_bold(true);
    return l;
}

// Like translate(), with both components on an object that is active from the start and
// starts before the run's components (the label itself may sit on a hidden panel).
void translate_before(Object& first, engine::Label& label, const Words& words) {
    auto& relay = first.add<game::sprachelabel>();
    relay.text = &label;
    relay.sprache = &words_on(first, words);
}

engine::Keyframe key(float t, float scale, bool visible) {
    engine::Keyframe k;
    k.time = t;
    k.scale = {scale, scale};
    k.visible = visible;
    return k;
}

// One digit of the start countdown: visible during its second of the three, popping in.
void countdown_digit(engine::Animator& a, float from) {
    engine::Clip c;
    if (from > 0.0f) c.keys.push_back(key(0.0f, 1.0f, false));
    c.keys.push_back(key(from, 1.6f, true));
    c.keys.push_back(key(from + 0.25f, 1.0f, true));
    c.keys.push_back(key(from + 1.0f, 0.8f, from >= 2.0f));
    a.add_state("count", c);
}

// The feedback shake of the question card, played as the state "falsch" (its default state,
// so the first enabling of the animator plays it too).
void card_shake(engine::Animator& a) {
    engine::Clip c;
    const float xs[] = {0.0f, -26.0f, 22.0f, -16.0f, 10.0f, -5.0f, 0.0f};
    for (int i = 0; i < 7; ++i) {
        engine::Keyframe k;
        k.time = static_cast<float>(i) * 0.06f;
        k.offset = {xs[i], 0.0f};
        c.keys.push_back(k);
    }
    a.add_state("falsch", c);
}

engine::AudioSource& rattle(Object& o) {
    return o.add<engine::AudioSource>(engine::clips::rattle(), true, false);
}

// A counter label with its rattle.
template <class Counter>
Counter& counter(Scene& scene, Object& parent, const std::string& name, Vec2 pos, float font,
                 Color color, float rate) {
    auto& l = caption(scene, parent, name, "0", pos, {420, 90}, font, color);
    Object& o = l.object();
    auto& c = o.add<Counter>();
    c.numbertext = &l;
    c.time = rate;
    c.value = 100.0f;
    c.rattern = &rattle(o);
    return c;
}

// A result panel: a white card over the play area that swallows presses, so the answer
// buttons below it cannot be pressed once the run has ended.
Object& result_panel(Scene& scene, Object& root, const std::string& name) {
    // From just below the top bar down, so nothing of the play area peeks out above it.
    auto& p = kit::panel(scene, root, name, {0, 42}, {1800, 904}, palette::white, 56.0f);
    p.get<engine::Image>()->set_shadow(16.0f);
    // An invisible catcher over the whole screen takes the presses that miss the panel's
    // own choices (declared after it, so drawn and hit above it).
    auto& catcher = kit::group(scene, p, "Sperre", {0, -42}, {1920, 1080});
    catcher.add<engine::Button>();
    p.set_layer(20);
    p.set_active(false);
    return p;
}

// The experience bar of a panel: level badge, bar and "xp/max" on the bar.
struct ExperienceBar {
    engine::Slider* bar;
    engine::Label* level;
    engine::Label* progress;
};

ExperienceBar experience_bar(Scene& scene, Object& panel, const std::string& suffix, float y) {
    auto& badge =
        kit::picture(scene, panel, "LevelStern" + suffix, art::star, {-520, y}, {130, 130});
    auto& level = caption(scene, badge, "Level" + suffix, "1", {0, 8}, {120, 70}, 44.0f, kPanelInk);
    auto& bar = kit::bar(scene, panel, "Levelslider" + suffix, {60, y}, {960, 64}, palette::sun);
    bar.back_color = kBarBack;
    bar.set_min(0.0f);
    auto& progress =
        caption(scene, panel, "Fehlend" + suffix, "0/1000", {60, y}, {900, 60}, 38.0f, kPanelInk);
    return {&bar, &level, &progress};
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

    // --- top bar -------------------------------------------------------------------------
    auto& top = kit::panel(scene, root, "Oben", {0, -472}, {1880, 120}, kTopBar, 40.0f);

    auto& level_badge =
        kit::panel(scene, top, "LevelBadge", {-848, 0}, {160, 104}, palette::sun, 30.0f);
    auto& level_caption = caption(scene, level_badge, "LevelCaption", "Level", {0, -28}, {150, 40},
                                  30.0f, palette::white);
    auto& leveltext =
        caption(scene, level_badge, "leveltext", "1", {0, 16}, {150, 64}, 58.0f, palette::white);
    leveltext.set_outline(3.0f, Color::rgb(0, 0, 0, 80));

    auto& frage_caption =
        caption(scene, top, "FrageCaption", "Frage", {-640, -28}, {200, 40}, 30.0f, kGold);
    auto& vonx = caption(scene, top, "vonx", "0/10", {-640, 16}, {220, 64}, 56.0f, palette::white);

    auto& punkte_caption =
        caption(scene, top, "punkte", "Punkte", {-350, -28}, {260, 40}, 30.0f, kGold);
    auto& panzahl =
        caption(scene, top, "panzahl", "0", {-350, 16}, {300, 64}, 60.0f, palette::white);
    auto& superweg = kit::picture(scene, top, "superweg", art::praise, {-170, 0}, {86, 86});
    superweg.set_active(false);

    kit::picture(scene, top, "Uhr", art::countdown, {-60, 0}, {84, 84});
    auto& timertext =
        caption(scene, top, "timertext", "1:00", {60, 0}, {170, 80}, 60.0f, palette::white);
    auto& time_bar = kit::bar(scene, top, "timerSlider", {255, 0}, {190, 38}, palette::grass);
    time_bar.back_color = Color::rgb(255, 255, 255, 90);
    auto& plusx = kit::group(scene, top, "plusx", {430, 0}, {150, 90});
    kit::picture(scene, plusx, "Plus", art::plus, {-36, 0}, {70, 70});
    caption(scene, plusx, "PlusText", "5 s", {34, 0}, {90, 60}, 38.0f, palette::grass);
    plusx.set_active(false);

    std::array<engine::Animator*, 3> hearts{};
    for (int i = 0; i < 3; ++i) {
        auto& heart = kit::picture(scene, top, "Herz" + std::to_string(i + 1), art::heart,
                                   {700.0f + 95.0f * static_cast<float>(i), 0}, {88, 80});
        auto& a = heart.add<engine::Animator>();
        kit::clips::break_on_los(a);
        hearts[static_cast<std::size_t>(i)] = &a;
    }

    // --- question card ---------------------------------------------------------------------
    auto& card =
        kit::panel(scene, root, "Aufgabenkarte", {0, -200}, {1240, 300}, palette::card, 60.0f);
    card.get<engine::Image>()->set_shadow(14.0f);
    auto& feedback = card.add<engine::Animator>();
    card_shake(feedback);
    // Enabled by the first wrong answer (the controller's rule).
    feedback.set_enabled(false);

    // The mode's sign ("? + ?") on a pill at the card's upper edge.
    auto& sign_badge =
        kit::panel(scene, card, "Zeichen", {-440, -150}, {260, 92}, palette::grape, 46.0f);
    auto& zeichentext =
        caption(scene, sign_badge, "zeichentext", "", {0, 0}, {250, 84}, 58.0f, palette::white);
    auto& aufgabe = caption(scene, card, "aufgabe", "", {0, 20}, {1180, 220}, 132.0f, kPanelInk);
    auto& titel = caption(scene, root, "titel", "", {0, -14}, {800, 70}, 60.0f, palette::red);
    titel.set_outline(4.0f, palette::white);

    // The start countdown: a clock face with 3, 2 and 1 popping up one per second.
    auto& countd = kit::group(scene, root, "countd", {0, -200}, {320, 320});
    countd.set_layer(10);
    kit::picture(scene, countd, "Zifferblatt", art::countdown, {0, 0}, {300, 300});
    // A plain disc in the middle of the clock face keeps the digits easy to read.
    kit::panel(scene, countd, "Mitte", {0, 14}, {190, 190}, palette::white, 95.0f);
    for (int i = 0; i < 3; ++i) {
        auto& digit = caption(scene, countd, "Zahl" + std::to_string(3 - i), std::to_string(3 - i),
                              {0, 6}, {200, 200}, 150.0f, palette::orange);
        digit.set_outline(6.0f, palette::white);
        countdown_digit(digit.object().add<engine::Animator>(), static_cast<float>(i));
    }

    // The praise for three quick correct answers, beside the card so the question stays
    // readable while it shows.
    auto& super = kit::picture(scene, root, "super", art::praise, {790, -200}, {300, 300});
    kit::clips::pulse(super.add<engine::Animator>());
    super.set_layer(10);
    super.set_active(false);

    // --- answer buttons ----------------------------------------------------------------------
    auto& antworten = kit::group(scene, root, "Antworten", {0, 250}, {1820, 300});
    std::array<Object*, 4> buttons{};
    std::array<engine::Label*, 4> answer_labels{};
    std::array<Object*, 4> right_marks{};
    std::array<engine::Animator*, 4> right_animators{};
    std::array<Object*, 4> wrong_marks{};
    for (std::size_t i = 0; i < 4; ++i) {
        const std::string n = std::to_string(i + 1);
        // The front end maps the keys 1 to 4 to the objects "Answer1" to "Answer4".
        auto& b = kit::button(scene, antworten, "Answer" + n, "", {kAnswerX[i], 0}, {410, 280},
                              kAnswerColors[i], nullptr, 112.0f);
        b.get<engine::Image>()->set_shadow(12.0f);
        buttons[i] = &b;
        answer_labels[i] = b.find("Text")->get<engine::Label>();
        auto& r = kit::picture(scene, b, "r" + n, art::mark_right, {160, -110}, {120, 120});
        auto& ra = r.add<engine::Animator>();
        kit::clips::pop_on_los(ra);
        r.set_active(false);
        right_marks[i] = &r;
        right_animators[i] = &ra;
        auto& w = kit::picture(scene, b, "i" + n, art::mark_wrong, {160, -110}, {120, 120});
        w.set_active(false);
        wrong_marks[i] = &w;
    }
    // Question marks over the buttons until the first question is there.
    auto& fragezeichenobj = kit::group(scene, root, "fragezeichenobj", {0, 250}, {1820, 300});
    std::array<engine::Label*, 4> marks{};
    for (std::size_t i = 0; i < 4; ++i) {
        auto& f = caption(scene, fragezeichenobj, "f" + std::to_string(i + 1), "?",
                          {kAnswerX[i], 0}, {400, 260}, 150.0f, palette::white);
        f.set_outline(5.0f, Color::rgb(0, 0, 0, 70));
        marks[i] = &f;
    }
    auto& next_hint = caption(scene, root, "next", "Tippe auf die richtige Antwort!", {0, 468},
                              {1400, 70}, 44.0f, palette::white);
    next_hint.set_outline(4.0f, Color::rgb(30, 60, 120, 150));
    auto& regel = caption(scene, root, "Regel", "Drei Fehler, und die Runde ist vorbei.", {0, 72},
                          {1000, 50}, 34.0f, Color::rgb(40, 70, 130));

    // --- lost panel ----------------------------------------------------------------------
    auto& lose = result_panel(scene, root, "lose");
    auto& verloren_heading =
        caption(scene, lose, "Verloren", "Verloren!", {0, -345}, {1200, 120}, 104.0f, palette::red);
    verloren_heading.set_outline(5.0f, palette::white);
    auto& lost_points =
        caption(scene, lose, "PunkteText", "Punkte", {-260, -215}, {520, 80}, 56.0f, kPanelInk);
    auto& lost_bonus = caption(scene, lose, "ZeitbonusText", "Zeitbonus", {-260, -115}, {520, 80},
                               56.0f, kPanelInk);
    auto& lost_total = caption(scene, lose, "InsgesamtText", "Insgesamt", {-260, -15}, {520, 80},
                               60.0f, palette::grape);
    auto& zahl = counter<game::zahlenanimation>(scene, lose, "zahl", {280, -215}, 72.0f,
                                                palette::sea, kCounterRate);
    auto& za1 = counter<game::zahlenanimation1>(scene, lose, "za1", {280, -115}, 72.0f,
                                                palette::orange, kCounterRate);
    auto& za2 = counter<game::zahlenanimation2>(scene, lose, "za2", {280, -15}, 84.0f,
                                                palette::grape, kCounterRate);
    const ExperienceBar bar2 = experience_bar(scene, lose, "2", 105.0f);
    auto& lost_hint = caption(scene, lose, "Hinweis", "Versuch es gleich noch einmal!", {0, 200},
                              {1200, 60}, 40.0f, palette::grey);
    // The lost menu's two choices sit in slots of their own, so that the daily layout's one
    // position (relative to each slot) moves them apart evenly.
    auto& lost_left = kit::group(scene, lose, "LinksSlot", {-220, 315}, {400, 140});
    auto& lost_right = kit::group(scene, lose, "RechtsSlot", {220, 315}, {400, 140});

    // --- won panel -------------------------------------------------------------------------
    auto& geschafft = result_panel(scene, root, "geschafft");
    auto& won_heading = caption(scene, geschafft, "Geschafft", "Geschafft!", {0, -370}, {900, 100},
                                90.0f, palette::grass);
    won_heading.set_outline(5.0f, palette::white);
    auto& pokal_links =
        kit::picture(scene, geschafft, "PokalLinks", art::trophy, {-460, -370}, {120, 120});
    auto& pokal_rechts =
        kit::picture(scene, geschafft, "PokalRechts", art::trophy, {460, -370}, {120, 120});
    const std::array<Vec2, 3> star_pos = {Vec2{-210, -228}, Vec2{0, -235}, Vec2{210, -228}};
    const std::array<Vec2, 3> star_size = {Vec2{140, 140}, Vec2{170, 170}, Vec2{140, 140}};
    std::array<Object*, 3> empty_stars{};
    std::array<Object*, 3> stars{};
    for (std::size_t i = 0; i < 3; ++i) {
        auto& e = kit::picture(scene, geschafft, "leer" + std::to_string(i + 1), art::star_empty,
                               star_pos[i], star_size[i]);
        e.set_active(false);
        empty_stars[i] = &e;
    }
    for (std::size_t i = 0; i < 3; ++i) {
        auto& s = kit::picture(scene, geschafft, "st" + std::to_string(i + 1), art::star,
                               star_pos[i], star_size[i]);
        s.set_active(false);
        stars[i] = &s;
    }
    auto& won_points = caption(scene, geschafft, "PunkteText2", "Punkte", {-260, -100}, {520, 70},
                               50.0f, kPanelInk);
    auto& won_bonus = caption(scene, geschafft, "ZeitbonusText2", "Zeitbonus", {-260, -25},
                              {520, 70}, 50.0f, kPanelInk);
    auto& won_total = caption(scene, geschafft, "InsgesamtText2", "Insgesamt", {-260, 50},
                              {520, 70}, 54.0f, palette::grape);
    auto& za3 = counter<game::zahlenanimation3>(scene, geschafft, "za3", {280, -100}, 64.0f,
                                                palette::sea, kCounterRate);
    auto& za4 = counter<game::zahlenanimation4>(scene, geschafft, "za4", {280, -25}, 64.0f,
                                                palette::orange, kCounterRate);
    auto& za5 = counter<game::zahlenanimation5>(scene, geschafft, "za5", {280, 50}, 76.0f,
                                                palette::grape, kWonTotalRate);
    const ExperienceBar bar1 = experience_bar(scene, geschafft, "", 140.0f);
    auto& text1 = caption(scene, geschafft, "text1", "Super! Das nächste Level ist frei.", {0, 222},
                          {1200, 56}, 40.0f, palette::grass);
    auto& won_left = kit::group(scene, geschafft, "LinksSlot", {-220, 322}, {400, 140});
    auto& won_right = kit::group(scene, geschafft, "RechtsSlot", {220, 322}, {400, 140});
    auto& text2 = caption(scene, geschafft, "text2", "zum nächsten Level", {420, 404}, {400, 40},
                          28.0f, palette::grey);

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
    auto& bar_rattle = rattle(bar_ton);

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
    translate(level_caption, texts::level_badge);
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
    translate_before(root, text1, texts::next_level_open);
    translate_before(root, text2, texts::to_next_level);
    translate_before(root, lost_hint, texts::have_another_go);

    // The run carries the armed loader: a level chosen on the map raises "load2" and loads
    // this scene, which then loads itself once more behind the loading panel. A reload for
    // the next level or a retry finds "load2" taken and starts at once.
    auto& loader = loading_panel(scene, root, 2);

    pause_menu(scene, root, top, {575, 6},
               {&antworten, &musik, {&lose, &geschafft, loader.find("LoadingPanel")}});
}

}  // namespace scenes
