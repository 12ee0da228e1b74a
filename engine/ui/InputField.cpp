#include "engine/ui/InputField.h"

#include <algorithm>
#include <iterator>

#include "engine/core/Looks.h"
#include "engine/text/Graphemes.h"

namespace engine {

namespace {

// Length of the UTF-8 sequence starting at s[i], or 0 when it is not a valid one.
std::size_t sequence_length(const std::string& s, std::size_t i) {
    auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    unsigned char c = byte(i);
    std::size_t n;
    std::uint32_t cp;
    if (c < 0x80) return 1;
    if ((c & 0xE0) == 0xC0) {
        n = 2;
        cp = c & 0x1F;
    } else if ((c & 0xF0) == 0xE0) {
        n = 3;
        cp = c & 0x0F;
    } else if ((c & 0xF8) == 0xF0) {
        n = 4;
        cp = c & 0x07;
    } else {
        return 0;
    }
    if (i + n > s.size()) return 0;
    for (std::size_t k = 1; k < n; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80) return 0;
        cp = (cp << 6) | (byte(i + k) & 0x3F);
    }
    // Overlong forms, surrogates and values beyond Unicode are not valid text.
    if ((n == 2 && cp < 0x80) || (n == 3 && cp < 0x800) || (n == 4 && cp < 0x10000) ||
        cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
        return 0;
    }
    return n;
}

// Control characters (C0, DEL and C1) are no part of a name: a NUL would cut the text short
// where it is drawn, ESC and CR could reach a terminal that prints it.
bool is_control(const std::string& s, std::size_t i, std::size_t n) {
    const auto c = static_cast<unsigned char>(s[i]);
    if (n == 1) return c < 0x20 || c == 0x7F;
    // U+0080 to U+009F are C2 80 to C2 9F.
    return n == 2 && c == 0xC2 && static_cast<unsigned char>(s[i + 1]) < 0xA0;
}

}  // namespace

std::string clean_text(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t n = sequence_length(text, i);
        if (n == 0) {
            ++i;
            continue;
        }
        if (!is_control(text, i, n)) out.append(text, i, n);
        i += n;
    }
    return out;
}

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
