#pragma once

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "scenes/Catalogue.h"
#include "tests/support/Look.h"

// A headless engine with the game's real scenes, for the scene tests of the menus.
class MenuScenes : public ::testing::Test {
  protected:
    MenuScenes() {
        engine.log().set_echo(false);
        scenes::register_all(engine.scenes());
    }

    engine::PreferenceStore& prefs() { return engine.prefs(); }

    void load(int index) { ASSERT_TRUE(engine.scenes().load_now(index)); }
    int active() { return engine.scenes().active_index(); }
    engine::Scene& scene() { return *engine.scenes().active(); }

    /// The object at path in the active scene; fails the test when there is none.
    engine::Object& object(const std::string& path) {
        engine::Object* o = scene().find(path);
        if (o == nullptr) {
            ADD_FAILURE() << "no object " << path;
            throw std::runtime_error("no object " + path);
        }
        return *o;
    }
    /// Presses the button at path as the player would.
    void press(const std::string& path) {
        ASSERT_TRUE(look::press(object(path))) << path << " is no button";
    }
    std::string text(const std::string& path) { return look::text(object(path)); }
    void frames(int count, float dt = 1.0f / 60.0f) {
        for (int i = 0; i < count; ++i) engine.frame(dt);
    }

    engine::Engine engine;
};
