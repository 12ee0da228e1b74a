#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace engine {
class Engine;
class Label;
}  // namespace engine

namespace game {

/// Records an answer a practice drill accepted in the engine's answer history: drill is the
/// drill's name, operation its operation (1 multiplication, 2 addition, 5 squares and cubes,
/// which is also the mode the answer is kept under), question the question as shown, and the
/// answer chosen is the text of button k's label (1 to 4). Drills have no tier or level; pace
/// is the history's pace value of the drill's clock (0 as designed, see game::history_pace).
void record_drill_answer(engine::Engine& engine, const char* drill, std::int32_t operation,
                         const std::string& question, const std::array<engine::Label*, 4>& labels,
                         std::int32_t k, bool right, float seconds, std::int32_t pace);

}  // namespace game
