#include "engine/audio/AudioBackend.h"

#include <algorithm>
#include <limits>

namespace engine {

double AudioBackend::next_update_in() const {
    return std::numeric_limits<double>::infinity();
}

void NullAudioBackend::play(int source, const ClipPtr& clip, float, bool loop) {
    std::string name = clip ? clip->name : std::string();
    note("play " + name);
    stop_silently(source);
    m_playing.push_back(Playing{source, name, loop});
}

void NullAudioBackend::stop(int source) {
    for (const Playing& p : m_playing) {
        if (p.source == source) note("stop " + p.clip);
    }
    stop_silently(source);
}

void NullAudioBackend::note(std::string line) {
    // Dropping a whole batch at once keeps the cost per line constant.
    if (m_record.size() >= max_kept_lines) {
        m_record.erase(m_record.begin(), m_record.begin() + max_kept_lines / 10);
    }
    m_record.push_back(std::move(line));
}

void NullAudioBackend::stop_silently(int source) {
    m_playing.erase(std::remove_if(m_playing.begin(), m_playing.end(),
                                   [source](const Playing& p) { return p.source == source; }),
                    m_playing.end());
}

bool NullAudioBackend::playing(int source) const {
    // Without a device nothing runs out: a sound counts as playing until it is stopped.
    return std::any_of(m_playing.begin(), m_playing.end(),
                       [source](const Playing& p) { return p.source == source; });
}

}  // namespace engine
