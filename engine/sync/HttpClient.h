#pragma once

#include <optional>
#include <string>

namespace engine {

/// One request to a class server: a method, a full address ("http://host:port/path"), the
/// device's token (sent as a bearer token when not empty) and a JSON body (may be empty).
struct HttpRequest {
    std::string method;
    std::string url;
    std::string bearer;
    std::string body;
};

/// What came back. Status 0: no answer at all (no network, refused connection, time-out).
struct HttpReply {
    int status = 0;
    std::string body;
};

/// The game's only way out to the network, given by the front end (a thread with an HTTP
/// library on the desktop, fetch in the browser; tests give a fake). One request at a time:
/// start() is called only when the previous reply has been taken with finished(). Both are
/// called on the main thread, and neither may wait for the network.
class HttpClient {
  public:
    virtual ~HttpClient() = default;
    virtual void start(HttpRequest request) = 0;
    /// The reply to the started request once it has come, once; nothing while it is on its way.
    virtual std::optional<HttpReply> finished() = 0;
};

}  // namespace engine
