#include "engine/ui/InputField.h"

#include <algorithm>
#include <iterator>

#include "engine/core/Looks.h"
#include "engine/text/Graphemes.h"
#include "engine/text/Utf8.h"

namespace engine {

void InputField::apply(std::string text, std::size_t cursor) {
    // The cursor lands where a character begins: an accent typed after a letter joins it.
    const std::vector<std::size_t> bounds = grapheme_bounds(text);
    m_cursor = *std::lower_bound(bounds.begin(), bounds.end(), std::min(cursor, text.size()));
    Looks::changed();
    if (text == m_text) return;
    m_text = std::move(text);
    tell_watchers();
    auto handlers = m_handlers;
    for (auto& h : handlers) h(m_text);
}

void InputField::set_text(std::string text) {
    text = clean_text(text);
    if (m_limit > 0) text = grapheme_prefix(text, static_cast<std::size_t>(m_limit));
    const std::size_t end = text.size();
    apply(std::move(text), end);
}

void InputField::type(const std::string& typed) {
    const std::string head = m_text.substr(0, m_cursor);
    const std::string tail = m_text.substr(m_cursor);
    std::string in = clean_text(typed);
    if (m_limit > 0) {
        // Characters of what was typed are dropped from its end until the text fits; the
        // count is of the whole text, since typed marks may join the characters around them.
        const auto limit = static_cast<std::size_t>(m_limit);
        std::vector<std::size_t> pieces = grapheme_bounds(in);
        while (!in.empty() && grapheme_count(head + in + tail) > limit) {
            pieces.pop_back();
            in.resize(pieces.back());
        }
    }
    const std::size_t cursor = head.size() + in.size();
    apply(head + in + tail, cursor);
}

void InputField::backspace() {
    if (m_cursor == 0) return;
    const std::vector<std::size_t> bounds = grapheme_bounds(m_text);
    auto at = std::lower_bound(bounds.begin(), bounds.end(), m_cursor);
    const std::size_t from = *std::prev(at);
    apply(m_text.substr(0, from) + m_text.substr(m_cursor), from);
}

void InputField::move_cursor(int steps) {
    const std::vector<std::size_t> bounds = grapheme_bounds(m_text);
    const auto at = std::lower_bound(bounds.begin(), bounds.end(), m_cursor) - bounds.begin();
    const long last = static_cast<long>(bounds.size()) - 1;
    const long to = std::clamp(static_cast<long>(at) + steps, 0L, last);
    m_cursor = bounds[static_cast<std::size_t>(to)];
    Looks::changed();
}

void InputField::cursor_to(bool end) {
    m_cursor = end ? m_text.size() : 0;
    Looks::changed();
}

}  // namespace engine
