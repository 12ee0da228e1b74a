/*
 * Opens stores through app::open_store and checks the state it returns, the files it leaves on
 * disk and the lines it reports. Each fixture test works with a fresh folder under /tmp, and the
 * open helper gathers the reported lines in said. A request chooses the path, the folder, the log
 * file and the lock, and a second engine or a StoreLock on the same path then shows who holds the
 * store.
 */
#include "app/console/StoreOpening.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/prefs/PreferenceStore.h"

namespace {

class StoreOpeningTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // mkdtemp replaces the X's in place, so the pattern has to be a writable array and not a
        // string literal.
        char pattern[] = "/tmp/starsums-store-XXXXXX";
        dir = mkdtemp(pattern);
    }
    void TearDown() override { std::system(("rm -rf '" + dir + "'").c_str()); }
    static bool exists(const std::string& path) {
        struct stat st {};
        return stat(path.c_str(), &st) == 0;
    }
    app::StoreOpening open(engine::Engine& engine, const app::StoreRequest& request) {
        // Lines are appended, so said covers every open since the test began.
        return app::open_store(engine, request,
                               [this](const std::string& line) { said.push_back(line); });
    }
    std::string dir;
    std::vector<std::string> said;
};

TEST_F(StoreOpeningTest, AGameMakesItsFolderAndLogFileAndHoldsTheStore) {
    engine::Engine engine;
    engine.log().set_echo(false);
    app::StoreRequest request;
    request.path = dir + "/new/folder/prefs.sqlite";
    request.make_folder = true;
    request.log_file = true;
    app::StoreOpening opened = open(engine, request);
    EXPECT_EQ(opened.state, app::StoreOpening::State::Opened);
    EXPECT_EQ(opened.data_dir, dir + "/new/folder");
    EXPECT_TRUE(said.empty());
    engine.prefs().set_int("level0", 7);
    // The value is committed before the file is checked and before another engine reads it.
    engine.commit_store();
    engine.log().info("written");
    EXPECT_TRUE(exists(request.path));
    EXPECT_TRUE(exists(dir + "/new/folder/starsums.log"));

    // A second program on the same store is refused and opens nothing.
    engine::Engine second;
    second.log().set_echo(false);
    app::StoreOpening refused = open(second, request);
    EXPECT_EQ(refused.state, app::StoreOpening::State::InUse);
    // The file already holds 7, so 0 shows that the refused engine read nothing from it.
    EXPECT_EQ(second.prefs().get_int("level0"), 0);
    // Unless it asks for no lock (the console's shared store).
    request.lock = false;
    // The same engine can try again after a refusal, while the first one still holds its lock.
    app::StoreOpening shared = open(second, request);
    EXPECT_EQ(shared.state, app::StoreOpening::State::Opened);
    EXPECT_EQ(second.prefs().get_int("level0"), 7);
}

TEST_F(StoreOpeningTest, ADamagedStoreMovedAsideHandsTheLockToTheFreshOne) {
    const std::string path = dir + "/prefs.sqlite";
    std::ofstream(path, std::ios::binary) << std::string(4096, 'x');
    engine::Engine engine;
    engine.log().set_echo(false);
    app::StoreRequest request;
    request.path = path;
    ASSERT_EQ(open(engine, request).state, app::StoreOpening::State::Opened);
    EXPECT_TRUE(exists(path + ".broken-1"));
    // The StoreOpening returned above was a temporary and is gone by now, so the lock outlasts it.
    // It covers the fresh file, while the damaged one moved aside can be locked by others.
    EXPECT_EQ(engine::StoreLock(path).state(), engine::StoreLock::State::InUse);
    EXPECT_EQ(engine::StoreLock(path + ".broken-1").state(), engine::StoreLock::State::Held);
}

TEST_F(StoreOpeningTest, WithoutAFileTheStoreIsInMemoryAndSaysWhy) {
    engine::Engine engine;
    engine.log().set_echo(false);
    app::StoreRequest request;
    // Not even root can make folders below /proc.
    request.path = "/proc/starsums-test/prefs.sqlite";
    request.make_folder = true;
    request.log_file = true;
    const app::StoreOpening opened = open(engine, request);
    EXPECT_EQ(opened.state, app::StoreOpening::State::InMemory);
    // Both failures are reported, the folder before the log file, and neither stops the store from
    // opening in memory.
    ASSERT_EQ(said.size(), 2U);
    EXPECT_EQ(said[0], "cannot create the folder /proc/starsums-test for the store");
    EXPECT_EQ(said[1], "cannot write the log file /proc/starsums-test/starsums.log");
    EXPECT_NE(engine.prefs().problem_text().find("/proc/starsums-test/prefs.sqlite"),
              std::string::npos);
}

TEST(StoreOpening, TheFolderOfAPath) {
    EXPECT_EQ(app::parent_dir("/a/b/prefs.sqlite"), "/a/b");
    // A slash at the very start is kept, giving "/" and not an empty string; a bare file name lies
    // in the current folder.
    EXPECT_EQ(app::parent_dir("/prefs.sqlite"), "/");
    EXPECT_EQ(app::parent_dir("prefs.sqlite"), ".");
}

}  // namespace
