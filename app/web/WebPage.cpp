/*
 * Carries calls between the game and the hooks the page sets on Emscripten's Module object: small
 * JavaScript bodies, each wrapped by a function in namespace web. Text goes out as a UTF-8 pointer
 * that the script decodes during the call, and comes back in a malloc'ed buffer that take() copies
 * and frees. Drawing keeps its context and image in Module["starsumsShown"] from one call to the
 * next. The device and sync hooks are called unchecked, so the page must set them first.
 */
#include "app/web/WebPage.h"

#include <emscripten.h>

#include <cmath>
#include <cstdlib>

#include "app/sdl/Platform.h"

namespace {

// Returns malloc'ed UTF-8; the caller frees it.
EM_JS(char*, js_device, (), {
    var text = Module["starsumsDevice"]();
    var size = lengthBytesUTF8(text) + 1;
    var out = _malloc(size);
    stringToUTF8(text, out, size);
    return out;
});

EM_JS(void, js_message, (const char* text), {
    if (Module["showMessage"]) Module["showMessage"](UTF8ToString(text));
});

EM_JS(int, js_store_persistent, (), {
    var store = Module["starsumsStore"];
    return store && store.persistent ? 1 : 0;
});

// A page that has set no store gives "no storage", so this agrees with js_store_persistent, which
// then answers 0.
EM_JS(char*, js_store_problem, (), {
    var store = Module["starsumsStore"];
    var text = store ? store.why : "no storage";
    var size = lengthBytesUTF8(text) + 1;
    var out = _malloc(size);
    stringToUTF8(text, out, size);
    return out;
});

EM_JS(void, js_store_sync, (), { Module["starsumsSync"](); });

EM_JS(void, js_frame_shown, (int frame), {
    if (Module["onFrameShown"]) Module["onFrameShown"](frame);
});

EM_JS(double, js_pixel_ratio, (), { return window.devicePixelRatio || 1; });

// clang-format off
EM_JS(void, js_present, (const void* pixels, int width, int height, const int* areas, int count), {
    var canvas = Module["canvas"];
    var shown = Module["starsumsShown"] || (Module["starsumsShown"] = {});
    // The canvas holds the picture at its own size in device pixels; the page's style keeps it
    // as large as the page. A new size clears it, and the game then draws it whole.
    if (canvas.width !== width || canvas.height !== height) {
        canvas.width = width;
        canvas.height = height;
    }
    if (shown.canvas !== canvas || shown.width !== width || shown.height !== height) {
        // Made again only for another canvas or size. Both arrays view the image's one buffer:
        // words copies a pixel in one step, bytes reaches its alpha.
        shown.ctx = canvas.getContext("2d");
        shown.image = shown.ctx.createImageData(width, height);
        shown.words = new Int32Array(shown.image.data.buffer);
        shown.bytes = new Uint8Array(shown.image.data.buffer);
        shown.canvas = canvas;
        shown.width = width;
        shown.height = height;
    }
    var src = pixels >> 2;
    for (var k = 0; k < count; k++) {
        // HEAP32 counts in 4-byte words, so byte addresses are shifted by 2; the pixels must
        // therefore start on a multiple of 4.
        var at = (areas >> 2) + 4 * k;
        var x = Math.max(0, HEAP32[at]), y = Math.max(0, HEAP32[at + 1]);
        // The right edge comes from the unclamped x: with x -5 and w 20 on a wide picture, columns
        // 0 to 14 remain, not 0 to 19.
        var w = Math.min(width, HEAP32[at] + HEAP32[at + 2]) - x;
        var h = Math.min(height, HEAP32[at + 1] + HEAP32[at + 3]) - y;
        if (w <= 0 || h <= 0) continue;
        for (var row = y; row < y + h; row++) {
            var first = row * width + x;
            shown.words.set(HEAP32.subarray(src + first, src + first + w), first);
            // The source's fourth byte is unused, but the canvas reads it as alpha, so it is made
            // opaque. With first 10 and w 2, bytes 43 and 47 are set.
            for (var i = 4 * first + 3, end = 4 * (first + w); i < end; i += 4) shown.bytes[i] = 255;
        }
        shown.ctx.putImageData(shown.image, 0, 0, x, y, w, h);
    }
});
// clang-format on

EM_JS(void, js_text_box, (const char* rect), {
    if (Module["placeTextBox"]) Module["placeTextBox"](UTF8ToString(rect));
});

EM_JS(void, js_full_screen, (), {
    if (Module["toggleFullScreen"]) Module["toggleFullScreen"]();
});

// The text must come from malloc; null gives an empty string.
std::string take(char* text) {
    std::string out = text ? text : "";
    std::free(text);
    return out;
}

}  // namespace

namespace web {

engine::DeviceInfo page_device() {
    engine::DeviceInfo info;
    // "WIDTH HEIGHT DPI SAFE-X SAFE-Y SAFE-W SAFE-H", then the platform and the model, a line
    // each; what is missing or unreadable keeps its default.
    const std::string text = take(js_device());
    const char* at = text.c_str();
    float numbers[7];
    int read = 0;
    // Stops at the first part that is no finite number, with read counting the good ones: "800 600
    // x" sets width and height and leaves the rest.
    for (; read < 7; ++read) {
        char* end = nullptr;
        numbers[read] = std::strtof(at, &end);
        if (end == at || !std::isfinite(numbers[read])) break;
        at = end;
    }
    // Keeps the cast within int's range: 1080.9 becomes 1080, while 0.5 or 2000000 becomes 1.
    const auto whole = [](float v) { return v >= 1.0f && v < 1e6f ? static_cast<int>(v) : 1; };
    if (read > 0) info.width = whole(numbers[0]);
    if (read > 1) info.height = whole(numbers[1]);
    if (read > 2) info.dpi = numbers[2];
    if (read == 7) info.safe_area = {numbers[3], numbers[4], numbers[5], numbers[6]};
    if (read == 7 && *at == '\n') {
        const std::size_t platform = static_cast<std::size_t>(at - text.c_str()) + 1;
        const std::size_t model = text.find('\n', platform);
        // Without a second newline, model is npos and the count is huge, so substr takes the rest
        // as the platform.
        info.platform = text.substr(platform, model - platform);
        if (model != std::string::npos) info.model = text.substr(model + 1);
    }
    info.language = desktop::system_language();
    return info;
}

void page_message(const std::string& text) {
    js_message(text.c_str());
}

bool store_persistent() {
    return js_store_persistent() != 0;
}

std::string store_problem() {
    return take(js_store_problem());
}

void store_sync() {
    js_store_sync();
}

void page_present(const void* pixels, int width, int height, const int* areas, int count) {
    js_present(pixels, width, height, areas, count);
}

double page_pixel_ratio() {
    const double ratio = js_pixel_ratio();
    // A zoomed-out page can report less than 1, which is raised to 1.
    return ratio >= 1.0 ? ratio : 1.0;
}

void page_frame_shown(long frame) {
    js_frame_shown(static_cast<int>(frame));
}

void page_text_box(const std::string& rect) {
    js_text_box(rect.c_str());
}

void toggle_full_screen() {
    js_full_screen();
}

}  // namespace web
