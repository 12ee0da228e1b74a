// The class server against a real PostgreSQL (scripts/server.sh --test starts one and sets
// STARSUMS_TEST_PG to reach it): every test gets a database of its own and a server on a free
// port of 127.0.0.1, and talks to it over HTTP as the teacher's page and the devices do.

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <thread>

#include <httplib.h>
#include <nlohmann/json.hpp>
#include <pqxx/pqxx>

#include "Api.h"
#include "Auth.h"
#include "Database.h"
#include "Figures.h"

namespace {

using json = nlohmann::json;

// Gives an empty string when the variable is unset, which SetUp turns into a skip, so a run
// without a database reports skipped tests and not failures.
std::string base_conninfo() {
    const char* pg = std::getenv("STARSUMS_TEST_PG");
    return pg ? pg : "";
}

// SetUp brings up the database, then the pool, then the routes and the listening thread; TearDown
// takes them down in the reverse order, because the routes hold a reference to the pool. Tests
// look at the server from two sides: over HTTP through client() and its wrappers, and straight
// into the tables through count() and m_pool.
class ServerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        if (base_conninfo().empty())
            GTEST_SKIP() << "STARSUMS_TEST_PG is not set (run scripts/server.sh --test)";
        // Has to succeed before the rest of setup, which already takes the database's name from
        // the same auth code.
        ASSERT_TRUE(server::auth::start());
        m_db = "t_" + server::auth::join_code();
        // PostgreSQL folds an unquoted name in CREATE DATABASE to lower case but takes dbname in a
        // connection string exactly as written. Without this loop, a name such as t_AB12 would be
        // created as t_ab12 and then not found by conninfo().
        for (char& c : m_db) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        {
            pqxx::connection admin(base_conninfo() + " dbname=postgres");
            // CREATE DATABASE is refused inside a transaction block, so this runs on a
            // nontransaction, over a connection to the postgres database because the new one
            // doesn't exist yet.
            pqxx::nontransaction n(admin);
            n.exec("CREATE DATABASE " + m_db);
        }
        m_pool = std::make_unique<server::Pool>(conninfo(), 4);
        m_pool->migrate();
        server::ApiOptions options;
        // Matches the three wrong guesses in the sign-in test, so the fourth attempt there meets
        // the limit.
        options.most_login_failures_per_email = 3;
        server::install_routes(m_http, *m_pool, options);
        // Binding happens here and not in the thread, so that the port is known, and a failed bind
        // is noticed, before any client is made.
        m_port = m_http.bind_to_any_port("127.0.0.1");
        ASSERT_GT(m_port, 0);
        // listen_after_bind blocks until stop() is called, hence a thread of its own. The loop
        // after it waits until the server accepts requests, so a test's first request can't come
        // too early.
        m_thread = std::thread([this] { m_http.listen_after_bind(); });
        while (!m_http.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }

    void TearDown() override {
        // TearDown also runs after a skip or a failed assertion in SetUp. A null pool means that
        // no server was started, so there is nothing to stop.
        if (!m_pool) return;
        m_http.stop();
        // The thread isn't joinable when the bind failed, since SetUp returned before starting it.
        if (m_thread.joinable()) m_thread.join();
        // The pool goes after the server has stopped, when no handler can still be using it, and
        // before the drop, so that its connections are closed by then.
        m_pool.reset();
        pqxx::connection admin(base_conninfo() + " dbname=postgres");
        pqxx::nontransaction n(admin);
        // PostgreSQL won't drop a database that has sessions open; FORCE ends those a test may
        // have left. Like its creation, the drop can't run inside a transaction block.
        n.exec("DROP DATABASE IF EXISTS " + m_db + " WITH (FORCE)");
    }

    std::string conninfo() const { return base_conninfo() + " dbname=" + m_db; }

    // Each call gives a new client that remembers no cookies, so a request carries just the
    // credentials the test puts in its headers.
    httplib::Client client() {
        httplib::Client c("127.0.0.1", m_port);
        c.set_read_timeout(30, 0);
        return c;
    }

    // Reads the first column of the first row, so the query must return at least one row, as
    // count(*) does. It goes past the HTTP layer to show what was really stored.
    long long count(const std::string& sql) {
        return m_pool->transact([&](pqxx::work& tx) { return tx.exec(sql)[0][0].as<long long>(); });
    }

