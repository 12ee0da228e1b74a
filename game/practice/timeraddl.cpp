/*
 * Connects the shared drill clock to an addierenl drill.
 */
#include "game/practice/timeraddl.h"

#include "engine/core/Fields.h"
#include "game/practice/addierenl.h"

namespace game {

void timeraddl::declare_drill(engine::Fields& fields) {
    fields.add("multi", multi, "the power drill this timer watches");
}

std::int32_t* timeraddl::correct_answer_flag() {
    // With no drill wired, the nullptr makes update skip the credit.
    return multi != nullptr ? &multi->z : nullptr;
}

}  // namespace game
