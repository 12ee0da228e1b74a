/*
 * Drives engine::Log against real files in a temporary folder and against captured stderr. The
 * tests tell three outputs apart: the file, the lines kept in memory, and the echo to the
 * terminal, which are filtered separately. The LogFile fixture supplies an empty folder and a path
 * in it, but a test must call open_file itself before anything reaches the disk.
 */
#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

// Reads in binary so that line ends are compared as they were written; a file that cannot be
// opened gives an empty string.
std::string read(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

class LogFile : public ::testing::Test {
  protected:
    void SetUp() override {
        // The process id keeps test processes that run at the same time out of each other's
        // folder, and remove_all clears what an aborted run with the same id left behind.
        dir = fs::temp_directory_path() / ("starsums-log-" + std::to_string(getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
        path = dir / "starsums.log";
    }
    void TearDown() override { fs::remove_all(dir); }
    fs::path dir, path;
};

TEST_F(LogFile, KeepsEveryLineAndMarksErrors) {
    {
        engine::Log log;
        log.set_echo(false);
        ASSERT_TRUE(log.open_file(path.string()));
        log.info("2spraache");
        log.error("could not open file:///x");
        EXPECT_EQ(read(path), "2spraache\nerror: could not open file:///x\n")
            << "errors reach the disk at once";
        log.info("110");
    }
    // Leaving the scope destroyed the log, which is enough to bring the last info line to the disk
    // without a flush.
    EXPECT_EQ(read(path), "2spraache\nerror: could not open file:///x\n110\n");
    // A later session appends.
    engine::Log again;
    again.set_echo(false);
    ASSERT_TRUE(again.open_file(path.string()));
    again.info("5spraache");
    again.flush();
    EXPECT_EQ(read(path), "2spraache\nerror: could not open file:///x\n110\n5spraache\n");
}

// The file keeps notable events, warnings and errors; the diagnostic lines stay readable in
// the sink (where the console reads them, at the ordinary level) and reach the file only
// when it is verbose.
TEST_F(LogFile, DiagnosticLinesReachTheFileOnlyWhenVerbose) {
    engine::Log log;
    log.set_echo(false);
    ASSERT_TRUE(log.open_file(path.string()));
    log.debug("678.4398");
    log.info("Answer history exported to a.csv");
    log.warning("LastReward 9 is no prize day");
    log.error("could not save");
    // The switch works from here on and not backwards: "678.4398" stays out of the file, "110"
    // gets in.
    log.set_file_verbose(true);
    log.debug("110");
    log.flush();
    EXPECT_EQ(read(path),
              "Answer history exported to a.csv\nwarning: LastReward 9 is no prize day\n"
              "error: could not save\n110\n");
    const auto lines = log.take_lines();
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[0].text, "678.4398");
    EXPECT_EQ(lines[0].level, engine::Log::Level::Debug);
    EXPECT_EQ(lines[2].level, engine::Log::Level::Warning);
}

TEST_F(LogFile, StaysBoundedKeepingTheNewestLines) {
    const std::size_t bound = 4096;
    engine::Log log;
    log.set_echo(false);
    ASSERT_TRUE(log.open_file(path.string(), bound));
    // Per-frame numbers for a long while.
    for (int i = 0; i < 20000; ++i) log.info("frame " + std::to_string(i));
    // The 20000 lines come to 228,890 bytes, far more than two files of 4096 bytes can hold, so
    // older lines have to be dropped.
    log.flush();
    const fs::path older = dir / "starsums.log.1";
    ASSERT_TRUE(fs::exists(older));
    EXPECT_LE(fs::file_size(path), bound);
    EXPECT_LE(fs::file_size(older), bound);
    const std::string newest = read(path);
    EXPECT_NE(newest.find("frame 19999\n"), std::string::npos);
    EXPECT_EQ(read(older).find("frame 0\n"), std::string::npos) << "the oldest lines went";
    // Nothing else piles up beside them.
    int files = 0;
    for (const auto& entry : fs::directory_iterator(dir)) {
        (void)entry;
        ++files;
    }
    EXPECT_EQ(files, 2);
    // The sink that tests and the console read keeps working alongside.
    EXPECT_EQ(log.lines().back().text, "frame 19999");
}

TEST_F(LogFile, AFolderThatCannotBeWrittenLeavesTheLogWorking) {
    engine::Log log;
    log.set_echo(false);
    // None of the parent folders exists; open_file reports failure instead of creating them, and
    // the lines are still kept in memory.
    EXPECT_FALSE(log.open_file((dir / "no" / "such" / "folder" / "x.log").string()));
    EXPECT_EQ(log.file_path(), "");
    log.info("still here");
    EXPECT_EQ(log.take_lines().size(), 1u);
}

TEST(LogEcho, ErrorsOnlyShowsErrorsOnTheTerminal) {
    engine::Log log;
    log.set_echo(engine::Log::Echo::Errors);
    testing::internal::CaptureStderr();
    log.info("20spraache");
    log.error("could not write the progress store; will retry");
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(err, "error: could not write the progress store; will retry\n");

    log.set_echo(engine::Log::Echo::All);
    testing::internal::CaptureStderr();
    log.info("20spraache");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "20spraache\n");
    log.set_echo(false);
    testing::internal::CaptureStderr();
    // With the echo off even errors stay quiet, unlike with Echo::Errors.
    log.error("quiet");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

}  // namespace
