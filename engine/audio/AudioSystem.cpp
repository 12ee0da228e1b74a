/*
 * Stands between sound sources and a replaceable back end, keeping the global volume and logging
 * plays and stops.
 */
#include "engine/audio/AudioSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Services.h"

namespace engine {

AudioSystem::AudioSystem(EventLog& events)
    : m_events(&events), m_backend(std::make_unique<NullAudioBackend>()), m_speech(events) {}

void AudioSystem::update() {
    m_speech.update(m_volume);
    m_backend->update();
}

double AudioSystem::next_update_in() const {
    return std::min(m_backend->next_update_in(), m_speech.next_update_in());
}

void AudioSystem::set_volume(float v) {
    // NaN would slip through both comparisons below, so it becomes silence.
    if (std::isnan(v)) v = 0.0f;
    v = v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v);
    if (v == m_volume) return;
    m_volume = v;
    m_backend->set_master_volume(v);
}

void AudioSystem::set_backend(std::unique_ptr<AudioBackend> backend) {
    if (!backend) return;
    m_backend = std::move(backend);
    // The new back end must be told the current volume here, since set_volume() skips a value that
    // hasn't changed.
    m_backend->set_master_volume(m_volume);
}

void AudioSystem::play(int source, const ClipPtr& clip, float volume, bool loop) {
    m_events->add("play " + (clip ? clip->name : std::string("(none)")));
    if (clip) m_backend->play(source, clip, volume, loop);
}

void AudioSystem::stop(int source, const ClipPtr& clip) {
    // Asked before stopping, so a source that already fell silent adds no stop event.
    if (!m_backend->playing(source)) return;
    m_backend->stop(source);
    m_events->add("stop " + (clip ? clip->name : std::string("(none)")));
}

}  // namespace engine
