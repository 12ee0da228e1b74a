/*
 * Turns one accepted drill answer into a single entry of the engine's answer history, so that a
 * drill passes plain values and need not know how the entry is laid out.
 */
#include "game/practice/DrillAnswer.h"

#include "engine/core/Engine.h"
#include "engine/history/AnswerHistory.h"

namespace game {

void record_drill_answer(engine::Engine& engine, const char* drill, std::int32_t operation,
                         const std::string& question, const std::string& answer, bool right,
                         float seconds, std::int32_t pace) {
    // Designated initializers must follow the order in which the record declares its members, so a
    // new one goes in at its declared place.
    engine.history().record({.mode = operation,
                             .operation = operation,
                             .tier = 0,
                             .level = 0,
                             .kind = engine::RunKind::Drill,
                             .drill = drill,
                             .question = question,
                             .answer = answer,
                             .correct = right,
                             .seconds = seconds,
                             .pace = pace});
}

}  // namespace game
