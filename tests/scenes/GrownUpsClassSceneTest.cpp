#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/history/AnswerHistory.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/sync/ClassSync.h"
#include "engine/ui/InputField.h"
#include "game/state/Progress.h"
#include "tests/scenes/support/MenuScenes.h"

namespace {

class FakeClient : public engine::HttpClient {
  public:
    void start(engine::HttpRequest request) override { requests.push_back(std::move(request)); }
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
    GrownUpsClassScene() {
        prefs().set_int(game::keys::anfang, 2);
        prefs().set_int(game::keys::anfang3, 2);
        prefs().set_int(game::keys::sprache, 2);
        prefs().set_string(game::keys::name, "Mia");
    }
    engine::InputField& field(const std::string& path) {
        return *object(path).get<engine::InputField>();
    }
    std::shared_ptr<FakeClient> client = std::make_shared<FakeClient>();
};

TEST_F(GrownUpsClassScene, WithoutANetworkTheScreenHasNoClassButton) {
    load(scenes::kGrownUps);
    EXPECT_EQ(scene().find("Canvas/Class"), nullptr);
}

TEST_F(GrownUpsClassScene, AGrownUpJoinsTheShownChildSeesTheClassAndLeavesIt) {
    engine.set_http_client(client);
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
    EXPECT_EQ(text(card + "Join/Who"), "Joins: Mia");
    field(card + "Join/Address").set_text("127.0.0.1:18151");
    field(card + "Join/Code").set_text("abcd2345");
    press(card + "Join/JoinButton");
    frames(1);
    ASSERT_EQ(client->requests.size(), 1u);
    const std::string& body = client->requests[0].body;
    EXPECT_EQ(client->requests[0].url, "http://127.0.0.1:18151/api/join");
    EXPECT_EQ(engine::json_text::string_field(body, "name"), "Mia");
    EXPECT_EQ(engine::json_text::string_field(body, "code"), "abcd2345");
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
    ASSERT_EQ(client->requests.size(), 2u);
    EXPECT_EQ(client->requests[1].method, "DELETE");
    client->replies.push_back({200, R"({"ok":true})"});
    frames(20);
    EXPECT_TRUE(object(card + "Join").active_in_hierarchy());
    EXPECT_FALSE(prefs().has(engine::ClassSync::key_token));
}

}  // namespace
