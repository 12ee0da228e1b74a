// The inspector overlay (F12): the lines it lists for objects, the panel it lays over the
// scene's picture, and the scene's pixels coming back once it is taken away, with change-only
// drawing as the window's software renderer does it.

#include "app/desktop/Inspector.h"

#include <SDL.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/sdl/Renderer.h"
#include "engine/core/Engine.h"
#include "engine/core/Fields.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "game/run/timer.h"
#include "game/state/Progress.h"
#include "scenes/Art.h"
#include "scenes/Catalogue.h"
#include "scenes/Kit.h"
#include "tests/app/desktop/Pictures.h"

namespace {

using desktop::Inspector;
namespace palette = kit::palette;

// A component with one field of every kind the inspector writes.
class probe : public engine::Component {
  public:
    std::int32_t count = -42;
    float share = 0.7f;
    bool ready = true;
    std::string name = "Ada \"A\"";
    engine::Vec2 spot{1.5f, -2.0f};
    engine::Label* caption = nullptr;
    engine::Slider* bar = nullptr;
    engine::Object* shown = nullptr;
    engine::Object* hidden = nullptr;
    engine::Object* nothing = nullptr;
    probe* self = nullptr;

    const char* type_name() const override { return "probe"; }
    void declare(engine::Fields& f) override {
        f.add("count", count, "a number");
        f.add("share", share, "a fraction");
        f.add("ready", ready, "a switch");
        f.add("name", name, "a name with quotes");
        f.add("spot", spot, "a point in the plane");
        f.add("caption", caption, "a label");
        f.add("bar", bar, "a slider");
        f.add("shown", shown, "an object that is shown");
        f.add("hidden", hidden, "an object that is hidden");
        f.add("nothing", nothing, "an object reference left empty");
        f.add("self", self, "this component");
        f.op("poke", "does nothing", [] {});
        f.op_int("nudge", "does nothing with its number", [](std::int32_t) {});
    }
};

struct ProbeScene {
    engine::Object* card = nullptr;
    engine::Object* holder = nullptr;
    probe* p = nullptr;

    void build(engine::Scene& s) {
        auto& root = kit::canvas(s);
        card = &kit::panel(s, root, "Card", {-300, 0}, {900, 700}, palette::white);
        auto& caption = kit::label(s, *card, "Caption", "7 × 8", {0, -200}, {700, 160}, 100);
        auto& bar = kit::bar(s, root, "Bar", {0, 440}, {1400, 70}, palette::sun);
        bar.set_max(10.0f);
        bar.set_value(2.5f);
        auto& hidden = kit::group(s, root, "Hidden", {0, 0}, {10, 10});
        hidden.set_active(false);
        holder = &kit::picture(s, *card, "Star", art::star, {0, 150}, {300, 300});
        p = &holder->add<probe>();
        p->caption = &caption;
        p->bar = &bar;
        p->shown = card;
        p->hidden = &hidden;
        p->self = p;
    }
};

bool has_line(const std::vector<Inspector::Line>& lines, const std::string& text, int depth) {
    return std::any_of(lines.begin(), lines.end(), [&](const Inspector::Line& l) {
        return l.text == text && l.depth == depth;
    });
}

// A software target that keeps its pixels between frames, as the window's does.
class Target {
  public:
    Target(int w, int h) : w(w), h(h) {
        surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
        sdl = SDL_CreateSoftwareRenderer(surface);
        renderer = std::make_unique<desktop::Renderer>(sdl, pictures::fonts());
        inspector = std::make_unique<Inspector>(sdl, pictures::fonts());
    }
    ~Target() {
        inspector.reset();
        renderer.reset();
        SDL_DestroyRenderer(sdl);
        SDL_FreeSurface(surface);
    }
    Target(const Target&) = delete;
    Target& operator=(const Target&) = delete;