    /// A teacher with an account and a session: the cookie and CSRF token the page would hold.
    struct Teacher {
        // The name=value pair alone, ready to be sent back as a Cookie header.
        std::string cookie;
        std::string csrf;
    };
    // Registers the account and then logs in, as registration's answer isn't used for a session.
    // The address must be new to this test's database, or the 201 becomes a 409.
    Teacher teacher(const std::string& email) {
        auto c = client();
        auto r = c.Post("/api/teachers",
                        json{{"email", email}, {"password", "correct horse battery"}}.dump(),
                        "application/json");
        EXPECT_EQ(r->status, 201) << r->body;
        r = c.Post("/api/login",
                   json{{"email", email}, {"password", "correct horse battery"}}.dump(),
                   "application/json");
        EXPECT_EQ(r->status, 200) << r->body;
        const std::string set = r->get_header_value("Set-Cookie");
        // Cuts the cookie at the first semicolon: "starsums_session=abc; HttpOnly" becomes
        // "starsums_session=abc". The attributes are for the browser and are not sent back.
        return {set.substr(0, set.find(';')), json::parse(r->body)["csrf"].get<std::string>()};
    }

    // Sends a request with both the session cookie and the CSRF token. The body is used for POST
    // alone, and a method other than GET or DELETE is sent as POST.
    httplib::Result as(const Teacher& t, const std::string& method, const std::string& path,
                       const json& body = json::object()) {
        auto c = client();
        httplib::Headers h{{"Cookie", t.cookie}, {"X-CSRF-Token", t.csrf}};
        if (method == "GET") return c.Get(path.c_str(), h);
        if (method == "DELETE") return c.Delete(path.c_str(), h);
        return c.Post(path.c_str(), h, body.dump(), "application/json");
    }

    /// A class of the teacher's and its join code.
    std::pair<long long, std::string> new_class(const Teacher& t, const std::string& name) {
        auto r = as(t, "POST", "/api/classes", {{"name", name}});
        EXPECT_EQ(r->status, 201) << r->body;
        const json j = json::parse(r->body);
        return {j["id"].get<long long>(), j["code"].get<std::string>()};
    }

    /// A device joins with a token of its own (made up from the names unless given).
    httplib::Result join(const std::string& code, const std::string& device,
                         const std::string& child, const std::string& name,
                         std::string token = "") {
        // The derived token is the same for the same device and child, so repeating a join repeats
        // its token too, and a test can work it out again later with token_of().
        if (token.empty()) token = token_of(device, child);
        auto c = client();
        return c.Post("/api/join",
                      json{{"code", code},
                           {"device", device},
                           {"child", child},
                           {"name", name},
                           {"token", token}}
                          .dump(),
                      "application/json");
    }
    // The long tail brings the token past the server's minimum length; a join with a short one is
    // answered with 400.
    static std::string token_of(const std::string& device, const std::string& child) {
        return "token-of-" + device + "-" + child + "-0123456789abcdefghijklmnop";
    }

    // A device proves itself with its bearer token alone: no cookie and no CSRF token are sent.
    httplib::Result sync(long long klass, const std::string& token, const json& body) {
        auto c = client();
        return c.Post(("/api/classes/" + std::to_string(klass) + "/sync").c_str(),
                      {{"Authorization", "Bearer " + token}}, body.dump(), "application/json");
    }

    // Makes one valid row. The id also moves the time, so rows with different ids lie at different
    // seconds: id 2 is at 1798800002. The answer text stays "56" whatever the question is, and
    // correctness is sent as a field of its own.
    static json answer(long long id, bool correct, const std::string& question = "7 x 8",
                       double seconds = 2.5) {
        return {{"id", id},
                {"at", 1798800000LL + id},
                {"mode", 1},
                {"operation", "x"},
                {"tier", 1},
                {"level", 2},
                {"question", question},
                {"answer", "56"},
                {"correct", correct},
                {"seconds", seconds}};
    }

    std::string m_db;
    // Null until SetUp has made the database; TearDown relies on that to tell whether setup got
    // this far.
    std::unique_ptr<server::Pool> m_pool;
    httplib::Server m_http;
    int m_port = 0;
    std::thread m_thread;
};

