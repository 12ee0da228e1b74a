#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <stdexcept>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/prefs/PreferenceStore.h"
#include "game/state/Progress.h"
#include "scenes/Catalogue.h"
#include "tests/support/Look.h"

// The real level-run scene in a headless engine, with helpers to select a level the way the
// level map does, step exact frames and answer like a player. The run controller is read
// through its declared fields (LevelRunFixture has its class).
class LevelRunScene : public ::testing::Test {
  protected:
    LevelRunScene() {
        engine.log().set_echo(false);
        scenes::register_all(engine.scenes());
    }

    engine::PreferenceStore& prefs() { return engine.prefs(); }

    /// Stores the selection keys of a level, as the level map does on a press.
    void select(std::int32_t modus, std::int32_t tier_level, std::int32_t tier_index,
                std::int32_t s1 = 2, std::int32_t s2 = 10) {
        const game::Mode* mode = game::find_mode(modus);
        ASSERT_NE(mode, nullptr);
        const std::string s = mode->suffix;
        prefs().set_int(game::keys::modus, modus);
        prefs().set_int(game::keys::levellos(s), tier_level);
        prefs().set_int(game::keys::level(s), tier_level);
        prefs().set_int(game::keys::splevel(s), game::global_level(tier_level, tier_index));
        prefs().set_int(game::keys::s1(s), s1);
        prefs().set_int(game::keys::s2(s), s2);
        prefs().set_int(game::keys::sschw(s), mode->tier_constant[tier_index]);
        prefs().set_int(game::keys::nalter, 9);
    }

    /// Starts the level run (scene 1) now.
    void start() {
        ASSERT_TRUE(engine.scenes().load_now(scenes::kLevelRun));
        bind();
    }

    virtual ~LevelRunScene() = default;

    /// Finds the run's controller again (after a start or a reload).
    virtual void bind() {
        run = look::first(scene(), "mmultip");
        ASSERT_NE(run, nullptr);
    }
    /// A declared number of the run controller, and an object it points at.
    std::int32_t run_int(const char* field) { return look::get_int(*run, field); }
    engine::Object* run_part(const char* field) { return look::get_object(*run, field); }

    engine::Scene& scene() { return *engine.scenes().active(); }
    int active_scene() { return engine.scenes().active_index(); }

    engine::Object& object(const std::string& path) {
        engine::Object* o = scene().find(path);
        if (o == nullptr) {
            ADD_FAILURE() << "no object " << path;
            throw std::runtime_error("no object " + path);
        }
        return *o;
    }
    std::string text(const std::string& path) { return look::text(object(path)); }
    bool shown(const std::string& path) { return object(path).active_in_hierarchy(); }

    void frames(int count, float dt) {
        for (int i = 0; i < count; ++i) engine.frame(dt);
    }
    /// Runs the 3-second start countdown in frames of dt and one more frame that shows the
    /// first question. With a power-of-two fraction as dt the countdown ends exactly after
    /// 3 s; with others it ends in the first frame that reaches 3 s.
    void run_countdown(float dt = 0.25f) {
        for (int i = 0; i < 400 && run_int("fragezeichen") != 2; ++i) engine.frame(dt);
        ASSERT_EQ(run_int("fragezeichen"), 2);
        engine.frame(dt);
        ASSERT_EQ(run_int("lol"), 3);
    }

    /// Presses the button at path as the player would.
    void press(const std::string& path) { ASSERT_TRUE(look::press(object(path))) << path; }
    /// Presses answer button k (1 to 4) as the player would.
    void press_answer(std::int32_t k) {
        ASSERT_TRUE(look::press(object("Canvas/Antworten/Answer" + std::to_string(k))));
    }
    void answer_right() {
        ASSERT_EQ(run_int("o"), 2) << "no question open";
        press_answer(run_int("h"));
    }
    void answer_wrong() {
        ASSERT_EQ(run_int("o"), 2) << "no question open";
        press_answer(run_int("h") == 1 ? 2 : 1);
    }
    /// Steps frames of dt until the next question is open (at most limit seconds).
    void wait_for_question(float dt, float limit = 5.0f) {
        for (float t = 0.0f; run_int("o") != 2 && t < limit; t += dt) engine.frame(dt);
        ASSERT_EQ(run_int("o"), 2);
    }
    /// Answers ten questions right, each as soon as it opens, in frames of dt.
    void win_quickly(float dt) {
        for (int i = 0; i < 10; ++i) {
            wait_for_question(dt);
            answer_right();
            engine.frame(dt);
        }
        // The tenth answer wins when its next question is made, 0.7 s later.
        for (float t = 0.0f; run_int("jjj") == 0 && t < 2.0f; t += dt) engine.frame(dt);
        ASSERT_NE(run_int("jjj"), 0);
    }

    /// Every key of the store with its value as text.
    std::map<std::string, std::string> dump() {
        std::map<std::string, std::string> out;
        for (const std::string& k : prefs().keys()) {
            switch (*prefs().type(k)) {
                case engine::PreferenceStore::Type::Int:
                    out[k] = "i" + std::to_string(prefs().get_int(k));
                    break;
                case engine::PreferenceStore::Type::Float:
                    out[k] = "f" + std::to_string(prefs().get_float(k));
                    break;
                case engine::PreferenceStore::Type::String:
                    out[k] = "s" + prefs().get_string(k);
                    break;
            }
        }
        return out;
    }

    engine::Engine engine;
    engine::Component* run = nullptr;
};