    // One frame of the window: change-only drawing with the overlay over it.
    void frame(const engine::Scene& scene, double seconds = 0.0) {
        inspector->draw_frame(*renderer, scene, w, h, true, seconds);
        SDL_RenderFlush(sdl);
    }
    [[nodiscard]] std::vector<std::uint32_t> pixels() const {
        std::vector<std::uint32_t> out(static_cast<std::size_t>(w) * h);
        for (int y = 0; y < h; ++y) {
            std::memcpy(&out[static_cast<std::size_t>(y) * w],
                        static_cast<const std::uint8_t*>(surface->pixels) + y * surface->pitch,
                        static_cast<std::size_t>(w) * 4);
        }
        return out;
    }
    [[nodiscard]] static bool dark(std::uint32_t v) {
        return ((v >> 16) & 255) < 70 && ((v >> 8) & 255) < 70 && (v & 255) < 90;
    }
    void save(const std::string& name) const {
        std::string dir = STARSUMS_OUTPUT_DIR;
        std::string error;
        mkdir(dir.c_str(), 0755);
        desktop::save_png(surface, dir + "/" + name + ".png", error);
    }

    int w, h;
    SDL_Surface* surface = nullptr;
    SDL_Renderer* sdl = nullptr;
    std::unique_ptr<desktop::Renderer> renderer;
    std::unique_ptr<Inspector> inspector;
};

TEST(Inspector, WritesEveryFieldAsTheConsoleAnswersIt) {
    engine::Engine engine;
    ProbeScene demo;
    pictures::start(engine, [&](engine::Scene& s) { demo.build(s); });
    const std::vector<Inspector::Line> lines = Inspector::describe(*demo.holder);

    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.front().text, "Canvas/Card/Star");
    EXPECT_EQ(lines.front().depth, 0);
    EXPECT_TRUE(has_line(lines, "probe", 1));
    const char* expected[] = {
        "count = -42",       "share = 0.7",         "ready = true",   "name = \"Ada \\\"A\\\"\"",
        "spot = 1.5,-2",     "caption = \"7 × 8\"", "bar = 2.5/0/10", "shown = active",
        "hidden = inactive", "nothing = null",      "self = active",  "poke(), nudge(n)",
    };
    for (const char* text : expected) EXPECT_TRUE(has_line(lines, text, 2)) << text;
    // The picture's own engine components are listed by their type names too.
    EXPECT_GT(std::count_if(lines.begin(), lines.end(),
                            [](const Inspector::Line& l) { return l.depth == 1; }),
              1);
}

TEST(Inspector, ListsTheLevelRunTimerWithItsBudget) {
    engine::Engine engine;
    engine.log().set_echo(false);
    scenes::register_all(engine.scenes());
    const game::Mode* mode = game::find_mode(4);
    ASSERT_NE(mode, nullptr);
    const std::string s = mode->suffix;
    auto& p = engine.prefs();
    p.set_int(game::keys::modus, 4);
    p.set_int(game::keys::levellos(s), 12);
    p.set_int(game::keys::level(s), 12);
    p.set_int(game::keys::splevel(s), game::global_level(12, 0));
    p.set_int(game::keys::s1(s), 1);
    p.set_int(game::keys::s2(s), 100);
    p.set_int(game::keys::nalter, 9);
    ASSERT_TRUE(engine.scenes().load_now(scenes::kLevelRun));
    engine::Scene& scene = *engine.scenes().active();
    auto* clock = scene.first<game::timer>();
    ASSERT_NE(clock, nullptr);

    const std::vector<Inspector::Line> lines = Inspector::describe(clock->object());
    EXPECT_EQ(lines.front().text, clock->object().path());
    EXPECT_TRUE(has_line(lines, "timer", 1));
    EXPECT_TRUE(has_line(lines, "gameTime = 60", 2));
    EXPECT_TRUE(has_line(lines, "stoptimer = false", 2));

    // Drawn with the real scene: the panel is dark, lists lines, and reading the scene for
    // it changed nothing of the game's store.
    auto store = [&p] {
        std::vector<std::pair<std::string, engine::PreferenceStore::Value>> all;
        for (const std::string& k : p.keys()) all.emplace_back(k, *p.find(k));
        return all;
    };
    const auto before = store();
    const std::size_t objects = scene.objects().size();
    Target t(960, 540);
    t.inspector->set_on(true);
    t.frame(scene);
    t.save("inspector_level_run");
    EXPECT_FALSE(t.inspector->lines().empty());
    EXPECT_LE(t.inspector->lines().size(), 540u / 10u);
    EXPECT_TRUE(store() == before);
    EXPECT_EQ(scene.objects().size(), objects);
    EXPECT_EQ(clock->gameTime, 60.0f);
}

