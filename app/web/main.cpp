// starsums for the web: the game in the page's canvas. The page (index.html) loads this
// program; the address's query (?developer, ?console, ?seed=N, ?renderer=webgl|software;
// without it WebGL draws unless the browser emulates it in software) sets its options.

#include <emscripten.h>

#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <random>
#include <string>

#include "app/web/WebGame.h"

namespace {

std::unique_ptr<web::WebGame> g_game;

void step() {
    g_game->step();
}

// clang-format off
bool query_has(const char* name) {
    return EM_ASM_INT(
               {
                   var params = new URLSearchParams(window.location.search);
                   var value = params.get(UTF8ToString($0));
                   return value === null ? 0 : 1;
               },
               name) != 0;
}

std::string query_value(const char* name) {
    char* text = reinterpret_cast<char*>(static_cast<std::intptr_t>(EM_ASM_INT(
        {
            var value = new URLSearchParams(window.location.search).get(UTF8ToString($0)) || "";
            var size = lengthBytesUTF8(value) + 1;
            var out = _malloc(size);
            stringToUTF8(value, out, size);
            return out;
        },
        name)));
    std::string out = text ? text : "";
    std::free(text);
    return out;
}
// clang-format on

// ?seed=N repeats the questions (and the parental gate's products) of a test; any other visit
// draws fresh ones from the browser's entropy (crypto.getRandomValues behind
// std::random_device), so no two visits start alike.
void choose_seeds(web::WebOptions& options) {
    const std::string text = query_value("seed");
    const char* last = text.data() + text.size();
    if (!text.empty()) {
        const auto res = std::from_chars(text.data(), last, options.seed);
        if (res.ec == std::errc{} && res.ptr == last) return;
    }
    std::random_device device;
    options.seed = (static_cast<std::uint64_t>(device()) << 32) ^ device();
    options.gate_seed = (static_cast<std::uint64_t>(device()) << 32) ^ device();
    options.fresh_gate = true;
}

}  // namespace

extern "C" {

/// Runs one console line (with ?console) and returns its answers, one per line.
EMSCRIPTEN_KEEPALIVE const char* starsums_console(const char* line) {
    static std::string answer;
    answer = g_game ? g_game->console(line ? line : "") : "error: the game has not started";
    return answer.c_str();
}

/// Where the object at the path was last drawn ("x y w h" in CSS pixels), with ?console.
EMSCRIPTEN_KEEPALIVE const char* starsums_where(const char* path) {
    static std::string answer;
    answer = g_game ? g_game->where(path ? path : "") : "absent";
    return answer.c_str();
}

/// Text from the page's text box for the focused input field (see WebGame::type_into_field).
EMSCRIPTEN_KEEPALIVE const char* starsums_type(int erase, const char* text, int enter) {
    static std::string answer;
    answer = g_game ? g_game->type_into_field(erase, text ? text : "", enter != 0) : "";
    return answer.c_str();
}

/// A tap at (x, y) in CSS pixels that the page's text box took.
EMSCRIPTEN_KEEPALIVE void starsums_tap(float x, float y) {
    if (g_game) g_game->tap(x, y);
}

/// A script face the page fetched is in its files now.
EMSCRIPTEN_KEEPALIVE void starsums_faces_arrived() {
    if (g_game) g_game->faces_arrived();
}

/// A finger on the canvas at (x, y) in CSS pixels: phase 0 down, 1 moved, 2 up (the page
/// passes touches itself, as SDL's would be off by the canvas's pixel ratio).
EMSCRIPTEN_KEEPALIVE void starsums_touch(int phase, float x, float y) {
    if (g_game) g_game->touch(phase, x, y);
}

/// The page went to the background (1) or came back (0).
EMSCRIPTEN_KEEPALIVE void starsums_page_hidden(int hidden) {
    if (g_game) g_game->page_hidden(hidden != 0);
}

/// The system asks for reduced motion (1) or no longer does (0).
EMSCRIPTEN_KEEPALIVE void starsums_reduced_motion(int reduce) {
    if (g_game) g_game->reduced_motion(reduce != 0);
}

/// The upright screen's text and picture (see WebGame::turn_screen).
EMSCRIPTEN_KEEPALIVE const char* starsums_turn_screen(int touch) {
    static std::string answer;
    answer = g_game ? g_game->turn_screen(touch != 0) : "";
    return answer.c_str();
}

/// "median p95 count" of the frames' work in milliseconds.
EMSCRIPTEN_KEEPALIVE const char* starsums_stats() {
    static std::string stats;
    stats = g_game ? g_game->frame_stats() : "0 0 0";
    return stats.c_str();
}
}

int main() {
    web::WebOptions options;
    options.developer = query_has("developer");
    options.console = query_has("console");
    choose_seeds(options);
    const std::string renderer = query_value("renderer");
    options.software =
        renderer == "software" ||
        (renderer != "webgl" && EM_ASM_INT({ return Module["starsumsEmulatedGL"]() ? 1 : 0; }));
    g_game = web::WebGame::start(options);
    if (!g_game) {
        // The page tells the player, in the browser's language, that the game stopped.
        EM_ASM({ Module["onAbort"]("the game could not start"); });
        return 1;
    }
    // The browser calls step() before every repaint; the program keeps running after main.
    emscripten_set_main_loop(step, 0, 0);
    return 0;
}
