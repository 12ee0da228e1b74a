#pragma once

#include <cstdint>
#include <string>

namespace game {

/// The two-letter code (ISO 639-1) of a language number, as the voices know it; every number
/// without a language of its own speaks English, as the texts do.
[[nodiscard]] const char* speech_language(std::int32_t language);

/// The sentence that reads a question aloud, in the language's own words: "7 × 8 = ?" is
/// "What is 7 times 8?", "3 + ? =6" is "3 plus what number makes 6?", "7² = ?" and "√49=?"
/// name the square and the root, and a bare result ("12 = ?") asks which task of the kind
/// its answers show (an_answer, e.g. "3 × 4", "7²" or "√49") makes it. Numbers stay digits,
/// which every voice says as numbers in its language. A text of another shape is read piece
/// by piece in words, never as its signs; an empty text gives an empty sentence.
[[nodiscard]] std::string spoken_question(std::int32_t language, const std::string& question,
                                          const std::string& an_answer = "");

/// The words for an answer as shown on its button: "3 × 4" is "3 times 4", "7²" is
/// "7 squared", "√49" is "the square root of 49", "-3" is "minus 3".
[[nodiscard]] std::string spoken_answer(std::int32_t language, const std::string& answer);

}  // namespace game