TEST(Inspector, ListsWhatIsUnderThePointerOrElseTheScenesFirstObjects) {
    engine::Engine engine;
    ProbeScene demo;
    engine::Scene& scene = pictures::start(engine, [&](engine::Scene& s) { demo.build(s); });
    Target t(960, 540);
    t.inspector->set_on(true);

    // Nothing hovered: the first object with named fields leads.
    t.frame(scene);
    ASSERT_FALSE(t.inspector->lines().empty());
    EXPECT_EQ(t.inspector->lines().front().text, "Canvas/Card/Star");

    // Over the card (away from the star), the card is listed first.
    SDL_FRect card{};
    ASSERT_TRUE(t.renderer->drawn_rect(demo.card, card));
    t.inspector->pointer(card.x + 10.0f, card.y + card.h - 10.0f);
    t.frame(scene, 0.01);
    EXPECT_EQ(t.inspector->lines().front().text, "Canvas/Card");

    // Over the star: the star with its probe, then nothing above it has named fields.
    SDL_FRect star{};
    ASSERT_TRUE(t.renderer->drawn_rect(demo.holder, star));
    t.inspector->pointer(star.x + star.w / 2, star.y + star.h / 2);
    t.frame(scene, 0.02);
    EXPECT_EQ(t.inspector->lines().front().text, "Canvas/Card/Star");
    EXPECT_TRUE(has_line(t.inspector->lines(), "count = -42", 2));

    // A changed value shows at the next rebuild, a few times a second, not every frame.
    demo.p->count = 7;
    t.frame(scene, 0.03);
    EXPECT_TRUE(has_line(t.inspector->lines(), "count = -42", 2));
    t.frame(scene, 0.5);
    EXPECT_TRUE(has_line(t.inspector->lines(), "count = 7", 2));

    // The budget of lines holds whole objects; the first one is cut to fit.
    const auto few = Inspector::build(scene, demo.holder, 3);
    EXPECT_EQ(few.size(), 3u);
    EXPECT_EQ(few.front().text, "Canvas/Card/Star");
}

TEST(Inspector, DarkensItsPanelAndGivesTheScenesPixelsBackWhenTakenAway) {
    engine::Engine engine;
    ProbeScene demo;
    engine::Scene& scene = pictures::start(engine, [&](engine::Scene& s) { demo.build(s); });
    Target t(960, 540);
    t.frame(scene);
    const std::vector<std::uint32_t> plain = t.pixels();
    // Off, it draws nothing and keeps nothing.
    EXPECT_TRUE(t.inspector->lines().empty());
    EXPECT_FALSE(t.inspector->covers_frame());

    t.inspector->toggle();
    t.frame(scene);
    t.frame(scene, 0.1);  // a second frame must not darken the panel twice
    t.save("inspector_probe");
    const SDL_Rect panel = t.inspector->panel();
    ASSERT_GT(panel.w, 0);
    ASSERT_GT(panel.h, 0);
    EXPECT_EQ(panel.x + panel.w, t.w);
    const std::vector<std::uint32_t> shown = t.pixels();
    long dark = 0, inside = 0, changed_outside = 0, text = 0;
    for (int y = 0; y < t.h; ++y) {
        for (int x = 0; x < t.w; ++x) {
            const std::size_t i = static_cast<std::size_t>(y) * t.w + x;
            const SDL_Point p{x, y};
            if (SDL_PointInRect(&p, &panel)) {
                ++inside;
                if (Target::dark(shown[i])) ++dark;
                if (((shown[i] >> 8) & 255) > 150) ++text;
            } else if (shown[i] != plain[i]) {
                ++changed_outside;
            }
        }
    }
    EXPECT_GT(dark, inside * 8 / 10);
    EXPECT_GT(text, 200);  // the letters of the lines
    EXPECT_EQ(changed_outside, 0);
    // The same frame again draws the same picture (no darkening twice).
    t.frame(scene, 0.15);
    EXPECT_EQ(t.pixels(), shown);

    // Taken away: the next change-only frame paints the scene under it again.
    t.inspector->toggle();
    EXPECT_TRUE(t.inspector->covers_frame());
    t.frame(scene);
    EXPECT_EQ(t.pixels(), plain);
    EXPECT_FALSE(t.inspector->covers_frame());
    EXPECT_TRUE(t.inspector->lines().empty());
}

}  // namespace
