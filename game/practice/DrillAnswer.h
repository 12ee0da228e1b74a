#pragma once

#include <cstdint>
#include <string>

namespace engine {
class Engine;
}  // namespace engine

namespace game {

/// Records an answer a practice drill accepted in the engine's answer history: drill is the
/// drill's name, operation its operation (1 multiplication, 2 addition, 5 squares and cubes,
/// which is also the mode the answer is kept under), question the question as shown, and
/// answer the text of the chosen button's label (empty when no button was chosen). Drills have
/// no tier or level; pace is the history's pace value of the drill's clock (0 as designed, see
/// game::history_pace).
void record_drill_answer(engine::Engine& engine, const char* drill, std::int32_t operation,
                         const std::string& question, const std::string& answer, bool right,
                         float seconds, std::int32_t pace);

}  // namespace game
