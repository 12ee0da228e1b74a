#include "game/practice/addieren.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Fields.h"
#include "engine/platform/Numbers.h"
#include "game/state/SceneRefs.h"

namespace game {

void addieren::declare(engine::Fields& f) {
    declare_answers(f);
    f.add("z", z, "set to 2 by a correct answer; the drill timer credits it and sets it back to 1");
}

void addieren::start() {
    s1 = 1;
    s2 = 100;
    neu2a();
}

void addieren::update() {
    // The drill never pauses: a question is open from the frame it appears.
    m_answer_seconds += delta_time();
}

void addieren::neu2a() {
    x = draw(1, 100);
    y = draw(1, 100);
    yplus1 = engine::wrap_add(y, 1);
    m_question = std::to_string(x) + "+" + std::to_string(y);
    set_text(titel, m_question);
    z1 = draw(1, 7);
    const std::int32_t sum = engine::wrap_add(x, y);
    e1 = engine::wrap_add(sum, z1);
    e2 = engine::wrap_sub(sum, z1);
    e3 = engine::wrap_add(x, yplus1);
    e4 = sum;
    place();
}

void addieren::on_right(std::int32_t /*k*/) {
    z = 2;
    neu2a();
}

void addieren::on_wrong(std::int32_t /*k*/) {
    // "falsch" stands in place of the question until the next correct answer.
    set_text(titel, "falsch");
}

}  // namespace game
