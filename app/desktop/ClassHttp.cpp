/*
 * Sends one HTTP request at a time on a background thread and keeps its reply until it is asked
 * for. start runs send on m_thread, which puts the reply in m_reply; finished takes it from there
 * without waiting for the transfer. m_mutex guards m_reply between the two threads.
 */
#include "app/desktop/ClassHttp.h"

#include <httplib.h>

#include <utility>

namespace desktop {

ClassHttp::~ClassHttp() {
    // Destroying a std::thread that is still joinable would end the program, so this waits for the
    // transfer.
    if (m_thread.joinable()) m_thread.join();
}

engine::HttpReply ClassHttp::send(const engine::HttpRequest& request) {
    // "http://host:port/path": the client takes the part before the path.
    const std::size_t scheme = request.url.find("://");
    if (scheme == std::string::npos) return {};
    const std::size_t path_at = request.url.find('/', scheme + 3);
    const std::string origin =
        path_at == std::string::npos ? request.url : request.url.substr(0, path_at);
    const std::string path = path_at == std::string::npos ? "/" : request.url.substr(path_at);
    httplib::Client client(origin);
    if (!client.is_valid()) return {};
    client.set_connection_timeout(connect_seconds, 0);
    client.set_read_timeout(transfer_seconds, 0);
    client.set_write_timeout(transfer_seconds, 0);
    httplib::Headers headers;
    if (!request.bearer.empty()) headers.emplace("Authorization", "Bearer " + request.bearer);
    // Any method other than DELETE is sent as a POST with a JSON body.
    httplib::Result result = request.method == "DELETE"
                                 ? client.Delete(path, headers)
                                 : client.Post(path, headers, request.body, "application/json");
    if (!result) return {};
    return {result->status, result->body};
}

void ClassHttp::start(engine::HttpRequest request) {
    // Waits for an earlier request to end; a reply not yet collected is then dropped.
    if (m_thread.joinable()) m_thread.join();
    {
        std::lock_guard lock(m_mutex);
        m_reply.reset();
    }
    m_thread = std::thread([this, request = std::move(request)] {
        engine::HttpReply reply = send(request);
        std::lock_guard lock(m_mutex);
        m_reply = std::move(reply);
    });
}

std::optional<engine::HttpReply> ClassHttp::finished() {
    std::lock_guard lock(m_mutex);
    // Empties m_reply as it is read, so each reply is handed out once.
    return std::exchange(m_reply, std::nullopt);
}

}  // namespace desktop
