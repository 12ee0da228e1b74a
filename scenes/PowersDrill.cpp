#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/practice/addierenl.h"
#include "game/practice/timeraddl.h"
#include "game/speech/ReadAloud.h"
#include "scenes/Catalogue.h"
#include "scenes/DrillParts.h"
#include "scenes/Texts.h"

// Squares and cubes against the clock: the base with its exponent raised beside it on the
// card, the drill timer in the top bar, wrong marks on the buttons.
namespace scenes {

namespace {

// The drill's time budget in seconds.
constexpr float kGameTime = 60.0f;

}  // namespace

void build_powers_drill(engine::Scene& scene) {
    const drill::Frame frame = drill::frame(scene, texts::practice_powers, "Hoch 2, hoch 3");
    auto& multi = frame.spiel->add<game::addierenl>();
    auto& clock = frame.spiel->add<game::timeraddl>();
    const run::Clock face = run::clock(scene, *frame.top, "2 s", 190.0f);
    const drill::PlayArea area =
        drill::play_area(scene, *frame.root, "x² x³", texts::practice_credit,
                         "Jede richtige Antwort bringt 2 Sekunden!");
    const run::AnswerButtons& answers = area.answers;
    answers.buttons[0]->get<engine::Button>()->on_press([&multi] { multi.eins(); });
    answers.buttons[1]->get<engine::Button>()->on_press([&multi] { multi.zwei(); });
    answers.buttons[2]->get<engine::Button>()->on_press([&multi] { multi.drei(); });
    answers.buttons[3]->get<engine::Button>()->on_press([&multi] { multi.vier(); });

    // "5", a raised "3" and "= ?": the base takes the card's big label.
    engine::Object& card = *area.card.card;
    engine::Object& base = area.card.aufgabe->object();
    base.set_local_position({-150, 20, 0});
    base.set_size({260, 220});
    auto& exponent =
        run::caption(scene, card, "zahl", "", {-40, -50}, {120, 110}, 84.0f, run::kPanelInk);
    run::caption(scene, card, "Gleich", "= ?", {140, 20}, {360, 220}, 132.0f, run::kPanelInk);

    multi.titel = area.titel;
    multi.t1 = answers.labels[0];
    multi.t2 = answers.labels[1];
    multi.t3 = answers.labels[2];
    multi.t4 = answers.labels[3];
    multi.aufgabe = area.card.aufgabe;
    multi.zahl = &exponent;
    multi.i1 = answers.wrong_marks[0];
    multi.i2 = answers.wrong_marks[1];
    multi.i3 = answers.wrong_marks[2];
    multi.i4 = answers.wrong_marks[3];

    clock.timerSlider = face.bar;
    clock.timertext = face.timertext;
    clock.gameTime = kGameTime;
    clock.multi = &multi;
    clock.super = area.super;
    clock.plusx = face.plusx;
    drill::finish(frame, area, drill::kPauseBesideClock).hochzahl = &exponent;
}

}  // namespace scenes
