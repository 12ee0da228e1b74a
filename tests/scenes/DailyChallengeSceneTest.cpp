// The daily challenge on its real screen, driven through the console as a tester at the
// headless runner would: the clock is set and moved with `clock`, the screen is entered with
// `load 4`, and the controls are pressed as the player presses them.

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <string>
#include <vector>

#include "app/console/Console.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Numbers.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "game/daily/ChallengeBoard.h"
#include "game/daily/ChallengeClock.h"
#include "game/daily/ChallengeDayTile.h"
#include "game/daily/dailyui.h"
#include "game/shell/load.h"
#include "game/state/Progress.h"
#include "scenes/Catalogue.h"

namespace {

using game::ChallengeBoard;
using game::ChallengeClock;
using game::ChallengeDayTile;
using game::DayTileState;
namespace keys = game::keys;

// Two times on one day, ten hours apart, in the form the store keeps a claim time in: seven
// decimals of a second and the offset from UTC.
constexpr const char* kMorning = "2026-12-23T08:00:00.0000000+01:00";
constexpr const char* kEvening = "2026-12-23T18:00:00.0000000+01:00";

// Fixture with a fresh engine and console for each test. Tests write the store or press controls,
// then load the screen so that it reads that state. References from clock(), board(), ui() and
// tile() belong to the loaded scene, so fetch them again after a load.
class Daily : public ::testing::Test {
  protected:
    Daily() : console(engine) {
        // The scenes must be registered before a test can load one by number. Language 1 gives the
        // German captions that the tests compare, and spalter 11 is the age a claim sets the run
        // up for. "prefs clear" removes these values, so tests that use it set the language again.
        engine.log().set_echo(false);
        scenes::register_all(engine.scenes());
        prefs().set_int(keys::anfang, 2);
        prefs().set_int(keys::anfang3, 2);
        prefs().set_int(keys::sprache, 1);
        prefs().set_int(keys::spalter, 11);
    }

    // For commands that answer with one line. The checks do not stop the test, so an empty answer
    // is returned as an empty string instead of being indexed. Commands with longer answers, such
    // as "log", go to console.execute directly.
    std::string run(const std::string& line) {
        std::vector<std::string> answer = console.execute(line);
        EXPECT_EQ(answer.size(), 1u) << line;
        EXPECT_FALSE(console.last_failed()) << line << " -> " << (answer.empty() ? "" : answer[0]);
        return answer.empty() ? std::string() : answer[0];
    }
    void ok(const std::string& line) { EXPECT_EQ(run(line), "ok") << line; }
    // Takes the text after the first equals sign, or the whole answer without one: "x=12" and "12"
    // both give 12. Anything with other characters than digits and a minus records a failure and
    // gives -1, so stoi is not handed words.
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
    // The log lines written since the last call, error lines marked "error ".
    std::vector<std::string> log_lines() {
        std::vector<std::string> out;
        for (const std::string& l : console.execute("log")) {
            // The closing line "end" is dropped, so a quiet log gives an empty list. Some tests
            // call this and ignore the result, to leave out what was logged before the step they
            // check.
            if (l != "end") out.push_back(l);
        }
        return out;
    }

    engine::PreferenceStore& prefs() { return engine.prefs(); }
    int key(const char* k) { return prefs().get_int(k); }
    engine::Scene& scene() { return *engine.scenes().active(); }
    // These accessors dereference what they find without a check, so call them only while the
    // active scene holds such a component.
    ChallengeClock& clock() { return *scene().first<ChallengeClock>(); }
    ChallengeBoard& board() { return *scene().first<ChallengeBoard>(); }
    game::dailyui& ui() { return *scene().first<game::dailyui>(); }
    // Days count from 1 and the tiles from 0. Day 0 would turn into a huge index, on which at()
    // throws.
    ChallengeDayTile& tile(int day) { return *board().tiles.at(static_cast<std::size_t>(day - 1)); }
    // A null object counts as hidden, and so does an active object under an inactive parent.
    bool shown(const engine::Object* o) { return o != nullptr && o->active_in_hierarchy(); }
    std::string due() { return board().textTimeDue->text(); }

    // Enters the daily screen and runs its first frame.
    void enter() {
        // The frame moves the set clock on by 1/60 s, which is why times read after enter() can
        // lie a little past the set one.
        ok("load 4");
        ok("frame");
    }
    // A claim as the player makes it: the claim control, pressed on the open board.
    void claim() { ok("press Canvas/Stage/Claim"); }
    // The store as a claim made at `when` of day `day` left it, with the latest run won or not.
    void claimed_at(const char* when, int day, bool won) {
        // Call it before the load. Won and lost differ in four keys: a win has both heutegeschafft
        // keys at 2, verlorentimer at 1 and a streak of 3; a loss has them at 1, 2 and 0. Other
        // keys keep what they held, so a test may overwrite single values afterwards.
        prefs().set_string(keys::LastRewardTime, when);
        prefs().set_int(keys::LastReward, day);
        prefs().set_int(keys::reward, 2);
        prefs().set_int(keys::heutegeschafftx, won ? 2 : 1);
        prefs().set_int(keys::heutegeschafft, won ? 2 : 1);
        prefs().set_int(keys::verlorentimer, won ? 1 : 2);
        prefs().set_int(keys::tagx, won ? 3 : 0);
    }
    // The whole store as lines, so two equal dumps show that nothing in between changed a key.
    std::vector<std::string> dump() { return console.execute("prefs dump"); }

