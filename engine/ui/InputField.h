#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace engine {

/// A text entry. Its text is valid UTF-8 without control characters, whatever is typed or set
/// (see clean_text in engine/text/Utf8.h). The character limit counts the characters a reader sees
/// (grapheme clusters: an accented letter typed as letter and accent, a flag, a family emoji count
/// one each), not bytes or code points; 0 means no limit. The cursor sits between two such
/// characters; typing goes in there and backspace removes the one before it. Value-changed
/// handlers run whenever the text changes.
class InputField : public Component {
  public:
    static constexpr Kind tag = Kind::InputField;
    InputField() : Component(tag) {}
    const char* type_name() const override { return "InputField"; }

    [[nodiscard]] const std::string& text() const { return m_text; }
    /// Replaces the text (cleaned, cut to the limit); the cursor goes to the end.
    void set_text(std::string text);
    /// Types text at the cursor as the player would (cleaned; of what would pass the limit only
    /// the characters that fit go in). The cursor moves past what went in.
    void type(const std::string& text);
    /// Removes the character before the cursor.
    void backspace();
    /// The cursor as a byte offset into text(), always where a character begins or at the end.
    [[nodiscard]] std::size_t cursor() const { return m_cursor; }
    /// Moves the cursor by steps characters in reading order (negative: back), stopping at
    /// either end.
    void move_cursor(int steps);
    /// Puts the cursor at the start (false) or the end (true) of the text.
    void cursor_to(bool end);
    [[nodiscard]] int character_limit() const { return m_limit; }
    void set_character_limit(int n) { m_limit = n < 0 ? 0 : n; }

    void on_value_changed(std::function<void(const std::string&)> fn) {
        m_handlers.push_back(std::move(fn));
    }

    /// Shown while the text is empty.
    std::string placeholder;
    /// Whether the field has the keyboard focus (the front end draws a caret).
    bool focused = false;

  private:
    void apply(std::string text, std::size_t cursor);

    std::string m_text;
    std::size_t m_cursor = 0;
    int m_limit = 0;
    std::vector<std::function<void(const std::string&)>> m_handlers;
};

}  // namespace engine
