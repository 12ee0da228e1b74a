/*
 * Assembles the drill from the shared frame, top bar and play area, then hands the controller
 * pointers to the widgets. The frame comes first because its spiel object carries the controller;
 * finish comes last, once the pointers are set. Presses travel the other way, from each button
 * into one controller method.
 */
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/practice/mmsicher.h"
#include "scenes/Catalogue.h"
#include "scenes/DrillParts.h"
#include "scenes/Texts.h"

// The multiplication drill in the current level's factor range: progress and hearts in the
// top bar, marks on the buttons, and a short pause after every correct answer.
namespace scenes {

void build_multiplication_drill(engine::Scene& scene) {
    const drill::Frame frame = drill::frame(scene, texts::practice_drill, "Mal üben");
    auto& multi = frame.spiel->add<game::mmsicher>();
    const run::Counted question = run::progress(scene, *frame.top, 140.0f);
    translate(*question.caption, texts::question);
    const auto hearts = run::hearts(scene, *frame.top, 690.0f);
    const drill::PlayArea area = drill::play_area(
        scene, *frame.root, "? * ?", texts::practice_endless, "Übe, so lange du magst!");
    const run::AnswerButtons& answers = area.answers;
    // The buttons hold a reference to the controller, so it has to live as long as they do. Index
    // 0 belongs to eins, index 3 to vier.
    answers.buttons[0]->get<engine::Button>()->on_press([&multi] { multi.eins(); });
    answers.buttons[1]->get<engine::Button>()->on_press([&multi] { multi.zwei(); });
    answers.buttons[2]->get<engine::Button>()->on_press([&multi] { multi.drei(); });
    answers.buttons[3]->get<engine::Button>()->on_press([&multi] { multi.vier(); });

    // One index means one answer in each array: t1, i1, r1 and ar1 all take index 0, the button
    // that calls eins. Mixing indexes would put a mark on the wrong button.
    multi.titel = area.titel;
    multi.t1 = answers.labels[0];
    multi.t2 = answers.labels[1];
    multi.t3 = answers.labels[2];
    multi.t4 = answers.labels[3];
    multi.aufgabe = area.card.aufgabe;
    multi.vonx = question.value;
    multi.ah1 = hearts[0];
    multi.ah2 = hearts[1];
    multi.ah3 = hearts[2];
    multi.i1 = answers.wrong_marks[0];
    multi.i2 = answers.wrong_marks[1];
    multi.i3 = answers.wrong_marks[2];
    multi.i4 = answers.wrong_marks[3];
    multi.r1 = answers.right_marks[0];
    multi.r2 = answers.right_marks[1];
    multi.r3 = answers.right_marks[2];
    multi.r4 = answers.right_marks[3];
    multi.ar1 = answers.right_animators[0];
    multi.ar2 = answers.right_animators[1];
    multi.ar3 = answers.right_animators[2];
    multi.ar4 = answers.right_animators[3];
    drill::finish(frame, area, drill::kPauseBesideHearts);
}

}  // namespace scenes
