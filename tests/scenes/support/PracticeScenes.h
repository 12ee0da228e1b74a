/*
 * Gives every test its own engine with the game's scenes registered, then drives it from outside.
 * A test calls load() first, because the lookups, presses and mark checks work on the active
 * scene. After that, frames() or seconds() step the engine so that the effects of a press can play
 * out.
 */
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Random.h"
#include "game/state/Progress.h"
#include "scenes/Catalogue.h"
#include "tests/support/Look.h"

// The practice scenes in a headless engine: load a scene with queued draws, press answer
// buttons as the player would, read labels and marks by their paths.
class PracticeScenes : public ::testing::Test {
  protected:
    PracticeScenes() {
        engine.log().set_echo(false);
        scenes::register_all(engine.scenes());
    }

    engine::PreferenceStore& prefs() { return engine.prefs(); }
    engine::Scene& scene() { return *engine.scenes().active(); }
    int active() { return engine.scenes().active_index(); }

    /// Loads a scene now; draws queued first serve its start hooks.
    void load(int index, const std::vector<std::int32_t>& draws = {}) {
        // Queued before load_now because the start hooks draw during the load; an empty list
        // leaves the queue as it was.
        if (!draws.empty()) engine.random().queue(draws);
        // A failed ASSERT returns from this helper only, so the calling test carries on.
        ASSERT_TRUE(engine.scenes().load_now(index));
    }
    template <class T>
    T& the() {
        T* c = scene().first<T>();
        if (c == nullptr) throw std::runtime_error("component missing");
        return *c;
    }

    /// The first component of the scene whose type name is type (read through its fields).
    engine::Component& named(const char* type) {
        engine::Component* c = look::first(scene(), type);
        if (c == nullptr) throw std::runtime_error(std::string("no component ") + type);
        return *c;
    }

    engine::Object& object(const std::string& path) {
        engine::Object* o = scene().find(path);
        if (o == nullptr) {
            // ASSERT macros need a void function, so the failure is recorded here and the throw
            // leaves the test body.
            ADD_FAILURE() << "no object " << path;
            throw std::runtime_error("no object " + path);
        }
        return *o;
    }
    std::string text(const std::string& path) { return look::text(object(path)); }
    bool shown(const std::string& path) { return object(path).active_in_hierarchy(); }
    void press(const std::string& path) { ASSERT_TRUE(look::press(object(path))) << path; }
    void press_answer(std::int32_t k) { press("Canvas/Antworten/Answer" + std::to_string(k)); }
    std::string answer_text(std::int32_t k) {
        return text("Canvas/Antworten/Answer" + std::to_string(k) + "/Text");
    }
    // Button 1 is at index 0.
    std::vector<std::string> answer_texts() {
        return {answer_text(1), answer_text(2), answer_text(3), answer_text(4)};
    }
    // For k = 3 this checks Answer3/i3, which counts as shown only while its parents are active
    // too; a missing object throws instead of giving false.
    bool wrong_mark(std::int32_t k) {
        const std::string n = std::to_string(k);
        return shown("Canvas/Antworten/Answer" + n + "/i" + n);
    }
    bool right_mark(std::int32_t k) {
        const std::string n = std::to_string(k);
        return shown("Canvas/Antworten/Answer" + n + "/r" + n);
    }
    std::int32_t heart(int k) {
        return look::animator_int(object("Canvas/Oben/Herz" + std::to_string(k)), "los");
    }
    void frames(int count, float dt = 1.0f / 64.0f) {
        for (int i = 0; i < count; ++i) engine.frame(dt);
    }
    // Runs whole frames until the sum reaches s: 0.7 s at 1/64 takes 45 frames, or 0.703125 s.
    // Fractions such as 1/64 add up without rounding.
    void seconds(float s, float dt = 1.0f / 64.0f) {
        for (float t = 0.0f; t < s; t += dt) engine.frame(dt);
    }

    engine::Engine engine;
};