    // Declared before the console, which is built on it: members are constructed in this order and
    // destroyed in reverse.
    engine::Engine engine;
    app::Console console;
};

// The whole day through the player's presses: menu, daily screen, claim, the loading panel,
// the daily run won, and back on the board with the streak at 1. The draws are seeded, and
// each question is answered on the button that holds the right answer.
TEST_F(Daily, MenuDailyClaimLoadingWonRunAndBackOnTheBoard) {
    ok("seed 7");
    ok(std::string("clock ") + kEvening);
    ok("load 0");
    ok("press Canvas/Menu/Daily");
    ok("frame");
    ASSERT_EQ(number("scene"), scenes::kDailyChallenge);
    // The frame before this one changed the scene; this one runs the new screen, so that its
    // captions are filled in.
    ok("frame");
    EXPECT_EQ(due(), "Heutiges Level Spielen");

    claim();
    ok("frame");
    EXPECT_EQ(run("get load.loadingscreen"), "active");
    EXPECT_EQ(run("get ChallengeBoard.load2"), "\"LADEN\"");
    // The limit of 200 frames, over 3 s, leaves room for the launch countdown of 1.5 s and turns a
    // launch that hangs into a failure of the next check.
    for (int f = 0; f < 200 && number("scene") == scenes::kDailyChallenge; ++f) ok("frame");
    ASSERT_EQ(number("scene"), scenes::kLevelRun);
    EXPECT_EQ(number("get mmultip.daily"), 2);
    EXPECT_EQ(number("get mmultip.modus"), 2107);

    int right = 0;
    // At most 60 * 90 = 5400 frames, 90 s of play. The scene is checked in each frame, so a run
    // that leaves early fails where it happens, and the frame after a press lets the run take in
    // the answer.
    for (int f = 0; f < 60 * 90 && run("get auswahlmenue[0].m1") != "active"; ++f) {
        ASSERT_EQ(number("scene"), scenes::kLevelRun) << "frame " << f;
        if (right < 10 && number("get mmultip.o") == 2) {
            ok("press Canvas/Antworten/Answer" + std::to_string(number("get mmultip.h")));
            ++right;
        }
        ok("frame");
    }
    ASSERT_EQ(run("get mmultip.geschafft"), "active");
    EXPECT_EQ(key(keys::tagx), 1);
    // These three values are the ones claimed_at writes for a won run. If the end of a run stores
    // something else, claimed_at has to follow, or the tests built on it check a state that play
    // does not produce.
    EXPECT_EQ(key(keys::heutegeschafft), 2);
    EXPECT_EQ(key(keys::heutegeschafftx), 2);
    EXPECT_EQ(key(keys::verlorentimer), 1);
    // A daily run offers the menu and play again only.
    EXPECT_EQ(run("get auswahlmenue[0].m5"), "inactive");

    ok("press Canvas/geschafft/LinksSlot/m1");
    for (int f = 0; f < 600 && number("scene") == scenes::kLevelRun; ++f) ok("frame");
    ASSERT_EQ(number("scene"), scenes::kMainMenu);
    EXPECT_EQ(key(keys::daily), 1);

    ok("press Canvas/Menu/Daily");
    ok("frame");
    ASSERT_EQ(number("scene"), scenes::kDailyChallenge);
    ok("frame");
    EXPECT_TRUE(shown(ui().p2));
    EXPECT_FALSE(shown(ui().pfeil));
    EXPECT_EQ(tile(1).state, DayTileState::CLAIMED);
    EXPECT_EQ(tile(2).state, DayTileState::UNCLAIMED_UNAVAILABLE);
    EXPECT_FALSE(shown(board().buttonClaim));
    // rfind from position 0 tests the start of the text. Only the hours are compared, because the
    // minutes and seconds left depend on how many frames the run took; less than an hour has
    // passed, so 23 is certain.
    EXPECT_EQ(due().rfind("Nächstes Level in 23:", 0), 0u) << due();
    EXPECT_TRUE(board().texta->color() == ChallengeBoard::kCaptionGrey);
}

TEST_F(Daily, FirstVisitOpensDayOneWithTheClaimAndThePlayCaption) {
    // Both languages run on one store. Nothing is claimed, so day one is still open the second
    // time, and the load reads the changed language.
    for (const int language : {1, 2}) {
        SCOPED_TRACE(language);
        prefs().set_int(keys::sprache, language);
        ok(std::string("clock ") + kMorning);
        enter();
        EXPECT_EQ(clock().availableReward, 1);
        EXPECT_EQ(tile(1).state, DayTileState::UNCLAIMED_AVAILABLE);
        for (int day = 2; day <= 7; ++day)
            EXPECT_EQ(tile(day).state, DayTileState::UNCLAIMED_UNAVAILABLE);
        EXPECT_TRUE(shown(board().canvas));
        EXPECT_TRUE(shown(board().buttonClaim));
        // The claim and close controls take turns: with a day open the board offers the claim, and
        // after the claim it offers to close.
        EXPECT_FALSE(shown(board().buttonClose));
        // The play control would start the day's run without the claim: it waits.
        EXPECT_FALSE(shown(board().buttona));
        EXPECT_TRUE(board().readyToClaim);
        EXPECT_EQ(due(), language == 1 ? "Heutiges Level Spielen" : "Play now");
        EXPECT_EQ(ui().play->text(), language == 1 ? "Spielen" : "Play");
        EXPECT_EQ(board().load2->text(), language == 1 ? "LADEN" : "Loading");
        EXPECT_TRUE(shown(ui().pfeil));
        EXPECT_FALSE(shown(ui().p2));
        EXPECT_FALSE(shown(ui().p6));
        // The tile's day text is the same in both languages, unlike the captions above.
        EXPECT_EQ(run("get ChallengeDayTile[day=1].textDay"), "\"Day 1\"");
        EXPECT_EQ(run("get ChallengeDayTile[day=1].textReward"), "\"3\"");
    }
}

TEST_F(Daily, ClaimSetsUpTheDailyRunForTheAgeAndLoadsItAfterTheCountdown) {
    struct Case {
        bool has_age;
        int spalter;
        int s2, s1;
    };
    // Age 11 expects 8 in s2gem and 2 in s1gem, no stored age 5 and 1, and age 40 expects 18 and
    // 6. nalter takes the age as stored, 0 when there is none.
    const Case cases[] = {{true, 11, 8, 2}, {false, 0, 5, 1}, {true, 40, 18, 6}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.spalter);
        ok("prefs clear");
        ok("prefs set sprache int 1");
        if (c.has_age) ok("prefs set spalter int " + std::to_string(c.spalter));
        ok(std::string("clock ") + kEvening);
        enter();
        claim();
        EXPECT_EQ(key(keys::daily), 2);
        EXPECT_EQ(key(keys::ladebildschirm), 2);
        EXPECT_EQ(key(keys::verlorentimer), 4);
        EXPECT_EQ(key(keys::onpress0), 2);
        // The hours left of the day window: 23 right after the claim, and 22 in the retry test 90
        // minutes later.
        EXPECT_EQ(key(keys::stunde8), 23);
        EXPECT_EQ(key(keys::reward), 2);
        // The same number the level run reports as its modus in the whole-day test, so the two
        // checks have to change together.
        EXPECT_EQ(key(keys::modus), 2107);
        EXPECT_EQ(key("levellosgem"), 10);
        EXPECT_EQ(key("splevelgem"), 45);
        EXPECT_EQ(key("levelgem"), 10);
        EXPECT_EQ(key("sschwgem"), 3);
        EXPECT_EQ(key("s2gem"), c.s2);
        EXPECT_EQ(key("s1gem"), c.s1);
        EXPECT_EQ(key(keys::nalter), c.spalter);
        EXPECT_EQ(key(keys::LastReward), 1);
        EXPECT_EQ(key(keys::DebugTime), 0);
        EXPECT_TRUE(prefs().has(keys::difference2));
        // The claim time, moved on by the frame the screen has run.
        EXPECT_EQ(prefs().get_string(keys::LastRewardTime), "2026-12-23T18:00:00.0166667+01:00");
        EXPECT_EQ(clock().availableReward, 0);
        EXPECT_EQ(tile(1).state, DayTileState::CLAIMED);
        EXPECT_FALSE(shown(board().buttonClaim));
        EXPECT_TRUE(shown(board().buttonClose));
        // The claim reaches the store's file together with the launch request, never alone.
        EXPECT_TRUE(prefs().held());

        // The armed loader shows its panel at once; the countdown keeps the time left from
        // its last 0.7 s and asks for the level run after 1.5 s.
        ok("frame");
        EXPECT_EQ(run("get load.loadingscreen"), "active");
        EXPECT_EQ(key(keys::ladebildschirm), 1);
        // With the frame above this makes 48 frames, 0.8 s. The countdown then stands at its 0.7 s
        // mark without having passed it, so fest is still 0; one more frame passes it.
        ok("frame 47");  // 0.8 s after the claim
        EXPECT_EQ(key(keys::fest), 0);
        ok("frame 1");
        EXPECT_EQ(key(keys::fest), 1);
        EXPECT_EQ(key(keys::time2), 59);
        EXPECT_EQ(key(keys::time1), 59);
        EXPECT_EQ(number("scene"), scenes::kDailyChallenge);
        // 49 frames have run since the claim, so this makes 91, just over the 90 frames that 1.5 s
        // take. The hold on the store has ended by then.
        ok("frame 42");  // 1.5 s
        EXPECT_EQ(clock().aq, 2);
        EXPECT_FALSE(prefs().held());
        ok("frame 10");
        EXPECT_EQ(number("scene"), scenes::kLevelRun);
        EXPECT_EQ(number("get mmultip.daily"), 2);
        // Once the run has started, daily is back at 1 while the run itself keeps 2. The two keys
        // below hold the lost state of claimed_at, so a run that is left early counts as lost; a
        // win writes over them.
        EXPECT_EQ(key(keys::daily), 1);
        EXPECT_EQ(key(keys::verlorentimer), 2);
        EXPECT_EQ(key(keys::heutegeschafftx), 1);
    }
}

