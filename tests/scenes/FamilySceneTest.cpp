// Two children on one device, driven through the console as a tester would: each child plays
// on a store of its own, and nothing one of them does shows up in the other's progress.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "app/console/Console.h"
#include "app/console/FamilyOpening.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/history/AnswerHistory.h"
#include "engine/platform/DateTime.h"
#include "engine/prefs/Family.h"
#include "engine/prefs/PreferenceStore.h"
#include "game/grown-ups/HistoryExport.h"
#include "game/state/Progress.h"
#include "scenes/Catalogue.h"
#include "tests/support/Look.h"

namespace {

namespace fs = std::filesystem;
namespace keys = game::keys;

constexpr const char* kEvening = "2026-12-23T18:00:00.0000000+01:00";

// One program on the family folder: an engine, its console and the family opened as the
// console opens it (no child until `child use`).
struct Session {
    engine::Engine engine;
    app::Console console{engine};

    explicit Session(const fs::path& dir) {
        engine.log().set_echo(false);
        scenes::register_all(engine.scenes());
        const app::FamilyOpening opened = app::open_family(engine, dir.string(), {}, false);
        EXPECT_EQ(opened.state, app::FamilyOpening::State::NoChild) << opened.message;
    }
    std::string run(const std::string& line) {
        std::vector<std::string> answer = console.execute(line);
        EXPECT_EQ(answer.size(), 1u) << line;
        EXPECT_FALSE(console.last_failed()) << line << " -> " << (answer.empty() ? "" : answer[0]);
        return answer.empty() ? std::string() : answer[0];
    }
    void ok(const std::string& line) { EXPECT_EQ(run(line), "ok") << line; }
    std::string fails(const std::string& line) {
        std::vector<std::string> answer = console.execute(line);
        EXPECT_TRUE(console.last_failed()) << line;
        return answer.empty() ? std::string() : answer[0];
    }
    int number(const std::string& line) { return std::stoi(run(line)); }
    engine::PreferenceStore& prefs() { return engine.prefs(); }

