#include "app/web/WebGame.h"

#include <emscripten.h>

#include <algorithm>
#include <cstdio>

#include "app/console/Console.h"
#include "app/console/FamilyOpening.h"
#include "app/sdl/EventTranslation.h"
#include "app/sdl/FramePacing.h"
#include "app/sdl/MascotArtwork.h"
#include "app/sdl/Platform.h"
#include "app/web/WebHttp.h"
#include "app/web/WebPage.h"
#include "app/web/WebSpeech.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/sdl_AudioBackend.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Device.h"
#include "engine/platform/Random.h"
#include "engine/prefs/Family.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "game/settings/systemlanguage.h"
#include "game/state/Progress.h"
#include "scenes/Catalogue.h"
#include "scenes/PlayerNames.h"
#include "scenes/Texts.h"
#include "scenes/Words.h"

extern "C" void starsums_keep_runtime_helpers();

namespace web {

namespace {

constexpr const char* kStoreDir = "/store";
constexpr const char* kStorePath = "/store/prefs.sqlite";
constexpr std::size_t kTimedFrames = 600;

void say(const std::string& line) {
    std::fprintf(stderr, "starsums: %s\n", line.c_str());
}

int language_number(engine::Engine& engine) {
    const int number = engine.prefs().get_int(game::keys::sprache);
    return number != 0 ? number
                       : game::systemlanguage::language_number(engine.device().info().language);
}

}  // namespace

std::unique_ptr<WebGame> WebGame::start(const WebOptions& options) {
    std::unique_ptr<WebGame> game(new WebGame());
    game->m_options = options;
    game->m_started_ms = emscripten_get_now();

    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        say(std::string("cannot start SDL: ") + SDL_GetError());
        return nullptr;
    }
    const engine::DeviceInfo device = page_device();
    const int css_w = std::max(1, EM_ASM_INT({ return window.innerWidth; }));
    const int css_h = std::max(1, EM_ASM_INT({ return window.innerHeight; }));
    // Resizable: SDL then keeps the canvas as large as the page. WebGL draws in device pixels,
    // and so does the software renderer, into a picture of its own (SDL's software canvas
    // would be in CSS pixels, which the browser enlarges into a blur on a phone).
    const Uint32 flags =
        SDL_WINDOW_RESIZABLE | (options.software ? 0u : Uint32{SDL_WINDOW_ALLOW_HIGHDPI});
    game->m_window = SDL_CreateWindow("Starsums", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED,
                                      css_w, css_h, flags);
    if (!game->m_window) {
        say(std::string("cannot open the canvas: ") + SDL_GetError());
        return nullptr;
    }
    if (!options.software) {
        game->m_sdl = SDL_CreateRenderer(game->m_window, -1, SDL_RENDERER_ACCELERATED);
    }
    if (!game->m_sdl) {
        game->m_sdl = SDL_CreateRenderer(game->m_window, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!game->m_sdl) {
        say(std::string("cannot draw in this browser: ") + SDL_GetError());
        return nullptr;
    }
    if (SDL_RendererInfo info; SDL_GetRendererInfo(game->m_sdl, &info) == 0) {
        game->m_keeps_pixels = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    }
    if (game->m_keeps_pixels && !game->fit_picture()) {
        say(std::string("cannot draw in this browser: ") + SDL_GetError());
        return nullptr;
    }

    game->m_fonts = std::make_unique<desktop::Fonts>();
    std::string font_message;
    game->m_fonts->load("", font_message);
    game->m_engine = std::make_unique<engine::Engine>();
    engine::Engine& engine = *game->m_engine;
    // The browser's console shows the game's errors; its other lines (the console's `log`
    // command reads them all) only for a developer.
    engine.log().set_echo(options.developer ? engine::Log::Echo::All : engine::Log::Echo::Errors);
    if (!font_message.empty()) engine.log().error(font_message);
    engine.settings().data_dir = "/store";
    engine.settings().developer = options.developer;
    // The about page ships next to the game and opens in a new tab.
    engine.settings().web_address = "about.html";
    engine.device().set(device);
    engine.random().seed(options.seed);
    if (options.fresh_gate) engine.seed_gate(options.gate_seed);
    engine.audio().speech().set_backend(std::make_unique<web::WebSpeechBackend>());
    // The page tells each later change (starsums_reduced_motion).
    engine.set_system_calm_motion(
        EM_ASM_INT({
            return window.matchMedia &&
                           window.matchMedia('(prefers-reduced-motion: reduce)').matches
                       ? 1
                       : 0;
        }) != 0);

    game->m_persistent = store_persistent();
    bool show_picker = false;
    if (game->m_persistent) {
        // A family in the browser's storage: a store file for each child (the first one the
        // file a single player had), the picker when there is more than one.
        const app::FamilyOpening family = app::open_family(engine, kStoreDir, {}, true);
        if (family.state == app::FamilyOpening::State::Opened) {
            show_picker = family.show_picker;
        } else if (auto store = engine::PreferenceStore::open_file(kStorePath, engine.log())) {
            engine.log().error("web: " + family.message + "; playing on one store");
            engine.set_family(nullptr);
            engine.set_prefs(std::move(store));
        } else {
            game->m_persistent = false;
        }
    } else {
        engine.log().error("web: no storage in this browser (" + store_problem() +
                           "); progress is kept in memory only");
    }
    if (!game->m_persistent) {
        page_message(scenes::words_for(scenes::texts::web_no_storage, language_number(engine)));
    }

    starsums_keep_runtime_helpers();
    if (auto backend = engine::SdlAudioBackend::open(engine.log())) {
        game->m_audio = backend.get();
        engine.audio().set_backend(std::move(backend));
    }
    engine.set_browser(std::make_unique<desktop::SdlBrowser>(engine.log()));
    // Sends nothing until a grown-up joins a class on the grown-ups' screen.
    engine.set_http_client(std::make_shared<WebHttp>());

    game->m_renderer = std::make_unique<desktop::Renderer>(game->m_sdl, *game->m_fonts);
    game->m_router = std::make_unique<desktop::InputRouter>(engine, *game->m_renderer);
    WebGame* self = game.get();
    engine.scenes().set_on_scene_started([self](engine::Scene&) {
        self->m_renderer->scene_started();
        self->m_router->scene_started();
        self->m_force_draw = true;
    });
    scenes::register_all(engine.scenes());
    engine.scenes().load_now(show_picker ? scenes::kPicker : scenes::kMainMenu);
    if (options.console) game->m_console = std::make_unique<app::Console>(engine);
    game->m_last_ms = emscripten_get_now();
    return game;
}

WebGame::~WebGame() {
    if (m_engine) {
        m_engine->commit_store();
        m_engine->scenes().set_on_scene_started(nullptr);
    }
    m_router.reset();
    m_renderer.reset();
    if (m_picture) SDL_DestroyTexture(m_picture);
    m_console.reset();
    m_engine.reset();
    m_fonts.reset();
    if (m_sdl) SDL_DestroyRenderer(m_sdl);
    if (m_window) SDL_DestroyWindow(m_window);
    SDL_Quit();
}

void WebGame::resized() {
    // A turned phone gets the layout for its new shape at the next scene start.
    m_engine->device().next() = page_device();
    m_force_draw = true;
}

bool WebGame::own_key(SDL_Keycode key) {
    if (key != SDLK_F11) return false;
    toggle_full_screen();
    return true;
}

std::pair<int, int> WebGame::pixel_size() const {
    int pw = 1, ph = 1;
    SDL_GetRendererOutputSize(m_sdl, &pw, &ph);
    return {pw, ph};
}

void WebGame::step() {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        const bool finger =
            e.type == SDL_FINGERDOWN || e.type == SDL_FINGERMOTION || e.type == SDL_FINGERUP;
        if (!finger) desktop::translate_event(e, *m_router, *this);
    }
    if (m_hidden) return;

