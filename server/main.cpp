// starsums-server: a class's progress for its teacher, kept in PostgreSQL.
//   starsums-server [--port N] [--db CONNINFO] [--pool N] [--threads N]
// It listens on 127.0.0.1 only (put a TLS-terminating proxy in front of it to serve a school),
// brings the database's schema up to date, and runs until SIGINT or SIGTERM.

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>

#include <pthread.h>

#include "Api.h"
#include "Auth.h"
#include "Database.h"

namespace {

// Returns 2 so that main can report and exit in one statement. --help prints the same text but
// drops the 2 for a 0.
int usage(const char* why) {
    std::fprintf(
        stderr,
        "starsums-server: %s\n"
        "usage: starsums-server [--port N] [--db CONNINFO] [--pool N] [--threads N]\n"
        "  --port N      listen on 127.0.0.1:N (default 8070)\n"
        "  --db CONNINFO the PostgreSQL database (default $STARSUMS_DB, or dbname=starsums)\n"
        "  --pool N      database connections (default 16)\n"
        "  --threads N   request threads (default 32)\n",
        why);
    return 2;
}

// Accepts a number only if strtol used up the whole text, so "80x" and "" fail. A number too large
// for long comes back as LONG_MAX and fails the range test. out keeps its old value on failure.
bool whole(const char* text, int low, int high, int& out) {
    char* end = nullptr;
    const long v = std::strtol(text, &end, 10);
    if (!*text || *end || v < low || v > high) return false;
    out = static_cast<int>(v);
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    int port = 8070, pool_size = 16, threads = 32;
    const char* env = std::getenv("STARSUMS_DB");
    // An empty STARSUMS_DB counts as unset. --db, read later, wins over both.
    std::string conninfo = env && *env ? env : "dbname=starsums";
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--help") return usage("a class's progress for its teacher"), 0;
        // Apart from --help each option takes a value, so this test comes before the name is
        // looked at.
        if (i + 1 >= argc) return usage(("missing value after " + arg).c_str());
        const char* value = argv[++i];
        if (arg == "--port") {
            if (!whole(value, 1, 65535, port))
                return usage("--port needs a number from 1 to 65535");
        } else if (arg == "--pool") {
            if (!whole(value, 1, 256, pool_size))
                return usage("--pool needs a number from 1 to 256");
        } else if (arg == "--threads") {
            if (!whole(value, 1, 1024, threads))
                return usage("--threads needs a number from 1 to 1024");
        } else if (arg == "--db") {
            conninfo = value;
        } else {
            return usage(("unknown option " + arg).c_str());
        }
    }
    if (!server::auth::start()) {
        std::fprintf(stderr, "starsums-server: cannot start libsodium\n");
        return 1;
    }

    // SIGINT and SIGTERM are taken by one thread that stops the server; the rest never see them.
    sigset_t stop_signals;
    sigemptyset(&stop_signals);
    sigaddset(&stop_signals, SIGINT);
    sigaddset(&stop_signals, SIGTERM);
    // Threads inherit the mask of the thread that starts them, so this has to come before the
    // first one is made. Otherwise a signal could reach an unmasked thread and end the process by
    // its default action.
    pthread_sigmask(SIG_BLOCK, &stop_signals, nullptr);

    server::Pool pool(conninfo, static_cast<std::size_t>(pool_size));
    int version = 0;
    // The database may come up after the server: 61 attempts, half a second apart, allow about 30
    // seconds of pauses.
    for (int attempt = 0;; ++attempt) {
        try {
            version = pool.migrate();
            break;
        } catch (const std::exception& e) {
            if (attempt == 60) {
                std::fprintf(stderr, "starsums-server: the database does not answer: %s\n",
                             e.what());
                return 1;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(500));
        }
    }

    httplib::Server http;
    // httplib takes ownership of the queue returned here and deletes it.
    http.new_task_queue = [threads] {
        return new httplib::ThreadPool(static_cast<std::size_t>(threads));
    };
    server::install_routes(http, pool);
    // The thread holds references to http and stop_signals, so each path that returns after this
    // joins it first.
    std::thread stopper([&] {
        int sig = 0;
        sigwait(&stop_signals, &sig);
        http.stop();
    });
    if (!http.bind_to_port("127.0.0.1", port)) {
        std::fprintf(stderr, "starsums-server: cannot listen on 127.0.0.1:%d\n", port);
        // The stopper is waiting in sigwait. Without this signal the join below would not return.
        pthread_kill(stopper.native_handle(), SIGTERM);
        stopper.join();
        return 1;
    }
    std::printf("starsums-server: schema version %d, listening on http://127.0.0.1:%d/\n", version,
                port);
    // The next call blocks until the server stops, so a buffered line would not reach a pipe or
    // log file until then.
    std::fflush(stdout);
    http.listen_after_bind();
    stopper.join();
    return 0;
}
