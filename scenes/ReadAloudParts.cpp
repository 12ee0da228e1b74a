/*
 * Builds the controls that have texts read aloud: the voice of a quiz screen, a reader for a
 * card's labels, and the switch for reading questions. Each function adds a game component, gives
 * it pointers to the labels and buttons it works with, and connects a button to it. The handlers
 * keep raw pointers to those components, and the components keep raw pointers to the labels, so
 * all of them have to live equally long.
 */
#include "scenes/ReadAloudParts.h"

#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/grown-ups/ReadAloudSwitch.h"
#include "game/speech/ReadAloud.h"
#include "game/speech/TextReader.h"
#include "scenes/Art.h"
#include "scenes/Texts.h"

namespace scenes::run {

namespace {

// 48 dp on the densest phone (see engine::Button::kMinPressArea).
constexpr float kTouch = 140.0f;

// A corner radius of half the size turns the square into a circle: 140 gives a radius of 70 and an
// icon 98 wide. on_press may be empty when the caller sets the handler later, as card_reader()
// does.
Object& speaker_button(Scene& scene, Object& parent, const std::string& name, Vec2 pos, float size,
                       std::function<void()> on_press) {
    auto& b = kit::button(scene, parent, name, "", pos, {size, size}, kit::palette::sun,
                          std::move(on_press));
    b.get<engine::Image>()->set_corner_radius(size / 2.0f);
    kit::picture(scene, b, "Icon", art::speaker, {0, 0}, {size * 0.7f, size * 0.7f});
    return b;
}

}  // namespace

// The card and all four answer buttons and labels must be built already, as their pointers are
// used at once. hint may be null; then there is no second speaker button and reader.hinweis is
// left alone.
game::ReadAloud& read_aloud(Scene& scene, Object& root, const QuestionCard& card,
                            const AnswerButtons& answers, engine::Label* hint) {
    Object& holder = scene.create("Vorlesen", &root);
    auto& reader = holder.add<game::ReadAloud>();
    reader.aufgabe = card.aufgabe;
    for (std::size_t i = 0; i < 4; ++i) {
        reader.antworten[i] = answers.labels[i];
        reader.tasten[i] = answers.buttons[i]->get<engine::Button>();
    }
    game::ReadAloud* r = &reader;
    // A long press on an answer reads it instead of answering.
    for (std::int32_t k = 1; k <= 4; ++k) {
        // Answers are numbered from 1 for read_answer() but stored from 0, so holding the third
        // button, tasten[2], reads answer 3.
        reader.tasten[static_cast<std::size_t>(k - 1)]->on_hold([r, k] { r->read_answer(k); });
    }
    // Placed relative to the card: the button spans 460 to 600, and the 1240 wide card ends at
    // 620.
    reader.lautsprecher = &speaker_button(scene, *card.card, "Vorlesen", {530, 0}, kTouch,
                                          [r] { r->read_question(); });
    if (hint != nullptr) {
        reader.hinweis = hint;
        // Before the start of the instruction's words (it is centred, about 800 units wide).
        speaker_button(scene, hint->object(), "HinweisVorlesen", {-480, 0}, kTouch,
                       [r] { r->read_hint(); });
    }
    return reader;
}

void card_reader(Scene& scene, Object& parent, Vec2 pos, std::vector<engine::Label*> labels) {
    // Built without a handler because the reader sits on the button itself and can't exist before
    // it; the press is connected at the end.
    auto& b = speaker_button(scene, parent, "KarteVorlesen", pos, kTouch, nullptr);
    auto& reader = b.add<game::TextReader>();
    reader.texte = std::move(labels);
    game::TextReader* r = &reader;
    b.get<engine::Button>()->on_press([r] { r->vorlesen(); });
}

// width has to be well above 280, the part taken by the box, the speaker and the margins. With
// 900, left is -450, the box is centred at -370 and the speaker at -260; the caption is 620 wide
// and spans -200 to 420, 30 short of the right edge.
game::ReadAloudSwitch& read_aloud_switch(Scene& scene, Object& parent, const std::string& name,
                                         Vec2 pos, float width, engine::Label* age) {
    auto& holder = kit::group(scene, parent, name, pos, {width, kTouch});
    auto& control = holder.add<game::ReadAloudSwitch>();
    game::ReadAloudSwitch* c = &control;
    auto& row = kit::button(scene, holder, "Schalter", "", {0, 0}, {width, kTouch},
                            Color::rgb(236, 232, 252), [c] { c->umschalten(); });
    const float left = -width / 2.0f;
    auto& box =
        kit::panel(scene, row, "Kasten", {left + 80, 0}, {96, 96}, kit::palette::grape, 24.0f);
    kit::panel(scene, box, "Innen", {0, 0}, {76, 76}, kit::palette::white, 16.0f);
    auto& tick = kit::picture(scene, box, "Haken", art::mark_right, {0, 0}, {88, 88});
    kit::picture(scene, row, "Icon", art::speaker, {left + 190, 0}, {84, 84});
    const float text_width = width - 280.0f;
    auto& caption =
        kit::label(scene, row, "Beschriftung", texts::read_questions_aloud.de,
                   {left + 250 + text_width / 2.0f, 0}, {text_width, 70}, 40.0f, kit::palette::ink);
    caption.set_align(engine::Align::Left);
    translate(caption, texts::read_questions_aloud);
    // From here the component holds the parts it works with. alter stays null when the caller gave
    // no age label.
    control.haken = &tick;
    control.text = &caption;
    control.alter = age;
    control.schalter = &row;
    return control;
}

}  // namespace scenes::run