    const double t0 = emscripten_get_now();
    const double real_dt = (t0 - m_last_ms) / 1000.0;
    m_last_ms = t0;
    m_engine->frame(static_cast<float>(m_frame == 0 ? desktop::kFrameSeconds : real_dt));
    // The pressed look of buttons runs down in real time, paused or not.
    if (engine::Scene* scene = m_engine->scenes().active()) {
        desktop::run_down_glow(*scene,
                               static_cast<float>(m_frame == 0 ? desktop::kFrameSeconds : real_dt));
    }
    draw();
    place_text_box();
    if (m_persistent) store_sync();
    ++m_frame;

    const double spent = emscripten_get_now() - t0;
    if (m_step_ms.size() < kTimedFrames) {
        m_step_ms.push_back(spent);
    } else {
        m_step_ms[m_step_at] = spent;
        m_step_at = (m_step_at + 1) % kTimedFrames;
    }
    page_frame_shown(m_frame);
    // The generated sounds are made one a frame once the first screen shows, so the page
    // appears at once; a screen that needs one earlier makes it then.
    if (m_frame > 1) make_next_clip();
}

bool WebGame::fit_picture() {
    // At most three device pixels a CSS pixel: past that a phone's eye sees no difference, and
    // a picture four times larger again costs memory and time.
    constexpr double kMostRatio = 3.0;
    int css_w = 1, css_h = 1;
    SDL_GetWindowSize(m_window, &css_w, &css_h);
    const double ratio = std::min(page_pixel_ratio(), kMostRatio);
    const int w = std::max(1, static_cast<int>(css_w * ratio + 0.5));
    const int h = std::max(1, static_cast<int>(css_h * ratio + 0.5));
    if (m_picture && w == m_picture_w && h == m_picture_h) return true;
    SDL_SetRenderTarget(m_sdl, nullptr);
    if (m_picture) SDL_DestroyTexture(m_picture);
    m_picture = SDL_CreateTexture(m_sdl, SDL_PIXELFORMAT_BGR888, SDL_TEXTUREACCESS_TARGET, w, h);
    if (!m_picture || SDL_SetRenderTarget(m_sdl, m_picture) != 0) return false;
    m_picture_w = w;
    m_picture_h = h;
    m_pixels.assign(static_cast<std::size_t>(w) * static_cast<std::size_t>(h), 0u);
    m_force_draw = true;
    return true;
}

