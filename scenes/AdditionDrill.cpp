#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/practice/addieren.h"
#include "game/practice/timeradd.h"
#include "scenes/Catalogue.h"
#include "scenes/DrillParts.h"
#include "scenes/Texts.h"

// Adding against the clock: the drill timer in the top bar, and the sum (or "falsch") on the
// question card.
namespace scenes {

namespace {

// The drill's time budget in seconds.
constexpr float kGameTime = 60.0f;

}  // namespace

void build_addition_drill(engine::Scene& scene) {
    const drill::Frame frame = drill::frame(scene, texts::practice_addition, "Plus auf Zeit");
    auto& multi = frame.spiel->add<game::addieren>();
    auto& clock = frame.spiel->add<game::timeradd>();
    const run::Clock face = run::clock(scene, *frame.top, "2 s", 190.0f);
    const drill::PlayArea area =
        drill::play_area(scene, *frame.root, "? + ?", texts::practice_credit,
                         "Jede richtige Antwort bringt 2 Sekunden!");
    const run::AnswerButtons& answers = area.answers;
    answers.buttons[0]->get<engine::Button>()->on_press([&multi] { multi.eins(); });
    answers.buttons[1]->get<engine::Button>()->on_press([&multi] { multi.zwei(); });
    answers.buttons[2]->get<engine::Button>()->on_press([&multi] { multi.drei(); });
    answers.buttons[3]->get<engine::Button>()->on_press([&multi] { multi.vier(); });

    // The question and "falsch" share the card's big label.
    multi.titel = area.card.aufgabe;
    multi.t1 = answers.labels[0];
    multi.t2 = answers.labels[1];
    multi.t3 = answers.labels[2];
    multi.t4 = answers.labels[3];

    clock.timerSlider = face.bar;
    clock.timertext = face.timertext;
    clock.gameTime = kGameTime;
    clock.multi = &multi;
    clock.super = area.super;
    clock.plusx = face.plusx;
    drill::finish(frame, area, drill::kPauseBesideClock);
}

}  // namespace scenes