TEST_F(ServerTest, HealthAnswersOnceTheDatabaseDoesAndTheSchemaIsBroughtUpToDateOnce) {
    auto r = client().Get("/health");
    ASSERT_TRUE(r);
    EXPECT_EQ(r->status, 200);
    EXPECT_EQ(r->body, "ok");
    // A second server (or a restart) on the same database finds it current.
    server::Pool again(conninfo(), 1);
    // migrate() gives the version the schema is at, not how many steps it has just run: the
    // fixture's pool has already applied them all, and the full number still comes back. The row
    // count below shows that none was recorded twice.
    EXPECT_EQ(again.migrate(), static_cast<int>(server::migrations().size()));
    EXPECT_EQ(count("SELECT count(*) FROM schema_version"),
              static_cast<long long>(server::migrations().size()));
    // A database that does not answer makes the check fail, not the server.
    server::Pool nowhere("host=/nonexistent dbname=none connect_timeout=1", 1);
    // Making a pool for an unreachable database must not throw; the trouble shows in healthy()
    // instead. The one-second timeout limits the wait.
    EXPECT_FALSE(nowhere.healthy());
}

TEST_F(ServerTest, TeachersSignInWithAHashedPasswordAndGuessingIsSlowedDown) {
    const Teacher t = teacher("ada@school.example");
    EXPECT_NE(t.cookie.find("starsums_session="), std::string::npos);
    // Reads the stored value itself, since no HTTP answer would show how the password is kept. The
    // rfind from position 0 below is a test for a prefix.
    const std::string hash = m_pool->transact([](pqxx::work& tx) {
        return tx.exec("SELECT password_hash FROM teachers")[0][0].as<std::string>();
    });
    EXPECT_EQ(hash.rfind("$argon2id$", 0), 0u) << hash;

    auto c = client();
    // The password differs from the first one, so the 409 comes from the address alone.
    auto dup =
        c.Post("/api/teachers",
               json{{"email", "ada@school.example"}, {"password", "another long one"}}.dump(),
               "application/json");
    EXPECT_EQ(dup->status, 409);
    auto r =
        c.Post("/api/login",
               json{{"email", "ada@school.example"}, {"password", "correct horse battery"}}.dump(),
               "application/json");
    const std::string cookie = r->get_header_value("Set-Cookie");
    // HttpOnly keeps the cookie from scripts, Secure keeps it off plain HTTP, and SameSite=Strict
    // keeps browsers from sending it with requests that other sites start.
    for (const char* part : {"HttpOnly", "Secure", "SameSite=Strict"})
        EXPECT_NE(cookie.find(part), std::string::npos) << cookie;

    // Three wrong passwords, then even the right one waits.
    for (int i = 0; i < 3; ++i) {
        // All three get 401, so the two successful logins before them did not use up the allowance
        // of three.
        EXPECT_EQ(c.Post("/api/login",
                         json{{"email", "ada@school.example"},
                              {"password", "guess" + std::to_string(i) + "xxxxxx"}}
                             .dump(),
                         "application/json")
                      ->status,
                  401);
    }
    r = c.Post("/api/login",
               json{{"email", "ada@school.example"}, {"password", "correct horse battery"}}.dump(),
               "application/json");
    // The limit is tested before the password can help: a guesser who finds the right one after
    // three misses learns nothing. Retry-After tells the page how long to wait.
    EXPECT_EQ(r->status, 429);
    EXPECT_FALSE(r->get_header_value("Retry-After").empty());
}

TEST_F(ServerTest, ChangesNeedTheSessionAndItsCsrfTokenFromThisServersOwnPage) {
    const Teacher t = teacher("ben@school.example");
    auto c = client();
    const std::string body = json{{"name", "3b"}}.dump();
    // No session at all gives 401. The next three requests have a valid session but fail on the
    // token or the origin, and give 403.
    EXPECT_EQ(c.Post("/api/classes", body, "application/json")->status, 401);
    EXPECT_EQ(c.Post("/api/classes", {{"Cookie", t.cookie}}, body, "application/json")->status,
              403);
    EXPECT_EQ(c.Post("/api/classes", {{"Cookie", t.cookie}, {"X-CSRF-Token", "forged"}}, body,
                     "application/json")
                  ->status,
              403);
    // Cookie and token are both right here, so the foreign Origin is the sole reason for the
    // refusal.
    EXPECT_EQ(
        c.Post("/api/classes",
               {{"Cookie", t.cookie}, {"X-CSRF-Token", t.csrf}, {"Origin", "http://evil.example"}},
               body, "application/json")
            ->status,
        403);
    // A refusal must come before the insert; a status of 403 alone wouldn't show that.
    EXPECT_EQ(count("SELECT count(*) FROM classes"), 0);
    // The same body with the full pair and no foreign Origin goes through, which shows that the
    // refusals above were not caused by the request itself.
    EXPECT_EQ(c.Post("/api/classes", {{"Cookie", t.cookie}, {"X-CSRF-Token", t.csrf}}, body,
                     "application/json")
                  ->status,
              201);
}

