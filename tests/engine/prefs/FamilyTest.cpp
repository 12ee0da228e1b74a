// The family registry: children with a store each, the single player's store taken in as the
// first child, and every change whole or not at all.

#include "engine/prefs/Family.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Children.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/history/AnswerHistory.h"
#include "engine/platform/DateTime.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/prefs/SqliteBackend.h"
#include "engine/prefs/StoreLock.h"

namespace {

namespace fs = std::filesystem;
using engine::Family;
using Result = engine::Family::Result;

std::string bytes(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class FamilyTest : public ::testing::Test {
  protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        dir = fs::temp_directory_path() /
              ("starsums-registry-" + std::to_string(getpid()) + "-" + info->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
        log.set_echo(false);
    }
    void TearDown() override { fs::remove_all(dir); }

    std::unique_ptr<Family> open() {
        std::string error;
        std::unique_ptr<Family> family = Family::open(dir.string(), error);
        EXPECT_NE(family, nullptr) << error;
        return family;
    }

    fs::path dir;
    engine::Log log;
};

// A store written by the game before families (keys and answers, closed as the game closes
// it) becomes the first child on the first start: the same file, not one byte changed, under
// the name it holds; a second start takes nothing in again.
TEST_F(FamilyTest, TheSinglePlayersStoreBecomesTheFirstChildByteForByte) {
    const fs::path single = dir / Family::single_store_file;
    {
        engine::Engine game;
        game.log().set_echo(false);
        game.set_prefs(engine::PreferenceStore::open_file(single.string(), game.log()));
        game.prefs().set_string("name", "Ada");
        game.prefs().set_int("anfang3", 2);
        game.prefs().set_int("-999", 3);
        engine::Answer answer;
        answer.mode = 1;
        answer.operation = 1;
        answer.question = "3 × 4";
        answer.answer = "12";
        answer.correct = true;
        game.history().record(answer);
        game.commit_store();
    }
    const std::string before = bytes(single);
    ASSERT_FALSE(before.empty());

    std::unique_ptr<Family> family = open();
    ASSERT_EQ(family->children().size(), 1u);
    const engine::Child first = family->children().front();
    EXPECT_EQ(first.name, "Ada");
    EXPECT_EQ(first.store, Family::single_store_file);
    EXPECT_EQ(first.id.size(), 32u);
    EXPECT_EQ(first.id.find_first_not_of("0123456789abcdef"), std::string::npos);
    EXPECT_EQ(bytes(single), before);

    family.reset();
    family = open();
    ASSERT_EQ(family->children().size(), 1u);
    EXPECT_EQ(family->children().front().id, first.id);

    // Played as the first child, it sees its progress and its answers.
    engine::Engine game;
    game.log().set_echo(false);
    game.set_family(std::move(family));
    ASSERT_EQ(engine::use_child(game, "Ada"), "");
    EXPECT_EQ(game.prefs().get_int("-999"), 3);
    ASSERT_EQ(game.history().size(), 1u);
    EXPECT_EQ(game.history().text(game.history().entry(0).question), "3 × 4");
}

// A family's first start without an earlier store: one child, unnamed until its first-run
// card stores a name, on the file a single store would use.
TEST_F(FamilyTest, AFreshFolderGetsOneUnnamedChildThatTakesItsStoredName) {
    engine::Engine game;
    game.log().set_echo(false);
    game.set_family(open());
    engine::Child first;
    ASSERT_EQ(game.family()->add_first(&first), Result::Ok);
    EXPECT_EQ(first.store, Family::single_store_file);
    ASSERT_EQ(engine::use_child(game, first), "");
    game.prefs().set_string("name", "Zoë");
    engine::name_child_from_store(game);
    EXPECT_EQ(game.family()->children().front().name, "Zoë");
    engine::Child again;
    ASSERT_EQ(game.family()->add_first(&again), Result::Ok);
    EXPECT_EQ(again.id, first.id);
    EXPECT_EQ(game.family()->children().size(), 1u);
}

// Switching children swaps the whole store and the answer history; nothing of the one
// reaches the other's file.
TEST_F(FamilyTest, SwitchingChildrenSwapsKeysAndHistory) {
    engine::Engine game;
    game.log().set_echo(false);
    game.set_family(open());
    ASSERT_EQ(game.family()->add("Ada", 0), Result::Ok);
    ASSERT_EQ(game.family()->add("Ben", 1), Result::Ok);
    ASSERT_EQ(engine::use_child(game, "Ada"), "");
    game.prefs().set_int("modus", 1);
    engine::Answer answer;
    answer.mode = 1;
    game.history().record(answer);
    ASSERT_EQ(engine::use_child(game, "Ben"), "");
    EXPECT_FALSE(game.prefs().has("modus"));
    EXPECT_EQ(game.history().size(), 0u);
    answer.mode = 2;
    game.history().record(answer);
    ASSERT_EQ(engine::use_child(game, "Ada"), "");
    EXPECT_EQ(game.prefs().get_int("modus"), 1);
    ASSERT_EQ(game.history().size(), 1u);
    EXPECT_EQ(game.history().entry(0).mode, 1);

    // Another window plays as Ben: this one cannot, and stays Ada.
    engine::StoreLock elsewhere(game.family()->store_path(*game.family()->find("Ben")));
    ASSERT_EQ(elsewhere.state(), engine::StoreLock::State::Held);
    EXPECT_NE(engine::use_child(game, "Ben").find("another window"), std::string::npos);
    EXPECT_EQ(game.family()->current()->name, "Ada");
    EXPECT_EQ(game.family()->remove("Ben"), Result::InUse);
    EXPECT_NE(engine::use_child(game, "Cleo").find("known: Ada, Ben"), std::string::npos);
}

// Names: any script, an emoji, up to 40 characters; not empty, not broken text, not a control
// character, not a name another child has.
TEST_F(FamilyTest, NamesAreCheckedAndOrderAndPicturesKept) {
    std::unique_ptr<Family> family = open();
    const struct {
        std::string name;
        Result result;
    } cases[] = {
        {"Ada", Result::Ok},
        {"Борис", Result::Ok},
        {"مريم", Result::Ok},
        {"🦄🦄", Result::Ok},
        {std::string(40, 'x'), Result::Ok},
        {std::string(41, 'y'), Result::BadName},
        {"", Result::BadName},
        {"a\tb", Result::BadName},
        {"\xff\xfe", Result::BadName},
        {"Ada", Result::NameTaken},
    };
    for (const auto& c : cases) EXPECT_EQ(family->add(c.name, 2), c.result) << c.name;
    ASSERT_EQ(family->children().size(), 5u);
    EXPECT_EQ(family->move("🦄🦄", 0), Result::Ok);
    EXPECT_EQ(family->rename("Ada", "Ada Lovelace"), Result::Ok);
    EXPECT_EQ(family->rename("Борис", "Ada Lovelace"), Result::NameTaken);
    EXPECT_EQ(family->set_picture("Борис", 7), Result::Ok);
    std::vector<std::string> order;
    std::set<std::string> ids, stores;
    for (const engine::Child& c : family->children()) {
        order.push_back(c.name);
        ids.insert(c.id);
        stores.insert(c.store);
    }
    EXPECT_EQ(order, (std::vector<std::string>{"🦄🦄", "Ada Lovelace", "Борис", "مريم",
                                               std::string(40, 'x')}));
    EXPECT_EQ(ids.size(), 5u);
    EXPECT_EQ(stores.size(), 5u);
    EXPECT_EQ(family->find("Борис")->picture, 7);
}

// Twelve children at most, also when the twelfth came from another program meanwhile.
TEST_F(FamilyTest, TwelveChildrenAtMost) {
    std::unique_ptr<Family> family = open();
    std::unique_ptr<Family> other = open();
    for (int i = 0; i < 11; ++i) ASSERT_EQ(family->add("Kind " + std::to_string(i), 0), Result::Ok);
    EXPECT_EQ(other->add("Zwölf", 0), Result::Ok);
    EXPECT_EQ(family->add("Dreizehn", 0), Result::Full);
    EXPECT_EQ(family->children().size(), 12u);
}

// A removal keeps the store aside; one that a crash cut short between moving the store and
// dropping the entry is finished at the next open, and the kept store is untouched.
TEST_F(FamilyTest, ARemovalCutShortByACrashIsFinishedAtTheNextOpen) {
    std::unique_ptr<Family> family = open();
    engine::Child ada, ben;
    ASSERT_EQ(family->add("Ada", 0, &ada), Result::Ok);
    ASSERT_EQ(family->add("Ben", 0, &ben), Result::Ok);
    {
        auto store = engine::PreferenceStore::open_file(family->store_path(ben), log);
        store->set_string("name", "Ben");
        store->commit();
    }
    // The crash: Ben's store is already aside, the entry is still there.
    const fs::path aside = dir / ("removed-" + ben.id + "-1.sqlite");
    fs::rename(family->store_path(ben), aside);
    family.reset();
    family = open();
    ASSERT_EQ(family->children().size(), 1u);
    EXPECT_EQ(family->children().front().name, "Ada");
    auto kept = engine::PreferenceStore::open_file(aside.string(), log);
    EXPECT_EQ(kept->get_string("name"), "Ben");

    EXPECT_EQ(family->remove("Ada"), Result::Ok);
    EXPECT_TRUE(fs::exists(dir / ("removed-" + ada.id + "-1.sqlite")));
    EXPECT_FALSE(fs::exists(family->store_path(ada)));
    EXPECT_TRUE(family->children().empty());
}

// A registry written by a newer version is not used, and not changed.
TEST_F(FamilyTest, ANewerRegistryIsRefused) {
    open().reset();
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open((dir / Family::registry_file).c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, "UPDATE family_schema SET version = 2", nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(db);
    std::string error;
    EXPECT_EQ(Family::open(dir.string(), error), nullptr);
    EXPECT_NE(error.find("newer"), std::string::npos);
}

// Progress carried between home and school: a consistent copy of a child's store goes into
// one file, which another family takes in as a new child or over a chosen child's progress.
// A damaged, a foreign and a newer file are refused with a reason and change nothing.
TEST_F(FamilyTest, ProgressFilesAreSavedAndCheckedBeforeTheyAreTakenIn) {
    std::unique_ptr<Family> home = open();
    engine::Child ada;
    ASSERT_EQ(home->add("Ada", 2, &ada), Result::Ok);
    {
        auto store = engine::PreferenceStore::open_file(home->store_path(ada), log);
        store->set_int("-999", 3);
        store->commit();
        // Still open, as in a running game: the copy is consistent all the same.
        std::string error;
        ASSERT_EQ(home->save_copy(ada, (dir / "ada.starsums").string(), error), Result::Ok)
            << error;
    }
    const fs::path school_dir = dir / "school";
    std::string error;
    std::unique_ptr<Family> school = Family::open(school_dir.string(), error);
    ASSERT_NE(school, nullptr);
    engine::Child copy;
    ASSERT_EQ(school->import_copy((dir / "ada.starsums").string(), "Ada", 2, error, &copy),
              Result::Ok)
        << error;
    EXPECT_NE(copy.id, ada.id);
    EXPECT_EQ(engine::PreferenceStore::open_file(school->store_path(copy), log)->get_int("-999"),
              3);

    // Ben's progress replaced by Ada's, after the grown-up confirmed it.
    ASSERT_EQ(school->add("Ben", 1), Result::Ok);
    ASSERT_EQ(school->replace_from("Ben", (dir / "ada.starsums").string(), error), Result::Ok)
        << error;
    EXPECT_EQ(engine::PreferenceStore::open_file(school->store_path(*school->find("Ben")), log)
                  ->get_int("-999"),
              3);

    // The bad files.
    std::ofstream(dir / "garbage.starsums", std::ios::binary) << std::string(5000, 'x');
    {
        std::string whole = bytes(dir / "ada.starsums");
        std::ofstream(dir / "cut.starsums", std::ios::binary) << whole.substr(0, whole.size() / 2);
    }
    auto make_db = [&](const std::string& name, const char* sql) {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open((dir / name).c_str(), &db), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(db);
    };
    make_db("foreign.starsums", "CREATE TABLE photos(id INTEGER, data BLOB);");
    fs::copy_file(dir / "ada.starsums", dir / "newer.starsums");
    make_db("newer.starsums", "UPDATE schema SET version = 99;");
    const std::vector<std::string> before = [&] {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(school_dir)) {
            names.push_back(e.path().filename().string());
        }
        std::sort(names.begin(), names.end());
        return names;
    }();
    const std::string ben_before = bytes(school->store_path(*school->find("Ben")));
    for (const char* bad : {"garbage.starsums", "cut.starsums", "foreign.starsums",
                            "newer.starsums", "missing.starsums"}) {
        error.clear();
        EXPECT_EQ(school->import_copy((dir / bad).string(), "Cleo", 0, error), Result::Failed)
            << bad;
        EXPECT_FALSE(error.empty()) << bad;
        EXPECT_EQ(school->replace_from("Ben", (dir / bad).string(), error), Result::Failed) << bad;
    }
    EXPECT_NE(error.find("there is no file"), std::string::npos) << error;
    std::vector<std::string> after;
    for (const auto& e : fs::directory_iterator(school_dir)) {
        after.push_back(e.path().filename().string());
    }
    std::sort(after.begin(), after.end());
    EXPECT_EQ(after, before);
    EXPECT_EQ(school->children().size(), 2u);
    EXPECT_EQ(bytes(school->store_path(*school->find("Ben"))), ben_before);
}

// Adding, removing, switching and importing killed at random moments: every entry that is
// left has a sound store of its own, no two entries share one, and the count stays at most
// twelve.
TEST_F(FamilyTest, KilledAtRandomMomentsTheFamilyStaysWhole) {
    {
        std::unique_ptr<Family> family = open();
        engine::Child seed;
        ASSERT_EQ(family->add("Seed", 0, &seed), Result::Ok);
        std::string error;
        ASSERT_EQ(family->save_copy(seed, (dir / "carry.starsums").string(), error), Result::Ok);
    }
    std::mt19937 pick(20260102u);
    for (int round = 0; round < 25; ++round) {
        const pid_t pid = fork();
        if (pid == 0) {
            engine::Engine game;
            game.log().set_echo(false);
            std::string error;
            game.set_family(Family::open(dir.string(), error));
            if (game.family() == nullptr) _exit(2);
            std::mt19937 steps(static_cast<unsigned>(round) * 7919u + 1u);
            for (int n = 0;; ++n) {
                Family& f = *game.family();
                const std::vector<engine::Child> all = f.children();
                const std::string name = "K" + std::to_string(round) + "-" + std::to_string(n);
                switch (steps() % 4) {
                    case 0:
                        if (all.size() < 10) f.add(name, 1);
                        break;
                    case 1:
                        if (all.size() > 1) f.remove(all[steps() % all.size()].name);
                        break;
                    case 2:
                        if (!all.empty()) {
                            engine::use_child(game, all[steps() % all.size()]);
                            game.prefs().set_int("n", n);
                            game.commit_store();
                        }
                        break;
                    default:
                        if (all.size() < 10) {
                            f.import_copy((dir / "carry.starsums").string(), name, 2, error);
                        }
                        break;
                }
            }
        }
        ASSERT_GT(pid, 0);
        std::this_thread::sleep_for(std::chrono::microseconds(5000 + pick() % 60000));
        kill(pid, SIGKILL);
        int status = 0;
        waitpid(pid, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "round " << round << " ended by itself";

        std::unique_ptr<Family> family = open();
        std::set<std::string> stores;
        const std::vector<engine::Child> all = family->children();
        EXPECT_LE(all.size(), 12u);
        for (const engine::Child& c : all) {
            EXPECT_TRUE(stores.insert(c.store).second) << "two children on " << c.store;
            EXPECT_TRUE(fs::exists(family->store_path(c))) << "round " << round << ": " << c.name;
            EXPECT_NE(engine::SqliteBackend::open(family->store_path(c)).backend, nullptr)
                << "round " << round << ": " << c.name;
        }
    }
    // The rounds did get work done: children came and went.
    int removed = 0;
    for (const auto& e : fs::directory_iterator(dir)) {
        removed += e.path().filename().string().rfind("removed-", 0) == 0 ? 1 : 0;
    }
    EXPECT_GT(removed, 5);
}

}  // namespace
