#pragma once

#include "scenes/RunParts.h"

namespace game {
class ReadAloud;
}

namespace scenes::run {

/// The voice of a quiz screen: a speaker button at the question card's corner that reads the
/// question, a smaller one before the instruction at the bottom that reads it, and the reader
/// itself on an object created after everything of the screen so far, so that it sees a new
/// question in the frame that shows it. Returns the reader.
game::ReadAloud& read_aloud(Scene& scene, Object& root, const QuestionCard& card,
                            const AnswerButtons& answers, engine::Label* hint);

}  // namespace scenes::run