TEST_F(ServerTest, PagesOfOtherOriginsReachTheDeviceEndpointsButNotTheTeachers) {
    const Teacher t = teacher("ada@school.example");
    const auto [klass, code] = new_class(t, "4a");
    const std::string sync_path = "/api/classes/" + std::to_string(klass) + "/sync";
    auto c = client();
    const httplib::Headers game_page{{"Origin", "https://game.example"}};
    // The browser asks first; the device endpoints say yes to a token and a JSON body.
    for (const auto& [p, method] : std::vector<std::pair<std::string, std::string>>{
             {"/api/join", "POST"}, {sync_path, "POST"}, {"/api/membership", "DELETE"}}) {
        httplib::Request req;
        req.method = "OPTIONS";
        req.path = p;
        req.headers = game_page;
        // A browser's preflight names the method and the headers it means to use, and the real
        // request follows only if the answer allows both.
        req.headers.emplace("Access-Control-Request-Method", method);
        req.headers.emplace("Access-Control-Request-Headers", "authorization,content-type");
        auto r = c.send(req);
        ASSERT_TRUE(r) << p;
        EXPECT_EQ(r->status, 204) << p;
        EXPECT_EQ(r->get_header_value("Access-Control-Allow-Origin"), "*") << p;
        EXPECT_NE(r->get_header_value("Access-Control-Allow-Methods").find(method),
                  std::string::npos)
            << p;
        EXPECT_NE(r->get_header_value("Access-Control-Allow-Headers").find("Authorization"),
                  std::string::npos)
            << p;
        // Devices use a bearer token and not cookies, so credentials needn't be allowed; browsers
        // also reject credentials together with the origin "*".
        EXPECT_FALSE(r->has_header("Access-Control-Allow-Credentials")) << p;
    }
    // Their answers, refusals included, are readable by the game's page.
    auto joined = c.Post("/api/join", game_page,
                         json{{"code", code},
                              {"device", "dev1"},
                              {"child", "c1"},
                              {"name", "Mia"},
                              {"token", token_of("dev1", "c1")}}
                             .dump(),
                         "application/json");
    EXPECT_EQ(joined->status, 201);
    EXPECT_EQ(joined->get_header_value("Access-Control-Allow-Origin"), "*");
    // There is neither a token nor valid JSON here, and the answer is 401, so the token is looked
    // at before the body is parsed.
    auto refused = c.Post(sync_path.c_str(), game_page, "not json", "application/json");
    EXPECT_EQ(refused->status, 401);
    EXPECT_EQ(refused->get_header_value("Access-Control-Allow-Origin"), "*");
    // This one has no token either, yet gets 413: the size limit comes before authentication, and
    // its answer still has to carry the origin header.
    auto too_large = c.Post(sync_path.c_str(), game_page,
                            std::string(server::kMostBodyBytes + 10, ' '), "application/json");
    EXPECT_EQ(too_large->status, 413);
    EXPECT_EQ(too_large->get_header_value("Access-Control-Allow-Origin"), "*");
    // The teacher's endpoints answer no other origin, before or after.
    for (const std::string& p :
         std::vector<std::string>{"/api/login", "/api/classes", "/api/session",
                                  "/api/classes/" + std::to_string(klass) + "/csv"}) {
        httplib::Request req;
        req.method = "OPTIONS";
        req.path = p;
        req.headers = game_page;
        req.headers.emplace("Access-Control-Request-Method", "POST");
        auto r = c.send(req);
        ASSERT_TRUE(r) << p;
        // Only the missing header matters here, since a browser then withholds the answer from the
        // other page; the status is left unchecked.
        EXPECT_FALSE(r->has_header("Access-Control-Allow-Origin")) << p;
        EXPECT_FALSE(as(t, "GET", p)->has_header("Access-Control-Allow-Origin")) << p;
    }
}

