#include "engine/anim/Animator.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/practice/mmultip1.h"
#include "scenes/Art.h"
#include "scenes/Catalogue.h"
#include "scenes/DrillParts.h"
#include "scenes/Kit.h"
#include "scenes/Texts.h"

// The small times tables: progress and hearts in the top bar, and one big tick on the
// question card for a correct answer, whichever button it was on.
namespace scenes {

void build_times_tables_drill(engine::Scene& scene) {
    const drill::Frame frame = drill::frame(scene, texts::practice_tables, "Einmaleins");
    auto& multi = frame.spiel->add<game::mmultip1>();
    const run::Counted question = run::progress(scene, *frame.top, 140.0f);
    translate(*question.caption, texts::question);
    const auto hearts = run::hearts(scene, *frame.top, 690.0f);
    const drill::PlayArea area = drill::play_area(
        scene, *frame.root, "1 * 1", texts::practice_endless, "Übe, so lange du magst!");
    const run::AnswerButtons& answers = area.answers;
    answers.buttons[0]->get<engine::Button>()->on_press([&multi] { multi.eins(); });
    answers.buttons[1]->get<engine::Button>()->on_press([&multi] { multi.zwei(); });
    answers.buttons[2]->get<engine::Button>()->on_press([&multi] { multi.drei(); });
    answers.buttons[3]->get<engine::Button>()->on_press([&multi] { multi.vier(); });

    // The drill shows one mark for every correct answer, so it sits on the card.
    auto& tick =
        kit::picture(scene, *area.card.card, "Richtig", art::mark_right, {520, -90}, {150, 150});
    auto& tick_pop = tick.add<engine::Animator>();
    kit::clips::pop_on_los(tick_pop);
    tick.set_active(false);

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
    multi.r1 = &tick;
    multi.ar1 = &tick_pop;
    drill::finish(frame, area, drill::kPauseBesideHearts);
}

}  // namespace scenes
