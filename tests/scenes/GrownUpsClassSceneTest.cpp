/*
 * Drives the class panel of the grown-ups' screen against an HTTP client that sends nothing. A
 * test presses a button, runs frames, reads the request the client recorded, queues a reply and
 * runs frames again until the panel shows it. Because the reply comes from the test, the state
 * between request and answer can be checked too. One fixture plays a single child on MenuScenes;
 * the other builds a family of two in a temporary folder. The client must be set on the engine
 * before the scene loads.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <deque>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/console/Console.h"
#include "app/console/FamilyOpening.h"
#include "engine/history/AnswerHistory.h"
#include "engine/prefs/Family.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/sync/ClassSync.h"
#include "game/state/Progress.h"
#include "tests/scenes/support/MenuScenes.h"
#include "tests/support/Look.h"

namespace {

class FakeClient : public engine::HttpClient {
  public:
    // Keeps the request for the test to read; no reply follows until the test queues one.
    void start(engine::HttpRequest request) override { requests.push_back(std::move(request)); }
    // Hands out one reply per call, oldest first. An empty queue gives nullopt, which leaves a
    // join pending for as long as the test wants.
    std::optional<engine::HttpReply> finished() override {
        if (replies.empty()) return std::nullopt;
        engine::HttpReply r = replies.front();
        replies.pop_front();
        return r;
    }
    std::vector<engine::HttpRequest> requests;
    std::deque<engine::HttpReply> replies;
};

class GrownUpsClassScene : public MenuScenes {
  protected:
    // These values must be in place before a scene loads. The texts the tests expect are the
    // English ones.
    GrownUpsClassScene() {
        prefs().set_int(game::keys::anfang, 2);
        prefs().set_int(game::keys::anfang3, 2);
        prefs().set_int(game::keys::sprache, 2);
        prefs().set_string(game::keys::name, "Mia");
    }
    // ASSERT_TRUE returns only from this helper, so after a failure the calling test still goes
    // on.
    void type_into(const std::string& path, const std::string& text) {
        ASSERT_TRUE(look::set_input_text(object(path), text)) << path;
    }
    // Shared with the engine, so the test can still read requests and queue replies after handing
    // it over.
    std::shared_ptr<FakeClient> client = std::make_shared<FakeClient>();
};

TEST_F(GrownUpsClassScene, WithoutANetworkTheScreenHasNoClassButton) {
    load(scenes::kGrownUps);
    EXPECT_EQ(scene().find("Canvas/Class"), nullptr);
}

TEST_F(GrownUpsClassScene, AGrownUpJoinsTheShownChildSeesTheClassAndLeavesIt) {
    // Comes before the load: a screen loaded without a client has no class button to press.
    engine.set_http_client(client);
    // Recorded before the join, so that the later count of 0 answers to send shows that old
    // answers are held back.
    engine::Answer before;
    before.mode = 1;
    before.operation = 1;
    before.question = "2 x 3";
    before.answer = "6";
    engine.history().record(before);
    load(scenes::kGrownUps);
    frames(30);
    EXPECT_TRUE(client->requests.empty()) << "nothing before a join";
    press("Canvas/Class");
    frames(1);
    const std::string card = "Canvas/ClassPanel/Card/";
    EXPECT_TRUE(object(card + "Join").active_in_hierarchy());
    EXPECT_EQ(text(card + "Child/Who"), "Joins: Mia");
    EXPECT_FALSE(object(card + "Child/Next").active_self()) << "one child: nothing to pick";
    type_into(card + "Join/Address", "127.0.0.1:18151");
    type_into(card + "Join/Code", "abcd2345");
    press(card + "Join/JoinButton");
    frames(1);
    ASSERT_EQ(client->requests.size(), 1u);
    // A reference into the requests vector: another recorded request may move the elements, so
    // read it only before the next one.
    const std::string& body = client->requests[0].body;
    EXPECT_EQ(client->requests[0].url, "http://127.0.0.1:18151/api/join");
    EXPECT_EQ(engine::json_text::string_field(body, "name"), "Mia");
    EXPECT_EQ(engine::json_text::string_field(body, "code"), "abcd2345");
    // A missing field becomes an empty string and fails the length check below, instead of an
    // empty optional being read.
    const auto child = engine::json_text::string_field(body, "child").value_or("");
    const auto device = engine::json_text::string_field(body, "device").value_or("");
    EXPECT_EQ(child.size(), 32u);
    EXPECT_EQ(device.size(), 32u);
    EXPECT_NE(child, device);
    EXPECT_EQ(text(card + "Status"), "Joining …");

    client->replies.push_back({201, R"({"class":12,"class_name":"4b"})"});
    frames(20);
    EXPECT_TRUE(object(card + "Joined").active_in_hierarchy());
    EXPECT_FALSE(object(card + "Join").active_in_hierarchy());
    EXPECT_EQ(text(card + "Joined/ClassName"), "In the class: 4b");
    EXPECT_EQ(text(card + "Joined/Waiting"), "Still to send: 0 answers");
    EXPECT_EQ(client->requests.size(), 1u) << "the answer from before the join stays here";

    press(card + "Joined/Leave");
    frames(1);
    // Leaving is a request of its own. The join form and the removed token are checked only once
    // its reply has been delivered.
    ASSERT_EQ(client->requests.size(), 2u);
    EXPECT_EQ(client->requests[1].method, "DELETE");
    client->replies.push_back({200, R"({"ok":true})"});
    frames(20);
    EXPECT_TRUE(object(card + "Join").active_in_hierarchy());
    EXPECT_FALSE(prefs().has(engine::ClassSync::key_token));
}

// A family of two on the device: the grown-up picks in the panel which of them joins.
class ClassPicker : public ::testing::Test {
  protected:
    void SetUp() override {
        // The process id keeps test runs side by side out of each other's folder; the removal
        // clears what an earlier run with the same id left.
        dir = std::filesystem::temp_directory_path() /
              ("starsums-class-picker-" + std::to_string(::getpid()));
        std::filesystem::remove_all(dir);
        engine.log().set_echo(false);
        scenes::register_all(engine.scenes());
        app::open_family(engine, dir.string(), {}, false);
        for (const char* name : {"Ada", "Ben"}) {
            run(std::string("child add \"") + name + "\"");
            // The child is put in use before the prefs commands, so that each set of values lands
            // with its own child.
            run(std::string("child use \"") + name + "\"");
            for (const char* line :
                 {"prefs set anfang int 2", "prefs set anfang3 int 2", "prefs set sprache int 2"})
                run(line);
            run(std::string("prefs set name string \"") + name + "\"");
        }
        // Ben was used last, so without this line the panel would open on him and not on Ada.
        run("child use \"Ada\"");
        engine.set_http_client(client);
    }
    void TearDown() override { std::filesystem::remove_all(dir); }

    void run(const std::string& line) {
        const std::vector<std::string> answer = console.execute(line);
        ASSERT_FALSE(console.last_failed()) << line << " -> " << (answer.empty() ? "" : answer[0]);
    }
    // Throws on a missing path, since a reference can't stand for nothing; GoogleTest reports the
    // exception as a failure of the test.
    engine::Object& object(const std::string& path) {
        engine::Object* o = engine.scenes().active()->find(path);
        EXPECT_NE(o, nullptr) << path;
        if (o == nullptr) throw std::runtime_error("no object " + path);
        return *o;
    }
    std::string text(const std::string& path) { return look::text(object(path)); }
    void press(const std::string& path) { ASSERT_TRUE(look::press(object(path))) << path; }
    void frames(int n) {
        for (int i = 0; i < n; ++i) engine.frame(1.0f / 60.0f);
    }
    std::string current() { return engine.family()->current()->name; }

    std::filesystem::path dir;
    // Must stay above the console, which is built from it: members are initialised in the order of
    // their declaration.
    engine::Engine engine;
    app::Console console{engine};
    std::shared_ptr<FakeClient> client = std::make_shared<FakeClient>();
    const std::string card = "Canvas/ClassPanel/Card/";
};

TEST_F(ClassPicker, TheChildPickedJoinsAndEachChildKeepsItsOwnClass) {
    ASSERT_TRUE(engine.scenes().load_now(scenes::kGrownUps));
    EXPECT_EQ(text("Canvas/Empty/Privacy"), "Everything stays on this device.");
    press("Canvas/Class");
    frames(1);
    EXPECT_EQ(text(card + "Child/Who"), "Joins: Ada");
    press(card + "Child/Next");
    frames(1);
    EXPECT_EQ(text(card + "Child/Who"), "Joins: Ben");
    // The picker changes the family's current child, not just the label.
    EXPECT_EQ(current(), "Ben") << "the child picked is the one who plays";
    ASSERT_TRUE(look::set_input_text(object(card + "Join/Address"), "http://127.0.0.1:18151"));
    ASSERT_TRUE(look::set_input_text(object(card + "Join/Code"), "abcd2345"));
    press(card + "Join/JoinButton");
    frames(1);
    ASSERT_EQ(client->requests.size(), 1u);
    EXPECT_EQ(engine::json_text::string_field(client->requests[0].body, "name"), "Ben");
    // The id sent is the one the family holds for Ben, which ties the class to him and not to the
    // device.
    EXPECT_EQ(engine::json_text::string_field(client->requests[0].body, "child"),
              engine.family()->current()->id);
    // While the join is on its way the child stays the same, or the answer would land elsewhere.
    press(card + "Child/Previous");
    frames(1);
    EXPECT_EQ(current(), "Ben");
    // The reply arrives only after the attempt to switch, so it must land with Ben.
    client->replies.push_back({201, R"({"class":12,"class_name":"4b"})"});
    frames(5);
    EXPECT_TRUE(object(card + "Joined").active_in_hierarchy());
    EXPECT_EQ(text(card + "Child/Who"), "Ben");

    // Ada is not in the class; Ben still is.
    press(card + "Child/Previous");
    frames(1);
    EXPECT_EQ(current(), "Ada");
    EXPECT_TRUE(object(card + "Join").active_in_hierarchy());
    EXPECT_EQ(text(card + "Child/Who"), "Joins: Ada");
    press(card + "Child/Next");
    frames(1);
    // No further reply is queued, so Ben's class comes from what was kept for him.
    EXPECT_TRUE(object(card + "Joined").active_in_hierarchy());
    EXPECT_EQ(text(card + "Joined/ClassName"), "In the class: 4b");

    // Closed, the screen shows Ben, and says where his answers go.
    press(card + "Close");
    frames(3);
    EXPECT_EQ(engine.scenes().active_index(), scenes::kGrownUps);
    EXPECT_FALSE(object("Canvas/ClassPanel").active_self());
    EXPECT_EQ(text("Canvas/Empty/Privacy"),
              "The name and the answers go to the class server; everything else stays on this "
              "device.");
}

}  // namespace