TEST_F(ServerTest, ATeacherSeesOnlyTheirOwnClasses) {
    const Teacher ada = teacher("ada@school.example");
    const Teacher eve = teacher("eve@school.example");
    const auto [klass, code] = new_class(ada, "4a");
    const std::string path = "/api/classes/" + std::to_string(klass);
    ASSERT_EQ(join(code, "dev1", "c1", "Mia")->status, 201);
    const std::string token = token_of("dev1", "c1");
    // Gives the class a member and an answer, so that the requests below have something they could
    // leak or delete.
    ASSERT_EQ(sync(klass, token, {{"answers", {answer(1, true)}}})->status, 200);
    for (const auto& [method, p] :
         std::vector<std::pair<std::string, std::string>>{{"GET", path},
                                                          {"GET", path + "/csv"},
                                                          {"GET", path + "/children/1"},
                                                          {"DELETE", path + "/children/1"},
                                                          {"POST", path + "/code"}}) {
        // The answer is 404 and not 403, so another teacher can't tell an existing class from one
        // that doesn't exist.
        EXPECT_EQ(as(eve, method, p)->status, 404) << method << " " << p;
    }
    EXPECT_EQ(json::parse(as(eve, "GET", "/api/classes")->body).size(), 0u);
    // The DELETE in the loop must have removed nobody, whatever status it gave.
    EXPECT_EQ(count("SELECT count(*) FROM members"), 1);
    EXPECT_EQ(as(ada, "GET", path)->status, 200);
}

TEST_F(ServerTest, JoinCodesLetAChildInOnceWhileTheyLastAndTheTokenIsKeptOnlyAsAHash) {
    const Teacher t = teacher("ada@school.example");
    const auto [klass, code] = new_class(t, "4a");
    EXPECT_EQ(join("WRONG123", "dev1", "c1", "Mia")->status, 404);
    // The code is valid here, so the 400 comes from the token's length.
    EXPECT_EQ(join(code, "dev1", "c1", "Mia", "too short")->status, 400);
    auto r = join(code, "dev1", "c1", "Mia");
    ASSERT_EQ(r->status, 201) << r->body;
    const std::string token = token_of("dev1", "c1");
    EXPECT_EQ(json::parse(r->body)["class"].get<long long>(), klass);
    // The same join again (its answer was lost) lands once; another token for the child is refused.
    EXPECT_EQ(join(code, "dev1", "c1", "Mia")->status, 200);
    // The child is already joined with another token, so knowing the class code isn't enough to
    // take over the child's membership.
    EXPECT_EQ(
        join(code, "dev1", "c1", "Mia again", "someone-else-0123456789abcdefghijklmnop")->status,
        409);
    // Lower case as a child types it, another child on the same device.
    std::string lower = code;
    for (char& ch : lower) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    // Codes are matched without regard to case, and membership belongs to the child on a device,
    // not to the device: dev1 now has two.
    EXPECT_EQ(join(lower, "dev1", "c2", "Leo")->status, 201);
    EXPECT_EQ(count("SELECT count(*) FROM members WHERE token_hash = '" +
                    server::auth::token_hash(token) + "'"),
              1);
    // Searches for the token's first 12 characters, "token-of-dev", anywhere in the column. Every
    // token made by token_of() for these devices starts that way, so a raw token in any row would
    // be found.
    EXPECT_EQ(
        count("SELECT count(*) FROM members WHERE token_hash LIKE '%" + token.substr(0, 12) + "%'"),
        0);
    // An expired code, and an old code once a new one was made, let nobody in.
    m_pool->transact([](pqxx::work& tx) {
        // Moves the expiry into the past directly, so the test needn't wait for a code to run out.
        tx.exec("UPDATE join_codes SET expires_at = now() - interval '1 minute'");
    });
    // An expired code gives 410 while it is still the class's code. Once replaced, the same code
    // gives 404 below, like one that never existed.
    EXPECT_EQ(join(code, "dev2", "c3", "Ida")->status, 410);
    const std::string fresh =
        json::parse(as(t, "POST", "/api/classes/" + std::to_string(klass) + "/code")->body)["code"]
            .get<std::string>();
    EXPECT_EQ(join(code, "dev2", "c3", "Ida")->status, 404);
    EXPECT_EQ(join(fresh, "dev2", "c3", "Ida")->status, 201);
    // Children c1, c2 and c3 are in once each; the repeated and refused joins added no rows.
    EXPECT_EQ(count("SELECT count(*) FROM members"), 3);
}

