/*
 * Builds a hidden settings dialog on the grown-ups' screen together with the top-bar button that
 * reveals it. The dialog is a full-screen dimmer holding a white card, and the card carries a
 * PacePanel component whose pointers are filled in here: first the wordings of the choices, then
 * the captions that show the current ones. Pressing a setting's button calls the matching next_
 * method on that component. Opening and closing just switch the dimmer active or inactive, so the
 * card is built once and reused.
 */
#include "scenes/GrownUpsPace.h"

#include <algorithm>
#include <functional>
#include <string>
#include <utility>

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/grown-ups/PacePanel.h"
#include "scenes/Art.h"
#include "scenes/Kit.h"
#include "scenes/Texts.h"

namespace scenes {

namespace {

using engine::Color;
using engine::Object;
using engine::Scene;
using engine::Vec2;
namespace palette = kit::palette;

// The grown-ups' screen's colours on white: at least 6:1.
const Color kSoftInk = Color::rgb(84, 90, 118);
const Color kDeepGrape = Color::rgb(104, 64, 196);
const Color kDim = Color::rgb(20, 30, 60, 170);

// Works on objects made by kit::button, which names the caption child "Text"; the result of find
// is dereferenced unchecked, so another object without that child would crash here.
engine::Label& caption(Object& button) {
    return *button.find("Text")->get<engine::Label>();
}

// Holds one wording on an object of its own with zero size, so it takes no room on the card; the
// returned pointer lets the panel keep the wording.
game::sprache* words(Scene& scene, Object& holder, const std::string& name, const Words& w) {
    auto& o = kit::group(scene, holder, name, {0, 0}, {0, 0});
    return &words_on(o, w);
}

// One setting: its name and, under it, its explanation (up to two lines) on the left, and the
// button that steps its choice on the right, all centred on y.
engine::Label& setting(Scene& scene, Object& card, const std::string& name, const Words& title,
                       const Words& line, float y, std::function<void()> step) {
    // The text column runs from x -700 to 160 (centre -270, width 860) and the button from 210 to
    // 700, leaving 50 between them and 40 to each edge of the 1480 wide card.
    auto& heading =
        words_label(scene, card, name + "Name", title, {-270, y - 42}, {860, 50}, 36.0f);
    heading.set_align(engine::Align::Left);
    auto& explanation =
        words_label(scene, card, name + "Line", line, {-270, y + 28}, {860, 70}, 26.0f, kSoftInk);
    explanation.set_align(engine::Align::Left);
    explanation.set_bold(false);
    // The button starts without a caption; its label goes back to the caller, which hands it to
    // the PacePanel.
    auto& button = kit::button(scene, card, name, "", {455, y}, {490, 140}, palette::sea,
                               std::move(step), 32.0f);
    return caption(button);
}

}  // namespace

void add_pace_panel(Scene& scene, Object& root) {
    auto& note = kit::panel(scene, root, "PacePanel", {0, 0}, {1920, 1080}, kDim, 0.0f);
    // Has to follow kit::panel, which puts a panel of this size on layer 50; 60 replaces that.
    note.set_layer(60);
    auto& c = kit::panel(scene, note, "Card", {0, 0}, {1480, 1050}, palette::white, 48.0f);
    c.get<engine::Image>()->set_shadow(14.0f);
    auto& panel = c.add<game::PacePanel>();

    auto& holder = kit::group(scene, c, "Words", {0, 0}, {0, 0});
    // The order is the index into time_words, and the loop runs to kTimes, so this list needs at
    // least that many entries; the hearts below depend on kHearts in the same way.
    const Words* times[] = {&texts::pace_as_designed, &texts::pace_times_2,  &texts::pace_times_3,
                            &texts::pace_times_5,     &texts::pace_times_10, &texts::pace_no_limit};
    for (std::size_t i = 0; i < game::PacePanel::kTimes; ++i) {
        panel.time_words[i] = words(scene, holder, "Time" + std::to_string(i), *times[i]);
    }
    const Words* hearts[] = {&texts::pace_hearts_3, &texts::pace_hearts_5, &texts::pace_no_losing};
    for (std::size_t i = 0; i < game::PacePanel::kHearts; ++i) {
        panel.heart_words[i] = words(scene, holder, "Hearts" + std::to_string(i), *hearts[i]);
    }
    panel.help_words[0] = words(scene, holder, "Help0", texts::pace_as_designed);
    panel.help_words[1] = words(scene, holder, "Help1", texts::pace_show_me);
    panel.calm_words[0] = words(scene, holder, "Calm0", texts::pace_as_designed);
    panel.calm_words[1] = words(scene, holder, "Calm1", texts::calm_on);

    auto& title = words_label(scene, c, "Title", texts::pace_and_help, {0, -465}, {1300, 80}, 56.0f,
                              kDeepGrape);
    title.set_bold(true);
    // Rows are 158 apart (-320, -162, -4, 154), which leaves 18 between buttons 140 high. The
    // handlers refer to the PacePanel itself, not to a local, so it must live as long as the
    // buttons; both belong to the card.
    panel.time_value = &setting(scene, c, "Time", texts::pace_time, texts::pace_time_line, -320,
                                [&panel] { panel.next_time(); });
    panel.hearts_value = &setting(scene, c, "Hearts", texts::pace_hearts, texts::pace_hearts_line,
                                  -162, [&panel] { panel.next_hearts(); });
    panel.help_value = &setting(scene, c, "Help", texts::pace_help, texts::pace_help_line, -4,
                                [&panel] { panel.next_help(); });
    panel.calm_value = &setting(scene, c, "Calm", texts::calm_motion, texts::calm_motion_line, 154,
                                [&panel] { panel.next_calm(); });
    auto& rule = words_label(scene, c, "BonusRule", texts::pace_bonus_rule, {0, 290}, {1340, 76},
                             26.0f, kSoftInk);
    rule.set_bold(false);
    auto& daily = words_label(scene, c, "Daily", texts::pace_daily_note, {0, 358}, {1340, 40},
                              26.0f, kSoftInk);
    daily.set_bold(false);

    Object* n = &note;
    // The handler copies the pointer n, so it stays usable after this function returns. The button
    // spans y 380 to 520, just inside the card's lower edge at 525.
    auto& ok = kit::button(
        scene, c, "Ok", "OK", {0, 450}, {360, 140}, palette::grass, [n] { n->set_active(false); },
        56.0f);
    ok.get<engine::Button>()->way_back = true;
    note.set_active(false);

    // A clock on the top bar, right of the title and left of the export.
    auto& open = kit::button(scene, root, "Pace", "", {380, -468}, {140, 140}, palette::sea,
                             [n] { n->set_active(true); });
    kit::picture(scene, open, "Icon", art::countdown, {0, 0}, {90, 90});
}

}  // namespace scenes
