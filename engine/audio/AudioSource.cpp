/*
 * Passes a component's calls to the engine's audio under a source id drawn at the first play(), so
 * until then the id is 0 and stopping, volume changes and destruction reach no back end.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"

namespace engine {

AudioSource::~AudioSource() {
    // The scene is ending: its sounds end with it.
    if (m_id != 0) engine().audio().backend().stop(m_id);
}

int AudioSource::id() {
    if (m_id == 0) m_id = engine().audio().new_source();
    return m_id;
}

void AudioSource::awake() {
    if (m_play_on_awake) play();
}

void AudioSource::play() {
    engine().audio().play(id(), m_clip, m_volume, m_loop);
}

void AudioSource::stop() {
    if (m_id != 0) engine().audio().stop(m_id, m_clip);
}

bool AudioSource::playing() const {
    return m_id != 0 && engine().audio().backend().playing(m_id);
}

void AudioSource::set_volume(float v) {
    // Kept even before the first play(), which hands it over with the clip.
    m_volume = v;
    if (m_id != 0) engine().audio().backend().set_volume(m_id, v);
}

}  // namespace engine