TEST_F(ServerTest, ASyncStoresEachRowOnceAndABadBatchStoresNothing) {
    const Teacher t = teacher("ada@school.example");
    const auto [klass, code] = new_class(t, "4a");
    // A second class of the same teacher, so that the 403 below depends on the device's class and
    // not on who owns it.
    const auto [other, other_code] = new_class(t, "4b");
    ASSERT_EQ(join(code, "dev1", "c1", "Mia")->status, 201);
    const std::string token = token_of("dev1", "c1");
    // Two answers and one level result, three rows in all. The extra braces round the level make
    // an array holding one object.
    const json batch = {{"answers", {answer(1, true), answer(2, false)}},
                        {"levels",
                         {{{"id", 1},
                           {"at", 1798800100LL},
                           {"mode", 1},
                           {"tier", 1},
                           {"level", 2},
                           {"stars", 3},
                           {"won", true}}}}};
    auto r = sync(klass, token, batch);
    ASSERT_EQ(r->status, 200) << r->body;
    EXPECT_EQ(json::parse(r->body)["stored"], 3);
    // A retry of the same batch (its answer was lost) stores nothing twice.
    r = sync(klass, token, batch);
    // Rows are recognised by the ids the device gave them, so a device that lost the answer can
    // send the whole batch again.
    EXPECT_EQ(json::parse(r->body)["stored"], 0);
    EXPECT_EQ(json::parse(r->body)["already"], 3);

    json bad_row = {{"answers", {answer(3, true), answer(4, true)}}};
    // The good row 3 stands before the bad row 4. If rows were stored one by one, row 3 would
    // remain and the count at the end would be 3 and not 2.
    bad_row["answers"][1]["seconds"] = "fast";
    json too_many = {{"answers", json::array()}};
    // One row over the limit of 500, with ids 100 to 600 that clash with none stored before.
    for (int i = 0; i < 501; ++i) too_many["answers"].push_back(answer(100 + i, true));
    // The first two cases differ in what is known: a real token used on the wrong class gives 403,
    // an unknown token gives 401.
    const struct {
        const char* what;
        long long klass;
        std::string token;
        std::string body;
        int status;
    } refused[] = {
        {"another class's sync with this token", other, token,
         json{{"answers", {answer(5, true)}}}.dump(), 403},
        {"no such token", klass, "stolen-or-made-up", json{{"answers", {answer(5, true)}}}.dump(),
         401},
        {"a row with a bad field", klass, token, bad_row.dump(), 400},
        {"501 rows", klass, token, too_many.dump(), 413},
        {"not JSON", klass, token, "{\"answers\": [", 400},
        {"more than a megabyte", klass, token, std::string(server::kMostBodyBytes + 10, ' '), 413},
    };
    for (const auto& c : refused) {
        auto cl = client();
        auto res = cl.Post(("/api/classes/" + std::to_string(c.klass) + "/sync").c_str(),
                           {{"Authorization", "Bearer " + c.token}}, c.body, "application/json");
        ASSERT_TRUE(res) << c.what;
        EXPECT_EQ(res->status, c.status) << c.what << ": " << res->body;
        // With exceptions turned off, a body that isn't JSON parses to a discarded value without
        // "error", so the check fails with the case's name and doesn't throw.
        EXPECT_TRUE(json::parse(res->body, nullptr, false).contains("error")) << c.what;
    }
    // Both counts are those of the first batch, so no refused request left a row behind.
    EXPECT_EQ(count("SELECT count(*) FROM answers"), 2);
    EXPECT_EQ(count("SELECT count(*) FROM level_results"), 1);
}

