#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace engine {

/// A text entry. Its text is valid UTF-8 without control characters, whatever is typed or set
/// (see clean_text). The character limit counts characters (UTF-8 code points), not bytes;
/// 0 means no limit. Value-changed handlers run whenever the text changes.
class InputField : public Component {
  public:
    static constexpr Kind tag = Kind::InputField;
    InputField() : Component(tag) {}
    const char* type_name() const override { return "InputField"; }

    [[nodiscard]] const std::string& text() const { return m_text; }
    /// Replaces the text (cleaned, cut to the limit).
    void set_text(std::string text);
    /// Types text at the end as the player would (cleaned, cut to the limit).
    void type(const std::string& text);
    /// Removes the last character.
    void backspace();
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
    void apply(std::string text);

    std::string m_text;
    int m_limit = 0;
    std::vector<std::function<void(const std::string&)>> m_handlers;
};

/// text without the bytes that are not valid UTF-8 and without control characters (U+0000 to
/// U+001F, U+007F, U+0080 to U+009F); every other character stays as it is.
std::string clean_text(const std::string& text);
/// Counts the UTF-8 code points of text.
std::size_t utf8_length(const std::string& text);
/// The first n code points of text; bytes that are not valid UTF-8 are dropped.
std::string utf8_prefix(const std::string& text, std::size_t n);

}  // namespace engine
