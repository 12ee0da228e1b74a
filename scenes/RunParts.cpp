/*
 * Builds the parts of a run's screen and returns structs of pointers to what changes during play.
 * question_area(), answer_area() and run_audio() each fill their share of a Screen; its clock,
 * points, won and lost parts have to be filled by the caller. Then wire_clock_and_bar(),
 * panel_texts() and screen_guards() copy the pointers into the game components, so a part built
 * later does not reach them. Things shown for a moment, such as marks, stars, praise and result
 * panels, are built up front and left inactive. Positions are offsets between centres, with y
 * growing downwards.
 */
#include "scenes/RunParts.h"

#include "engine/anim/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "game/language/sprachelabel.h"
#include "game/language/sprachetext.h"
#include "game/run/RunController.h"
#include "game/run/slider.h"
#include "game/run/sounds.h"
#include "game/run/timer.h"
#include "game/run/zahlenanimation.h"
#include "game/run/zahlenanimation1.h"
#include "game/run/zahlenanimation2.h"
#include "game/run/zahlenanimation3.h"
#include "game/run/zahlenanimation4.h"
#include "game/run/zahlenanimation5.h"
#include "game/shell/checkactive.h"
#include "game/shell/istablet.h"
#include "game/shell/screenshots.h"
#include "game/state/Pace.h"
#include "game/state/Progress.h"
#include "scenes/Art.h"
#include "scenes/Texts.h"

