#include "app/web/WebHttp.h"

#include <emscripten.h>

#include <string>
#include <utility>

extern "C" void starsums_http_start(std::uint32_t request, const char* method, const char* url,
                                    const char* bearer, const char* body, int timeout_seconds);

namespace web {

namespace {

// The one client the page's callbacks reach (the game makes one).
WebHttp* g_client = nullptr;

}  // namespace

WebHttp::WebHttp() {
    g_client = this;
}

WebHttp::~WebHttp() {
    // A reply still on its way finds nobody and is dropped.
    if (g_client == this) g_client = nullptr;
}

void WebHttp::start(engine::HttpRequest request) {
    m_reply.reset();
    ++m_request;
    if (m_request == 0) m_request = 1;
    starsums_http_start(m_request, request.method.c_str(), request.url.c_str(),
                        request.bearer.c_str(), request.body.c_str(), timeout_seconds);
}

std::optional<engine::HttpReply> WebHttp::finished() {
    return std::exchange(m_reply, std::nullopt);
}

void WebHttp::arrived(std::uint32_t request, int status, const char* body, int length) {
    // Only the answer to the newest request counts; a late one for an older request is not it.
    if (g_client == nullptr || request != g_client->m_request) return;
    engine::HttpReply reply;
    reply.status = status;
    if (body != nullptr && length > 0) reply.body.assign(body, static_cast<std::size_t>(length));
    g_client->m_reply = std::move(reply);
}

}  // namespace web

extern "C" {

/// The page's fetch has finished (status 0: no answer); body is the answer's text as UTF-8.
EMSCRIPTEN_KEEPALIVE void starsums_http_arrived(std::uint32_t request, int status, const char* body,
                                                int length) {
    web::WebHttp::arrived(request, status, body, length);
}
}