TEST_F(Daily, TheLaunchCountdownRunsOnScaledTimeAndTheClockOnUnscaledTime) {
    ok(std::string("clock ") + kEvening);
    enter();
    claim();
    // At time scale 0 the launch countdown stands at its full 1.5 s for 600 frames, while the time
    // left goes on. A launch on unscaled time would have changed the scene long before.
    engine.time().set_time_scale(0.0f);
    ok("frame 600");
    EXPECT_FLOAT_EQ(clock().eins, 1.5f);
    EXPECT_EQ(number("scene"), scenes::kDailyChallenge);
    // Ten seconds went by on the screen's clock all the same.
    EXPECT_EQ(board().a1, 49);
    // Fractions of a second are cut, not rounded, so a time left just below 23:59:50 shows as 49.
    EXPECT_EQ(due(), "Restliche Zeit: 23:59:49");
}

TEST_F(Daily, AClaimTenHoursLaterFindsNothingOpenWritesTheErrorAndChangesNoKey) {
    ok(std::string("clock ") + kMorning);
    enter();
    claim();
    // Leaving at once, before the 1.5 s are over, keeps the level run from starting. The claim
    // itself is already in the store.
    ok("load 0");
    ok("clock +10h");
    enter();
    EXPECT_EQ(clock().availableReward, 0);
    EXPECT_FALSE(shown(board().buttonClaim));
    // Drops what the loads and the claim have logged, so that the one line expected below can only
    // come from the call.
    log_lines();
    const auto before = dump();
    // The claim control is hidden, so the method is called by name to reach the refusal behind it.
    ok("call ChallengeClock.ClaimPrize");
    EXPECT_EQ(dump(), before);
    const auto lines = log_lines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0], "error Error! The player is trying to claim the same reward twice.");
}

