#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/sync/HttpClient.h"

namespace engine {

class AnswerHistory;
class PreferenceStore;

/// A child's place in a class on a class server, and the upload of its answers there.
///
/// Nothing is sent until a grown-up joins (join()): from then on the store keeps the server's
/// address, the class, the device's token and the queue position (the row id of the newest
/// answer the server has acknowledged), and update() sends the answers after that position
/// in batches, one request at a time, without ever waiting for the network; only answers the
/// store file holds already go, so a crash never takes back an answer the server has. A batch
/// that gets no answer or a server error is sent again later, waiting twice as long each time
/// (from 2 s to 5 minutes); an acknowledged batch moves the position, which lands in the
/// store's end-of-frame commit. Rows are named by their history row id, so a batch sent twice
/// (its acknowledgement lost) is stored once by the server.
class ClassSync {
  public:
    enum class State : std::uint8_t {
        NotJoined,  // nothing is sent
        Joining,    // the join request is on its way
        Joined,     // answers are uploaded
        Leaving,    // the leave request is on its way
    };

    /// Names an operation number as the server shows it (the game's mode names).
    using OperationName = std::function<std::string(std::int32_t)>;

    /// client may be null (no network at all): then joining fails at once.
    ClassSync(PreferenceStore& store, AnswerHistory& history, std::shared_ptr<HttpClient> client,
              OperationName operation_name = nullptr);

    /// Asks the server at address (e.g. "http://192.168.1.20:8070") to take this child into
    /// the class of code. device and child are stable ids; name is the child's name as typed.
    void join(const std::string& address, const std::string& code, const std::string& device,
              const std::string& child, const std::string& name);
    /// Asks the server to forget this child; on success the device forgets the class too.
    void leave();
    /// Called once per frame on the main thread with a running time in real seconds.
    void update(double now);
    /// Works on another child's store from now on (the history follows it by itself); a
    /// reply still on its way for the previous child is dropped.
    void use_store(PreferenceStore& store);
    /// Seconds from the last update until update() has something to do (a reply to collect,
    /// a batch due), or a negative number when only new answers can change anything.
    [[nodiscard]] double next_update_in() const;

    [[nodiscard]] State state() const { return m_state; }
    [[nodiscard]] bool joined() const { return m_state == State::Joined; }
    [[nodiscard]] std::string class_name() const;
    [[nodiscard]] std::string address() const;
    /// The last refusal or failure, as a sentence (the server's own where it gave one), or "".
    [[nodiscard]] const std::string& problem() const { return m_problem; }
    /// The row id of the newest answer the server has acknowledged.
    [[nodiscard]] std::int64_t sent() const;
    /// The answers recorded but not acknowledged yet.
    [[nodiscard]] std::int64_t waiting() const;
    /// Seconds until the next batch may go (the back-off), from the last update's time.
    [[nodiscard]] double retry_in() const { return m_next_try - m_now; }

    static constexpr int most_rows_per_batch = 500;
    static constexpr double first_retry_seconds = 2.0;
    static constexpr double last_retry_seconds = 300.0;
    /// How often a device with nothing to send looks for new answers.
    static constexpr double idle_seconds = 5.0;
    /// How soon a device whose answers still wait for the store's commit looks again.
    static constexpr double unwritten_wait_seconds = 0.25;

    // The store's keys (a class of their own; no other key is touched).
    static constexpr const char* key_address = "class.server";
    static constexpr const char* key_class = "class.id";
    static constexpr const char* key_name = "class.name";
    static constexpr const char* key_token = "class.token";
    static constexpr const char* key_sent = "class.sent";

  private:
    enum class Waiting : std::uint8_t { Nothing, Join, Batch, Leave };
    void take(const HttpReply& reply);
    void send_batch();
    void failed(const HttpReply& reply);
    void forget();
    [[nodiscard]] std::string url(const std::string& path) const;
    /// The row id of the newest answer the store file holds.
    [[nodiscard]] std::int64_t written_last() const;

    PreferenceStore* m_store;
    AnswerHistory* m_history;
    std::shared_ptr<HttpClient> m_client;
    OperationName m_operation_name;
    State m_state = State::NotJoined;
    Waiting m_waiting = Waiting::Nothing;
    std::string m_problem;
    // What a join in flight keeps until its reply.
    std::string m_join_address;
    std::string m_join_token;
    bool m_drop_reply = false;      // the request in flight was another child's
    std::int64_t m_batch_last = 0;  // the newest row id of the batch in flight
    double m_now = 0.0;
    double m_next_try = 0.0;
    double m_backoff = first_retry_seconds;
};

/// The parts of JSON the device writes and reads (exposed for tests).
namespace json_text {
/// s as a JSON string literal, quotes included.
std::string quote(const std::string& s);
/// The value of a string field of a flat JSON object (a server reply), or nullopt.
std::optional<std::string> string_field(const std::string& json, const std::string& name);
/// The value of a whole-number field of a flat JSON object, or nullopt.
std::optional<std::int64_t> int_field(const std::string& json, const std::string& name);
}  // namespace json_text

}  // namespace engine
