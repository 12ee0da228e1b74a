#pragma once

#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>

#include "engine/sync/HttpClient.h"

namespace desktop {

/// The class upload's way out on the desktop: each request runs with cpp-httplib on a thread
/// of its own, so a frame never waits for the network; the reply is picked up by finished()
/// on the main thread. Requests give up after a few seconds without an answer.
class ClassHttp : public engine::HttpClient {
  public:
    ClassHttp() = default;
    /// Waits for a request on its way (at most its time-out).
    ~ClassHttp() override;
    ClassHttp(const ClassHttp&) = delete;
    ClassHttp& operator=(const ClassHttp&) = delete;

    void start(engine::HttpRequest request) override;
    std::optional<engine::HttpReply> finished() override;

    /// Runs one request and waits for it (what the thread does).
    static engine::HttpReply send(const engine::HttpRequest& request);

    static constexpr int connect_seconds = 5;
    static constexpr int transfer_seconds = 20;

  private:
    std::mutex m_mutex;
    std::optional<engine::HttpReply> m_reply;
    std::thread m_thread;
};

}  // namespace desktop
