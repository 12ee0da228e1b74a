/*
 * Builds what the practice drills have in common, in three calls whose order matters. frame makes
 * the canvas, the component object and the top bar; play_area puts the card, answers and hints
 * under that root; finish reads both results to attach the remaining components and the pause
 * menu. Between the calls a drill adds its own components and top-bar pieces, and wires the
 * returned pointers into them.
 */
#include "scenes/DrillParts.h"

#include "engine/core/Scene.h"
#include "game/practice/uebung.h"
#include "game/run/antworttasten.h"
#include "game/shell/istablet.h"
#include "game/shell/screenshots.h"
#include "game/speech/ReadAloud.h"
#include "scenes/Art.h"
#include "scenes/Kit.h"
#include "scenes/PauseMenu.h"
#include "scenes/ReadAloudParts.h"
#include "scenes/Texts.h"

namespace scenes::drill {

using engine::Color;

Frame frame(Scene& scene, const Words& name, const char* scene_name) {
    auto& root = kit::canvas(scene, Color::rgb(104, 184, 255), Color::rgb(200, 238, 255));
    Object& spiel = scene.create("Spiel", &root);
    spiel.set_size({0, 0});
    // Created before the caller gets the object, so it precedes the drill's own components. The
    // back button's handler holds a reference to it, so it must outlive that button's presses.
    auto& way = spiel.add<game::uebung>();

    kit::picture(scene, root, "Wolke1", art::cloud, {-700, -300}, {360, 200},
                 Color::rgb(255, 255, 255, 150));
    kit::picture(scene, root, "Wolke2", art::cloud, {760, 40}, {300, 170},
                 Color::rgb(255, 255, 255, 130));

    auto& top = run::top_bar(scene, root);
    auto& back = run::back_button(scene, top, [&way] { way.liste(); });
    auto& title =
        run::caption(scene, top, "Titel", scene_name, {-500, 0}, {560, 90}, 54.0f, run::kGold);
    translate(title, name);
    return {&root, &spiel, &top, &back, &way};
}

PlayArea play_area(Scene& scene, Object& root, const char* sign, const Words& rule,
                   const char* rule_text) {
    // Value-initialised, so the pointers are null until their parts are built.
    PlayArea area{};
    area.card = run::question_card(scene, root);
    area.card.zeichentext->set_text(sign);
    area.titel = &run::feedback_line(scene, root);
    area.super = &run::praise(scene, root);
    area.answers = run::answer_buttons(scene, root);
    area.hint = &run::tap_hint(scene, root);
    translate(*area.hint, texts::tap_right_answer);
    area.rule = &run::rule_hint(scene, root, rule_text);
    translate(*area.rule, rule);
    return area;
}

game::ReadAloud& finish(const Frame& frame, const PlayArea& area, float pause_x) {
    auto& tablet = frame.spiel->add<game::istablet>();
    // These groups come from play_area, which must therefore have filled the area first.
    tablet.v = area.answers.group;
    tablet.g = area.card.card;
    frame.spiel->add<game::screenshots>();
    // Keys 1 to 4 answer, as in every run.
    frame.spiel->add<game::antworttasten>();
    // The scene is reached through the root, as finish takes no scene of its own.
    game::ReadAloud& reader =
        run::read_aloud(frame.root->scene(), *frame.root, area.card, area.answers, area.hint);
    // A drill plays no music and has no result panel: the pause menu hides the answers only.
    practice_pause_menu(frame.root->scene(), *frame.root, *frame.top, {pause_x, 6},
                        {area.answers.group, nullptr, {}}, frame.back);
    return reader;
}

}  // namespace scenes::drill