TEST_F(ServerTest, TheClassAtAGlanceAChildsFiguresTheCsvAndRemovingAChild) {
    const Teacher t = teacher("ada@school.example");
    const auto [klass, code] = new_class(t, "4a");
    ASSERT_EQ(join(code, "dev1", "c1", "Mia")->status, 201);
    // This name begins like a spreadsheet formula and contains a separator, for the CSV check
    // further down.
    ASSERT_EQ(join(code, "dev2", "c2", "=cmd;x")->status, 201);
    const std::string mia = token_of("dev1", "c1"), odd = token_of("dev2", "c2");
    const long long now = static_cast<long long>(std::time(nullptr));
    json answers = json::array();
    // Four answers of 30 seconds, one minute apart: 1 and 2 ask 7 x 8, 3 and 4 ask 6 x 6, and
    // number 2 is wrong. That makes 120 seconds, or 2.0 minutes, and 3 of 4 right, or 0.75.
    for (int i = 1; i <= 4; ++i) {
        json a = answer(i, i != 2, i <= 2 ? "7 x 8" : "6 x 6", 30.0);
        a["at"] = now - 60 * i;
        answers.push_back(a);
    }
    ASSERT_EQ(sync(klass, mia,
                   {{"answers", answers},
                    {"levels",
                     {{{"id", 1},
                       {"at", now},
                       {"mode", 1},
                       {"tier", 1},
                       {"level", 2},
                       {"stars", 2},
                       {"won", true}}}}})
                  ->status,
              200);
    ASSERT_EQ(sync(klass, odd, {{"answers", {answer(1, true)}}})->status, 200);

    const json overview = json::parse(as(t, "GET", "/api/classes/" + std::to_string(klass))->body);
    ASSERT_EQ(overview["children"].size(), 2u);
    // Picks the child by name, as the order of the list isn't part of what is tested.
    const json& first = overview["children"][1]["name"] == "Mia" ? overview["children"][1]
                                                                 : overview["children"][0];
    EXPECT_EQ(first["name"], "Mia");
    EXPECT_DOUBLE_EQ(first["minutes_this_week"].get<double>(), 2.0);
    EXPECT_DOUBLE_EQ(first["accuracy"]["x"].get<double>(), 0.75);
    EXPECT_EQ(first["streak"], 1);
    EXPECT_EQ(first["stars"], 2);

    const long long mia_id = first["id"].get<long long>();
    const json child = json::parse(
        as(t, "GET",
           "/api/classes/" + std::to_string(klass) + "/children/" + std::to_string(mia_id))
            ->body);
    // Both questions were asked twice, but 6 x 6 was never wrong and so isn't listed; 7 x 8 has
    // one wrong out of two.
    ASSERT_EQ(child["hardest"].size(), 1u);
    EXPECT_EQ(child["hardest"][0]["question"], "7 x 8");
    EXPECT_EQ(child["hardest"][0]["wrong"], 1);
    EXPECT_EQ(child["hardest"][0]["asked"], 2);
    // Days without answers still have an entry, so the page gets seven values.
    EXPECT_EQ(child["minutes_per_day"].size(), 7u);

    const std::string csv = as(t, "GET", "/api/classes/" + std::to_string(klass) + "/csv")->body;
    EXPECT_EQ(
        csv.rfind("child,when,mode,operation,tier,level,question,answer,correct,seconds\n", 0), 0u);
    // The apostrophe stops a spreadsheet from running the cell as a formula, and the semicolon
    // makes the quotes necessary.
    EXPECT_NE(csv.find("\"'=cmd;x\","), std::string::npos) << csv;

    EXPECT_EQ(as(t, "DELETE",
                 "/api/classes/" + std::to_string(klass) + "/children/" + std::to_string(mia_id))
                  ->status,
              200);
    // The other child's single answer remains; the removed child's four answers and level result
    // went with the membership.
    EXPECT_EQ(count("SELECT count(*) FROM answers"), 1);
    EXPECT_EQ(count("SELECT count(*) FROM level_results"), 0);
    // The removed device's token lets nothing in any more.
    EXPECT_EQ(sync(klass, mia, {{"answers", {answer(9, true)}}})->status, 401);
}

// A plain TEST without the fixture, so it runs even when no database is set. Quoting and the
// apostrophe are separate: "x;=1+1" is quoted for its semicolon but gets no apostrophe, as it
// doesn't begin with "=", while "-3" gets an apostrophe and no quotes.
TEST(CsvCells, QuoteSeparatorsAndDisarmFormulas) {
    const struct {
        const char* in;
        const char* out;
    } cases[] = {{"Mia", "Mia"},     {"a,b", "\"a,b\""},
                 {"a;b", "\"a;b\""}, {"say \"hi\"", "\"say \"\"hi\"\"\""},
                 {"=1+1", "'=1+1"},  {"x;=1+1", "\"x;=1+1\""},
                 {"-3", "'-3"},      {"two\nlines", "\"two\nlines\""}};
    for (const auto& c : cases) EXPECT_EQ(server::csv_cell(c.in), c.out) << c.in;
}

}  // namespace
