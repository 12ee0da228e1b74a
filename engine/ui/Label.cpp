#include "engine/ui/Label.h"

#include <atomic>

namespace engine {

unsigned Label::next_revision() {
    // Wrapping around after 2^32 changes is harmless: a memo keyed by address and revision
    // would also need the label to sit at the old one's address with exactly that count.
    static std::atomic<unsigned> count{0};
    return count.fetch_add(1, std::memory_order_relaxed) + 1;
}

void Label::set_text(std::string text) {
    if (text == m_text) return;
    m_text = std::move(text);
    m_revision = next_revision();
    Looks::changed();
    tell_watchers();
}

}  // namespace engine