    // The first start as the first-run card leaves it, in German.
    void first_start(const std::string& name) {
        ok("prefs set anfang int 2");
        ok("prefs set anfang3 int 2");
        ok("prefs set sprache int 1");
        ok("prefs set spalter int 11");
        ok("prefs set name string \"" + name + "\"");
    }
    // Level 1 of the easy tier of a mode, selected as the level map does, and started.
    void start_level(int modus) {
        const game::Mode* mode = game::find_mode(modus);
        ASSERT_NE(mode, nullptr);
        const std::string sfx = mode->suffix;
        prefs().set_int(keys::modus, modus);
        prefs().set_int(keys::levellos(sfx), 1);
        prefs().set_int(keys::level(sfx), 1);
        prefs().set_int(keys::splevel(sfx), 1);
        prefs().set_int(keys::s1(sfx), 2);
        prefs().set_int(keys::s2(sfx), 10);
        prefs().set_int(keys::sschw(sfx), mode->tier_constant[0]);
        prefs().set_int(keys::nalter, 9);
        ok("load 1");
    }
    // The text of the label at path in the active scene.
    std::string text(const std::string& path) {
        engine::Object* o = engine.scenes().active()->find(path);
        return o != nullptr && look::has_label(*o) ? look::text(*o)
                                                   : std::string("<no label at ") + path + ">";
    }
    // Plays the open run to its end: right answers until it is won, or wrong ones until the
    // hearts are gone.
    void play_run(bool win) {
        for (int f = 0; f < 60 * 120 && run("get auswahlmenue[0].m1") != "active" &&
                        run("get auswahlmenue[1].m1") != "active";
             ++f) {
            if (number("get mmultip.o") == 2) {
                const int right = number("get mmultip.h");
                ok("press Canvas/Antworten/Answer" + std::to_string(win ? right : right % 4 + 1));
            }
            ok("frame");
        }
        ok("frame 60");
    }
};

class Family : public ::testing::Test {
  protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        dir = fs::temp_directory_path() /
              ("starsums-family-" + std::to_string(getpid()) + "-" + info->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
    fs::path dir;
};

// Ada wins multiplication level 1, Ben loses an addition level and claims the daily prize:
// each sees only their own stars, streak, history and settings, in the same session, after a
// restart and in the family's CSV.
TEST_F(Family, TwoChildrenEachKeepOnlyTheirOwnProgress) {
    {
        Session s(dir);
        s.ok("child add \"Ada\"");
        s.ok("child add \"Ben\" 3");
        s.ok("seed 7");
        s.ok(std::string("clock ") + kEvening);

        s.ok("child use \"Ada\"");
        s.first_start("Ada");
        s.ok("prefs set volume float 0.25");
        s.start_level(1);
        s.play_run(true);
        EXPECT_EQ(s.run("get mmultip.geschafft"), "active");
        EXPECT_GE(s.prefs().get_int(keys::star(1, "")), 1);

        s.ok("child use \"Ben\"");
        EXPECT_EQ(s.run("prefs get name"), "name absent");
        EXPECT_EQ(s.run("prefs get " + keys::star(1, "")), keys::star(1, "") + " absent");
        s.first_start("Ben");
        s.start_level(2);
        s.play_run(false);
        EXPECT_EQ(s.run("get mmultip.lose"), "active");
        s.ok("load 4");
        s.ok("frame");
        s.ok("press Canvas/Stage/Claim");
        s.ok("frame");
        EXPECT_EQ(s.prefs().get_int(keys::LastReward), 1);
        EXPECT_EQ(s.run("get ChallengeBoard.load2"), "\"LADEN\"");
        s.ok("load 0");
        s.ok("frame");
        EXPECT_EQ(s.run("child current"), "\"Ben\"");
    }

    // A restart: each child's store holds what that child did, and nothing of the other.
    struct Seen {
        std::string name;
        int stars = 0;
        int reward = 0;
        float volume = 0.0f;
        std::size_t answers = 0;
        std::vector<std::int32_t> modes;
    };
    std::vector<Seen> seen;
    std::vector<std::string> csv;
    for (const char* name : {"Ada", "Ben"}) {
        Session s(dir);
        s.ok(std::string("child use \"") + name + "\"");
        Seen one;
        one.name = s.prefs().get_string(keys::name);
        one.stars = s.prefs().get_int(keys::star(1, ""));
        one.reward = s.prefs().get_int(keys::LastReward);
        one.volume = s.prefs().get_float(keys::volume);
        one.answers = s.engine.history().size();
        for (std::size_t i = 0; i < one.answers; ++i) {
            one.modes.push_back(s.engine.history().entry(i).mode);
        }
        csv.push_back(game::family_history_csv({{name, &s.engine.history()}}));
        seen.push_back(one);
    }
    EXPECT_EQ(seen[0].name, "Ada");
    EXPECT_GE(seen[0].stars, 1);
    EXPECT_EQ(seen[0].reward, 0);
    EXPECT_EQ(seen[0].volume, 0.25f);
    EXPECT_EQ(seen[1].name, "Ben");
    EXPECT_EQ(seen[1].stars, 0);
    EXPECT_EQ(seen[1].reward, 1);
    EXPECT_NE(seen[1].volume, 0.25f);
    ASSERT_GE(seen[0].answers, 10u);
    ASSERT_EQ(seen[1].answers, 3u);
    for (std::int32_t m : seen[0].modes) EXPECT_EQ(m, 1);
    for (std::int32_t m : seen[1].modes) EXPECT_EQ(m, 2);
    EXPECT_EQ(csv[0].find("addition"), std::string::npos);
    EXPECT_NE(csv[0].find("\r\nAda,"), std::string::npos);
    EXPECT_EQ(csv[1].find("multiplication"), std::string::npos);
}

// The console's child commands: names in any script, order, the limit of twelve, removal
// that keeps the store aside, and refusals that change nothing.
TEST_F(Family, ConsoleManagesTheChildren) {
    Session s(dir);
    EXPECT_EQ(s.run("child list"), "[]");
    EXPECT_EQ(s.run("child current"), "null");
    s.ok("child add \"Ada\"");
    s.ok("child add \"Борис\" 4");
    s.ok("child add \"Zoë 🦄\"");
    EXPECT_EQ(s.run("child list"), "[\"Ada\",\"Борис\",\"Zoë 🦄\"]");
    s.ok("child move \"Zoë 🦄\" 0");
    EXPECT_EQ(s.run("child list"), "[\"Zoë 🦄\",\"Ada\",\"Борис\"]");

    for (const char* bad : {"child add \"Ada\"", "child add \"\"", "child add \"a\\nb\"",
                            "child add Ada", "child use \"Nobody\"", "child remove \"Nobody\"",
                            "child add \"Cleo\" 8", "child move \"Ada\" x", "child"}) {
        s.fails(bad);
    }
    EXPECT_NE(s.fails("child add \"" + std::string(41, 'x') + "\"").find("at most 40"),
              std::string::npos);
    EXPECT_NE(s.fails("child use \"Nobody\"").find("known: Zoë 🦄, Ada, Борис"),
              std::string::npos);
    EXPECT_EQ(s.run("child list"), "[\"Zoë 🦄\",\"Ada\",\"Борис\"]");

    // A child playing here cannot be removed; another one can, and its store stays aside.
    s.ok("child use \"Ada\"");
    s.ok("prefs set name string \"Ada\"");
    s.fails("child remove \"Ada\"");
    s.ok("child use \"Борис\"");
    s.ok("child remove \"Ada\"");
    EXPECT_EQ(s.run("child list"), "[\"Zoë 🦄\",\"Борис\"]");
    int removed = 0;
    for (const auto& entry : fs::directory_iterator(dir)) {
        const std::string file = entry.path().filename().string();
        if (file.rfind("removed-", 0) == 0 && file.size() > 7 &&
            file.substr(file.size() - 7) == ".sqlite") {
            ++removed;
            auto kept = engine::PreferenceStore::open_file(entry.path().string(), s.engine.log());
            ASSERT_NE(kept, nullptr);
            EXPECT_EQ(kept->get_string("name"), "Ada");
        }
    }
    EXPECT_EQ(removed, 1);

    for (int i = 0; i < 10; ++i) s.ok("child add \"Kind " + std::to_string(i) + "\"");
    EXPECT_NE(s.fails("child add \"Dreizehn\"").find("twelve"), std::string::npos);
}

// The picker lists the children in order with their names, a press plays as that child and
// opens the main menu, which then shows who is playing; a child playing in another window is
// refused with a message.
TEST_F(Family, PickerPlaysAsTheChosenChildAndRefusesOneThatPlaysElsewhere) {
    Session other(dir);
    other.ok("child add \"Ada\"");
    other.ok("child add \"Ben\"");
    other.ok("child use \"Ben\"");

    Session s(dir);
    s.ok("child use \"Ada\"");
    s.first_start("Ada");
    s.ok("load 13");
    s.ok("frame");
    EXPECT_EQ(s.text("Canvas/Children/Child0/Name"), "Ada");
    EXPECT_EQ(s.text("Canvas/Children/Child1/Name"), "Ben");
    s.ok("call PlayerPicker.choose 1");
    s.ok("frame");
    EXPECT_EQ(s.number("scene"), scenes::kPicker);
    EXPECT_EQ(s.run("get PlayerPicker.message"), "\"Ben spielt schon in einem anderen Fenster.\"");
    EXPECT_EQ(s.run("child current"), "\"Ada\"");

    s.ok("press Canvas/Children/Child0");
    s.ok("frame");
    EXPECT_EQ(s.number("scene"), scenes::kMainMenu);
    EXPECT_EQ(s.text("Canvas/Player/Name"), "Ada");
    EXPECT_EQ(s.text("Canvas/Player/Switch"), "Spieler wechseln");
    s.ok("press Canvas/Player");
    s.ok("frame");
    EXPECT_EQ(s.number("scene"), scenes::kPicker);
}

// The picker's card adds a child past its first-run card, in the picker's language, and
// plays as it; an empty or taken name is refused on the card.
TEST_F(Family, PickerCardAddsAChildAndPlaysAsIt) {
    Session s(dir);
    s.ok("child add \"Ada\"");
    s.ok("child use \"Ada\"");
    s.first_start("Ada");
    s.ok("prefs set sprache int 5");
    s.ok("load 13");
    s.ok("call PlayerPicker.open_card");
    EXPECT_EQ(s.run("get PlayerPicker.card"), "active");
    s.ok("call PlayerPicker.add_child");
    EXPECT_EQ(s.run("get PlayerPicker.message"), "\"Сначала напиши своё имя.\"");
    s.ok("set PlayerPicker.name_input \"Ada\"");
    s.ok("call PlayerPicker.add_child");
    EXPECT_EQ(s.run("get PlayerPicker.message"), "\"Такое имя уже есть.\"");
    s.ok("set PlayerPicker.name_input \"Mila\"");
    s.ok("call PlayerPicker.choose_picture 6");
    s.ok("set PlayerPicker.age_slider 9");
    s.ok("call PlayerPicker.add_child");
    s.ok("frame");
    EXPECT_EQ(s.number("scene"), scenes::kMainMenu);
    EXPECT_EQ(s.run("child current"), "\"Mila\"");
    EXPECT_EQ(s.run("child list"), "[\"Ada\",\"Mila\"]");
    EXPECT_EQ(s.run("prefs get name"), "name=\"Mila\"");
    EXPECT_EQ(s.run("prefs get spalter"), "spalter=12");
    EXPECT_EQ(s.run("prefs get anfang3"), "anfang3=2");
    EXPECT_EQ(s.run("prefs get sprache"), "sprache=5");
    EXPECT_EQ(s.engine.family()->current()->picture, 6);
}

// The grown-ups' family panel: figures of every child, one child at a time to rename, move
// up, remove after two questions (kept aside), and save to a progress file.
TEST_F(Family, GrownUpsManageTheChildrenOneAtATime) {
    Session s(dir);
    s.ok("child add \"Ada\"");
    s.ok("child add \"Ben\"");
    s.ok("child add \"Cleo\"");
    s.ok("child use \"Ada\"");
    s.first_start("Ada");
    s.engine.settings().data_dir = dir.string();
    s.ok("prefs set tagx int 4");
    s.ok("load 12");
    s.ok("call FamilyPanel.open");
    EXPECT_EQ(s.run("get FamilyPanel.panel"), "active");
    EXPECT_EQ(s.text("Canvas/FamilyPanel/Card/Overview/Row0/Cell0"), "Ada");
    EXPECT_EQ(s.text("Canvas/FamilyPanel/Card/Overview/Row0/Cell3"), "4");
    EXPECT_EQ(s.text("Canvas/FamilyPanel/Card/Overview/Row2/Cell0"), "Cleo");
    EXPECT_EQ(s.run("get FamilyPanel.name"), "\"Ada\"");

    s.ok("call FamilyPanel.next");
    s.ok("call FamilyPanel.ask_rename");
    s.ok("set FamilyPanel.rename_input \"Cleo\"");
    s.ok("call FamilyPanel.finish_rename");
    EXPECT_EQ(s.run("get FamilyPanel.status"), "\"Diesen Namen gibt es schon.\"");
    s.ok("set FamilyPanel.rename_input \"Benno\"");
    s.ok("call FamilyPanel.finish_rename");
    s.ok("call FamilyPanel.move_up");
    EXPECT_EQ(s.run("child list"), "[\"Benno\",\"Ada\",\"Cleo\"]");
    // Benno does not play here: his own store gets the age (the youngest age is 6).
    s.ok("call FamilyPanel.change_age -1");
    EXPECT_EQ(s.run("get FamilyPanel.age"), "\"Alter: 6\"");
    EXPECT_EQ(s.run("prefs get spalter"), "spalter=11");

    // Cleo: the first yes only asks again; no keeps her; two yeses remove her.
    s.ok("call FamilyPanel.next");
    s.ok("call FamilyPanel.next");
    EXPECT_EQ(s.run("get FamilyPanel.name"), "\"Cleo\"");
    s.ok("call FamilyPanel.ask_remove");
    EXPECT_EQ(s.run("get FamilyPanel.question"), "\"Cleo entfernen?\"");
    s.ok("call FamilyPanel.answer_yes");
    EXPECT_NE(s.run("get FamilyPanel.question").find("beiseitegelegt"), std::string::npos);
    s.ok("call FamilyPanel.answer_no");
    EXPECT_EQ(s.run("child list"), "[\"Benno\",\"Ada\",\"Cleo\"]");
    s.ok("call FamilyPanel.ask_remove");
    s.ok("call FamilyPanel.answer_yes");
    s.ok("call FamilyPanel.answer_yes");
    EXPECT_EQ(s.run("child list"), "[\"Benno\",\"Ada\"]");

    // Ada, the next in the order, plays here: she is not removed; her progress goes into a
    // file.
    EXPECT_EQ(s.run("get FamilyPanel.name"), "\"Ada\"");
    s.ok("call FamilyPanel.ask_remove");
    s.ok("call FamilyPanel.answer_yes");
    s.ok("call FamilyPanel.answer_yes");
    EXPECT_EQ(s.run("child list"), "[\"Benno\",\"Ada\"]");
    EXPECT_EQ(s.run("get FamilyPanel.status"), "\"Zeig zuerst ein anderes Kind an.\"");
    EXPECT_EQ(s.run("get FamilyPanel.age"), "\"Alter: 8\"");
    s.ok("call FamilyPanel.change_age 1");
    EXPECT_EQ(s.run("prefs get spalter"), "spalter=12");
    EXPECT_EQ(s.run("get FamilyPanel.age"), "\"Alter: 9\"");
    s.ok("call FamilyPanel.save_progress");
    const std::string saved = s.run("get FamilyPanel.status");
    ASSERT_EQ(saved.rfind("\"Gespeichert: ", 0), 0u) << saved;
    const std::string path = saved.substr(14, saved.size() - 15);
    {
        auto copy = engine::PreferenceStore::open_file(path, s.engine.log());
        ASSERT_NE(copy, nullptr);
        EXPECT_EQ(copy->get_int("tagx"), 4);
    }

    // The file comes back from the data folder: as a new child named as it names Ada, and
    // over Benno's progress once the grown-up said yes.
    s.ok("call FamilyPanel.open_progress");
    EXPECT_EQ(s.run("get FamilyPanel.import_card"), "active");
    EXPECT_EQ(s.run("get FamilyPanel.offered"), "\"" + path + "\"");
    s.ok("call FamilyPanel.import_new");
    EXPECT_EQ(s.run("child list"), "[\"Benno\",\"Ada\",\"Ada 2\"]");
    s.ok("call FamilyPanel.previous");
    EXPECT_EQ(s.run("get FamilyPanel.name"), "\"Benno\"");
    s.ok("call FamilyPanel.open_progress");
    s.ok("call FamilyPanel.import_replace");
    EXPECT_EQ(s.run("get FamilyPanel.question"),
              "\"Den Fortschritt von Benno durch die Datei ersetzen?\"");
    s.ok("call FamilyPanel.answer_yes");
    s.ok("child use \"Benno\"");
    EXPECT_EQ(s.run("prefs get tagx"), "tagx=4");

    // A file that is no progress is refused with a message and changes nothing.
    fs::remove(path);
    std::ofstream(dir / "from-school.starsums") << "not a store at all";
    s.ok("call FamilyPanel.open_progress");
    s.ok("call FamilyPanel.import_new");
    EXPECT_EQ(s.run("get FamilyPanel.status"), "\"Diese Datei ist kein Starsums-Fortschritt.\"");
    EXPECT_EQ(s.run("child list"), "[\"Benno\",\"Ada\",\"Ada 2\"]");
}

}  // namespace
