/*
 * Drives the daily screen from stored keys and keeps state of its own only for two warnings. start
 * writes the captions and watches three keys; update then redraws the streak steps, releases the
 * retry lock and advances the pulses. claim2 merely sets x or x2 to 2, and the following updates
 * play the pulse and put the value back to 1. Between pulses the component sleeps until a watched
 * key wakes it.
 */
#include "game/daily/dailyui.h"

#include "engine/core/Engine.h"
#include "engine/core/Fields.h"
#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Numbers.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/ui/Label.h"
#include "game/state/Progress.h"
#include "game/state/SceneIndex.h"
#include "game/state/SceneRefs.h"

namespace game {

namespace {

// How long a warning pulse grows, in seconds of scaled time.
constexpr float kPulse = 0.4f;
// The gold of a streak that has gone past the track.
constexpr engine::Color kGold = engine::Color{255.0f / 255.0f, 215.0f / 255.0f, 0.0f, 1.0f};
// A light red, so the warning keeps a 4.5:1 contrast on the screen's night-blue stage.
constexpr engine::Color kRed = engine::Color{1.0f, 0.33f, 0.33f, 1.0f};
constexpr engine::Color kWhite = engine::Color{1.0f, 1.0f, 1.0f, 1.0f};

void scale(engine::Label* label, float s) {
    if (label != nullptr) label->object().set_local_scale({s, s, 0.0f});
}

void colour(engine::Label* label, engine::Color c) {
    if (label != nullptr) label->set_color(c);
}

// One frame of a warning pulse: grow and redden for its first 0.4 s, then settle back. Calm
// motion keeps the red and leaves the size alone.
void pulse(engine::Label* label, std::int32_t& running, float& clock, float& size, float growth,
           float dt, bool calm) {
    if (running != 2) return;
    clock += dt;
    if (clock <= kPulse) {
        // Growth is added per frame, not per second: at 60 frames a second, 0.4 s is about 24
        // steps, so 0.003 takes the size from 1 to about 1.07 and 0.01 takes it to about 1.24.
        size += growth;
        if (!calm) scale(label, size);
        colour(label, kRed);
        return;
    }
    if (size >= 1.0f) {
        size = 1.0f;
    } else {
        size -= 0.005f;
    }
    colour(label, kWhite);
    // With the clock left past 0.4 s, the next pulse would end in its first frame. Leaving 2 is
    // also what lets update sleep.
    clock = 0.0f;
    running = 1;
    scale(label, 1.0f);
}

}  // namespace

void dailyui::declare(engine::Fields& f) {
    f.add("pfeil", pfeil, "the first step of the streak track (no daily run won yet)");
    f.add("p2", p2, "the second step of the streak track");
    f.add("p3", p3, "the third step of the streak track");
    f.add("p4", p4, "the fourth step of the streak track");
    f.add("p5", p5, "the fifth step of the streak track");
    f.add("p6", p6, "the mark of a completed streak track (five or more days)");
    f.add("dayx", dayx, "the streak day number past the track");
    f.add("play", play, "the caption of the first play control");
    f.add("play2", play2, "the caption of the second play control");
    f.add("text", text, "the warning that today's run is already won");
    f.add("text2", text2, "the warning that no attempt can start yet");
    f.add("x", x, "2 while the warning \"already won\" pulses");
    f.add("x2", x2, "2 while the warning \"no attempt yet\" pulses");
    f.add("time", time, "seconds of the \"already won\" pulse");
    f.add("time2", time2, "seconds of the \"no attempt yet\" pulse");
    f.add("y", y, "the scale of the \"already won\" warning during its pulse");
    f.add("y2", y2, "the scale of the \"no attempt yet\" warning during its pulse");
    f.add("button", button, "the extra button, shown when \"dailyspielen\" is 2");
    f.op("back", "goes back to the main menu", [this] { back(); });
    f.op("claim2", "pulses the warning of a play control that can start nothing",
         [this] { claim2(); });
    f.op("red2", "sets the retry lock (\"verlorentimer\" = 2)", [this] { red2(); });
    f.op("Reset", "the daily reset: every key goes, then \"day2\" and \"day3\" are written 0",
         [this] { Reset(); });
}

void dailyui::start() {
    auto& prefs = engine().prefs();
    for (const char* key : {keys::tagx, keys::verlorentimer, keys::heutegeschafft}) {
        watch_key(key);
    }
    const std::int32_t streak = prefs.get_int(keys::tagx);
    if (streak >= 6 && dayx != nullptr) {
        dayx->set_color(kGold);
        // A streak of 6 shows "7". A plain + on the largest int32 would be undefined, hence
        // wrap_add.
        dayx->set_text(std::to_string(engine::wrap_add(streak, 1)));
    }
    if (prefs.get_int(keys::sprache) != 1) {
        set_text(play, "Play");
        set_text(play2, "Play");
    }
    if (prefs.get_int(keys::dailyspielen) == 2) show(button);
}

void dailyui::track(std::int32_t streak) {
    if (streak < 0) return;
    engine::Object* steps[] = {pfeil, p2, p3, p4, p5};
    // A streak of 3 shows p4 alone; 5 or more hides all five steps and shows p6. A negative streak
    // has already returned, leaving the track as it was.
    for (std::int32_t i = 0; i < 5; ++i) set_active(steps[i], streak == i);
    set_active(p6, streak >= 5);
}

void dailyui::update() {
    auto& prefs = engine().prefs();
    track(prefs.get_int(keys::tagx));

    // A lost or abandoned attempt may be tried again at once while the screen is shown.
    if (prefs.get_int(keys::verlorentimer) == 2 && prefs.get_int(keys::heutegeschafft) != 2) {
        // Writing 1 makes the condition false, so a wake caused by this write does not write
        // again. A day already won keeps its 2.
        prefs.set_int(keys::verlorentimer, 1);
    }

    const float dt = delta_time();
    const bool calm = engine().calm_motion();
    pulse(text, x, time, y, 0.003f, dt, calm);
    pulse(text2, x2, time2, y2, 0.01f, dt, calm);
    // Tested after both pulses, so the frame that ends the last one can already go to sleep.
    if (x == 2 || x2 == 2) {
        wake();
    } else {
        sleep();
    }
}

void dailyui::back() {
    engine().scenes().load(scene::kMainMenu);
}

void dailyui::claim2() {
    auto& prefs = engine().prefs();
    // The lock is tested first: with the lock at 2 and the day won, text2 pulses and text does
    // not. With the lock at 1 and the day not won, neither starts. Repeating the call during its
    // pulse does not restart it.
    if (prefs.get_int(keys::verlorentimer) != 1) {
        x2 = 2;
    } else if (prefs.get_int(keys::heutegeschafft) == 2) {
        x = 2;
    }
}

void dailyui::red2() {
    // While the day is not won, the next update turns this back into 1.
    engine().prefs().set_int(keys::verlorentimer, 2);
}

void dailyui::Reset() {
    auto& prefs = engine().prefs();
    // Must come first, or it would remove the two zeros as well.
    prefs.clear();
    prefs.set_int(keys::day2, 0);
    prefs.set_int(keys::day3, 0);
}

}  // namespace game
