// Simulated devices against a running class server: each joins a class with its code and
// uploads its child's school day of answers in batches, as the game does.
//   starsums-server-load URL --devices N --answers M [--batch B] [--threads T] [--patient]
// Prints rows a second and the request times. With --patient a device that gets no answer (the
// server or its database was killed) tries the same batch again until it is acknowledged, and
// the last line names how many rows were acknowledged, so a test can hold the database to it.

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include <httplib.h>
#include <nlohmann/json.hpp>

namespace {

using json = nlohmann::json;
using Clock = std::chrono::steady_clock;

// The defaults hold for flags that are not given. main overwrites the port from its first argument
// and refuses counts below 1.
struct Options {
    std::string host = "127.0.0.1";
    int port = 8070;
    int devices = 1000;
    int answers = 200;
    int batch = 100;
    int threads = 32;
    bool patient = false;
};

// Guards g_ms while the pool runs. main reads the times without it, after joining the threads.
std::mutex g_mutex;
std::vector<double> g_ms;

// Sends one request, and with patient repeats it until a status below 500 arrives. Only that last
// attempt is timed, so pauses and failed tries stay out of the figures. The result can be empty or
// an error, so callers test both.
httplib::Result post(httplib::Client& c, const std::string& path, const json& body,
                     const httplib::Headers& h, bool patient) {
    for (int attempt = 0;; ++attempt) {
        const auto t0 = Clock::now();
        auto r = c.Post(path.c_str(), h, body.dump(), "application/json");
        const double ms = std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
        // A 4xx counts as an answer too and ends the loop.
        if (r && r->status < 500) {
            std::lock_guard lock(g_mutex);
            g_ms.push_back(ms);
            return r;
        }
        // Attempts run from 0 to 2001, so a patient caller gives up after 2002 tries with about
        // 100 seconds of pauses between them.
        if (!patient || attempt > 2000) return r;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
}

}  // namespace

int main(int argc, char** argv) {
    Options o;
    if (argc < 2) {
        std::fprintf(stderr,
                     "usage: starsums-server-load PORT --devices N --answers M [--batch B] "
                     "[--threads T] [--patient]\n");
        return 2;
    }
    o.port = std::atoi(argv[1]);
    for (int i = 2; i < argc; ++i) {
        const std::string a = argv[i];
        // Consumes the following argument. A missing or non-numeric value becomes 0, which the
        // range check after the loop rejects.
        auto next = [&] { return i + 1 < argc ? std::atoi(argv[++i]) : 0; };
        if (a == "--devices")
            o.devices = next();
        else if (a == "--answers")
            o.answers = next();
        else if (a == "--batch")
            o.batch = next();
        else if (a == "--threads")
            o.threads = next();
        else if (a == "--patient")
            o.patient = true;
    }
    if (o.devices < 1 || o.answers < 1 || o.batch < 1 || o.threads < 1) return 2;

    // A teacher and a class, as the teacher's page makes them.
    httplib::Client setup(o.host, o.port);
    setup.set_read_timeout(60, 0);
    // teachers.email is UNIQUE, so the time in the address lets runs started in different seconds
    // each register.
    const std::string email = "load" + std::to_string(std::time(nullptr)) +
                              std::to_string(std::rand()) + "@school.example";
    const json account{{"email", email}, {"password", "a long load password"}};
    // Only a missing response stops the run here. Whether the account works shows at the sign-in,
    // which has to answer 200.
    if (!post(setup, "/api/teachers", account, {}, o.patient)) return 1;
    auto login = post(setup, "/api/login", account, {}, o.patient);
    if (!login || login->status != 200) return std::fprintf(stderr, "cannot sign in\n"), 1;
    // Keeps the name=value pair and drops the attributes: "a=b; Path=/" becomes "a=b". Without a
    // semicolon find gives npos and substr keeps the whole header.
    const std::string cookie = login->get_header_value("Set-Cookie")
                                   .substr(0, login->get_header_value("Set-Cookie").find(';'));
    const std::string csrf = json::parse(login->body)["csrf"];
    auto klass = post(setup, "/api/classes", json{{"name", "load"}},
                      {{"Cookie", cookie}, {"X-CSRF-Token", csrf}}, o.patient);
    if (!klass || klass->status != 201) return std::fprintf(stderr, "cannot make a class\n"), 1;
    const json made = json::parse(klass->body);
    const std::string code = made["code"];
    const long long class_id = made["id"];

    // The threads take device numbers from this shared counter. The atomic increment hands each
    // number to one thread, so 32 threads can work through 1000 devices without a queue.
    std::atomic<int> next_device{0};
    std::atomic<long long> acknowledged{0}, refused{0};
    const long long day = 1798800000LL;
    const auto t0 = Clock::now();
    std::vector<std::thread> pool;
    for (int t = 0; t < o.threads; ++t) {
        pool.emplace_back([&] {
            // One client per thread, kept alive so that the thread's devices reuse its connection.
            httplib::Client c(o.host, o.port);
            c.set_read_timeout(30, 0);
            c.set_keep_alive(true);
            for (int d; (d = next_device++) < o.devices;) {
                const std::string device = "device-" + std::to_string(d);
                // members.token_hash is UNIQUE, and the device names repeat from run to run, so
                // the random number is what sets the tokens of two runs apart.
                const std::string token = device + "-" + std::to_string(std::random_device{}()) +
                                          "-token-0123456789abcdef";
                auto joined = post(c, "/api/join",
                                   json{{"code", code},
                                        {"device", device},
                                        {"child", "child"},
                                        {"name", "Child " + std::to_string(d)},
                                        {"token", token}},
                                   {}, o.patient);
                // A device that can't join uploads nothing and counts as one refusal, however many
                // batches it would have sent.
                if (!joined || (joined->status != 201 && joined->status != 200)) {
                    ++refused;
                    continue;
                }
                const httplib::Headers auth{{"Authorization", "Bearer " + token}};
                // With 250 answers and batches of 100 the ids go out as 1 to 100, 101 to 200 and
                // 201 to 250.
                for (int first = 1; first <= o.answers; first += o.batch) {
                    json rows = json::array();
                    for (int id = first; id < first + o.batch && id <= o.answers; ++id) {
                        // Each value follows from the id, so a repeated run sends the same rows.
                        // Id 13 gives mode 2, level 4, question "1 x 6", answer "6", correct and
                        // 7.5 seconds; each fifth id is marked wrong.
                        rows.push_back(
                            {{"id", id},
                             {"at", day + 20 * id},
                             {"mode", 1 + id % 6},
                             {"operation", "x"},
                             {"tier", 1},
                             {"level", 1 + id % 10},
                             {"question", std::to_string(id % 12) + " x " + std::to_string(id % 7)},
                             {"answer", std::to_string((id % 12) * (id % 7))},
                             {"correct", id % 5 != 0},
                             {"seconds", 1.5 + id % 7}});
                    }
                    auto r = post(c, "/api/classes/" + std::to_string(class_id) + "/sync",
                                  json{{"answers", rows}}, auth, o.patient);
                    // acknowledged counts rows, while refused counts whole requests.
                    if (r && r->status == 200)
                        acknowledged += static_cast<long long>(rows.size());
                    else
                        ++refused;
                }
            }
        });
    }
    for (auto& t : pool) t.join();
    // Measured from after the class was made until the last thread ended, so the setup requests
    // don't lower the rate.
    const double secs = std::chrono::duration<double>(Clock::now() - t0).count();
    // at() picks by position, so the times have to be in order first.
    std::sort(g_ms.begin(), g_ms.end());
    // Truncates to a position: of 200 times, 0.99 * 199 = 197.01 picks index 197. The empty check
    // also keeps size() - 1 from wrapping round.
    auto at = [](double q) {
        return g_ms.empty()
                   ? 0.0
                   : g_ms[static_cast<std::size_t>(q * static_cast<double>(g_ms.size() - 1))];
    };
    std::printf("%d devices, %d answers each, batches of %d, %d threads: %.1f s, %.0f rows/s\n",
                o.devices, o.answers, o.batch, o.threads, secs,
                static_cast<double>(acknowledged) / secs);
    std::printf(
        "request time: median %.1f ms, 99th percentile %.1f ms, max %.1f ms (%zu requests, %lld "
        "refused)\n",
        at(0.5), at(0.99), at(1.0), g_ms.size(), refused.load());
    std::printf("class %lld: %lld rows acknowledged\n", class_id, acknowledged.load());
    // A single refused join or batch makes the exit code 1, so a script can rely on it.
    return refused == 0 ? 0 : 1;
}
