/*
 * Keeps the scene builders and swaps the active scene. Requests are only noted when made;
 * end_of_frame() carries them out through load_now(), once the components' pass is over, so a
 * scene is not destroyed under its own running hooks.
 */
#include "engine/core/SceneManager.h"

#include "engine/core/Engine.h"
#include "engine/platform/Device.h"
#include "engine/prefs/PreferenceStore.h"

namespace engine {

void SceneManager::add(int index, std::string name, SceneBuilder builder) {
    m_builders[index] = {std::move(name), std::move(builder)};
}

std::string SceneManager::name_of(int index) const {
    auto it = m_builders.find(index);
    return it == m_builders.end() ? std::string() : it->second.first;
}

void SceneManager::load(int index) {
    m_pending = index;
}

// With no active scene this stores -1, which also drops a waiting request.
void SceneManager::reload() {
    m_pending = active_index();
}

std::shared_ptr<LoadOperation> SceneManager::load_async(int index) {
    auto op = std::make_shared<LoadOperation>();
    op->m_index = index;
    m_background = op;
    return op;
}

bool SceneManager::load_now(int index) {
    auto it = m_builders.find(index);
    // An unknown index is refused before anything is touched, so the active scene stays.
    if (it == m_builders.end()) {
        m_engine->log().error("no scene with build index " + std::to_string(index));
        return false;
    }
    // The old scene ends completely before the new one is built: only the store carries over,
    // with every step its components were holding back finished while they still exist.
    if (m_active) m_engine->prefs().finish_holds();
    m_active.reset();
    // Cleared before building, so a load requested by the builder or a start hook survives until
    // the next end_of_frame().
    m_pending = -1;
    m_background.reset();
    m_engine->device().apply_next();
    m_active = std::make_unique<Scene>(*m_engine, index);
    it->second.second(*m_active);
    if (m_common) m_common(*m_active);
    m_active->begin();
    if (m_on_started) m_on_started(*m_active);
    return true;
}

void SceneManager::unload() {
    if (m_active) m_engine->prefs().finish_holds();
    m_active.reset();
    m_pending = -1;
    m_background.reset();
}

void SceneManager::end_of_frame() {
    if (m_pending >= 0) {
        int index = m_pending;
        m_pending = -1;
        load_now(index);
        return;
    }
    if (m_background) {
        auto op = m_background;
        // With the default of 6 frames, progress goes 0.15, 0.3 and so on to 0.9 over six calls,
        // and the seventh swaps the scene.
        if (op->m_frames >= m_background_frames) {
            op->m_done = true;
            op->m_progress = 1.0f;
            m_background.reset();
            load_now(op->m_index);
            return;
        }
        ++op->m_frames;
        op->m_progress =
            0.9f * static_cast<float>(op->m_frames) / static_cast<float>(m_background_frames);
    }
}

}  // namespace engine
