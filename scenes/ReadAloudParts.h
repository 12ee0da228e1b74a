#pragma once

#include <vector>

#include "scenes/RunParts.h"

namespace game {
class ReadAloud;
class ReadAloudSwitch;
}  // namespace game

namespace scenes::run {

/// The voice of a quiz screen: a speaker button at the question card's corner that reads the
/// question, a smaller one before the instruction at the bottom that reads it, and the reader
/// itself on an object created after everything of the screen so far, so that it sees a new
/// question in the frame that shows it. Returns the reader.
game::ReadAloud& read_aloud(Scene& scene, Object& root, const QuestionCard& card,
                            const AnswerButtons& answers, engine::Label* hint);

/// A speaker button "KarteVorlesen" at pos on parent that reads the labels, one after the
/// other.
void card_reader(Scene& scene, Object& parent, Vec2 pos, std::vector<engine::Label*> labels);

/// The switch "Read questions aloud" as one wide button (a box with the tick, a speaker and
/// the caption) of the given width, at least a finger high, on a holder named name. With an
/// age label it only shows while that age is young enough (see game::ReadAloudSwitch).
game::ReadAloudSwitch& read_aloud_switch(Scene& scene, Object& parent, const std::string& name,
                                         Vec2 pos, float width, engine::Label* age = nullptr);

}  // namespace scenes::run
