/*
 * Checks how a device joins a class and uploads its recorded answers, with no network: FakeClient
 * keeps the requests and hands out replies the test queued. A Device wires history, store, client
 * and ClassSync together, and its frames drive the sync with a made-up time. Answers go from the
 * history into batches, and the position returned by sent() moves on only when a batch is
 * acknowledged. That position and the class are kept in the store, so a restart carries on from
 * there. The last test covers the JSON helpers on their own.
 */
#include "engine/sync/ClassSync.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <deque>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/history/AnswerHistory.h"
#include "engine/platform/DateTime.h"
#include "engine/prefs/PreferenceStore.h"

namespace {

using engine::AnswerHistory;
using engine::ClassSync;
using engine::HttpReply;
using engine::HttpRequest;
namespace json_text = engine::json_text;

/// Answers each request with the next reply the test queued; holds it back while none is.
class FakeClient : public engine::HttpClient {
  public:
    // The assertion leaves only this function, so a second request sent too early fails the test
    // and is not recorded.
    void start(HttpRequest request) override {
        ASSERT_FALSE(busy) << "a second request before the first was answered";
        busy = true;
        requests.push_back(std::move(request));
    }
    std::optional<HttpReply> finished() override {
        if (!busy || replies.empty()) return std::nullopt;
        // The client is free again before the reply is handed over, so the caller may start its
        // next request within the same update.
        busy = false;
        HttpReply r = replies.front();
        replies.pop_front();
        return r;
    }
    std::vector<HttpRequest> requests;
    std::deque<HttpReply> replies;
    bool busy = false;
};

// The answer is a pure function of n, so tests can predict the body: 4 gives "4 x 7", "28" and
// correct. Multiples of 3 are marked wrong.
engine::Answer answer(int n) {
    engine::Answer a;
    a.mode = 1;
    a.operation = 1;
    a.level = 3;
    a.question = std::to_string(n) + " x 7";
    a.answer = std::to_string(n * 7);
    a.correct = n % 3 != 0;
    a.seconds = 1.5f;
    return a;
}

/// The row ids of a batch's body, in order.
std::vector<long long> ids_in(const std::string& body) {
    std::vector<long long> ids;
    for (std::size_t at = body.find("{\"id\":"); at != std::string::npos;
         at = body.find("{\"id\":", at + 1)) {
        // The searched text is six characters long, so the number begins at at + 6; stoll stops at
        // the first character that is not a digit.
        ids.push_back(std::stoll(body.substr(at + 6)));
    }
    return ids;
}

// Members are built in this order and destroyed in reverse: the sync refers to the store and the
// history, so it has to be declared after them.
struct Device {
    engine::Clock clock;
    AnswerHistory history{clock};
    engine::PreferenceStore store;
    std::shared_ptr<FakeClient> client = std::make_shared<FakeClient>();
    ClassSync sync{store, history, client,
                   [](std::int32_t op) { return op == 1 ? std::string("mmultip") : "other"; }};
    double now = 100.0;

