/*
 * Builds the drill's scene and wires it to the component that runs it. build_tricky_facts() adds
 * TrickyFacts and the sounds to the frame's spiel object, creates the top bar and the play area,
 * and then gives the component pointers to the labels, marks, animators and objects it works on.
 * end_panel() builds the closing panel, hidden at first, and fills in further pointers of the
 * component as it goes. Presses travel the other way, through lambdas that call the component.
 * drill::finish() comes last, once the wiring is complete.
 */
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/facts/TrickyFacts.h"
#include "game/practice/uebung.h"
#include "game/run/sounds.h"
#include "scenes/Art.h"
#include "scenes/Catalogue.h"
#include "scenes/DrillParts.h"
#include "scenes/Kit.h"
#include "scenes/Mascot.h"
#include "scenes/Texts.h"

// "My tricky facts": the drill frame with progress to 40 in the top bar, marks on the
// buttons, Sumi beside the card, the right and wrong sounds, and an end panel with what
// turned fluent today.
namespace scenes {

namespace {

using engine::Color;
using engine::Object;
using engine::Scene;
namespace palette = kit::palette;

// The end of a session: praise, the facts that turned fluent, and the way back.
Object& end_panel(Scene& scene, Object& root, game::fluency::TrickyFacts& drill,
                  game::uebung& way) {
    auto& panel = kit::panel(scene, root, "Geschafft", {0, 70}, {1240, 700}, palette::white, 48.0f);
    panel.get<engine::Image>()->set_shadow(14.0f);
    kit::picture(scene, panel, "Stern", art::star, {-470, -250}, {130, 130});
    kit::picture(scene, panel, "Stern2", art::star, {470, -250}, {130, 130});
    words_label(scene, panel, "Heading", texts::well_done, {0, -250}, {800, 100}, 76.0f,
                palette::title);
    drill.fluent_heading = &words_label(scene, panel, "FluentToday", texts::fluent_today, {0, -130},
                                        {1100, 60}, 42.0f, palette::ink)
                                .object();
    // Starts empty and is kept as a label, because its text is not known yet; the heading above
    // and none_fluent below have fixed texts and are kept as objects.
    drill.fluent_list =
        &kit::label(scene, panel, "Fluent", "", {0, -40}, {1140, 90}, 60.0f, palette::grass_deep);
    // Takes the same place as the list above, {0, -40} and 1140 by 90, so the two are
    // alternatives: shown together they would overlap.
    drill.none_fluent = &words_label(scene, panel, "Growing", texts::facts_growing, {0, -40},
                                     {1140, 90}, 44.0f, palette::grass_deep)
                             .object();
    words_label(scene, panel, "Tomorrow", texts::see_you_tomorrow, {0, 80}, {1000, 100}, 70.0f,
                palette::berry);
    // way is captured by reference and used at press time, after this function has returned, so it
    // must live as long as the button.
    auto& back = kit::button(
        scene, panel, "Back", texts::back_to_practice.de, {0, 240}, {560, 140}, palette::sea,
        [&way] { way.liste(); }, 50.0f);
    // The button is made with the German text alone; the translations go on its child "Text",
    // which must exist and carry a label.
    translate(*back.find("Text")->get<engine::Label>(), texts::back_to_practice);
    kit::with_icon(scene, back, art::back_arrow);
    panel.set_active(false);
    return panel;
}

}  // namespace

void build_tricky_facts(Scene& scene) {
    const drill::Frame frame = drill::frame(scene, texts::tricky_facts, "Knifflige Aufgaben");
    auto& facts = frame.spiel->add<game::fluency::TrickyFacts>();
    auto& sound_set = frame.spiel->add<game::sounds>();
    Object& wrong_sound = scene.create("FalschTon", frame.spiel);
    sound_set.clip = &wrong_sound.add<engine::AudioSource>(engine::clips::wrong());
    Object& right_sound = scene.create("RichtigTon", frame.spiel);
    sound_set.rightsound = &right_sound.add<engine::AudioSource>(engine::clips::correct());
    facts.sounds = &sound_set;

    const run::Counted question = run::progress(scene, *frame.top, 140.0f);
    translate(*question.caption, texts::question);
    const drill::PlayArea area =
        drill::play_area(scene, *frame.root, "★", texts::tricky_rule,
                         "Knifflige Aufgaben kommen wieder, bis sie sitzen!");
    const run::AnswerButtons& answers = area.answers;
    // The numbering has to match the assignments below: buttons[0] calls eins() and its label and
    // marks are t1, i1, r1 and ar1. If the orders differed, a press would be taken for another
    // button's answer.
    answers.buttons[0]->get<engine::Button>()->on_press([&facts] { facts.eins(); });
    answers.buttons[1]->get<engine::Button>()->on_press([&facts] { facts.zwei(); });
    answers.buttons[2]->get<engine::Button>()->on_press([&facts] { facts.drei(); });
    answers.buttons[3]->get<engine::Button>()->on_press([&facts] { facts.vier(); });

    // "Try again!" stands where the other drills write their feedback.
    auto& oops = words_label(scene, *frame.root, "Nochmal", texts::try_again_cheer, {0, -14},
                             {800, 70}, 60.0f, Color::rgb(168, 18, 28));
    oops.set_outline(4.0f, palette::white);
    oops.object().set_active(false);

    facts.aufgabe = area.card.aufgabe;
    facts.vonx = question.value;
    facts.t1 = answers.labels[0];
    facts.t2 = answers.labels[1];
    facts.t3 = answers.labels[2];
    facts.t4 = answers.labels[3];
    facts.i1 = answers.wrong_marks[0];
    facts.i2 = answers.wrong_marks[1];
    facts.i3 = answers.wrong_marks[2];
    facts.i4 = answers.wrong_marks[3];
    facts.r1 = answers.right_marks[0];
    facts.r2 = answers.right_marks[1];
    facts.r3 = answers.right_marks[2];
    facts.r4 = answers.right_marks[3];
    facts.ar1 = answers.right_animators[0];
    facts.ar2 = answers.right_animators[1];
    facts.ar3 = answers.right_animators[2];
    facts.ar4 = answers.right_animators[3];
    facts.oops = &oops.object();
    facts.card = area.card.card;
    facts.answers = answers.group;
    // The hints under the card and over the buttons go with them at the end.
    facts.rule_hint = &area.rule->object();
    // Looked up by name, so this line depends on the object keeping the name "next" where it is
    // created.
    facts.tap_hint = frame.root->find("next");
    // end_panel() writes into facts as well. Its result has to be stored before sumi.when_shown()
    // below dereferences facts.finished.
    facts.finished = &end_panel(scene, *frame.root, facts, *frame.way);

    auto& sumi = mascot(scene, *frame.root, {-800, -170}, 230);
    watch_run(sumi, *frame.root);
    sumi.when_shown(*facts.finished, Mascot::Pose::Cheering);
    drill::finish(frame, area, drill::kPauseBesideHearts);
}

}  // namespace scenes
