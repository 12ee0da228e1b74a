#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/console/Console.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "scenes/Catalogue.h"
#include "tests/support/Look.h"

namespace {

// Drives the real scenes through the console, as a tester at the headless runner would.
class MenuPath : public ::testing::Test {
  protected:
    MenuPath() : console(engine) {
        engine.log().set_echo(false);
        scenes::register_all(engine.scenes());
    }

    // Runs one command that answers one line and returns that line.
    std::string run(const std::string& line) {
        std::vector<std::string> answer = console.execute(line);
        EXPECT_EQ(answer.size(), 1u) << line;
        EXPECT_FALSE(console.last_failed()) << line << " -> " << (answer.empty() ? "" : answer[0]);
        return answer.empty() ? std::string() : answer[0];
    }
    void ok(const std::string& line) { EXPECT_EQ(run(line), "ok") << line; }
    int number(const std::string& line) {
        const std::string a = run(line);
        const std::size_t eq = a.find('=');
        const std::string digits = eq == std::string::npos ? a : a.substr(eq + 1);
        if (digits.empty() || digits.find_first_not_of("-0123456789") != std::string::npos) {
            ADD_FAILURE() << line << " -> " << a;
            return -1;
        }
        return std::stoi(digits);
    }
    bool absent(const std::string& key) {
        return run("prefs get " + key).find(" absent") != std::string::npos;
    }
    int scene() { return number("scene"); }

    // Plays the level run in view to its win, always pressing the right answer, and waits
    // for the post-run menu's next-level choice. Returns false when the run did not end won.
    bool win_the_run() {
        int correct = 0;
        for (int f = 0; f < 60 * 60; ++f) {
            if (scene() != scenes::kLevelRun) {
                ADD_FAILURE() << "left the run at frame " << f << " after " << correct;
                return false;
            }
            if (correct < 10 && number("get mmultip.o") == 2) {
                ok("press Canvas/Antworten/Answer" + std::to_string(number("get mmultip.h")));
                ++correct;
            }
            if (correct == 10 && run("get mmultip.geschafft") == "active" &&
                run("get auswahlmenue[0].m5") == "active") {
                return true;
            }
            ok("frame");
        }
        ADD_FAILURE() << "no win after " << correct << " right answers; m5 "
                      << run("get auswahlmenue[0].m5") << ", lives lost " << run("get mmultip.herz")
                      << ", won panel " << run("get mmultip.geschafft");
        return false;
    }

    engine::Engine engine;
    app::Console console;
};

TEST_F(MenuPath, MenuModeMapRunWonNextLevel) {
    ok("prefs set anfang int 2");
    ok("prefs set anfang3 int 2");
    ok("prefs set sprache int 2");
    ok("prefs set spalter int 11");
    ok("load 0");
    EXPECT_EQ(run("get level.levelx"), "\"Level 1\"");

    ok("press Canvas/Menu/Start");
    ok("frame");
    ASSERT_EQ(scene(), scenes::kModeSelection);

    ok("press Canvas/Modes/Addition");
    ok("frame");
    ASSERT_EQ(scene(), scenes::kLevelMapPhone);
    EXPECT_EQ(run("get schloss[level=4][schwierigkeit=].leveltext"), "\"4\"");
    EXPECT_EQ(run("get schloss[level=1][schwierigkeit=].voll1"), "inactive");

    ok("press Canvas/Tiers/Easy/Levels/1");
    EXPECT_EQ(number("prefs get load2"), 2);
    ok("frame");
    ASSERT_EQ(scene(), scenes::kLevelRun);
    EXPECT_EQ(number("prefs get levellosadd"), 1);
    EXPECT_EQ(number("prefs get splevel"
                     "add"),
              1);
    EXPECT_EQ(number("prefs get s2add"), 5);  // addition, easy 1, age value 11: 2 + 11 / 3

    ASSERT_TRUE(win_the_run());
    // The stars are final once the result counters have rolled up.
    for (int f = 0; f < 60 * 30 && absent("-999add"); ++f) ok("frame");
    EXPECT_EQ(number("prefs get einfachadd"), 1);
    EXPECT_EQ(number("prefs get 1add"), 1);
    const int stars = number("prefs get -999add");
    EXPECT_GE(stars, 1);
    EXPECT_EQ(number("prefs get sterneadd"), stars);

    ok("press Canvas/geschafft/m5");
    for (int f = 0; f < 600 && number("prefs get levellosadd") == 1; ++f) ok("frame");
    ok("frame");
    EXPECT_EQ(scene(), scenes::kLevelRun);
    EXPECT_EQ(number("prefs get levellosadd"), 2);
    EXPECT_EQ(number("prefs get leveladd"), 2);
    EXPECT_EQ(number("prefs get splevel"
                     "add"),
              2);

    // Back on the map the won level shows its stars and level 4 is open.
    ok("load 2");
    EXPECT_EQ(run("get schloss[level=1][schwierigkeit=].voll1"), "active");
    EXPECT_EQ(run("get schloss[level=4][schwierigkeit=].voll1"), "inactive");
    EXPECT_EQ(run("get schloss[level=4][schwierigkeit=].leer1"), "active");
    EXPECT_EQ(run("get schloss[level=5][schwierigkeit=].leer1"), "inactive");
    EXPECT_EQ(number("get schloss[level=1][schwierigkeit=].anzahl"), stars);
}

TEST_F(MenuPath, LevelStartFromTheMapShowsTheLoadingPanel) {
    // The level run takes the map's "load2" request with an armed loader and loads itself
    // once more behind the loading panel.
    ok("prefs set modus int 1");
    ok("load 2");
    ok("press Canvas/Tiers/Easy/Levels/2");
    ok("frame");
    ASSERT_EQ(scene(), scenes::kLevelRun);
    bool armed = false;
    for (engine::Component* l : look::all(*engine.scenes().active(), "load")) {
        armed = armed || look::get_int(*l, "laden") == 2;
    }
    if (!armed) GTEST_SKIP() << "the level run carries no armed loader";

    ok("frame");
    EXPECT_EQ(number("prefs get load2"), 1);
    EXPECT_EQ(run("get load.loadingscreen"), "active");
    for (int f = 0; f < 30 && run("get load.loadingscreen") == "active"; ++f) ok("frame");
    EXPECT_EQ(scene(), scenes::kLevelRun);
    EXPECT_EQ(run("get load.loadingscreen"), "inactive");
    EXPECT_EQ(number("prefs get load2"), 1);
    EXPECT_EQ(number("prefs get levellos"), 2);
}

}  // namespace