void WebGame::draw() {
    engine::Scene* scene = m_engine->scenes().active();
    if (!scene) return;
    if (m_keeps_pixels && !fit_picture()) return;
    int pw = 1, ph = 1;
    if (SDL_GetRendererOutputSize(m_sdl, &pw, &ph) != 0 || pw <= 0 || ph <= 0) return;
    m_renderer->set_held(m_router->held());
    m_renderer->set_clock((emscripten_get_now() - m_started_ms) / 1000.0);
    if (m_keeps_pixels) {
        if (m_force_draw) m_renderer->invalidate();
        m_force_draw = false;
        if (m_renderer->draw_changes(*scene, pw, ph)) present_changes();
        return;
    }
    // A swapped WebGL buffer keeps nothing: whole frames, and only when the picture changed.
    const std::uint64_t print = m_renderer->fingerprint(*scene, pw, ph);
    if (!m_force_draw && print == m_last_print) return;
    m_renderer->draw(*scene, pw, ph);
    SDL_RenderPresent(m_sdl);
    m_last_print = print;
    m_force_draw = false;
}

void WebGame::present_changes() {
    // Only what was drawn again is copied out of the picture and onto the canvas.
    const SDL_Rect whole{0, 0, m_picture_w, m_picture_h};
    std::vector<int> areas;
    for (const SDL_Rect& r : m_renderer->last_redrawn_areas()) {
        SDL_Rect area{};
        if (!SDL_IntersectRect(&r, &whole, &area)) continue;
        std::uint32_t* at =
            m_pixels.data() + static_cast<std::size_t>(area.y) * m_picture_w + area.x;
        if (SDL_RenderReadPixels(m_sdl, &area, SDL_PIXELFORMAT_BGR888, at, m_picture_w * 4) != 0) {
            continue;
        }
        areas.insert(areas.end(), {area.x, area.y, area.w, area.h});
    }
    page_present(m_pixels.data(), m_picture_w, m_picture_h, areas.data(),
                 static_cast<int>(areas.size() / 4));
}

void WebGame::make_next_clip() {
    static engine::ClipPtr (*const kMakers[])() = {
        [] { return engine::clips::music(1); },
        engine::clips::correct,
        engine::clips::wrong,
        engine::clips::rattle,
        engine::clips::click,
        engine::clips::fanfare,
        [] { return engine::clips::music(2); },
    };
    if (m_clips_made >= static_cast<int>(std::size(kMakers))) return;
    // The index moves on with the call, so each maker runs once from here. The seven clips are
    // made in steps 2 to 8, and later calls return at once.
    kMakers[m_clips_made++]();
}

void WebGame::faces_arrived() {
    m_fonts->forget_choices();
    m_renderer->forget_texts();
    m_force_draw = true;
}

void WebGame::reduced_motion(bool reduce) {
    m_engine->set_system_calm_motion(reduce);
    m_force_draw = true;
}

void WebGame::page_hidden(bool hidden) {
    // A repeated notice of the same state is dropped, so the engine and the sound are not paused
    // or resumed twice.
    if (m_hidden == hidden) return;
    m_hidden = hidden;
    if (hidden) {
        m_engine->application_pause(true);
        if (m_audio) m_audio->pause_all(true);
        // step() returns early while hidden, so the store has to be synced here, after the engine
        // was told to pause.
        if (m_persistent) store_sync();
    } else {
        if (m_audio) m_audio->pause_all(false);
        m_engine->application_pause(false);
        // Without this, the next frame would be as long as the absence: ten minutes away would
        // give a dt of 600 s.
        m_last_ms = emscripten_get_now();
        m_force_draw = true;
    }
}

std::string WebGame::console(const std::string& line) {
    if (!m_console) return "error: the console is off (add ?console to the address)";
    std::string out;
    for (const std::string& answer : m_console->execute(line)) {
        if (!out.empty()) out += '\n';
        out += answer;
    }
    // A command may have changed stored values, and a hidden page has no step() to write them
    // back.
    if (m_persistent) store_sync();
    return out;
}

