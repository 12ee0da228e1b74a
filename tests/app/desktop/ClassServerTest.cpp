// A device against a real class server: started by `bash scripts/server.sh --device-test`,
// which runs the phases below in turn on one store file, stopping the server between the
// second and the third, and killing the fourth at random moments. Without that script's
// settings the test is skipped.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <random>
#include <string>
#include <thread>

#include "app/desktop/ClassHttp.h"
#include "engine/core/Log.h"
#include "engine/history/AnswerHistory.h"
#include "engine/platform/DateTime.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/sync/ClassSync.h"

namespace {

std::string setting(const char* name) {
    const char* v = std::getenv(name);
    return v != nullptr ? v : "";
}

struct Device {
    engine::Log log;
    engine::Clock clock;
    std::unique_ptr<engine::PreferenceStore> store;
    std::unique_ptr<engine::AnswerHistory> history;
    std::unique_ptr<engine::ClassSync> sync;
    double now = 0.0;

    explicit Device(const std::string& file) {
        store = engine::PreferenceStore::open_file(file, log);
        history = std::make_unique<engine::AnswerHistory>(clock);
        history->attach(*store, log);
        sync = std::make_unique<engine::ClassSync>(*store, *history,
                                                   std::make_shared<desktop::ClassHttp>());
    }
    ~Device() {
        store->commit();
        history->detach();
    }
    void answer(const std::string& question) {
        engine::Answer a;
        a.mode = 1;
        a.operation = 1;
        a.level = 2;
        a.question = question;
        a.answer = "3";
        a.correct = true;
        a.seconds = 1.0f;
        history->record(a);
    }
    void play(int answers) {
        for (int i = 0; i < answers; ++i) answer(std::to_string(i) + " x 3");
        store->commit();
    }
    /// Frames of 50 ms for up to seconds, or until done() holds.
    template <typename Done>
    bool run(double seconds, Done done) {
        for (double t = 0; t < seconds; t += 0.05) {
            sync->update(now);
            store->commit();
            if (done()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            now += 0.05;
        }
        return false;
    }
};

TEST(ClassServer, JoinsSyncsQueuesOfflineAndCatchesUp) {
    const std::string address = setting("STARSUMS_CLASS_SERVER");
    const std::string phase = setting("STARSUMS_CLASS_PHASE");
    if (address.empty() || phase.empty()) GTEST_SKIP() << "run by scripts/server.sh --device-test";
    ASSERT_EQ(address.rfind("http://127.0.0.1:", 0), 0u) << "tests talk to this machine only";
    Device d(setting("STARSUMS_CLASS_STORE"));
    if (phase == "join") {
        d.play(5);  // before the join: never sent
        d.sync->join(address, setting("STARSUMS_CLASS_CODE"), "device-e2e", "child-e2e", "Mia");
        ASSERT_TRUE(d.run(10, [&] { return d.sync->state() != engine::ClassSync::State::Joining; }))
            << d.sync->problem();
        ASSERT_TRUE(d.sync->joined()) << d.sync->problem();
        d.play(30);
        EXPECT_TRUE(d.run(20, [&] { return d.sync->waiting() == 0; })) << d.sync->problem();
        EXPECT_EQ(d.sync->sent(), 35);
    } else if (phase == "offline") {
        ASSERT_TRUE(d.sync->joined());
        d.play(620);  // more than one batch
        d.run(3, [] { return false; });
        EXPECT_EQ(d.sync->sent(), 35) << "nothing acknowledged while the server is away";
        EXPECT_EQ(d.sync->waiting(), 620);
        EXPECT_EQ(d.sync->problem(), "the class server cannot be reached");
    } else if (phase == "busy") {
        // Killed and started again at random moments by the script: each run plays on, a few
        // answers a frame (recorded, then the upload's turn, then the store's commit, as in
        // the game's frame), until the history holds the target, then sends the rest.
        ASSERT_TRUE(d.sync->joined());
        const auto target = static_cast<std::size_t>(std::stoul(setting("STARSUMS_CLASS_TARGET")));
        const std::string salt = std::to_string(std::random_device{}() % 100000);
        while (d.history->size() < target) {
            for (int i = 0; i < 3 && d.history->size() < target; ++i) {
                const std::int64_t next =
                    d.history->first_id() + static_cast<std::int64_t>(d.history->size());
                // Named by the run and the row id: a row the server kept from a run whose
                // answer the device lost would differ from the device's answer of that id.
                d.answer("r" + salt + " n" + std::to_string(next));
            }
            d.sync->update(d.now);
            d.store->commit();
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            d.now += 0.02;
        }
        EXPECT_TRUE(d.run(60, [&] { return d.sync->waiting() == 0; })) << d.sync->problem();
        // What the device holds after the join, for the script to compare with the server.
        std::ofstream dump(setting("STARSUMS_CLASS_DUMP"), std::ios::trunc);
        for (std::size_t i = 0; i < d.history->size(); ++i) {
            if (d.history->row_id(i) <= 5) continue;
            dump << d.history->row_id(i) << ' ' << d.history->text(d.history->entry(i).question)
                 << '\n';
        }
    } else if (phase == "back") {
        ASSERT_TRUE(d.sync->joined());
        d.play(10);
        // The back-off of the offline phase starts afresh with the new run.
        EXPECT_TRUE(d.run(30, [&] { return d.sync->waiting() == 0; })) << d.sync->problem();
        EXPECT_EQ(d.sync->sent(), 665);
    }
}

}  // namespace
