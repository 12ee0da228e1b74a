/*
 * Tells the game what device it runs on and provides two desktop services, opening web addresses
 * and saving screenshots. device_info() fills the metrics from a chosen profile or, without one,
 * from the SDL window and display. safe_fractions() turns the reported safe area into top-left
 * fractions, which the screenshot code passes on to the scene renderer. Screenshots take two
 * steps: save() only queues a request, and a later flush() draws the active scene again and writes
 * the files.
 */
#include "app/sdl/Platform.h"

#include <SDL.h>

#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>

#include "app/sdl/Renderer.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Paths.h"

namespace desktop {

// The table is a function static, so pointers into it stay good while the program runs. Safe areas
// are x, y, width, height from the lower-left corner: for the notched phone x runs from 132 to 132
// + 2172 = 2304 of 2436, and y from 63 up to 63 + 1062 = 1125, the top edge.
const std::vector<DeviceProfile>& device_profiles() {
    // A notched phone in landscape: the notch takes a band at the left edge and the home
    // indicator one at the bottom, so the safe area is both narrower and lower than the screen.
    static const std::vector<DeviceProfile> profiles = {
        {"android-phone", 2400, 1080, 400.0f, "Android", "Android phone", {0, 0, 2400, 1080}},
        {"android-tablet", 1920, 1200, 224.0f, "Android", "Android tablet", {0, 0, 1920, 1200}},
        {"ipad", 2048, 1536, 264.0f, "iOS", "iPad8,1", {0, 0, 2048, 1536}},
        {"notched-phone", 2436, 1125, 458.0f, "iOS", "iPhone10,3", {132, 63, 2172, 1062}},
    };
    return profiles;
}

// The match is exact, case included. The result points into the static table, so the caller must
// not free it.
const DeviceProfile* find_profile(const std::string& name) {
    for (const DeviceProfile& p : device_profiles()) {
        if (name == p.name) return &p;
    }
    return nullptr;
}

std::string language_of_locale(const std::string& locale) {
    // Checked first because both letters are read below; "C" ends here. The casts to unsigned char
    // matter because the ctype functions are undefined for negative char values.
    if (locale.size() < 2) return {};
    if (!std::isalpha(static_cast<unsigned char>(locale[0])) ||
        !std::isalpha(static_cast<unsigned char>(locale[1]))) {
        return {};
    }
    // A third letter would make it a three-letter code (or the word POSIX), not ISO 639-1.
    if (locale.size() > 2 && std::isalpha(static_cast<unsigned char>(locale[2]))) return {};
    // Braces build a string of these two characters; parentheses would take the first one as a
    // repeat count.
    std::string code{static_cast<char>(std::tolower(static_cast<unsigned char>(locale[0]))),
                     static_cast<char>(std::tolower(static_cast<unsigned char>(locale[1])))};
    return code;
}

std::string system_language() {
    SDL_Locale* locales = SDL_GetPreferredLocales();
    if (!locales) return {};
    std::string code;
    // SDL lists locales in order of preference and ends the array with an entry whose language is
    // null. The first one that yields a two-letter code wins, so "fil" followed by "en" gives
    // "en".
    for (SDL_Locale* l = locales; l->language; ++l) {
        code = language_of_locale(l->language);
        if (!code.empty()) break;
    }
    SDL_free(locales);
    return code;
}

std::string desktop_model() {
    std::string name;
    if (FILE* in = std::fopen("/sys/class/dmi/id/product_name", "r")) {
        char line[256];
        // fgets keeps the newline, which the trimming loop below removes; otherwise the
        // placeholder comparisons would not match.
        if (std::fgets(line, sizeof line, in)) name = line;
        std::fclose(in);
    }
    while (!name.empty() && std::isspace(static_cast<unsigned char>(name.back()))) name.pop_back();
    // Firmware of virtual machines and unbranded boards fills the field with placeholders.
    if (name.empty() || name == "System Product Name" || name == "To Be Filled By O.E.M.") {
        return "Desktop";
    }
    return name;
}

SafeFractions safe_fractions(const engine::DeviceInfo& device) {
    const float sw = static_cast<float>(device.width);
    const float sh = static_cast<float>(device.height);
    const engine::Rect& s = device.safe_area;
    // Written as negated comparisons so that NaN is rejected along with zero and negative sizes.
    if (!(sw > 0.0f) || !(sh > 0.0f) || !(s.w > 0.0f) || !(s.h > 0.0f)) return {};
    const float left = std::clamp(s.x / sw, 0.0f, 1.0f);
    // The lower bound is left, not 0, so the width cannot come out negative. An area wholly off
    // the screen shrinks to nothing and is caught below.
    const float right = std::clamp((s.x + s.w) / sw, left, 1.0f);
    const float bottom = std::clamp(s.y / sh, 0.0f, 1.0f);
    const float top = std::clamp((s.y + s.h) / sh, bottom, 1.0f);
    if (right - left <= 0.0f || top - bottom <= 0.0f) return {};
    // The y axis flips here: the distance from the top is 1 - top. The notched phone gives x
    // 132/2436 = 0.054, y 0, w 0.892 and h 0.944.
    return SafeFractions{left, 1.0f - top, right - left, top - bottom};
}

engine::DeviceInfo device_info(SDL_Window* window, const DeviceProfile* profile) {
    engine::DeviceInfo info;
    info.language = system_language();
    // A profile answers without touching the window, so window may be null here.
    if (profile) {
        info.width = profile->width;
        info.height = profile->height;
        info.dpi = profile->dpi;
        info.safe_area = profile->safe_area;
        info.platform = profile->platform;
        info.model = profile->model;
        return info;
    }
    int w = 0, h = 0;
    if (window) SDL_GetWindowSizeInPixels(window, &w, &h);
    // When no size could be read, info keeps the width and height it was constructed with.
    if (w > 0 && h > 0) {
        info.width = w;
        info.height = h;
    }
    float ddpi = 0.0f;
    int display = window ? SDL_GetWindowDisplayIndex(window) : 0;
    // Many drivers cannot tell (offscreen, dummy, virtual X servers): fall back to 96.
    if (SDL_GetDisplayDPI(display < 0 ? 0 : display, &ddpi, nullptr, nullptr) != 0 ||
        !(ddpi > 0.0f)) {
        ddpi = 96.0f;
    }
    info.dpi = ddpi;
    // Built from info rather than w and h, so it still matches the reported size when the window
    // gave none.
    info.safe_area =
        engine::Rect{0.0f, 0.0f, static_cast<float>(info.width), static_cast<float>(info.height)};
    info.platform = SDL_GetPlatform();
    info.model = desktop_model();
    return info;
}

std::pair<int, int> window_size_for(const DeviceProfile& profile, int max_w, int max_h) {
    // The smaller ratio makes both sides fit. For 2400 x 1080 within 1280 x 720, k is min(0.533,
    // 0.667), giving 1280 x 576. k may exceed 1, so a small profile is enlarged.
    double k = std::min(static_cast<double>(max_w) / profile.width,
                        static_cast<double>(max_h) / profile.height);
    return {std::max(1, static_cast<int>(profile.width * k + 0.5)),
            std::max(1, static_cast<int>(profile.height * k + 0.5))};
}

#if defined(__linux__) && !defined(__ANDROID__)
namespace {

// Whether an executable of this name is in one of the PATH folders.
bool program_on_path(const std::string& name) {
    const char* path = std::getenv("PATH");
    if (path == nullptr) return false;
    std::string dirs = path;
    std::string::size_type start = 0;
    // The test is <= so that an empty entry after a trailing colon is still visited: "/bin:" has
    // size 5, and start reaches 5 once before end + 1 ends the loop.
    while (start <= dirs.size()) {
        std::string::size_type end = dirs.find(':', start);
        if (end == std::string::npos) end = dirs.size();
        std::string dir = dirs.substr(start, end - start);
        // An empty PATH entry means the current folder.
        if (dir.empty()) dir = ".";
        if (access((dir + "/" + name).c_str(), X_OK) == 0) return true;
        start = end + 1;
    }
    return false;
}

}  // namespace
#endif

bool SdlBrowser::open(const std::string& url) {
    if (url.empty()) {
        m_log->error("browser: no web address to open");
        return false;
    }
#if defined(__linux__) && !defined(__ANDROID__)
    // SDL hands the address to xdg-open in a child process and reports success whether or not
    // that program exists, so look for it first.
    if (!program_on_path("xdg-open")) {
        m_log->error("browser: cannot open " + url + ": xdg-open is not installed");
        return false;
    }
#endif
    if (SDL_OpenURL(url.c_str()) != 0) {
        m_log->error("browser: cannot open " + url + ": " + SDL_GetError());
        return false;
    }
    // True means the address was handed over, not that a page was shown.
    return true;
}

// The engine and fonts are kept as plain pointers, so both must outlive this object.
SdlScreenshot::SdlScreenshot(engine::Engine& engine, Fonts& fonts,
                             std::function<std::pair<int, int>()> window_size)
    : m_engine(&engine), m_fonts(&fonts), m_window_size(std::move(window_size)) {}

// Only queues, so a true result says nothing about the file: later failures reach the log alone.
// The multiplier is stored as given and brought into range by flush().
bool SdlScreenshot::save(const std::string& file_name, int multiplier) {
    if (file_name.empty()) return false;
    m_pending.push_back(Request{file_name, multiplier});
    return true;
}

int SdlScreenshot::flush() {
    if (m_pending.empty()) return 0;
    std::vector<Request> requests;
    // The queue is emptied before drawing, so a shot requested meanwhile waits for the next
    // flush(). It also means that requests made while no scene is active are dropped, not retried.
    requests.swap(m_pending);
    engine::Scene* scene = m_engine->scenes().active();
    if (!scene) return 0;
    auto [w, h] = m_window_size();
    int written = 0;
    for (const Request& r : requests) {
        int k = std::max(1, r.multiplier);
        // At least 1, as it divides below.
        int largest = std::max(std::max(w, h), 1);
        // Multiplied as long long because a huge multiplier would overflow int. With a 1920 x 1080
        // window and multiplier 5, 9600 exceeds 8192, so 8192 / 1920 = 4 is used and the shot is
        // 7680 x 4320. The multiplier never drops below 1, so a window already over the limit is
        // drawn at its own size.
        if (static_cast<long long>(largest) * k > kLargestSide) {
            int fitted = std::max(1, kLargestSide / largest);
            m_engine->log().info("screenshot: size multiplier " + std::to_string(k) +
                                 " reduced to " + std::to_string(fitted) + " (largest side " +
                                 std::to_string(kLargestSide) + " pixels)");
            k = fitted;
        }
        const std::string& dir = m_engine->settings().data_dir;
        std::string path = dir.empty() ? r.file_name : dir + "/" + r.file_name;
        if (!dir.empty() && !engine::ensure_directory(dir)) {
            m_engine->log().error("screenshot: cannot create the folder " + dir);
            continue;
        }
        std::string error;
        // Fractions hold at any multiplier, so the enlarged picture keeps the window's margins.
        const SafeFractions safe = safe_fractions(m_engine->device().info());
        if (render_scene_png(*scene, *m_fonts, w * k, h * k, path, error,
                             SDL_FRect{safe.x, safe.y, safe.w, safe.h})) {
            m_engine->log().info("screenshot: saved " + path);
            ++written;
        } else {
            m_engine->log().error("screenshot: cannot write " + path + ": " + error);
        }
    }
    return written;
}

}  // namespace desktop