namespace scenes::run {

namespace {

namespace palette = kit::palette;

// Rates of the counters: the share of a move covered per second. The score, bonus and total
// counters of a panel start 1.2 s to 1.5 s apart, so a rate of 1 finishes each roll-up in
// about a second, before the next one starts. The won panel's total is given its target anew
// in every frame until the bar starts (0.7 s), which slows it down as it nears the target; a
// rate of 3 brings it close by then and finishes it a third of a second later.
constexpr float kCounterRate = 1.0f;
constexpr float kWonTotalRate = 3.0f;

// One keyframe with the same scale both ways; its other values keep the Keyframe defaults.
engine::Keyframe key(float t, float scale, bool visible) {
    engine::Keyframe k;
    k.time = t;
    k.scale = {scale, scale};
    k.visible = visible;
    return k;
}

// One digit of the start countdown: visible during its second of the three, popping in.
void countdown_digit(engine::Animator& a, float from) {
    // from is the second in which the digit appears. With from = 1 the keys are: hidden at 0,
    // visible at 1.0 with scale 1.6, settled to 1.0 at 1.25, hidden at 2.0.
    engine::Clip c;
    // The first digit (from = 0) gets no hidden key, as it would fall on the same moment as its
    // first visible one.
    if (from > 0.0f) c.keys.push_back(key(0.0f, 1.0f, false));
    c.keys.push_back(key(from, 1.6f, true));
    c.keys.push_back(key(from + 0.25f, 1.0f, true));
    // Hides the digit just as the next one appears. The last digit (from = 2) has no successor and
    // stays visible to the end at 3 s.
    c.keys.push_back(key(from + 1.0f, 0.8f, from >= 2.0f));
    a.add_state("count", c);
}

// The feedback shake of the question card, played as the state "falsch" (its default state,
// so the first enabling of the animator plays it too).
void card_shake(engine::Animator& a) {
    // Seven keys 0.06 s apart make a shake of 0.36 s. The swings change sides and shrink, and both
    // ends are 0, so the card starts and stops at its own place.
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

}  // namespace

engine::Label& caption(Scene& scene, Object& parent, const std::string& name,
                       const std::string& text, Vec2 pos, Vec2 size, float font, Color color) {
    auto& l = kit::label(scene, parent, name, text, pos, size, font, color);
    l.set_bold(true);
    return l;
}

// Both the relay and its words go on first, not on the label's object. The relay only points to
// the label, so the label has to exist already and live as long as first.
void translate_before(Object& first, engine::Label& label, const Words& words) {
    auto& relay = first.add<game::sprachelabel>();
    relay.text = &label;
    relay.sprache = &words_on(first, words);
}

// Each call adds a source of its own, so every counter and the level bar have separate ones.
engine::AudioSource& rattle(Object& o) {
    return o.add<engine::AudioSource>(engine::clips::rattle(), true, false);
}

namespace {

// A counter label with its rattle.
template <class Counter>
Counter& counter(Scene& scene, Object& parent, const std::string& name, Vec2 pos, float font,
                 Color color, float rate) {
    // The label, the counter and its sound share one object. Counter can be any component with the
    // members numbertext, time, value and rattern. time receives a rate, the share of a move per
    // second, and not a duration: a higher value rolls faster.
    auto& l = caption(scene, parent, name, "0", pos, {420, 90}, font, color);
    Object& o = l.object();
    auto& c = o.add<Counter>();
    c.numbertext = &l;
    c.time = rate;
    c.value = 100.0f;
    c.rattern = &rattle(o);
    return c;
}

}  // namespace

// --- top bar -------------------------------------------------------------------------------

Object& top_bar(Scene& scene, Object& root) {
    // As tall as a control a finger presses (48 dp on the phones), so the buttons in it fit.
    return kit::panel(scene, root, "Oben", {0, -470}, {1880, 140}, kTopBar, 40.0f);
}

// At 140 units the button is exactly as tall as the top bar, so a larger one would stick out of
// it.
Object& back_button(Scene& scene, Object& top, std::function<void()> on_press, float x) {
    auto& b = kit::button(scene, top, "Zurueck", "", {x, 0}, {140, 140}, palette::sea,
                          std::move(on_press));
    kit::picture(scene, b, "Pfeil", art::back_arrow, {0, 0}, {90, 90});
    return b;
}

// Searches the whole tree below root for the menu buttons by exact name, so the menus must hang in
// it before this is called. An object named "m1" must also carry a Button, which is used without a
// null check. Calling it twice on the same tree would add the icons twice.
void result_icons(Scene& scene, Object& root) {
    for (Object* child : root.children()) {
        const std::string& name = child->name();
        if (name == "m1") {
            kit::with_icon(scene, *child, art::home);
            // Escape leaves a result panel as its menu button does.
            child->get<engine::Button>()->way_back = true;
        }
        if (name == "m3") kit::with_icon(scene, *child, art::again);
        if (name == "m5") kit::with_icon(scene, *child, art::next_arrow);
        // Goes deeper only below other objects; what is inside a matched button is not searched.
        if (name != "m1" && name != "m3" && name != "m5") result_icons(scene, *child);
    }
}

// Returns just the number's label, the part that changes; the caption above it is handed to
// translate() here.
engine::Label& level_badge(Scene& scene, Object& top, float x) {
    auto& level_badge =
        kit::panel(scene, top, "LevelBadge", {x, 0}, {160, 104}, palette::sun, 30.0f);
    // Dark ink on the sunny badge: white would not stand out from the yellow.
    translate(caption(scene, level_badge, "LevelCaption", "Level", {0, -28}, {150, 40}, 30.0f,
                      palette::ink),
              texts::level_badge);
    auto& leveltext =
        caption(scene, level_badge, "leveltext", "1", {0, 16}, {150, 64}, 58.0f, palette::ink);
    return leveltext;
}

Counted progress(Scene& scene, Object& top, float x) {
    auto& frage_caption =
        caption(scene, top, "FrageCaption", "Frage", {x, -28}, {200, 40}, 30.0f, kGold);
    auto& vonx = caption(scene, top, "vonx", "0/10", {x, 16}, {220, 64}, 56.0f, palette::white);
    // Filled by position, the caption first and the number second. Both are labels, so the
    // compiler would not notice if they were swapped; keep this in step with the order of fields
    // in Counted.
    return {&frage_caption, &vonx};
}

Score score(Scene& scene, Object& top, float x) {
    auto& punkte_caption =
        caption(scene, top, "punkte", "Punkte", {x, -28}, {260, 40}, 30.0f, kGold);
    auto& panzahl = caption(scene, top, "panzahl", "0", {x, 16}, {300, 64}, 60.0f, palette::white);
    auto& superweg = kit::picture(scene, top, "superweg", art::praise, {x + 180, 0}, {86, 86});
    // The small praise picture beside the score starts hidden and is switched on from outside
    // through the returned pointer.
    superweg.set_active(false);
    // By position again, with two labels in a row: caption, number, then the picture.
    return {&punkte_caption, &panzahl, &superweg};
}

// Everything is placed from x: the dial at x - 60, the time at x + 60, the bar from x + 160 to x +
// 350 and the credit from x + 355. With x = 190 the bar spans 350 to 540 and the credit 545 to
// 695. credit is the text beside the plus sign, such as "2 s".
Clock clock(Scene& scene, Object& top, const std::string& credit, float x,
            const std::string& start_text) {
    kit::picture(scene, top, "Uhr", art::countdown, {x - 60, 0}, {84, 84});
    auto& timertext =
        caption(scene, top, "timertext", start_text, {x + 60, 0}, {170, 80}, 60.0f, palette::white);
    auto& time_bar = kit::bar(scene, top, "timerSlider", {x + 255, 0}, {190, 38}, palette::grass);
    time_bar.back_color = Color::rgb(255, 255, 255, 90);
    auto& plusx = kit::group(scene, top, "plusx", {x + 430, 0}, {150, 90});
    kit::picture(scene, plusx, "Plus", art::plus, {-36, 0}, {70, 70});
    caption(scene, plusx, "PlusText", credit, {34, 0}, {90, 60}, 38.0f, palette::mint);
    // The credit is a group, so switching this one object shows or hides the sign and its text
    // together.
    plusx.set_active(false);
    return {&timertext, &time_bar, &plusx};
}

// x is the centre of the first heart. The hearts are 95 apart and 88 wide, which leaves 7 units
// between them; the array has them from left to right, "Herz1" at index 0.
std::array<engine::Animator*, 3> hearts(Scene& scene, Object& top, float x) {
    std::array<engine::Animator*, 3> out{};
    for (int i = 0; i < 3; ++i) {
        auto& heart = kit::picture(scene, top, "Herz" + std::to_string(i + 1), art::heart,
                                   {x + 95.0f * static_cast<float>(i), 0}, {88, 80});
        auto& a = heart.add<engine::Animator>();
        kit::clips::break_on_los(a);
        out[static_cast<std::size_t>(i)] = &a;
    }
    return out;
}

// --- question --------------------------------------------------------------------------------

QuestionCard question_card(Scene& scene, Object& root) {
    auto& card =
        kit::panel(scene, root, "Aufgabenkarte", {0, -200}, {1240, 300}, palette::card, 60.0f);
    card.get<engine::Image>()->set_shadow(14.0f);
    // Switched off again below, once it has its state. Left enabled, it would shake the card as
    // soon as the screen opens, before anything was answered.
    auto& feedback = card.add<engine::Animator>();
    card_shake(feedback);
    // Enabled by the first wrong answer (the controller's rule).
    feedback.set_enabled(false);

    // The mode's sign ("? + ?") on a pill at the card's upper edge.
    auto& sign_badge =
        kit::panel(scene, card, "Zeichen", {-440, -150}, {260, 92}, palette::grape, 46.0f);
    auto& zeichentext =
        caption(scene, sign_badge, "zeichentext", "", {0, 0}, {250, 84}, 58.0f, palette::white);
    // Built empty, like the sign above; both texts are set through the returned pointers.
    auto& aufgabe = caption(scene, card, "aufgabe", "", {0, 20}, {1180, 220}, 132.0f, kPanelInk);
    return {&card, &feedback, &zeichentext, &aufgabe};
}

engine::Label& feedback_line(Scene& scene, Object& root) {
    // Sits in the narrow strip between card and answers: the card ends at -50, this line spans -49
    // to 21, the rule 47 to 97, and the buttons start at 110. A taller line would run into its
    // neighbours.
    auto& titel = caption(scene, root, "titel", "", {0, -14}, {800, 70}, 60.0f, palette::red);
    titel.set_outline(4.0f, palette::white);
    return titel;
}

// Centred on the question card, which it covers while it shows. Unlike the praise and the result
// panels, the group is left active here.
Object& start_countdown(Scene& scene, Object& root) {
    auto& countd = kit::group(scene, root, "countd", {0, -200}, {320, 320});
    // Layer 10 puts it above the question, and below the result panels on layer 20.
    countd.set_layer(10);
    kit::picture(scene, countd, "Zifferblatt", art::countdown, {0, 0}, {300, 300});
    // A plain disc in the middle of the clock face keeps the digits easy to read.
    kit::panel(scene, countd, "Mitte", {0, 14}, {190, 190}, palette::white, 95.0f);
    // The loop makes 3, 2, 1 with start times of 0, 1 and 2 seconds. The digits lie on the same
    // spot, and their clips alone keep them from showing together.
    for (int i = 0; i < 3; ++i) {
        auto& digit = caption(scene, countd, "Zahl" + std::to_string(3 - i), std::to_string(3 - i),
                              {0, 6}, {200, 200}, 150.0f, palette::orange);
        digit.set_outline(6.0f, palette::white);
        countdown_digit(digit.object().add<engine::Animator>(), static_cast<float>(i));
    }
    return countd;
}

// The animator gets its clip before the object is switched off, so whoever activates the picture
// later has nothing left to prepare.
Object& praise(Scene& scene, Object& root, Vec2 pos) {
    auto& super = kit::picture(scene, root, "super", art::praise, pos, {300, 300});
    kit::clips::pulse(super.add<engine::Animator>());
    super.set_layer(10);
    super.set_active(false);
    return super;
}

// Index i in each array belongs to answer i + 1, so buttons[0] is "Answer1" with the marks "r1"
// and "i1". The buttons are built without a handler and with empty texts; the caller connects the
// presses and fills the labels.
AnswerButtons answer_buttons(Scene& scene, Object& root) {
    AnswerButtons out{};
    auto& antworten = kit::group(scene, root, "Antworten", {0, 250}, {1820, 300});
    out.group = &antworten;
    for (std::size_t i = 0; i < 4; ++i) {
        const std::string n = std::to_string(i + 1);
        // The front end maps the keys 1 to 4 to the objects "Answer1" to "Answer4".
        auto& b = kit::button(scene, antworten, "Answer" + n, "", {kAnswerX[i], 0}, {410, 280},
                              kAnswerColors[i], nullptr, 112.0f);
        b.get<engine::Image>()->set_shadow(12.0f);
        out.buttons[i] = &b;
        // The label made by kit::button() is kept directly, so a new question can set its text
        // without searching for it.
        out.labels[i] = b.find("Text")->get<engine::Label>();
        // The mark hangs over the button's upper right corner: it reaches x = 220 and y = -170,
        // while the button ends at 205 and -140.
        auto& r = kit::picture(scene, b, "r" + n, art::mark_right, {160, -110}, {120, 120});
        auto& ra = r.add<engine::Animator>();
        kit::clips::pop_on_los(ra);
        r.set_active(false);
        out.right_marks[i] = &r;
        out.right_animators[i] = &ra;
        // Takes the same place as the right mark, so the two would cover each other if both were
        // active. It has no animator and simply appears.
        auto& w = kit::picture(scene, b, "i" + n, art::mark_wrong, {160, -110}, {120, 120});
        w.set_active(false);
        out.wrong_marks[i] = &w;
    }
    return out;
}

// Uses the group position and the kAnswerX columns of answer_buttons(), so each "?" lies on its
// button. A change to the layout of one has to be made in the other too.
QuestionMarks question_marks(Scene& scene, Object& root) {
    auto& fragezeichenobj = kit::group(scene, root, "fragezeichenobj", {0, 250}, {1820, 300});
    std::array<engine::Label*, 4> marks{};
    for (std::size_t i = 0; i < 4; ++i) {
        auto& f = caption(scene, fragezeichenobj, "f" + std::to_string(i + 1), "?",
                          {kAnswerX[i], 0}, {400, 260}, 150.0f, palette::white);
        f.set_outline(5.0f, Color::rgb(0, 0, 0, 70));
        marks[i] = &f;
    }
    return {&fragezeichenobj, marks};
}

engine::Label& tap_hint(Scene& scene, Object& root) {
    auto& next_hint = caption(scene, root, "next", "Tippe auf die richtige Antwort!", {0, 468},
                              {1400, 70}, 44.0f, palette::ink);
    next_hint.set_outline(4.0f, Color::rgb(255, 255, 255, 150));
    // The label holds a German text until something else is set through the returned pointer.
    return next_hint;
}

engine::Label& rule_hint(Scene& scene, Object& root, const std::string& text) {
    return caption(scene, root, "Regel", text, {0, 72}, {1000, 50}, 34.0f, Color::rgb(40, 70, 130));
}

const Words& rule_words(const engine::PreferenceStore& prefs) {
    // Checked before the pace, so it wins: with the value 2 stored here the rule is three
    // mistakes, even if the pace has five hearts.
    if (prefs.get_int(game::keys::daily) == 2) return texts::three_mistakes;
    const game::Pace pace = game::read_pace(prefs);
    // 5 and 0 have words of their own; any other number, 3 included, falls through to the three
    // mistakes at the end. A pace with another number of hearts would need its own case here.
    if (pace.hearts == 5) return texts::pace_five_mistakes;
    if (pace.hearts == 0) return texts::pace_mistakes_go_on;
    return texts::three_mistakes;
}

// --- result panels -----------------------------------------------------------------------------

Object& result_panel(Scene& scene, Object& root, const std::string& name) {
    // From just below the top bar down, so nothing of the play area peeks out above it.
    auto& p = kit::panel(scene, root, name, {0, 42}, {1800, 904}, palette::white, 56.0f);
    p.get<engine::Image>()->set_shadow(16.0f);
    // An invisible catcher over the whole screen takes the presses that miss the panel's
    // own choices (declared after it, so drawn and hit above it).
    auto& catcher = kit::group(scene, p, "Sperre", {0, -42}, {1920, 1080});
    // The catcher's offset of -42 cancels the panel's own 42, so it is centred on the screen again
    // and covers it fully. The button has no handler: it takes a press and does nothing with it.
    catcher.add<engine::Button>();
    // Above the countdown and the praise, which are on layer 10 and may still be showing when the
    // run ends.
    p.set_layer(20);
    p.set_active(false);
    return p;
}

// suffix keeps the object names of the two panels apart: "2" for the lost one, empty for the won
// one. The level number is a child of the star and moves with it, while the progress text is a
// sibling laid over the bar, created after it so that it is drawn on top.
ExperienceBar experience_bar(Scene& scene, Object& panel, const std::string& suffix, float y) {
    auto& badge =
        kit::picture(scene, panel, "LevelStern" + suffix, art::star, {-520, y}, {130, 130});
    auto& level = caption(scene, badge, "Level" + suffix, "1", {0, 8}, {120, 70}, 44.0f, kPanelInk);
    auto& bar = kit::bar(scene, panel, "Levelslider" + suffix, {60, y}, {960, 64}, palette::sun);
    bar.back_color = kBarBack;
    // Only the lower end is set here; the upper end depends on the level and is left to whoever
    // drives the bar.
    bar.set_min(0.0f);
    auto& progress =
        caption(scene, panel, "Fehlend" + suffix, "0/1000", {60, y}, {900, 60}, 38.0f, kPanelInk);
    // By position, with two labels in a row: the level's number first, then the progress text.
    return {&bar, &level, &progress};
}

// Builds the panel inactive, through result_panel(), and returns its changing parts. The two slots
// at the bottom stay empty here; the menu buttons are hung into them by the caller.
LostPanel lost_panel(Scene& scene, Object& root) {
    LostPanel out{};
    auto& lose = result_panel(scene, root, "lose");
    out.panel = &lose;
    auto& verloren_heading =
        caption(scene, lose, "Verloren", "Verloren!", {0, -345}, {1200, 120}, 104.0f, palette::red);
    verloren_heading.set_outline(5.0f, palette::white);
    out.heading = &verloren_heading;
    out.points =
        &caption(scene, lose, "PunkteText", "Punkte", {-260, -215}, {520, 80}, 56.0f, kPanelInk);
    out.bonus = &caption(scene, lose, "ZeitbonusText", "Zeitbonus", {-260, -115}, {520, 80}, 56.0f,
                         kPanelInk);
    out.total = &caption(scene, lose, "InsgesamtText", "Insgesamt", {-260, -15}, {520, 80}, 60.0f,
                         palette::grape);
    // Each counter shares the height of its caption on the left (-215, -115, -15), so a row has to
    // be moved in both places. Each has its own component type, which is why counter() is a
    // template.
    out.zahl = &counter<game::zahlenanimation>(scene, lose, "zahl", {280, -215}, 72.0f,
                                               palette::sea, kCounterRate);
    out.za1 = &counter<game::zahlenanimation1>(scene, lose, "za1", {280, -115}, 72.0f,
                                               palette::orange, kCounterRate);
    out.za2 = &counter<game::zahlenanimation2>(scene, lose, "za2", {280, -15}, 84.0f,
                                               palette::grape, kCounterRate);
    out.bar = experience_bar(scene, lose, "2", 105.0f);
    out.hint = &caption(scene, lose, "Hinweis", "Versuch es gleich noch einmal!", {0, 200},
                        {1200, 60}, 40.0f, palette::grey);
    // The lost menu's two choices sit in slots of their own, so that the daily layout's one
    // position (relative to each slot) moves them apart evenly.
    out.left = &kit::group(scene, lose, "LinksSlot", {-220, 315}, {400, 140});
    // The slots are 400 wide and centred at -220 and 220, which leaves 40 units between them.
    out.right = &kit::group(scene, lose, "RechtsSlot", {220, 315}, {400, 140});
    return out;
}

// Laid out like the lost panel, with trophies, stars and two more lines of text, and with its own
// three counter types. Its slots are left empty as well.
WonPanel won_panel(Scene& scene, Object& root) {
    WonPanel out{};
    auto& geschafft = result_panel(scene, root, "geschafft");
    out.panel = &geschafft;
    auto& won_heading = caption(scene, geschafft, "Geschafft", "Geschafft!", {0, -370}, {900, 100},
                                90.0f, palette::grass);
    won_heading.set_outline(5.0f, palette::white);
    out.heading = &won_heading;
    out.pokal_links =
        &kit::picture(scene, geschafft, "PokalLinks", art::trophy, {-460, -370}, {120, 120});
    out.pokal_rechts =
        &kit::picture(scene, geschafft, "PokalRechts", art::trophy, {460, -370}, {120, 120});
    // Shared by the empty and the earned stars so that each pair lines up exactly. The middle star
    // is larger and 7 units higher.
    const std::array<Vec2, 3> star_pos = {Vec2{-210, -228}, Vec2{0, -235}, Vec2{210, -228}};
    const std::array<Vec2, 3> star_size = {Vec2{140, 140}, Vec2{170, 170}, Vec2{140, 140}};
    // The empty stars are made first, so an earned star is drawn over the empty one at the same
    // place. Both kinds start hidden.
    for (std::size_t i = 0; i < 3; ++i) {
        auto& e = kit::picture(scene, geschafft, "leer" + std::to_string(i + 1), art::star_empty,
                               star_pos[i], star_size[i]);
        e.set_active(false);
        out.empty_stars[i] = &e;
    }
    for (std::size_t i = 0; i < 3; ++i) {
        auto& s = kit::picture(scene, geschafft, "st" + std::to_string(i + 1), art::star,
                               star_pos[i], star_size[i]);
        // stars[0] is the left one; switching on the first n entries shows n stars from left to
        // right.
        s.set_active(false);
        out.stars[i] = &s;
    }
    out.points = &caption(scene, geschafft, "PunkteText2", "Punkte", {-260, -100}, {520, 70}, 50.0f,
                          kPanelInk);
    out.bonus = &caption(scene, geschafft, "ZeitbonusText2", "Zeitbonus", {-260, -25}, {520, 70},
                         50.0f, kPanelInk);
    out.total = &caption(scene, geschafft, "InsgesamtText2", "Insgesamt", {-260, 50}, {520, 70},
                         54.0f, palette::grape);
    out.za3 = &counter<game::zahlenanimation3>(scene, geschafft, "za3", {280, -100}, 64.0f,
                                               palette::sea, kCounterRate);
    out.za4 = &counter<game::zahlenanimation4>(scene, geschafft, "za4", {280, -25}, 64.0f,
                                               palette::orange, kCounterRate);
    out.za5 = &counter<game::zahlenanimation5>(scene, geschafft, "za5", {280, 50}, 76.0f,
                                               palette::grape, kWonTotalRate);
    // The empty suffix gives the names "Levelslider", "Level" and "Fehlend", which match the
    // slider component's members without a number.
    out.bar = experience_bar(scene, geschafft, "", 140.0f);
    out.text1 = &caption(scene, geschafft, "text1", "Super! Das nächste Level ist frei.", {0, 222},
                         {1200, 56}, 40.0f, palette::grass);
    out.left = &kit::group(scene, geschafft, "LinksSlot", {-220, 322}, {400, 140});
    out.right = &kit::group(scene, geschafft, "RechtsSlot", {220, 322}, {400, 140});
    out.text2 = &caption(scene, geschafft, "text2", "zum nächsten Level", {420, 414}, {400, 40},
                         28.0f, palette::grey);
    return out;
}

// Sets just card, titel, countd and super. The card comes first, so the feedback line made after
// it is drawn above it.
void question_area(Scene& scene, Object& root, Screen& s) {
    s.card = question_card(scene, root);
    s.titel = &feedback_line(scene, root);
    s.countd = &start_countdown(scene, root);
    // The praise for three quick correct answers, beside the card so the question stays
    // readable while it shows.
    s.super = &praise(scene, root);
}

void answer_area(Scene& scene, Object& root, Screen& s) {
    // The buttons have to come before the question marks, which lie on them and are drawn above
    // because they are created later.
    s.answers = answer_buttons(scene, root);
    s.marks = question_marks(scene, root);
    s.next_hint = &tap_hint(scene, root);
    // A starting text for three mistakes; rule_words() picks the words that fit the stored pace.
    s.regel = &rule_hint(scene, root, "Drei Fehler, und die Runde ist vorbei.");
}

// Must run before wire_clock_and_bar(), which hands s.rattle on to the bar. The music and the
// effects get separate sources, the effects on child objects of spiel.
void run_audio(Scene& scene, Object& spiel, game::sounds& sounds, Screen& s) {
    // Read once while the screen is built, so a changed setting is picked up at the next build.
    // The value 2 chooses the second piece; anything else plays the first.
    const bool second = scene.engine().prefs().get_int(game::keys::musik) == 2;
    s.musik = &spiel.add<engine::AudioSource>(engine::clips::music(second ? 2 : 1), true, true);
    Object& falsch_ton = scene.create("FalschTon", &spiel);
    // Despite its general name, clip is the sound for a wrong answer; the one for a correct answer
    // is rightsound.
    sounds.clip = &falsch_ton.add<engine::AudioSource>(engine::clips::wrong());
    Object& richtig_ton = scene.create("RichtigTon", &spiel);
    sounds.rightsound = &richtig_ton.add<engine::AudioSource>(engine::clips::correct());
    s.rattle = &rattle(scene.create("LevelTon", &spiel));
}

// Copies pointers out of s, so the clock, points, super, countd, rattle, won and lost parts must
// be filled by now. The clock and the bar both point to the controller, and the bar also to the
// clock; all of them have to live as long as the screen.
void wire_clock_and_bar(const Screen& s, game::RunController& multi, game::timer& clock,
                        game::slider& bar, game::sounds& sounds, float game_time) {
    clock.multi = &multi;
    clock.timerSlider = s.clock.bar;
    clock.timertext = s.clock.timertext;
    clock.panzahl = s.points.panzahl;
    clock.punkte = s.points.caption;
    clock.countd = s.countd;
    clock.plusx = s.clock.plusx;
    clock.super = s.super;
    clock.superweg = s.points.superweg;
    clock.sounds = &sounds;
    clock.gameTime = game_time;

    // The bar drives the experience display of both panels. Members without a number belong to the
    // won panel, those ending in 2 to the lost one; mixing them up would update the panel that is
    // not shown.
    bar.mm = &multi;
    bar.timer = &clock;
    bar.rattern = s.rattle;
    bar.levelslider = s.won.bar.bar;
    bar.level = s.won.bar.level;
    bar.fehlend = s.won.bar.progress;
    bar.levelslider2 = s.lost.bar.bar;
    bar.level2 = s.lost.bar.level;
    bar.fehlend2 = s.lost.bar.progress;
}

// One relay serves seven labels from four sets of words: the heading belongs to the lost panel
// alone, while points, bonus and total appear on both. Here the members ending in 2 are the won
// panel's, the reverse of the slider component above.
void panel_texts(Scene& scene, Object& spiel, const Screen& s) {
    Object& texte = scene.create("Texte", &spiel);
    auto& relay = texte.add<game::sprachetext>();
    relay.verloren = s.lost.heading;
    relay.punkte = s.lost.points;
    relay.zeitbonus = s.lost.bonus;
    relay.insgesamt = s.lost.total;
    relay.punkte2 = s.won.points;
    relay.zeitbonus2 = s.won.bonus;
    relay.insgesamt2 = s.won.total;
    // Each set of words gets a child object of its own under "Texte". The number in sprache to
    // sprache4 follows the order heading, points, bonus, total.
    relay.sprache = &words_on(scene.create("VerlorenSprache", &texte), texts::run_lost);
    relay.sprache2 = &words_on(scene.create("PunkteSprache", &texte), texts::points);
    relay.sprache3 = &words_on(scene.create("ZeitbonusSprache", &texte), texts::time_bonus);
    relay.sprache4 = &words_on(scene.create("InsgesamtSprache", &texte), texts::total);
}

// Needs the answers, the card and both result panels in s, so it belongs after they are built.
void screen_guards(Object& spiel, const Screen& s) {
    auto& tablet = spiel.add<game::istablet>();
    tablet.v = s.answers.group;
    tablet.g = s.card.card;
    // The won panel wins over the lost one should both ever be asked for in one frame.
    auto& guard = spiel.add<game::checkactive>();
    // start is the panel that wins, so the two may not be swapped.
    guard.start = s.won.panel;
    guard.start2 = s.lost.panel;
    spiel.add<game::screenshots>();
}

}  // namespace scenes::run
