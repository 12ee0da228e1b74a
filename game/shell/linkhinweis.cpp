/*
 * Shows a notice with the page's location when the engine fails to open a page. start() remembers
 * the engine's failure count, and update() compares it with the current one, so only failures
 * after the start raise the panel. The address goes through readable_place() first, and ok()
 * closes the notice.
 */
#include "game/shell/linkhinweis.h"

#include "engine/core/Engine.h"
#include "engine/core/Fields.h"
#include "game/state/SceneRefs.h"

namespace game {

namespace {

// Gives 0 to 15 for a hex digit of either case, and -1 for anything else, which readable_place()
// takes as "not an escape".
int hex_value(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

void linkhinweis::declare(engine::Fields& fields) {
    fields.add("panel", panel, "the notice that a page could not be opened");
    fields.add("ort", ort,
               "where the page is: a file path for the shipped pages, else the address");
    fields.op("ok", "hides the notice", [this] { ok(); });
}

void linkhinweis::start() {
    watch(engine());
    m_seen = engine().failed_opens();
}

void linkhinweis::update() {
    sleep();
    if (engine().failed_opens() == m_seen) return;
    // Several failures between two updates give one notice, with the last address.
    m_seen = engine().failed_opens();
    set_text(ort, readable_place(engine().last_failed_url()));
    show(panel);
}

void linkhinweis::ok() {
    hide(panel);
}

std::string linkhinweis::readable_place(const std::string& url) {
    const std::string scheme = "file://";
    if (url.compare(0, scheme.size(), scheme) != 0) return url;
    std::string path;
    std::string rest = url.substr(scheme.size());
    // The part after '#' names a place inside the page, not a file.
    rest = rest.substr(0, rest.find('#'));
    for (std::size_t i = 0; i < rest.size(); ++i) {
        // An escape needs two characters after the '%': in "a%20b" the digits 2 and 0 give 2 * 16
        // + 0 = 32, a space. A cut-off or malformed escape is copied as it stands.
        if (rest[i] == '%' && i + 2 < rest.size()) {
            const int hi = hex_value(rest[i + 1]);
            const int lo = hex_value(rest[i + 2]);
            if (hi >= 0 && lo >= 0) {
                path += static_cast<char>(hi * 16 + lo);
                i += 2;
                continue;
            }
        }
        path += rest[i];
    }
    return path;
}

}  // namespace game
