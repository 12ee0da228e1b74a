#pragma once

#include <cstdint>
#include <optional>

#include "engine/sync/HttpClient.h"

namespace web {

/// The class upload's way out in the browser: each request goes through the page's fetch
/// (app/web/library.js), which calls back between frames, so a frame never waits for the
/// network. A request waits until the store is in the browser's storage, so the answers it
/// names are kept whatever happens to the tab. The class server is another origin than the
/// page: the request carries no cookies, and the server answers its device endpoints'
/// cross-origin checks. A request that gets no answer within a time-out, or that the browser
/// blocks, comes back as status 0.
class WebHttp : public engine::HttpClient {
  public:
    WebHttp();
    ~WebHttp() override;
    WebHttp(const WebHttp&) = delete;
    WebHttp& operator=(const WebHttp&) = delete;

    void start(engine::HttpRequest request) override;
    std::optional<engine::HttpReply> finished() override;

    /// The page's answer to request number `request` (what library.js calls back with).
    static void arrived(std::uint32_t request, int status, const char* body, int length);

    static constexpr int timeout_seconds = 25;

  private:
    std::uint32_t m_request = 0;  // the number of the request on its way (0: none yet)
    std::optional<engine::HttpReply> m_reply;
};

}  // namespace web
