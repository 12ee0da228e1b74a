#include "engine/ui/Label.h"

namespace engine {

void Label::set_text(std::string text) {
    if (text == m_text) return;
    m_text = std::move(text);
    ++m_revision;
    tell_watchers();
}

}  // namespace engine
