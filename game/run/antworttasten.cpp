/*
 * Turns a press of digit 1 to 4 into a press of the matching on-screen button, which is looked up
 * by name at that moment, so no button reference is held.
 */
#include "game/run/antworttasten.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Input.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"

namespace game {

namespace {

constexpr engine::Key kAnswerKeys[] = {engine::Key::Digit1, engine::Key::Digit2,
                                       engine::Key::Digit3, engine::Key::Digit4};

}  // namespace

void antworttasten::update() {
    sleep();
    if (engine().game_paused()) return;
    const engine::Input& input = engine().input();
    for (int k = 0; k < 4; ++k) {
        if (!input.key_down(kAnswerKeys[k])) continue;
        // k counts from 0 and the names from 1: k = 2 stands for Digit3 and "Answer3".
        const std::string wanted = "Answer" + std::to_string(k + 1);
        for (engine::Object* o : object().scene().objects()) {
            // A hidden object, or one without a Button, does not end the search; the first usable
            // match does.
            if (o->name() != wanted || !o->active_in_hierarchy()) continue;
            if (auto* b = o->get<engine::Button>()) {
                b->press();
                break;
            }
        }
    }
}

}  // namespace game