TEST_F(Daily, TheNextDayOpensAndKeepsTheStreakOnlyAfterAWonLatestRun) {
    struct Case {
        const char* later;
        bool won;
        int streak, open, heute;
    };
    const Case cases[] = {
        // 30 hours: the next prize day; the streak lives only when the latest run was won.
        {"+30h", true, 3, 3, 1},
        {"+30h", false, 0, 3, 1},
        // 50 hours: the streak breaks, day 1 again, and the day starts clean.
        {"+50h", true, 0, 1, 1},
        {"+50h", false, 0, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.later) + (c.won ? " won" : " lost"));
        ok("prefs clear");
        ok("prefs set sprache int 1");
        // Day 2 was claimed with a streak of 3 for a win. After 30 hours day 3 opens, and after 50
        // hours the count is back at day 1.
        claimed_at(kEvening, 2, c.won);
        ok(std::string("clock ") + kEvening);
        ok(std::string("clock ") + c.later);
        enter();
        EXPECT_EQ(key(keys::tagx), c.streak);
        EXPECT_EQ(clock().availableReward, c.open);
        EXPECT_EQ(key(keys::heutegeschafft), c.heute);
        EXPECT_EQ(tile(c.open).state, DayTileState::UNCLAIMED_AVAILABLE);
        EXPECT_TRUE(shown(board().buttonClaim));
        EXPECT_EQ(key(keys::verlorentimer), 1);
    }
    // So after a gap of two days following a won day, a lost attempt may be played again as
    // on any other day.
    ok("prefs clear");
    claimed_at(kEvening, 2, true);
    ok(std::string("clock ") + kEvening);
    ok("clock +50h");
    enter();
    claim();
    // The run is not played. These four keys are set to what the claim test finds once a run has
    // started, and the menu is loaded before the countdown can launch one.
    prefs().set_int(keys::verlorentimer, 2);
    prefs().set_int(keys::heutegeschafftx, 1);
    prefs().set_int(keys::daily, 1);
    prefs().set_int(keys::ladebildschirm, 1);
    ok("load 0");
    ok("clock +90m");
    ok("load 4");
    ok("frame");
    // Two frames are needed: the first clears the lost attempt, and the second lets the board
    // offer the retry.
    ok("frame");
    EXPECT_TRUE(board().nexttry);
    EXPECT_TRUE(shown(board().buttona));
    ok("press Canvas/Stage/Play");
    // 90 frames for the countdown of 1.5 s and ten for the change of scene.
    ok("frame 100");
    EXPECT_EQ(number("scene"), scenes::kLevelRun);
}

// The day after the last one differs from an ordinary next day: the count returns to day 1, but
// heutegeschafft and verlorentimer stay at 2, where the test above sees both set to 1.
TEST_F(Daily, AfterTheLastPrizeDayTheCycleStartsOverAndKeepsTheRetryState) {
    claimed_at(kEvening, 7, true);
    // Written after claimed_at, which stores 1 here for a won run; the 2 is what shows that the
    // new cycle leaves this key alone.
    prefs().set_int(keys::verlorentimer, 2);
    ok(std::string("clock ") + kEvening);
    ok("clock +25h");
    ok("load 4");
    EXPECT_EQ(clock().availableReward, 1);
    EXPECT_EQ(clock().lastReward, 0);
    EXPECT_EQ(key(keys::heutegeschafft), 2);
    EXPECT_EQ(key(keys::verlorentimer), 2);
    EXPECT_EQ(tile(1).state, DayTileState::UNCLAIMED_AVAILABLE);
    EXPECT_EQ(tile(7).state, DayTileState::UNCLAIMED_UNAVAILABLE);
}

TEST_F(Daily, ALostAttemptIsClearedAtOnceAndTheRetrySetsUpTheSameRun) {
    ok(std::string("clock ") + kEvening);
    enter();
    claim();
    const std::string claimed = prefs().get_string(keys::LastRewardTime);
    // sschwgem is left out on purpose, since it is the one level key that differs: a claim sets it
    // to 3 and a retry to 4.
    const std::vector<std::string> level_keys = {"modus", "levellosgem", "splevelgem", "levelgem",
                                                 "s1gem", "s2gem",       "nalter",     "daily"};
    std::vector<int> set_up;
    // Kept in the order of level_keys, so that the same index compares a key after the retry with
    // its value after the claim.
    for (const std::string& k : level_keys) set_up.push_back(key(k.c_str()));
    // The run starts and is lost, and the player comes back by the menu 90 minutes later.
    prefs().set_int(keys::verlorentimer, 2);
    prefs().set_int(keys::heutegeschafftx, 1);
    prefs().set_int(keys::daily, 1);
    prefs().set_int(keys::ladebildschirm, 1);
    ok("load 0");
    ok("clock +90m");
    ok("load 4");
    ok("frame");
    EXPECT_EQ(key(keys::verlorentimer), 1);
    ok("frame");
    EXPECT_TRUE(board().nexttry);
    EXPECT_TRUE(shown(board().buttona));
    EXPECT_TRUE(board().texta->color() == ChallengeBoard::kPlayWhite);
    EXPECT_TRUE(board().buttona->get<engine::Image>()->color() == ChallengeBoard::kPlayWhite);
    EXPECT_EQ(board().neuerversuch->text(), "");
    // 24 hours less 90 minutes and a few frames is just under 22:30:00, and the cut fraction makes
    // that 22:29:59.
    EXPECT_EQ(due(), "Restliche Zeit: 22:29:59");

    ok("press Canvas/Stage/Play");
    EXPECT_EQ(key("sschwgem"), 4);
    for (std::size_t i = 0; i < level_keys.size(); ++i) {
        EXPECT_EQ(key(level_keys[i].c_str()), set_up[i]) << level_keys[i];
    }
    // A retry belongs to the day already claimed. If it wrote a new claim time, the next prize day
    // would move away with each attempt.
    EXPECT_EQ(prefs().get_string(keys::LastRewardTime), claimed);
    EXPECT_EQ(key(keys::LastReward), 1);
    EXPECT_EQ(key(keys::onpress0), 2);
    EXPECT_EQ(key(keys::stunde8), 22);
    EXPECT_EQ(ui().x2, 0);  // something started: no warning
    ok("frame 100");
    EXPECT_EQ(number("scene"), scenes::kLevelRun);
    EXPECT_EQ(number("get mmultip.daily"), 2);
}

