/*
 * Connects the shared drill clock to an addieren drill.
 */
#include "game/practice/timeradd.h"

#include "engine/core/Fields.h"
#include "game/practice/addieren.h"

namespace game {

void timeradd::declare_drill(engine::Fields& fields) {
    fields.add("multi", multi, "the addition drill this timer watches");
}

std::int32_t* timeradd::correct_answer_flag() {
    // Hands out the address, so the clock can reset z itself.
    return multi != nullptr ? &multi->z : nullptr;
}

}  // namespace game