// Multiply to go from CSS to output pixels, divide to go back. A window 390 wide with an output
// 1170 wide gives 3. Sizes are held at 1 or more, so the division cannot fail.
std::pair<float, float> WebGame::pixel_scale() const {
    int ww = 1, wh = 1, pw = 1, ph = 1;
    SDL_GetWindowSize(m_window, &ww, &wh);
    if (SDL_GetRendererOutputSize(m_sdl, &pw, &ph) != 0) return {1.0f, 1.0f};
    return {static_cast<float>(std::max(pw, 1)) / static_cast<float>(std::max(ww, 1)),
            static_cast<float>(std::max(ph, 1)) / static_cast<float>(std::max(wh, 1))};
}

std::string WebGame::where(const std::string& path) const {
    engine::Scene* scene = m_engine->scenes().active();
    // Without ?console there is no m_console, and every path is answered with "absent".
    engine::Object* object = m_console && scene ? scene->find(path) : nullptr;
    SDL_FRect r{};
    if (!object || !m_renderer->drawn_rect(object, r)) return "absent";
    const auto [kx, ky] = pixel_scale();
    char line[96];
    std::snprintf(line, sizeof line, "%.1f %.1f %.1f %.1f", r.x / kx, r.y / ky, r.w / kx, r.h / ky);
    return line;
}

void WebGame::place_text_box() {
    // A phone shows its keyboard only for a text box of the page that the finger itself
    // touched, so the page lays an invisible one over the game's input field.
    std::string box;
    if (engine::Scene* scene = m_engine->scenes().active()) {
        for (engine::InputField* field : scene->all<engine::InputField>()) {
            SDL_FRect r{};
            if (!field->object().active_in_hierarchy() ||
                !m_renderer->drawn_rect(&field->object(), r)) {
                continue;
            }
            const auto [kx, ky] = pixel_scale();
            char line[128];
            std::snprintf(line, sizeof line, "%.1f %.1f %.1f %.1f %d", r.x / kx, r.y / ky, r.w / kx,
                          r.h / ky, field->character_limit());
            box = line;
            break;
        }
    }
    if (box == m_text_box) return;
    m_text_box = box;
    page_text_box(box);
}

std::string WebGame::type_into_field(int erase, const std::string& text, bool enter) {
    engine::InputField* field = m_router->focused();
    if (field && (erase > 0 || !text.empty())) {
        // The box counts what it erased in code points, which may be part of a character a
        // reader sees (an accent typed after its letter): the same code points go here. The
        // field's answer (cut to its limit) goes back to the box at once.
        std::string now = field->text();
        for (int i = 0; i < erase && !now.empty(); ++i) {
            std::size_t at = now.size() - 1;
            while (at > 0 && (static_cast<unsigned char>(now[at]) & 0xC0) == 0x80) --at;
            now.erase(at);
        }
        field->set_text(now + text);
    }
    if (enter) m_router->key_down(SDLK_RETURN, false);
    return field ? field->text() : std::string();
}

// Press and release reach the router in one go, with no engine frame between them.
void WebGame::tap(float x, float y) {
    const auto [kx, ky] = pixel_scale();
    m_router->pointer_down(x * kx, y * ky);
    m_router->pointer_up(x * kx, y * ky);
}

void WebGame::touch(int phase, float x, float y) {
    const auto [kx, ky] = pixel_scale();
    if (phase == 0) m_router->pointer_down(x * kx, y * ky);
    if (phase == 1) m_router->pointer_move(x * kx, y * ky);
    if (phase == 2) m_router->pointer_up(x * kx, y * ky);
}

std::string WebGame::frame_stats() const {
    // Sorts a copy, since m_step_ms must keep its order for step() to overwrite the oldest time.
    // With 600 times the median is entry 300 and the 95th percentile entry 569 (0.95 * 599,
    // rounded down).
    std::vector<double> v = m_step_ms;
    if (v.empty()) return "0 0 0";
    std::sort(v.begin(), v.end());
    char line[96];
    std::snprintf(line, sizeof line, "%.3f %.3f %zu", v[v.size() / 2],
                  v[static_cast<std::size_t>(0.95 * static_cast<double>(v.size() - 1))], v.size());
    return line;
}

std::string WebGame::turn_screen(bool touch) const {
    const scenes::Words& words =
        touch ? scenes::texts::web_turn_phone : scenes::texts::web_wider_window;
    return std::string(scenes::words_for(words, language_number(*m_engine))) + "\n" +
           desktop::mascot::svg("mascot_comfort", 320, 320);
}

}  // namespace web
