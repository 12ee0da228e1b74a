/*
 * Answers the HTTP requests of the teacher's page and of the children's devices. install_routes()
 * registers the routes; most handlers are wrapped in guarded(), which runs them in a database
 * transaction and turns a thrown Refusal into a status and a JSON error. teacher_of() identifies a
 * teacher by the session cookie, member_of() a device by its bearer token, and both look up the
 * token's hash. own_class() has to run before a teacher's handler uses a class id from the path.
 * The device routes also admit pages of other origins.
 */
#include "Api.h"

#include <charconv>
#include <optional>
#include <regex>

#include <nlohmann/json.hpp>

#include "Auth.h"
#include "Figures.h"

namespace server {

// A const at namespace scope is local to its source file unless declared extern, so the
// definitions of these two need an extern declaration as well, or the link fails.
extern const char* const kTeacherPage;
extern const char* const kTeacherScript;

namespace {

using json = nlohmann::json;

/// A refusal: an HTTP status and a sentence for the person who sees it.
struct Refusal {
    // Not derived from std::exception, which is why guarded() and the login handler each name it
    // in a catch of its own. The message reaches the client word for word, so it must hold nothing
    // internal.
    int status;
    std::string message;
};

void send_json(httplib::Response& res, int status, const json& body) {
    res.status = status;
    res.set_content(body.dump(), "application/json");
}

// The error handler in install_routes() sends the same shape, an object with "error", so a client
// can read the reason in one way.
void refuse(httplib::Response& res, const Refusal& r) {
    send_json(res, r.status, json{{"error", r.message}});
}

json parse_body(const httplib::Request& req) {
    // The size is checked before any parsing is done. The false passed to the parser makes it
    // return a discarded value instead of throwing, so broken JSON ends as a 400 and not as the
    // 500 of guarded().
    if (req.body.size() > kMostBodyBytes) throw Refusal{413, "the request is too large"};
    json body = json::parse(req.body, nullptr, false);
    if (body.is_discarded() || !body.is_object())
        throw Refusal{400, "the request is not a JSON object"};
    return body;
}

// most counts bytes, not letters: in UTF-8 an "ü" takes two, so 40 of them fill a limit of 80. An
// empty string is refused here, while short_text() below, used for rows, lets one pass.
std::string text_field(const json& body, const char* name, std::size_t most) {
    const auto it = body.find(name);
    if (it == body.end() || !it->is_string())
        throw Refusal{400, std::string("missing text field ") + name};
    std::string value = it->get<std::string>();
    if (value.empty() || value.size() > most)
        throw Refusal{400, std::string("field ") + name + " has a bad length"};
    return value;
}

// The route's pattern lets any run of digits through, so the number can still be too big:
// 99999999999999999999 does not fit a long long, from_chars reports it, and the answer is the same
// 404 as for 0. index counts the pattern's groups from 1, since matches[0] is the whole path.
long long id_in_path(const httplib::Request& req, int index) {
    const std::string text = req.matches[index];
    long long id = 0;
    const auto res = std::from_chars(text.data(), text.data() + text.size(), id);
    if (res.ec != std::errc{} || res.ptr != text.data() + text.size() || id <= 0)
        throw Refusal{404, "no such thing"};
    return id;
}

// Walks the header piece by piece between semicolons. In "a=1; starsums_session=xyz" the first
// piece does not match, at moves past the semicolon, the space is skipped and "xyz" is returned.
// The name is compared together with its "=" and at the start of a piece, so a cookie whose name
// only contains this one is not taken for it. Without a match the result is empty.
std::string cookie(const httplib::Request& req, const std::string& name) {
    const std::string header = req.get_header_value("Cookie");
    const std::string key = name + "=";
    for (std::size_t at = 0; at < header.size();) {
        std::size_t end = header.find(';', at);
        if (end == std::string::npos) end = header.size();
        std::size_t start = header.find_first_not_of(' ', at);
        if (start < end && header.compare(start, key.size(), key) == 0) {
            return header.substr(start + key.size(), end - start - key.size());
        }
        at = end + 1;
    }
    return {};
}

constexpr const char* kSessionCookie = "starsums_session";

/// The teacher behind a request's session cookie; for anything that changes data, also its
/// CSRF token in X-CSRF-Token and, where the browser says, a request from this server's own
/// page (Origin).
long long teacher_of(pqxx::work& tx, const httplib::Request& req, bool changes) {
    // A missing cookie is refused before the database is asked. The table holds the token's hash,
    // so the cookie's value is hashed to find its row. An expired session finds no row and gets
    // the same answer as an unknown one.
    const std::string token = cookie(req, kSessionCookie);
    if (token.empty()) throw Refusal{401, "please sign in"};
    const pqxx::result r = tx.exec_params(
        "SELECT teacher_id, csrf FROM sessions WHERE token_hash = $1 AND expires_at > now()",
        auth::token_hash(token));
    if (r.empty()) throw Refusal{401, "please sign in again"};
    if (changes) {
        // A browser adds the cookie to a request by itself, but this header has to be set by a
        // script that knows the session's csrf value. That is what tells the teacher's page from a
        // form elsewhere.
        if (!auth::same(req.get_header_value("X-CSRF-Token"), r[0][1].as<std::string>())) {
            throw Refusal{403, "this request did not come from the teacher's page"};
        }
        // An absent Origin passes, since not every client sends one. When it is there, it must be
        // this request's Host under http or https; both are accepted because the server may sit
        // behind something that ends TLS and then cannot tell which one the browser used.
        const std::string origin = req.get_header_value("Origin");
        if (!origin.empty() && origin != "http://" + req.get_header_value("Host") &&
            origin != "https://" + req.get_header_value("Host")) {
            throw Refusal{403, "this request came from another site"};
        }
    }
    return r[0][0].as<long long>();
}

/// The class, if it is this teacher's; otherwise the same refusal as for no class at all.
void own_class(pqxx::work& tx, long long teacher, long long klass) {
    // class_overview(), child_figures() and class_csv() are given a class id but no teacher, so
    // this query is what ties the two together and has to run before them.
    if (tx.exec_params("SELECT 1 FROM classes WHERE id = $1 AND teacher_id = $2", klass, teacher)
            .empty()) {
        throw Refusal{404, "no such class"};
    }
}

/// The member (a child on a device in a class) whose token the request carries.
struct Member {
    long long id;
    long long klass;
};
// The class comes from the member's own row, not from the request, so that a handler can compare
// it with the path. The scheme must be written exactly "Bearer " with one space, and a header with
// nothing after it is refused before the lookup.
Member member_of(pqxx::work& tx, const httplib::Request& req) {
    const std::string header = req.get_header_value("Authorization");
    const std::string prefix = "Bearer ";
    if (header.compare(0, prefix.size(), prefix) != 0 || header.size() <= prefix.size()) {
        throw Refusal{401, "no device token"};
    }
    const pqxx::result r = tx.exec_params("SELECT id, class_id FROM members WHERE token_hash = $1",
                                          auth::token_hash(header.substr(prefix.size())));
    if (r.empty()) throw Refusal{401, "this device is not in a class (any more)"};
    return {r[0][0].as<long long>(), r[0][1].as<long long>()};
}

/// Runs a handler in one transaction; a refusal or a database failure becomes its answer.
template <typename Handler>
httplib::Server::Handler guarded(Pool& pool, Handler handler) {
    // pool is held by reference and has to outlive the server; the handler is copied into the
    // route.
    return [&pool, handler](const httplib::Request& req, httplib::Response& res) {
        // The first catch that fits is taken, so std::exception has to stay last: placed higher,
        // it would swallow the two database cases. refuse() sets status and content anew, so a
        // body the handler had already written is replaced. The text of e is not sent to the
        // client.
        try {
            pool.transact([&](pqxx::work& tx) { handler(tx, req, res); });
        } catch (const Refusal& r) {
            refuse(res, r);
        } catch (const pqxx::broken_connection&) {
            refuse(res, {503, "the database is not answering; try again soon"});
        } catch (const pqxx::sql_error& e) {
            refuse(res, {503, "the database refused the request; try again soon"});
        } catch (const std::exception& e) {
            refuse(res, {500, "the server failed"});
        }
    };
}

// Tests a rough shape, not whether the address exists: one @ with something before it and a dot
// inside what follows; white space or a second @ fails. The length is tested first, so the pattern
// does not run on longer input. It is static so that it is compiled once.
bool plausible_email(const std::string& email) {
    static const std::regex shape(R"([^@\s]+@[^@\s]+\.[^@\s]+)");
    return email.size() <= 254 && std::regex_match(email, shape);
}

// --- the rows a device sends -------------------------------------------------------------

long long whole(const json& row, const char* name, long long low, long long high) {
    // The sync route ignores the returned number while checking and calls this for the refusal
    // alone. A JSON 3.0 is a floating-point number and is refused, as is the text "3". Both bounds
    // belong to the range: with 0 to 3 for stars, 3 passes and 4 does not.
    const auto it = row.find(name);
    if (it == row.end() || !it->is_number_integer())
        throw Refusal{400, std::string("a row lacks a whole number ") + name};
    const long long v = it->get<long long>();
    if (v < low || v > high)
        throw Refusal{400, std::string("a row's ") + name + " is out of range"};
    return v;
}

std::string short_text(const json& row, const char* name) {
    const auto it = row.find(name);
    if (it == row.end() || !it->is_string())
        throw Refusal{400, std::string("a row lacks the text ") + name};
    std::string v = it->get<std::string>();
    if (v.size() > 64) throw Refusal{400, std::string("a row's ") + name + " is too long"};
    return v;
}

// Returns a reference into body, or to the static empty list when the field is absent, so body has
// to live as long as the result is used. A device may thus leave out a list it has nothing for,
// but a null is refused. The size limit applies to each list by itself.
const json& rows(const json& body, const char* name) {
    static const json none = json::array();
    const auto it = body.find(name);
    if (it == body.end()) return none;
    if (!it->is_array()) throw Refusal{400, std::string(name) + " is not a list"};
    if (it->size() > kMostRowsPerBatch)
        throw Refusal{413, std::string("more than 500 ") + name + " in one batch"};
    return *it;
}

// --- pages of other origins ------------------------------------------------------------------
//
// The browser game is served from another origin than this server. The device endpoints
// carry the device's token in a header and read no cookie, so any page may call them; the
// teacher's endpoints answer no cross-origin check at all, and a browser keeps other pages
// out of them.

void allow_any_page(httplib::Response& res) {
    res.set_header("Access-Control-Allow-Origin", "*");
}

// Has to name the same paths as the routes wrapped in for_devices(). The error handler asks it
// about answers that no route handler produced; a device path missing here would leave a page of
// another origin unable to read the reason.
bool for_a_device(const std::string& path) {
    static const std::regex sync(R"(/api/classes/\d+/sync)");
    return path == "/api/join" || path == "/api/membership" || std::regex_match(path, sync);
}

/// A device endpoint's answer, readable by a page of any origin.
httplib::Server::Handler for_devices(httplib::Server::Handler handler) {
    // The header is set before the handler runs, so refusals carry it too. Without it a browser
    // would hide their status and text from the calling page.
    return [handler = std::move(handler)](const httplib::Request& req, httplib::Response& res) {
        allow_any_page(res);
        handler(req, res);
    };
}

/// The browser's question before a device request with a token or a JSON body.
httplib::Server::Handler preflight(const char* methods) {
    // methods is kept as a bare pointer and read at each request, so it must be a string literal
    // or live as long as the server. A browser does not send a request whose non-standard headers
    // are missing from the allowed list, so a new header for devices has to be added here. Max-Age
    // lets it reuse the answer for ten minutes.
    return [methods](const httplib::Request&, httplib::Response& res) {
        allow_any_page(res);
        res.set_header("Access-Control-Allow-Methods", methods);
        res.set_header("Access-Control-Allow-Headers", "Authorization, Content-Type");
        res.set_header("Access-Control-Max-Age", "600");
        res.status = 204;
    };
}

// Seconds since 1970, from 2000 to 2200.
constexpr long long kEarliest = 946684800LL;
// Both ends are allowed by whole(). A device that counted milliseconds would send figures like
// 1700000000000, which lie past this bound and are refused.
constexpr long long kLatest = 7258118400LL;

}  // namespace

// The routes keep a reference to pool, so it has to outlive http. The login route copies options,
// so later changes to the caller's object have no effect on it.
void install_routes(httplib::Server& http, Pool& pool, const ApiOptions& options) {
    http.set_payload_max_length(kMostBodyBytes);
    // What the HTTP library refuses by itself (too large, no such route) gets a sentence too.
    http.set_error_handler([](const httplib::Request& req, httplib::Response& res) {
        // Answers from for_devices() have the header already, and a browser rejects an answer that
        // carries it twice, so it is added only where it is missing.
        if (for_a_device(req.path) && !res.has_header("Access-Control-Allow-Origin"))
            allow_any_page(res);
        // The library calls this for refusals sent by the handlers too. Their body is kept,
        // because its sentence is more exact than the general ones below.
        if (!res.body.empty()) return;
        const char* why = res.status == 413   ? "the request is too large"
                          : res.status == 404 ? "no such thing"
                                              : "the request was refused";
        send_json(res, res.status, json{{"error", why}});
    });

    http.Get("/health", [&pool](const httplib::Request&, httplib::Response& res) {
        // Answers in plain text and outside guarded(), so a monitor can go by the status alone:
        // 200 while the pool is healthy, 503 otherwise.
        if (pool.healthy()) {
            res.set_content("ok", "text/plain");
        } else {
            res.status = 503;
            res.set_content("the database is not answering", "text/plain");
        }
    });

    // The policy admits scripts from this server's own files and blocks those written into the
    // page, which is why the script has a route of its own, /teacher.js. Inline styles are
    // allowed. frame-ancestors and X-Frame-Options both keep the page out of frames, the second
    // for browsers that do not know the first.
    auto page = [](const httplib::Request&, httplib::Response& res) {
        res.set_header(
            "Content-Security-Policy",
            "default-src 'self'; style-src 'self' 'unsafe-inline'; frame-ancestors 'none'");
        res.set_header("X-Frame-Options", "DENY");
        res.set_content(kTeacherPage, "text/html; charset=utf-8");
    };
    http.Get("/", page);
    http.Get("/teacher", page);
    http.Get("/teacher.js", [](const httplib::Request&, httplib::Response& res) {
        res.set_content(kTeacherScript, "text/javascript; charset=utf-8");
    });

    // --- teachers --------------------------------------------------------------------------
    http.Post("/api/teachers", guarded(pool, [](pqxx::work& tx, const httplib::Request& req,
                                                httplib::Response& res) {
                  // The checks run from cheap to costly: shape and lengths, then the lookup, and
                  // the password is hashed only after a taken address has been turned away. No
                  // session is opened here; the teacher still has to go through /api/login.
                  const json body = parse_body(req);
                  const std::string email = text_field(body, "email", 254);
                  const std::string password = text_field(body, "password", 1024);
                  if (!plausible_email(email)) throw Refusal{400, "that is not an e-mail address"};
                  if (password.size() < 10)
                      throw Refusal{400, "a password needs at least 10 characters"};
                  if (!tx.exec_params("SELECT 1 FROM teachers WHERE email = $1", email).empty()) {
                      throw Refusal{409, "there is an account for that e-mail address already"};
                  }
                  tx.exec_params("INSERT INTO teachers (email, password_hash) VALUES ($1, $2)",
                                 email, auth::hash_password(password));
                  send_json(res, 201, json{{"ok", true}});
              }));

    // Not wrapped in guarded(), because it needs three transactions: one counts the recent
    // failures, one checks the password, one opens the session. It therefore has catches of its
    // own, in which anything but a Refusal becomes a 503.
    http.Post("/api/login", [&pool, options](const httplib::Request& req, httplib::Response& res) {
        // The failure is written in a transaction of its own, so a refused login still counts.
        try {
            const json body = parse_body(req);
            const std::string email = text_field(body, "email", 254);
            const std::string password = text_field(body, "password", 1024);
            const std::string address = req.remote_addr;
            const auto counts = pool.transact([&](pqxx::work& tx) {
                // The window is passed as a parameter and cast to an interval, so the SQL text
                // stays fixed. Counting by e-mail notices many clients trying one account;
                // counting by address notices one client trying many accounts.
                const std::string window = std::to_string(kLoginWindowMinutes) + " minutes";
                const auto by_email = tx.exec_params(
                                            "SELECT count(*) FROM login_failures WHERE email = $1 "
                                            "AND at > now() - $2::interval",
                                            email, window)[0][0]
                                          .as<int>();
                const auto by_address = tx.exec_params(
                                              "SELECT count(*) FROM login_failures WHERE address = "
                                              "$1 AND at > now() - $2::interval",
                                              address, window)[0][0]
                                            .as<int>();
                return std::pair{by_email, by_address};
            });
            // Reaching a limit is enough: with a limit of 5, five failures inside the window make
            // the sixth attempt fail here, even with the right password. Such an attempt adds no
            // failure row, so waiting is enough to get in again.
            if (counts.first >= options.most_login_failures_per_email ||
                counts.second >= options.most_login_failures_per_address) {
                res.set_header("Retry-After", std::to_string(kLoginWindowMinutes * 60));
                throw Refusal{429, "too many wrong passwords; wait a quarter of an hour"};
            }
            // The lambda returns nullopt instead of throwing, so its transaction ends normally and
            // keeps the failure row; the Refusal follows outside. An unknown e-mail address takes
            // the same path as a wrong password and gets the same message.
            const std::optional<long long> teacher =
                pool.transact([&](pqxx::work& tx) -> std::optional<long long> {
                    const pqxx::result r = tx.exec_params(
                        "SELECT id, password_hash FROM teachers WHERE email = $1", email);
                    if (!r.empty() && auth::password_matches(r[0][1].as<std::string>(), password))
                        return r[0][0].as<long long>();
                    tx.exec_params("INSERT INTO login_failures (email, address) VALUES ($1, $2)",
                                   email, address);
                    return std::nullopt;
                });
            if (!teacher) throw Refusal{401, "wrong e-mail address or password"};
            // The two values travel apart. The token goes into the cookie, which page scripts
            // cannot read because of HttpOnly, and is stored as a hash. The csrf value goes to the
            // page in the body and is stored as it is, since teacher_of() compares it and
            // /api/session hands it out again.
            const std::string token = auth::random_token();
            const std::string csrf = auth::random_token();
            pool.transact([&](pqxx::work& tx) {
                // Sweeps expired sessions of all teachers. teacher_of() ignores them anyway, so
                // this only keeps the table small.
                tx.exec("DELETE FROM sessions WHERE expires_at < now()");
                tx.exec_params(
                    "INSERT INTO sessions (token_hash, teacher_id, csrf, expires_at) VALUES ($1, "
                    "$2, $3, now() + $4::interval)",
                    auth::token_hash(token), *teacher, csrf,
                    std::to_string(options.session_hours) + " hours");
            });
            // Max-Age is in seconds and matches the row's expires_at: a session_hours of 12 gives
            // 43200. The cookie is set after the row is stored, so a failed insert hands out no
            // token.
            res.set_header("Set-Cookie",
                           std::string(kSessionCookie) + "=" + token +
                               "; HttpOnly; Secure; SameSite=Strict; Path=/; Max-Age=" +
                               std::to_string(options.session_hours * 3600));
            send_json(res, 200, json{{"csrf", csrf}});
        } catch (const Refusal& r) {
            refuse(res, r);
        } catch (const std::exception&) {
            refuse(res, {503, "the database is not answering; try again soon"});
        }
    });

    http.Post("/api/logout", guarded(pool, [](pqxx::work& tx, const httplib::Request& req,
                                              httplib::Response& res) {
                  // The returned id is not needed; the call is there to demand a valid session and
                  // its CSRF token. Deleting the row is what ends the session, also for a copy of
                  // the token kept elsewhere; the empty cookie with Max-Age=0 just makes the
                  // browser drop its own.
                  teacher_of(tx, req, true);
                  tx.exec_params("DELETE FROM sessions WHERE token_hash = $1",
                                 auth::token_hash(cookie(req, kSessionCookie)));
                  res.set_header("Set-Cookie",
                                 std::string(kSessionCookie) +
                                     "=; HttpOnly; Secure; SameSite=Strict; Path=/; Max-Age=0");
                  send_json(res, 200, json{{"ok", true}});
              }));

    http.Get("/api/session",
             guarded(pool, [](pqxx::work& tx, const httplib::Request& req, httplib::Response& res) {
                 // Gives the page its CSRF token again when it has nothing but the cookie, for
                 // instance after a reload. It must pass false here, as the caller cannot yet send
                 // the token it is asking for.
                 const long long teacher = teacher_of(tx, req, false);
                 const pqxx::result r = tx.exec_params(
                     "SELECT t.email, s.csrf FROM teachers t JOIN sessions s ON s.teacher_id = "
                     "t.id WHERE s.token_hash = $1 AND t.id = $2",
                     auth::token_hash(cookie(req, kSessionCookie)), teacher);
                 send_json(res, 200,
                           json{{"email", r[0][0].as<std::string>()},
                                {"csrf", r[0][1].as<std::string>()}});
             }));

    // --- classes ---------------------------------------------------------------------------
    http.Get(
        "/api/classes",
        guarded(pool, [](pqxx::work& tx, const httplib::Request& req, httplib::Response& res) {
            const long long teacher = teacher_of(tx, req, false);
            json out = json::array();
            // The two join_codes subqueries use the same filter, and the code with the latest
            // expiry is the one chosen, so code and date belong together. A class without a valid
            // code gives NULL in both columns, which go out as JSON null.
            for (const auto& row : tx.exec_params(
                     "SELECT c.id, c.name, (SELECT count(*) FROM members m WHERE m.class_id = "
                     "c.id), "
                     "(SELECT code FROM join_codes j WHERE j.class_id = c.id AND j.expires_at > "
                     "now() ORDER BY expires_at DESC LIMIT 1), "
                     "(SELECT to_char(max(expires_at) AT TIME ZONE 'UTC', 'YYYY-MM-DD HH24:MI') "
                     "FROM join_codes j WHERE j.class_id = c.id AND j.expires_at > now()) "
                     "FROM classes c WHERE c.teacher_id = $1 ORDER BY c.id",
                     teacher)) {
                out.push_back(
                    {{"id", row[0].as<long long>()},
                     {"name", row[1].as<std::string>()},
                     {"children", row[2].as<long long>()},
                     {"code", row[3].is_null() ? json() : json(row[3].as<std::string>())},
                     {"code_expires", row[4].is_null() ? json() : json(row[4].as<std::string>())}});
            }
            send_json(res, 200, out);
        }));

    // A code that is already taken makes the insert return no row, and the loop draws another. The
    // expiry comes back in UTC in the same format as in the class list, so the page can treat both
    // alike. The caller has to have settled that the class belongs to the teacher.
    auto new_code = [](pqxx::work& tx, long long klass, long long days) {
        for (;;) {
            const std::string code = auth::join_code();
            const pqxx::result r = tx.exec_params(
                "INSERT INTO join_codes (code, class_id, expires_at) VALUES ($1, $2, now() + "
                "$3::interval) ON CONFLICT DO NOTHING "
                "RETURNING to_char(expires_at AT TIME ZONE 'UTC', 'YYYY-MM-DD HH24:MI')",
                code, klass, std::to_string(days) + " days");
            if (!r.empty())
                return json{{"code", code}, {"code_expires", r[0][0].as<std::string>()}};
        }
    };
    // A missing field means 14 days; null, 0, 61 and 7.5 are refused. The type is tested first
    // because get<long long>() would cut 7.5 down to 7 and let it pass.
    auto code_days = [](const json& body) {
        const auto it = body.find("days");
        if (it == body.end()) return 14LL;
        if (!it->is_number_integer() || it->get<long long>() < 1 || it->get<long long>() > 60) {
            throw Refusal{400, "a join code lasts from 1 to 60 days"};
        }
        return it->get<long long>();
    };

    http.Post("/api/classes",
              guarded(pool, [new_code, code_days](pqxx::work& tx, const httplib::Request& req,
                                                  httplib::Response& res) {
                  const long long teacher = teacher_of(tx, req, true);
                  const json body = parse_body(req);
                  const std::string name = text_field(body, "name", 80);
                  const long long klass =
                      tx.exec_params(
                            "INSERT INTO classes (teacher_id, name) VALUES ($1, $2) RETURNING id",
                            teacher, name)[0][0]
                          .as<long long>();
                  // days is read after the class has been inserted, so a bad value relies on the
                  // Refusal leaving the transaction uncommitted to take the class back.
                  json out = new_code(tx, klass, code_days(body));
                  out["id"] = klass;
                  out["name"] = name;
                  send_json(res, 201, out);
              }));

    http.Post(R"(/api/classes/(\d+)/code)",
              guarded(pool, [new_code, code_days](pqxx::work& tx, const httplib::Request& req,
                                                  httplib::Response& res) {
                  const long long teacher = teacher_of(tx, req, true);
                  const long long klass = id_in_path(req, 1);
                  own_class(tx, teacher, klass);
                  // An empty body is accepted and leads to the default number of days; a body that
                  // is present has to be a JSON object.
                  const json body = req.body.empty() ? json::object() : parse_body(req);
                  // A new code ends the old ones: only the newest lets children in.
                  tx.exec_params("DELETE FROM join_codes WHERE class_id = $1", klass);
                  // Has to come after the delete, which would otherwise remove the new code as
                  // well.
                  send_json(res, 201, new_code(tx, klass, code_days(body)));
              }));

    http.Get(R"(/api/classes/(\d+))",
             guarded(pool, [](pqxx::work& tx, const httplib::Request& req, httplib::Response& res) {
                 const long long teacher = teacher_of(tx, req, false);
                 const long long klass = id_in_path(req, 1);
                 own_class(tx, teacher, klass);
                 send_json(res, 200, class_overview(tx, klass));
             }));

    http.Get(R"(/api/classes/(\d+)/children/(\d+))",
             guarded(pool, [](pqxx::work& tx, const httplib::Request& req, httplib::Response& res) {
                 const long long teacher = teacher_of(tx, req, false);
                 const long long klass = id_in_path(req, 1);
                 own_class(tx, teacher, klass);
                 // own_class() has vouched for the class but not for the child, so the class id is
                 // passed along with the child's; a null result is answered as 404.
                 const json out = child_figures(tx, klass, id_in_path(req, 2));
                 if (out.is_null()) throw Refusal{404, "no such child in this class"};
                 send_json(res, 200, out);
             }));

    http.Delete(
        R"(/api/classes/(\d+)/children/(\d+))",
        guarded(pool, [](pqxx::work& tx, const httplib::Request& req, httplib::Response& res) {
            const long long teacher = teacher_of(tx, req, true);
            const long long klass = id_in_path(req, 1);
            own_class(tx, teacher, klass);
            const long long member = id_in_path(req, 2);
            // The member goes first because this statement also proves that the child is in the
            // class: an id from another class returns no row and ends as a 404 before anything
            // else is deleted. With the row gone, member_of() no longer finds the device's token,
            // so its next sync gets a 401.
            if (tx.exec_params("DELETE FROM members WHERE id = $1 AND class_id = $2 RETURNING id",
                               member, klass)
                    .empty()) {
                throw Refusal{404, "no such child in this class"};
            }
            tx.exec_params("DELETE FROM answers WHERE class_id = $1 AND member_id = $2", klass,
                           member);
            tx.exec_params("DELETE FROM level_results WHERE class_id = $1 AND member_id = $2",
                           klass, member);
            send_json(res, 200, json{{"ok", true}});
        }));

    http.Get(R"(/api/classes/(\d+)/csv)",
             guarded(pool, [](pqxx::work& tx, const httplib::Request& req, httplib::Response& res) {
                 const long long teacher = teacher_of(tx, req, false);
                 const long long klass = id_in_path(req, 1);
                 own_class(tx, teacher, klass);
                 // The file is named by the class's number and not by its name, so the header
                 // needs no quoting or escaping of what a teacher typed: class 12 gives
                 // class-12.csv.
                 res.set_header("Content-Disposition",
                                "attachment; filename=\"class-" + std::to_string(klass) + ".csv\"");
                 res.set_content(class_csv(tx, klass), "text/csv; charset=utf-8");
             }));

    // --- devices -----------------------------------------------------------------------------
    http.Options("/api/join", preflight("POST"));
    http.Options(R"(/api/classes/(\d+)/sync)", preflight("POST"));
    http.Options("/api/membership", preflight("DELETE"));
    http.Post(
        "/api/join", for_devices(guarded(pool, [](pqxx::work& tx, const httplib::Request& req,
                                                  httplib::Response& res) {
            const json body = parse_body(req);
            std::string code = text_field(body, "code", 32);
            // Codes are compared in capitals, so "abc" finds "ABC". The cast to unsigned char is
            // needed because toupper() is undefined for negative values, which bytes above 127
            // have where char is signed.
            for (char& c : code) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
            const std::string device = text_field(body, "device", 64);
            const std::string child = text_field(body, "child", 64);
            const std::string name = text_field(body, "name", 200);
            // The device makes its own token and sends it once, here: a join whose answer was
            // lost is repeated with the same token and lands once; the server keeps only its hash.
            const std::string token = text_field(body, "token", 128);
            if (token.size() < 32)
                throw Refusal{400, "a device token needs at least 32 characters"};
            // The expiry is selected as a column and not tested in the WHERE, so that an expired
            // code (410) can be told from an unknown one (404).
            const pqxx::result r = tx.exec_params(
                "SELECT j.class_id, c.name, j.expires_at > now() FROM join_codes j JOIN classes c "
                "ON c.id = j.class_id WHERE j.code = $1",
                code);
            if (r.empty()) throw Refusal{404, "no class has this join code"};
            if (!r[0][2].as<bool>())
                throw Refusal{410, "this join code has expired; ask the teacher for a new one"};
            const long long klass = r[0][0].as<long long>();
            const json out{{"class", klass}, {"class_name", r[0][1].as<std::string>()}};
            // A first join inserts a row and answers 201. On a conflict nothing is written and the
            // query below decides: the same class, device, child and token is a repeated join and
            // gets 200, anything else 409. The name is not compared, so a repeat with another name
            // succeeds and leaves the stored name as it was.
            const pqxx::result joined = tx.exec_params(
                "INSERT INTO members (class_id, device_id, child_id, name, token_hash) VALUES ($1, "
                "$2, $3, $4, $5) "
                "ON CONFLICT DO NOTHING RETURNING id",
                klass, device, child, name, auth::token_hash(token));
            if (!joined.empty()) return send_json(res, 201, out);
            const pqxx::result again = tx.exec_params(
                "SELECT 1 FROM members WHERE class_id = $1 AND device_id = $2 AND child_id = $3 "
                "AND token_hash = $4",
                klass, device, child, auth::token_hash(token));
            if (again.empty()) throw Refusal{409, "this child has joined this class already"};
            send_json(res, 200, out);
        })));

    http.Post(
        R"(/api/classes/(\d+)/sync)",
        for_devices(guarded(pool, [](pqxx::work& tx, const httplib::Request& req,
                                     httplib::Response& res) {
            const Member member = member_of(tx, req);
            // The token decides whose rows are written; the path is only compared with it. A
            // device of class 7 that sends to class 8 is refused rather than having its rows
            // stored under class 7.
            if (member.klass != id_in_path(req, 1))
                throw Refusal{403, "this device token belongs to another class"};
            const json body = parse_body(req);
            const json& answers = rows(body, "answers");
            const json& levels = rows(body, "levels");
            // Every row is checked before any is stored: a bad batch stores nothing.
            for (const json& a : answers) {
                if (!a.is_object()) throw Refusal{400, "an answer is not an object"};
                whole(a, "id", 1, INT64_MAX);
                whole(a, "at", kEarliest, kLatest);
                whole(a, "mode", 0, 1000);
                whole(a, "tier", 0, 1000);
                whole(a, "level", -1000, 1000);
                short_text(a, "operation");
                short_text(a, "question");
                short_text(a, "answer");
                // contains() has to come first: on a const json, [] with a key that is absent is
                // undefined behaviour and does not throw.
                if (!a.contains("correct") || !a["correct"].is_boolean())
                    throw Refusal{400, "an answer lacks correct"};
                if (!a.contains("seconds") || !a["seconds"].is_number() ||
                    a["seconds"].get<double>() < 0 || a["seconds"].get<double>() > 86400) {
                    throw Refusal{400, "an answer lacks a plausible seconds"};
                }
            }
            for (const json& l : levels) {
                if (!l.is_object()) throw Refusal{400, "a level result is not an object"};
                whole(l, "id", 1, INT64_MAX);
                whole(l, "at", kEarliest, kLatest);
                whole(l, "mode", 0, 1000);
                whole(l, "tier", 0, 1000);
                whole(l, "level", -1000, 1000);
                whole(l, "stars", 0, 3);
                if (!l.contains("won") || !l["won"].is_boolean())
                    throw Refusal{400, "a level result lacks won"};
            }
            long long stored = 0;
            // row_id is the device's own number for the row. One that is already stored is left as
            // it is and counts 0, so a device whose answer got lost can send the batch again. The
            // conversions to int cannot overflow, because the loops above have bounded these
            // values.
            for (const json& a : answers) {
                stored += tx.exec_params(
                                "INSERT INTO answers (class_id, member_id, row_id, at, mode, "
                                "operation, tier, level, question, answer, correct, seconds) "
                                "VALUES ($1, $2, $3, to_timestamp($4), $5, $6, $7, $8, $9, $10, "
                                "$11, $12) ON CONFLICT DO NOTHING",
                                member.klass, member.id, a["id"].get<long long>(),
                                a["at"].get<long long>(), a["mode"].get<int>(),
                                a["operation"].get<std::string>(), a["tier"].get<int>(),
                                a["level"].get<int>(), a["question"].get<std::string>(),
                                a["answer"].get<std::string>(), a["correct"].get<bool>(),
                                a["seconds"].get<double>())
                              .affected_rows();
            }
            for (const json& l : levels) {
                stored +=
                    tx.exec_params(
                          "INSERT INTO level_results (class_id, member_id, row_id, at, mode, tier, "
                          "level, stars, won) "
                          "VALUES ($1, $2, $3, to_timestamp($4), $5, $6, $7, $8, $9) ON CONFLICT "
                          "DO NOTHING",
                          member.klass, member.id, l["id"].get<long long>(),
                          l["at"].get<long long>(), l["mode"].get<int>(), l["tier"].get<int>(),
                          l["level"].get<int>(), l["stars"].get<int>(), l["won"].get<bool>())
                        .affected_rows();
            }
            // Of 3 answers and 1 level result with one answer stored before, sent is 4, stored 3
            // and already 1. The two figures add up to what was sent, so the device can tell that
            // no row was dropped.
            const long long sent = static_cast<long long>(answers.size() + levels.size());
            send_json(res, 200, json{{"stored", stored}, {"already", sent - stored}});
        })));

    http.Delete(
        "/api/membership", for_devices(guarded(pool, [](pqxx::work& tx, const httplib::Request& req,
                                                        httplib::Response& res) {
            // The ids used below come from the token's row, so a device can remove no member but
            // its own. Once that row is gone the token is unknown, and a repeated call is answered
            // with 401 instead of 200.
            const Member member = member_of(tx, req);
            tx.exec_params("DELETE FROM answers WHERE class_id = $1 AND member_id = $2",
                           member.klass, member.id);
            tx.exec_params("DELETE FROM level_results WHERE class_id = $1 AND member_id = $2",
                           member.klass, member.id);
            tx.exec_params("DELETE FROM members WHERE id = $1", member.id);
            send_json(res, 200, json{{"ok", true}});
        })));
}

}  // namespace server
