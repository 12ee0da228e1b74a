#include "scenes/ReadAloudParts.h"

#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/quiz/ReadAloud.h"
#include "scenes/Art.h"

namespace scenes::run {

namespace {

// 48 dp on the densest phone (see engine::Button::kMinPressArea).
constexpr float kTouch = 140.0f;

Object& speaker_button(Scene& scene, Object& parent, const std::string& name, Vec2 pos, float size,
                       std::function<void()> on_press) {
    auto& b = kit::button(scene, parent, name, "", pos, {size, size}, kit::palette::sun,
                          std::move(on_press));
    b.get<engine::Image>()->set_corner_radius(size / 2.0f);
    kit::picture(scene, b, "Icon", art::speaker, {0, 0}, {size * 0.7f, size * 0.7f});
    return b;
}

}  // namespace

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
    reader.lautsprecher = &speaker_button(scene, *card.card, "Vorlesen", {530, 0}, kTouch,
                                          [r] { r->read_question(); });
    if (hint != nullptr) {
        reader.hinweis = hint;
        // Before the start of the instruction's words (it is centred, about 800 units wide).
        speaker_button(scene, hint->object(), "HinweisVorlesen", {-470, 0}, kTouch * 0.5f,
                       [r] { r->read_hint(); });
    }
    return reader;
}

}  // namespace scenes::run
