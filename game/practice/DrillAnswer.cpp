#include "game/practice/DrillAnswer.h"

#include "engine/core/Engine.h"
#include "engine/history/AnswerHistory.h"
#include "engine/ui/Label.h"

namespace game {

void record_drill_answer(engine::Engine& engine, const char* drill, std::int32_t operation,
                         const std::string& question, const std::array<engine::Label*, 4>& labels,
                         std::int32_t k, bool right, float seconds, std::int32_t pace) {
    const engine::Label* chosen =
        k >= 1 && k <= 4 ? labels[static_cast<std::size_t>(k - 1)] : nullptr;
    engine.history().record({.mode = operation,
                             .operation = operation,
                             .tier = 0,
                             .level = 0,
                             .kind = engine::RunKind::Drill,
                             .drill = drill,
                             .question = question,
                             .answer = chosen ? chosen->text() : std::string(),
                             .correct = right,
                             .seconds = seconds,
                             .pace = pace});
}

}  // namespace game