TEST_F(Daily, TheTimeLeftCountsDownToTheNextDayInTheLanguageOfThePlayer) {
    struct Case {
        int language;
        bool won;
        const char* text;
    };
    // The claim was at 18:00 and the clock says 19:30, so 24 hours less 1.5 leave 22:30:00. German
    // has a different caption after a win, English has not; there the colour tells the two apart.
    const Case cases[] = {{1, false, "Restliche Zeit: 22:30:00"},
                          {2, false, "Next Level in 22:30:00"},
                          {1, true, "Nächstes Level in 22:30:00"},
                          {2, true, "Next Level in 22:30:00"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        prefs().set_int(keys::sprache, c.language);
        claimed_at(kEvening, 1, c.won);
        // claimed_at stores 2 for a lost run; with 1 the screen starts as if the lost attempt had
        // been cleared already.
        prefs().set_int(keys::verlorentimer, 1);
        ok("clock 2026-12-23T19:30:00.0000000+01:00");
        // No frame is run after the load, so the time left is still exactly 22:30:00.
        ok("load 4");
        EXPECT_EQ(clock().availableReward, 0);
        EXPECT_FALSE(board().readyToClaim);
        EXPECT_EQ(due(), c.text);
        const bool grey = c.won;
        EXPECT_TRUE(board().texta->color() ==
                    (grey ? ChallengeBoard::kCaptionGrey : ChallengeBoard::kPlayWhite));
    }
}

TEST_F(Daily, AClockSetBackShowsOnlyTheHoursOfATimeLeftAboveADay) {
    claimed_at(kEvening, 1, true);
    // The device's clock went back to the evening before, 22.5 hours before the claim.
    ok("clock 2026-12-22T19:30:00.0000000+01:00");
    ok("load 4");
    EXPECT_EQ(clock().availableReward, 0);
    // The claim lies 22.5 hours ahead of the clock, so 24 + 22.5 = 46.5 hours are left. The text
    // shows the hours without whole days: 46 - 24 = 22.
    EXPECT_EQ(clock().GetTimeDifference().total_hours(), 46.5);
    EXPECT_EQ(due(), "Nächstes Level in 22:30:00");
}

TEST_F(Daily, ASummerTimeChangeInsideTheDayWindowKeepsTheWindowTwentyFourRealHours) {
    // The clocks go forward in the night of 29 March: 18:00 the next day is 23 hours later.
    claimed_at("2026-03-28T18:00:00.0000000+01:00", 1, true);
    // In UTC the claim was at 17:00 and this is 16:00 the next day: 23 hours, one hour left. An
    // hour later exactly 24 have passed and day 2 is open, so the limit itself counts as open.
    ok("clock 2026-03-29T18:00:00.0000000+02:00");
    ok("load 4");
    EXPECT_EQ(clock().availableReward, 0);
    EXPECT_EQ(due(), "Nächstes Level in 01:00:00");
    ok("clock 2026-03-29T19:00:00.0000000+02:00");
    ok("load 4");
    EXPECT_EQ(clock().availableReward, 2);

    // Back in October the other way: 18:00 the next day is 25 hours later.
    claimed_at("2026-10-24T18:00:00.0000000+02:00", 1, true);
    // The claim was at 16:00 UTC, and 17:00 at +01:00 is 16:00 UTC again, so 24 hours are over
    // although the wall clock shows only 23. One minute earlier the screen still counts down.
    ok("clock 2026-10-25T17:00:00.0000000+01:00");
    ok("load 4");
    EXPECT_EQ(clock().availableReward, 2);
    claimed_at("2026-10-24T18:00:00.0000000+02:00", 1, true);
    ok("clock 2026-10-25T16:59:00.0000000+01:00");
    ok("load 4");
    EXPECT_EQ(due(), "Nächstes Level in 00:01:00");
}

TEST_F(Daily, TheBoardScrollsToTodaysTile) {
    // The tile lies wholly inside the view at the view's scroll position.
    auto in_view = [this](int day) {
        engine::ScrollView& view = *board().scrollRect;
        const engine::Object& content = *view.content;
        const float view_h = view.object().size().y;
        const float content_h = content.size().y;
        const float offset = (1.0f - view.vertical_position()) * (content_h - view_h);
        const engine::Object& t = tile(day).object();
        const float top = t.local_position().y + content_h / 2 - t.size().y / 2 - offset;
        return top >= 0.0f && top + t.size().y <= view_h;
    };
    for (int last = 0; last <= 7; ++last) {
        SCOPED_TRACE(last);
        // A day open the next evening: the open day's tile.
        if (last < 7) {
            claimed_at(kEvening, last, true);
            ok(std::string("clock ") + kEvening);
            ok("clock +30h");
            ok("load 4");
            ASSERT_EQ(clock().availableReward, last + 1);
            EXPECT_TRUE(in_view(last + 1));
        }
        // Claimed today: the day that comes next, or the last one of the week.
        if (last >= 1) {
            claimed_at(kEvening, last, true);
            ok(std::string("clock ") + kEvening);
            ok("load 4");
            ASSERT_EQ(clock().availableReward, 0);
            // After day 7 there is no eighth tile to scroll to, so the last one has to be in view.
            EXPECT_TRUE(in_view(std::min(last + 1, 7)));
        }
    }
}

TEST_F(Daily, TheTilesStatesAndTheBoardsScrollPositionAreReadableByName) {
    ok(std::string("clock ") + kEvening);
    claimed_at(kEvening, 2, true);
    ok("clock +30h");
    enter();
    // An enumeration answers its number.
    EXPECT_EQ(run("get ChallengeDayTile[day=1].state"), "2");
    EXPECT_EQ(run("get ChallengeDayTile[day=3].state"), "0");
    EXPECT_EQ(run("get ChallengeDayTile[day=5].state"), "1");
    const std::string position = run("get ChallengeBoard.scrollRect");
    // Read by name, a scroll view answers with its vertical position, and setting it takes the
    // same kind of number. The text is compared with float_text, so both sides are formatted
    // alike.
    EXPECT_EQ(position, engine::float_text(board().scrollRect->vertical_position()));
    ok("set ChallengeBoard.scrollRect 0.25");
    EXPECT_EQ(run("get ChallengeBoard.scrollRect"), "0.25");
    EXPECT_EQ(run("get ChallengeBoard.tileGroup"), "active");
}

TEST_F(Daily, TheStreakTrackShowsOneStepForEachStreak) {
    struct Case {
        int streak;
        int step;  // 0 pfeil .. 4 p5, 5 p6, -1 none
        const char* day;
    };
    // From a streak of 5 on the last step stays lit. The day text stays at 6 up to that point and
    // is then the streak plus one: 6 gives 7 and 41 gives 42. At INT_MAX the sum wraps round to
    // the lowest number.
    const Case cases[] = {{-1, -1, "6"}, {0, 0, "6"},   {1, 1, "6"},
                          {2, 2, "6"},   {4, 4, "6"},   {5, 5, "6"},
                          {6, 5, "7"},   {41, 5, "42"}, {INT_MAX, 5, "-2147483648"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.streak);
        prefs().set_int(keys::tagx, c.streak);
        ok("load 4");
        ok("frame");
        game::dailyui& u = ui();
        const engine::Object* steps[] = {u.pfeil, u.p2, u.p3, u.p4, u.p5, u.p6};
        // Compares every step, so a second one left lit fails as well, and the streak of -1
        // demands that none is shown.
        for (int i = 0; i < 6; ++i) EXPECT_EQ(shown(steps[i]), i == c.step) << i;
        EXPECT_EQ(u.dayx->text(), c.day);
        const bool gold = c.streak >= 6;
        EXPECT_EQ(u.dayx->color() == (engine::Color{1.0f, 215.0f / 255.0f, 0.0f, 1.0f}), gold);
    }
}

TEST_F(Daily, APlayControlThatCanStartNothingPulsesItsWarning) {
    ok(std::string("clock ") + kEvening);
    enter();
    claim();
    ok("frame");
    // During the launch countdown: the second warning grows red for 0.4 s.
    ok("press Canvas/Stage/Play");
    EXPECT_EQ(ui().x2, 2);
    // 12 frames are 0.2 s, the middle of the pulse, where it is at its reddest and largest. With
    // 13 more it has run 25 frames, just over 0.4 s, and colour and size must be back to normal.
    ok("frame 12");
    EXPECT_TRUE(ui().text2->color() == (engine::Color{1.0f, 0.33f, 0.33f, 1.0f}));
    EXPECT_GT(ui().text2->object().local_scale().x, 1.1f);
    ok("frame 13");
    EXPECT_EQ(ui().x2, 1);
    EXPECT_TRUE(ui().text2->color() == engine::Color::white());
    EXPECT_FLOAT_EQ(ui().text2->object().local_scale().x, 1.0f);
    EXPECT_EQ(ui().x, 0);

    // After today's win: the first warning, and no run.
    claimed_at(kEvening, 1, true);
    ok("load 4");
    ok("frame");
    ok("press Canvas/Stage/Play");
    EXPECT_EQ(ui().x, 2);
    EXPECT_EQ(ui().x2, 0);
    EXPECT_EQ(clock().not_, 0);
    // 120 frames are 2 s, longer than the launch countdown of 1.5 s and the change of scene, so a
    // run started by mistake would show.
    ok("frame 120");
    EXPECT_EQ(number("scene"), scenes::kDailyChallenge);
}

TEST_F(Daily, AClaimTimeThatDoesNotReadIsKeptAsideAndTheDaysStartOver) {
    // No date at all, a date with a thirteenth month and a date written in another form: each has
    // to fail as a whole.
    for (const char* bad : {"garbage", "2026-13-01T00:00:00.0000000+01:00", "23.12.2026 18:00"}) {
        SCOPED_TRACE(bad);
        log_lines();
        prefs().set_string(keys::LastRewardTime, bad);
        prefs().set_int(keys::LastReward, 4);
        prefs().set_int(keys::tagx, 3);
        ok("load 4");
        // More than one frame, so that a message repeated in every frame would raise the count
        // below above 1.
        ok("frame 3");
        EXPECT_EQ(key(keys::LastReward), 0);
        EXPECT_EQ(clock().availableReward, 1);
        EXPECT_EQ(tile(1).state, DayTileState::UNCLAIMED_AVAILABLE);
        EXPECT_EQ(tile(4).state, DayTileState::UNCLAIMED_UNAVAILABLE);
        // The text that does not read moves to a key of its own and leaves the place of the claim
        // time empty. The day count starts over, while the streak of 3 is kept.
        EXPECT_FALSE(prefs().has(keys::LastRewardTime));
        EXPECT_EQ(prefs().get_string(keys::LastRewardTimeBroken), bad);
        EXPECT_EQ(key(keys::tagx), 3);
        const auto lines = log_lines();
        int told = 0;
        for (const std::string& l : lines) {
            // The comparison adds 0 or 1, so told counts the lines that name the key. The message
            // must be there once, and not as an error.
            told += l.find("LastRewardTime") != std::string::npos;
            EXPECT_EQ(l.rfind("error", 0), std::string::npos) << l;
        }
        EXPECT_EQ(told, 1);
        // The next claim writes a good time again.
        claim();
        EXPECT_TRUE(
            engine::DateTime::parse_o(prefs().get_string(keys::LastRewardTime)).has_value());
        ok("prefs clear");
        ok("prefs set sprache int 1");
    }
}

TEST_F(Daily, OddStoredValuesLeaveTheScreenInASensibleState) {
    struct Case {
        const char* what;
        const char* key;
        bool is_string;
        std::int32_t value;
        const char* text;
    };
    // Each case spoils one value of an otherwise ordinary lost day, mostly at the limits of its
    // type. The last time, midnight at the start of year 1 at +14:00, lies before year 1 once
    // turned into UTC.
    const Case cases[] = {
        {"LastReward negative", "LastReward", false, -5, nullptr},
        {"LastReward huge", "LastReward", false, INT_MAX, nullptr},
        {"tagx negative", "tagx", false, INT_MIN, nullptr},
        {"tagx huge", "tagx", false, INT_MAX, nullptr},
        {"DebugTime negative", "DebugTime", false, INT_MIN, nullptr},
        {"DebugTime huge", "DebugTime", false, INT_MAX, nullptr},
        {"stunde8 huge", "stunde8", false, INT_MIN, nullptr},
        {"time2 huge", "time2", false, INT_MAX, nullptr},
        {"LastRewardTime empty", "LastRewardTime", true, 0, ""},
        {"LastRewardTime far future", "LastRewardTime", true, 0,
         "9999-12-31T23:59:59.9999999+00:00"},
        {"LastRewardTime long ago", "LastRewardTime", true, 0, "0001-01-01T00:00:00.0000000+14:00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ok("prefs clear");
        ok("prefs set sprache int 1");
        // The ordinary values go in first, because writing them after the odd one would replace
        // it.
        claimed_at(kEvening, 2, false);
        if (c.is_string) {
            prefs().set_string(c.key, c.text);
        } else {
            prefs().set_int(c.key, c.value);
        }
        ok(std::string("clock ") + kEvening);
        ok("clock +3h");
        ok("load 4");
        ok("frame 30");
        // Either a day is open and can be claimed, or the time left counts down.
        if (clock().availableReward >= 1) {
            // Whatever LastReward holds, the open day has to be one of the seven that have a tile.
            EXPECT_LE(clock().availableReward, 7);
            EXPECT_TRUE(shown(board().buttonClaim));
            claim();
            EXPECT_EQ(key(keys::daily), 2);
            EXPECT_TRUE(engine::DateTime::parse_o(prefs().get_string(keys::LastRewardTime)));
        } else {
            EXPECT_FALSE(shown(board().buttonClaim));
            EXPECT_NE(due().find(':'), std::string::npos) << due();
        }
        // Long enough for a claim made above to launch its run, so the odd value also goes through
        // the loading. Which scene is active at the end does not matter.
        ok("frame 200");
        EXPECT_GE(number("scene"), 0);
    }
}

TEST_F(Daily, PauseAndResumeReadTheClockAgain) {
    claimed_at(kEvening, 1, true);
    ok(std::string("clock ") + kEvening);
    ok("clock +23h");
    enter();
    EXPECT_EQ(clock().availableReward, 0);
    ok("app pause");
    // 23 hours before the pause and 2 during it make 25, so the day opens while the app is away.
    ok("clock +2h");
    ok("app resume");
    // Checked before a frame runs: the resume itself reads the clock, and the board's captions
    // follow with the next frame.
    EXPECT_EQ(clock().availableReward, 2);
    ok("frame");
    EXPECT_TRUE(board().readyToClaim);
    EXPECT_EQ(due(), "Heutiges Level Spielen");
    EXPECT_TRUE(shown(board().buttonClaim));
}

TEST_F(Daily, DebugControlsAreThereOnlyForDevelopers) {
    claimed_at(kEvening, 1, true);
    ok(std::string("clock ") + kEvening);
    ok("load 4");
    EXPECT_FALSE(shown(board().panelDebug));
    // Goes to the console directly, because run() would record the refused press as a failure, and
    // the refusal is what is wanted here.
    EXPECT_NE(console.execute("press Canvas/Debug/AdvanceDay")[0].rfind("error", 0),
              std::string::npos);

    engine.settings().developer = true;
    // The setting is changed on a running engine; the load that follows builds the screen with the
    // debug panel shown.
    ok("load 4");
    ASSERT_TRUE(shown(board().panelDebug));
    EXPECT_EQ(clock().not_, 0);
    ok("press Canvas/Debug/Launch");
    EXPECT_EQ(clock().not_, 2);
    EXPECT_EQ(board().load->laden, 2);
    ok("press Canvas/Debug/AdvanceHour");
    EXPECT_EQ(clock().debugTime.total_hours(), 1.0);
    EXPECT_EQ(clock().availableReward, 0);
    ok("press Canvas/Debug/AdvanceDay");
    // One hour and one day make 25 hours on top of the real clock, past the 24 that open day 2.
    EXPECT_EQ(clock().availableReward, 2);
    EXPECT_TRUE(board().readyToClaim);
    claim();
    // The claim stores the added hours, and its time includes them: 18:00 on the 23rd plus 25
    // hours is 19:00 on the 24th. The first 19 characters leave out the fraction and the offset.
    EXPECT_EQ(key(keys::DebugTime), 25);
    EXPECT_EQ(prefs().get_string(keys::LastRewardTime).substr(0, 19), "2026-12-24T19:00:00");
    ok("press Canvas/Debug/ResetClock");
    EXPECT_FALSE(prefs().has(keys::LastReward));
    // The reset clears the offset in the clock; the stored DebugTime still reads 25 after the
    // reload below.
    EXPECT_EQ(clock().debugTime.ticks, 0);
    ok("press Canvas/Debug/Lock");
    EXPECT_EQ(key(keys::verlorentimer), 2);
    ok("press Canvas/Debug/Reload");
    ok("frame");
    EXPECT_EQ(number("scene"), scenes::kDailyChallenge);
    EXPECT_EQ(key(keys::DebugTime), 25);
    ok("press Canvas/Debug/Wipe");
    EXPECT_EQ(dump(), (std::vector<std::string>{"day2=0", "day3=0"}));
}

TEST_F(Daily, TheBoardClosesAndTheCalendarButtonOpensItAgain) {
    claimed_at(kEvening, 1, true);
    ok(std::string("clock ") + kEvening);
    enter();
    EXPECT_TRUE(shown(board().canvas));
    EXPECT_TRUE(shown(board().button2));
    // The board has two controls that close it, and both are pressed, with the calendar button
    // opening it again in between.
    ok("press Canvas/Board/Close");
    EXPECT_FALSE(shown(board().canvas));
    ok("press Canvas/Prizes");
    EXPECT_TRUE(shown(board().canvas));
    ok("press Canvas/Board/CloseWindow");
    EXPECT_FALSE(shown(board().canvas));
    ok("press Canvas/Back");
    ok("frame");
    EXPECT_EQ(number("scene"), scenes::kMainMenu);
    EXPECT_EQ(key(keys::onpress0), 1);
}

TEST_F(Daily, EveryControlIsBigEnoughToTouchOnAPhone) {
    // 48 dp on the phone profiles is at most 140 units of the 1920 x 1080 canvas.
    engine.settings().developer = true;
    claimed_at(kEvening, 1, false);
    ok(std::string("clock ") + kEvening);
    ok("load 4");
    int buttons = 0;
    for (engine::Button* b : scene().all<engine::Button>()) {
        const engine::Vec2 size = b->object().size();
        const engine::Vec3 scale = b->object().world_scale();
        // The size is multiplied by the world scale, so a control shrunk by itself or by a parent
        // is measured as it appears on the canvas: 200 units at a scale of 0.5 count as 100 and
        // fail.
        EXPECT_GE(size.x * scale.x, 140.0f) << b->object().path();
        EXPECT_GE(size.y * scale.y, 140.0f) << b->object().path();
        ++buttons;
    }
    // Without a lower limit the test would also pass on a screen where the search found no
    // buttons.
    EXPECT_GE(buttons, 12);
}

TEST_F(Daily, OneClockPerScreen) {
    // A small scene made for this test with two clocks. The first one created initialises and
    // stays; the second switches its own object off and stays uninitialised, so
    // first<ChallengeClock>() and the active clock are the same.
    engine.scenes().add(901, "two clocks", [](engine::Scene& s) {
        auto& a = s.create("First");
        a.add<ChallengeClock>();
        auto& b = s.create("Second");
        b.add<ChallengeClock>();
    });
    ASSERT_TRUE(engine.scenes().load_now(901));
    const auto clocks = scene().all<ChallengeClock>();
    ASSERT_EQ(clocks.size(), 2u);
    EXPECT_TRUE(clocks[0]->object().active_in_hierarchy());
    EXPECT_TRUE(clocks[0]->isInitialized);
    EXPECT_FALSE(clocks[1]->object().active_in_hierarchy());
    EXPECT_FALSE(clocks[1]->isInitialized);
}

TEST(DayTile, RewardTextShowsTheAmountAndTheNameAsAsked) {
    struct Case {
        std::int32_t amount;
        bool name;
        const char* text;
    };
    // With an amount of zero or less the text is the name alone, even when the name is not asked
    // for, so a tile does not show "0" or "-2". A positive amount is shown with or without the
    // name.
    const Case cases[] = {{0, true, "Krone"},
                          {0, false, "Krone"},
                          {-2, false, "Krone"},
                          {3, true, "3 Krone"},
                          {3, false, "3"}};
    for (const Case& c : cases) {
        EXPECT_EQ(ChallengeDayTile::reward_text({"Krone", c.amount, ""}, c.name), c.text);
    }
}

TEST(ClockText, FormatsTheHoursComponentMinutesAndSeconds) {
    using engine::TimeSpan;
    EXPECT_EQ(ChallengeClock::GetFormattedTime(TimeSpan::from_seconds(22 * 3600 + 30 * 60)),
              "22:30:00");
    // 46.5 hours are one day and 22.5 hours, and the whole day is dropped from the text.
    EXPECT_EQ(ChallengeClock::GetFormattedTime(TimeSpan::from_hours(46.5)), "22:30:00");
    EXPECT_EQ(ChallengeClock::GetFormattedTime(TimeSpan::from_seconds(5)), "00:00:05");
    EXPECT_EQ(ChallengeClock::testtime(TimeSpan::from_seconds(59 * 60 + 59)), "59:59");
    // Minutes and seconds carry their own signs: -90 s splits into -1 minute and -30 seconds, and
    // each part is padded to two digits.
    EXPECT_EQ(ChallengeClock::testtime(TimeSpan::from_seconds(-90)), "-01:-30");
}

}  // namespace
