/*
 * Checks how the store path and its folder are derived from environment variables, and how missing
 * folders are created. The fixture saves the three variables before each test and restores them
 * afterwards, so a test may change them freely. Temporary folders are removed through m_dir.
 */
#include "engine/platform/Paths.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <optional>

namespace {

// Sets the variables for one test and puts the previous ones back afterwards.
class PathsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        for (const char* name : {"STARSUMS_PREFS", "XDG_DATA_HOME", "HOME"}) {
            const char* value = std::getenv(name);
            // An unset variable is saved as an empty optional, distinct from a variable set to
            // empty text, so that TearDown can restore either state.
            m_saved.emplace_back(name, value ? std::optional<std::string>(value) : std::nullopt);
        }
    }

    void TearDown() override {
        for (const auto& [name, value] : m_saved) {
            if (value) {
                setenv(name.c_str(), value->c_str(), 1);
            } else {
                unsetenv(name.c_str());
            }
        }
        if (!m_dir.empty()) std::filesystem::remove_all(m_dir);
    }

    // A null value removes the variable, which lets a table row tell "unset" from "empty".
    static void set(const char* name, const char* value) {
        if (value) {
            setenv(name, value, 1);
        } else {
            unsetenv(name);
        }
    }

    std::vector<std::pair<std::string, std::optional<std::string>>> m_saved;
    std::string m_dir;
};

TEST_F(PathsTest, StorePathFollowsTheEnvironment) {
    struct Case {
        const char* prefs;
        const char* data_home;
        const char* home;
        const char* path;
        const char* dir;
    };
    // The explicit store path wins over both others, and it may be relative: "store.db" has the
    // folder ".". When it is unset or empty, XDG_DATA_HOME is used if absolute, and HOME comes
    // last.
    const Case cases[] = {
        {"/srv/kid/store.db", "/data", "/home/a", "/srv/kid/store.db", "/srv/kid"},
        {"store.db", nullptr, "/home/a", "store.db", "."},
        {nullptr, "/data", "/home/a", "/data/starsums/prefs.sqlite", "/data/starsums"},
        {"", "/data", "/home/a", "/data/starsums/prefs.sqlite", "/data/starsums"},
        {nullptr, nullptr, "/home/a", "/home/a/.local/share/starsums/prefs.sqlite",
         "/home/a/.local/share/starsums"},
        // Empty and relative XDG_DATA_HOME values are to be ignored.
        {nullptr, "", "/home/a", "/home/a/.local/share/starsums/prefs.sqlite",
         "/home/a/.local/share/starsums"},
        {nullptr, "relative/dir", "/home/a", "/home/a/.local/share/starsums/prefs.sqlite",
         "/home/a/.local/share/starsums"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.prefs ? c.prefs : "-") + " " +
                     (c.data_home ? c.data_home : "-"));
        set("STARSUMS_PREFS", c.prefs);
        set("XDG_DATA_HOME", c.data_home);
        set("HOME", c.home);
        EXPECT_EQ(engine::default_store_path(), c.path);
        EXPECT_EQ(engine::default_data_dir(), c.dir);
    }
}

TEST_F(PathsTest, EnsureDirectoryCreatesParents) {
    char pattern[] = "/tmp/starsums-paths-XXXXXX";
    // mkdtemp writes the chosen name into its argument, so the pattern must be a writable array.
    ASSERT_NE(mkdtemp(pattern), nullptr);
    m_dir = pattern;
    const std::string nested = m_dir + "/a/b/c";
    EXPECT_TRUE(engine::ensure_directory(nested));
    EXPECT_TRUE(std::filesystem::is_directory(nested));
    // A trailing slash and an existing folder both count as success, so callers may repeat the
    // call.
    EXPECT_TRUE(engine::ensure_directory(nested + "/"));
    EXPECT_TRUE(engine::ensure_directory(nested));

    // A plain file in the way cannot become a folder.
    const std::string file = m_dir + "/file";
    FILE* f = std::fopen(file.c_str(), "w");
    ASSERT_NE(f, nullptr);
    std::fclose(f);
    EXPECT_FALSE(engine::ensure_directory(file));
    EXPECT_FALSE(engine::ensure_directory(file + "/below"));
}

}  // namespace