    // Both ends are included. The history numbers the rows itself; its ids equal n here because
    // each test plays from 1 upwards without a gap.
    void play(int from, int to) {
        for (int n = from; n <= to; ++n) history.record(answer(n));
    }
    // The update comes before the step in time, so frames(1) runs at exactly the time the test has
    // set.
    void frames(int count, double step = 0.1) {
        for (int i = 0; i < count; ++i) {
            sync.update(now);
            now += step;
        }
    }
    void join() {
        sync.join("http://127.0.0.1:18150/", "abcd2345", "dev-1", "child-1", "Mia \"M\"");
        client->replies.push_back({201, R"({"class":7,"class_name":"4b Stern\u00e9"})"});
        frames(1);
        // With nothing to send, the device looks again a few seconds later.
        now += ClassSync::idle_seconds;
    }
};

TEST(ClassSync, SendsNothingBeforeAGrownUpJoins) {
    Device d;
    d.play(1, 20);
    // A hundred frames of ten seconds, so no wait, however it is set up, can be what hides an
    // upload.
    d.frames(100, 10.0);
    EXPECT_TRUE(d.client->requests.empty());
    EXPECT_EQ(d.sync.state(), ClassSync::State::NotJoined);
    EXPECT_FALSE(d.store.has(ClassSync::key_token));
}

TEST(ClassSync, JoinKeepsTheClassAndSendsOnlyLaterAnswersInOrder) {
    Device d;
    d.play(1, 3);  // before the join: stays on the device
    d.join();
    ASSERT_EQ(d.client->requests.size(), 1u);
    const HttpRequest& join = d.client->requests[0];
    EXPECT_EQ(join.method, "POST");
    EXPECT_EQ(join.url, "http://127.0.0.1:18150/api/join");
    EXPECT_EQ(json_text::string_field(join.body, "name"), "Mia \"M\"");
    // A missing token becomes an empty string and fails the length check below, rather than
    // throwing.
    const std::string token = json_text::string_field(join.body, "token").value_or("");
    EXPECT_GE(token.size(), 32u);

    EXPECT_TRUE(d.sync.joined());
    EXPECT_EQ(d.sync.class_name(), "4b Stern\xC3\xA9");
    EXPECT_EQ(d.store.get_string(ClassSync::key_token), token);
    // The position starts behind the three rows that were there at the join; this is what keeps
    // them on the device.
    EXPECT_EQ(d.sync.sent(), 3);

    d.frames(20);
    EXPECT_EQ(d.client->requests.size(), 1u) << "nothing new to send";
    d.play(4, 6);
    d.now += ClassSync::idle_seconds;
    d.frames(1);
    ASSERT_EQ(d.client->requests.size(), 2u);
    const HttpRequest& batch = d.client->requests[1];
    EXPECT_EQ(batch.url, "http://127.0.0.1:18150/api/classes/7/sync");
    EXPECT_EQ(batch.bearer, token);
    EXPECT_EQ(ids_in(batch.body), (std::vector<long long>{4, 5, 6}));
    EXPECT_NE(batch.body.find(R"("operation":"mmultip")"), std::string::npos);
    EXPECT_NE(batch.body.find(R"("question":"4 x 7","answer":"28","correct":true)"),
              std::string::npos);
    EXPECT_EQ(d.sync.sent(), 3) << "moves only when acknowledged";
    d.client->replies.push_back({200, R"({"stored":3,"already":0})"});
    d.frames(1);
    EXPECT_EQ(d.sync.sent(), 6);
    EXPECT_EQ(d.sync.waiting(), 0);
}

// Each failure keeps the position at 0, so the next batch starts at row 1 again, and each wait is
// twice the one before. One answer is added per round, which makes 4 + 3 = 7 rows in the last
// batch.
TEST(ClassSync, AFailedBatchKeepsTheQueueAndIsSentAgainAfterAGrowingWait) {
    Device d;
    d.join();
    d.play(1, 4);
    d.frames(1);
    ASSERT_EQ(d.client->requests.size(), 2u);
    // No answer at all, then a database outage, then an answer that was lost on its way
    // back (the server stored the rows): each time the same rows go again.
    const std::vector<HttpReply> failures = {
        {0, ""},
        {503, R"({"error":"the database is not answering; try again soon"})"},
        {0, ""},
    };
    double wait = ClassSync::first_retry_seconds;
    for (const HttpReply& failure : failures) {
        d.client->replies.push_back(failure);
        d.frames(1);
        EXPECT_EQ(d.sync.sent(), 0);
        EXPECT_FALSE(d.sync.problem().empty());
        const std::size_t before = d.client->requests.size();
        d.play(static_cast<int>(d.history.size()) + 1, static_cast<int>(d.history.size()) + 1);
        // These frames end just short of the wait and the three after them pass its end: a wait of
        // 5 s is 50 frames, of which 48 must stay quiet. The margin of a frame or two absorbs
        // rounding in the summed time.
        d.frames(static_cast<int>(wait / 0.1) - 2);
        EXPECT_EQ(d.client->requests.size(), before) << "waits " << wait << " s";
        d.frames(3);
        ASSERT_EQ(d.client->requests.size(), before + 1);
        EXPECT_EQ(ids_in(d.client->requests.back().body).front(), 1);
        wait *= 2;
    }
    EXPECT_EQ(d.sync.problem(), "the class server cannot be reached");
    // Rows the server already had count as delivered too: 3 stored and 4 already there move the
    // position by all 7.
    d.client->replies.push_back({200, R"({"stored":3,"already":4})"});
    d.frames(1);
    EXPECT_EQ(d.sync.sent(), 7);
    EXPECT_TRUE(d.sync.problem().empty());
}

// 1203 rows make batches of 500, 500 and 203. One frame both takes a reply and sends the next
// batch, so four frames are enough and a long queue does not pause for the idle time in between.
TEST(ClassSync, ALongQueueGoesInBatchesOfAtMostFiveHundred) {
    Device d;
    d.join();
    d.play(1, 1203);
    for (int batch = 0; batch < 3; ++batch) {
        d.frames(1);
        // The body says nothing about the rows: status 200 alone acknowledges the batch.
        d.client->replies.push_back({200, "{}"});
    }
    d.frames(1);
    ASSERT_EQ(d.client->requests.size(), 4u);
    EXPECT_EQ(ids_in(d.client->requests[1].body).size(), 500u);
    EXPECT_EQ(ids_in(d.client->requests[2].body).front(), 501);
    EXPECT_EQ(ids_in(d.client->requests[3].body).back(), 1203);
    EXPECT_EQ(d.sync.sent(), 1203);
}

TEST(ClassSync, RefusedJoinsAndARemovedChildStopTheUpload) {
    Device d;
    d.sync.join("127.0.0.1:18150", "WRONG", "dev-1", "child-1", "Mia");
    d.client->replies.push_back({404, R"({"error":"no class has this join code"})"});
    d.frames(1);
    EXPECT_EQ(d.sync.state(), ClassSync::State::NotJoined);
    EXPECT_EQ(d.sync.problem(), "no class has this join code");
    // An address without a scheme is taken as http.
    EXPECT_EQ(d.client->requests[0].url, "http://127.0.0.1:18150/api/join");
    // This address is turned down before anything is sent, so no reply is queued for it.
    d.sync.join("ftp://127.0.0.1", "X", "dev-1", "child-1", "Mia");
    EXPECT_EQ(d.client->requests.size(), 1u) << "only http and https addresses";

    d.join();
    d.play(1, 2);
    d.frames(1);
    // The delimiter j is needed because the text itself contains a closing bracket followed by a
    // quote, which would end a plain raw string.
    d.client->replies.push_back({401, R"j({"error":"this device is not in a class (any more)"})j"});
    d.frames(1);
    EXPECT_EQ(d.sync.state(), ClassSync::State::NotJoined);
    EXPECT_FALSE(d.store.has(ClassSync::key_token));
    const std::size_t sent = d.client->requests.size();
    d.play(3, 9);
    d.frames(50, 10.0);
    EXPECT_EQ(d.client->requests.size(), sent);
}

// After a lost reply the device cannot know whether the join got through, so the token has to
// outlive the failed attempt. The second join writes the address and the code differently, and the
// token still stays the same.
TEST(ClassSync, AJoinWithoutAnAnswerIsRepeatedWithTheSameToken) {
    Device d;
    d.sync.join("http://127.0.0.1:18150", "ABCD2345", "dev-1", "child-1", "Mia");
    d.client->replies.push_back({0, ""});
    d.frames(1);
    d.join();
    ASSERT_EQ(d.client->requests.size(), 2u);
    EXPECT_EQ(json_text::string_field(d.client->requests[0].body, "token"),
              json_text::string_field(d.client->requests[1].body, "token"));
}

TEST(ClassSync, LeavingTellsTheServerThenForgetsTheClass) {
    Device d;
    d.join();
    // Copied now, because leaving removes it from the store and the last request is compared with
    // it.
    const std::string token = d.store.get_string(ClassSync::key_token);
    d.sync.leave();
    d.client->replies.push_back({503, "{}"});
    d.frames(1);
    EXPECT_TRUE(d.sync.joined()) << "kept while the server has not agreed";
    d.sync.leave();
    d.client->replies.push_back({200, R"({"ok":true})"});
    d.frames(1);
    const HttpRequest& last = d.client->requests.back();
    EXPECT_EQ(last.method, "DELETE");
    EXPECT_EQ(last.url, "http://127.0.0.1:18150/api/membership");
    EXPECT_EQ(last.bearer, token);
    EXPECT_EQ(d.sync.state(), ClassSync::State::NotJoined);
    for (const char* key : {ClassSync::key_address, ClassSync::key_class, ClassSync::key_name,
                            ClassSync::key_token, ClassSync::key_sent}) {
        EXPECT_FALSE(d.store.has(key)) << key;
    }
}

TEST(ClassSync, TheQueuePositionAndRowIdsSurviveARestart) {
    // The process id keeps test runs at the same time out of each other's directory; one left over
    // under the same id is removed first.
    const auto path =
        std::filesystem::temp_directory_path() / ("class-sync-" + std::to_string(::getpid()));
    std::filesystem::remove_all(path);
    std::filesystem::create_directories(path);
    const std::string file = (path / "prefs.sqlite").string();
    engine::Log log;
    engine::Clock clock;
    // The client lives outside the block, so its list of requests runs on across the restart.
    auto client = std::make_shared<FakeClient>();
    {
        auto store = engine::PreferenceStore::open_file(file, log);
        AnswerHistory history(clock);
        history.attach(*store, log);
        ClassSync sync(*store, history, client);
        // Recorded before the join, so the position starts at 5 and the first batch begins with
        // row 6.
        for (int n = 1; n <= 5; ++n) history.record(answer(n));
        sync.join("http://127.0.0.1:18150", "ABCD2345", "dev", "child", "Mia");
        client->replies.push_back({201, R"({"class":3,"class_name":"3a"})"});
        sync.update(1.0);
        for (int n = 6; n <= 8; ++n) history.record(answer(n));
        // Not in the file yet: a crash now would take them back, so they wait for the commit.
        sync.update(10.0);
        EXPECT_EQ(client->requests.size(), 1u) << "answers sent before the store wrote them";
        ASSERT_TRUE(store->commit());
        // Having found unwritten rows, the sync looks again only after this wait, so the time has
        // to move on by it.
        sync.update(10.0 + ClassSync::unwritten_wait_seconds);
        ASSERT_EQ(client->requests.size(), 2u);
        EXPECT_EQ(ids_in(client->requests.back().body), (std::vector<long long>{6, 7, 8}));
        client->replies.push_back({200, "{}"});
        sync.update(11.0);
        for (int n = 9; n <= 10; ++n) history.record(answer(n));
        // One commit writes rows 9 and 10 together with the position 8 reached just before. After
        // reopening that leaves two rows waiting.
        ASSERT_TRUE(store->commit());
        history.detach();
    }
    auto store = engine::PreferenceStore::open_file(file, log);
    AnswerHistory history(clock);
    history.attach(*store, log);
    ClassSync sync(*store, history, client);
    EXPECT_TRUE(sync.joined());
    EXPECT_EQ(sync.sent(), 8);
    EXPECT_EQ(sync.waiting(), 2);
    // The time is lower than in the first run: no wait is carried over, and the first update sends
    // at once.
    sync.update(4.0);
    EXPECT_EQ(ids_in(client->requests.back().body), (std::vector<long long>{9, 10}));
    history.detach();
    std::filesystem::remove_all(path);
}

TEST(JsonText, QuotesAndReadsBackWhatServersSend) {
    struct Case {
        std::string text;
        std::string quoted;
    };
    const std::vector<Case> cases = {
        {"plain", R"("plain")"},
        {"a \"b\" \\c", R"("a \"b\" \\c")"},
        {"tab\tline\n", R"("tab\u0009line\u000a")"},
        {"J\xC3\xBCrgen", "\"J\xC3\xBCrgen\""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(json_text::quote(c.text), c.quoted);
        EXPECT_EQ(json_text::string_field("{\"k\": " + c.quoted + "}", "k"), c.text);
    }
    EXPECT_EQ(json_text::string_field(R"({"k":"\u00fc\ud83d\ude00\n"})", "k"),
              "\xC3\xBC\xF0\x9F\x98\x80\n");
    // The key has to match as a whole: "class_name" comes first and must not be taken for "class".
    // Spaces around the colon are allowed.
    EXPECT_EQ(json_text::int_field(R"({"class_name":"x","class" : 42})", "class"), 42);
    // A number in quotes is a string, and a string cut off before its closing quote has no value:
    // both give nothing instead of a guess.
    EXPECT_EQ(json_text::int_field(R"({"class":"7"})", "class"), std::nullopt);
    EXPECT_EQ(json_text::string_field(R"({"k":"unterminated)", "k"), std::nullopt);
}

}  // namespace
