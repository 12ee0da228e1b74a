// With no pace keys in the store, every run and drill plays exactly as designed: a seeded
// script through the console answers line for line what the game answered before.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "app/console/Console.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "scenes/Catalogue.h"
#include "tests/scenes/support/DesignedRunTrace.h"

namespace {

std::string play(const std::string& before) {
    engine::Engine engine;
    engine.log().set_echo(false);
    scenes::register_all(engine.scenes());
    app::Console console(engine);
    std::istringstream in(before + designed_run::script);
    std::ostringstream out;
    console.run(in, out);
    return out.str();
}

// The first line where two answer lists part, for a readable failure.
std::string first_difference(const std::string& a, const std::string& b) {
    std::istringstream sa(a);
    std::istringstream sb(b);
    std::string la;
    std::string lb;
    for (int n = 1;; ++n) {
        const bool more_a = static_cast<bool>(std::getline(sa, la));
        const bool more_b = static_cast<bool>(std::getline(sb, lb));
        if (!more_a && !more_b) return "";
        if (la != lb || more_a != more_b) {
            return "answer " + std::to_string(n) + ": \"" + la + "\" vs \"" + lb + "\"";
        }
    }
}

TEST(DesignedRun, ADefaultStorePlaysEveryRunAndDrillAsBefore) {
    const std::string answers = play("");
    EXPECT_EQ(first_difference(answers, designed_run::answers), "");
}

TEST(DesignedRun, TheTraceSeesAChangedPace) {
    // The same script with a stretched clock and five hearts answers differently, so the
    // trace above would see a pace that leaked into a default store.
    const std::string answers = play("prefs set pace_time int 2\nprefs set pace_hearts int 5\n");
    EXPECT_NE(first_difference(answers, "ok\nok\n" + std::string(designed_run::answers)), "");
}

}  // namespace
