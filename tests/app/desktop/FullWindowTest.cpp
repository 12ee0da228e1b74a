// Screens fill the whole window on every device: a dimmer or a full-screen panel reaches the
// window's edges also where the device is wider or taller than the layout, the layout stays
// inside the safe area of a notched phone, and a level started from the map shows the loading
// panel from its first drawn frame.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/core/Input.h"
#include "engine/core/SceneManager.h"
#include "tests/app/desktop/Pictures.h"
#include "tests/app/desktop/ScreenWalk.h"
#include "tests/support/Look.h"

namespace {

bool alike(pictures::Rgba a, pictures::Rgba b, int tolerance = 24) {
    return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) <= tolerance;
}

void use_safe_area(pictures::Canvas& canvas, const desktop::DeviceProfile& device) {
    const desktop::SafeFractions s =
        desktop::safe_fractions(desktop::device_info(nullptr, &device));
    canvas.renderer().set_safe_area(SDL_FRect{s.x, s.y, s.w, s.h});
}

// Shows only the object's own picture (and its ancestors'), so that what reaches the window's
// edges can be told apart from the rest of the screen; undone by the destructor.
class Alone {
  public:
    explicit Alone(engine::Object& o) {
        for (engine::Object* a = &o; a != nullptr; a = a->parent()) m_chain.push_back(a);
        for (engine::Object* c : o.children()) hide(*c);
        for (engine::Object* a : m_chain) {
            const auto& siblings = a->parent() ? a->parent()->children() : o.scene().roots();
            for (engine::Object* s : siblings) {
                if (std::find(m_chain.begin(), m_chain.end(), s) == m_chain.end()) hide(*s);
            }
        }
    }
    ~Alone() {
        for (engine::Object* h : m_hidden) h->pose().visible = true;
    }
    Alone(const Alone&) = delete;
    Alone& operator=(const Alone&) = delete;

  private:
    void hide(engine::Object& o) {
        if (!o.pose().visible) return;
        o.pose().visible = false;
        m_hidden.push_back(&o);
    }
    std::vector<engine::Object*> m_chain;
    std::vector<engine::Object*> m_hidden;
};

TEST(FullWindow, DimmersAndFullScreenPanelsReachEveryEdgeOnEveryDevice) {
    for (const char* name : {"android-phone", "android-tablet", "ipad", "notched-phone"}) {
        SCOPED_TRACE(name);
        const desktop::DeviceProfile* device = desktop::find_profile(name);
        ASSERT_NE(device, nullptr);
        pictures::Canvas canvas(device->width / 4, device->height / 4);
        use_safe_area(canvas, *device);
        const desktop::SafeFractions safe =
            desktop::safe_fractions(desktop::device_info(nullptr, device));
        const int w = canvas.width(), h = canvas.height();
        int panels = 0;
        walk::every_state({1}, {device}, [&](const walk::State& s) {
            canvas.renderer().scene_started();
            for (engine::Object* o : walk::objects(*s.scene)) {
                if (!look::has_image(*o) || !o->active_in_hierarchy() || !s.covers(*o) ||
                    o->size().x < 1920.0f || o->size().y < 1080.0f ||
                    look::image_color(*o).a < 0.1f) {
                    continue;
                }
                Alone alone(*o);
                canvas.draw(*s.scene);
                ++panels;
                const std::string where = walk::path_of(*o) + " in " + s.name;
                // Where the layout ends, and the panel with it unless it fills the window.
                SDL_FRect r;
                ASSERT_TRUE(canvas.renderer().drawn_rect(o, r)) << where;
                for (int y : {h / 4, h / 2, 3 * h / 4}) {
                    EXPECT_TRUE(alike(canvas.pixel(0, y), canvas.pixel(w / 2, y))) << where;
                    EXPECT_TRUE(alike(canvas.pixel(w - 1, y), canvas.pixel(w / 2, y))) << where;
                }
                // Above and below the layout (a tablet's bands): the same as just inside it,
                // give or take the panel's vertical gradient.
                const float layout_h = 1080.0f * canvas.renderer().canvas_scale();
                const float middle = (safe.y + safe.h * 0.5f) * static_cast<float>(h);
                const int inside_top = static_cast<int>(middle - layout_h * 0.5f) + 2;
                const int inside_bottom = static_cast<int>(middle + layout_h * 0.5f) - 3;
                for (int x : {2, w / 2, w - 3}) {
                    EXPECT_TRUE(alike(canvas.pixel(x, 0), canvas.pixel(x, inside_top), 40))
                        << where;
                    EXPECT_TRUE(alike(canvas.pixel(x, h - 1), canvas.pixel(x, inside_bottom), 40))
                        << where;
                }
            }
        });
        EXPECT_GT(panels, 3);
    }
}

TEST(FullWindow, TheLayoutStaysInsideTheNotchedPhonesSafeArea) {
    const desktop::DeviceProfile* device = desktop::find_profile("notched-phone");
    ASSERT_NE(device, nullptr);
    pictures::Canvas canvas(device->width / 2, device->height / 2);
    use_safe_area(canvas, *device);
    const desktop::SafeFractions s = desktop::safe_fractions(desktop::device_info(nullptr, device));
    const float left = s.x * canvas.width(), right = (s.x + s.w) * canvas.width();
    const float top = s.y * canvas.height(), bottom = (s.y + s.h) * canvas.height();
    int checked = 0;
    walk::every_state({1}, {device}, [&](const walk::State& st) {
        canvas.renderer().scene_started();
        canvas.draw(*st.scene);
        for (engine::Object* o : walk::objects(*st.scene)) {
            if (!st.covers(*o) || !o->active_in_hierarchy() || !look::has_button(*o)) {
                continue;
            }
            SDL_FRect r;
            if (!canvas.renderer().drawn_rect(o, r)) continue;
            // Pages that wait beside the screen (the level map's other tiers) are not shown.
            if (r.x >= static_cast<float>(canvas.width()) || r.x + r.w <= 0.0f ||
                r.y >= static_cast<float>(canvas.height()) || r.y + r.h <= 0.0f) {
                continue;
            }
            ++checked;
            const std::string where = walk::path_of(*o) + " in " + st.name;
            EXPECT_GE(r.x, left - 1.0f) << where;
            EXPECT_LE(r.x + r.w, right + 1.0f) << where;
            EXPECT_GE(r.y, top - 1.0f) << where;
            EXPECT_LE(r.y + r.h, bottom + 1.0f) << where;
        }
    });
    EXPECT_GT(checked, 100);
}

TEST(FullWindow, ALevelStartFromTheMapShowsTheLoadingPanelOnItsFirstFrame) {
    engine::Engine engine;
    engine.log().set_echo(false);
    scenes::register_all(engine.scenes());
    walk::settled_player(engine, 2);
    ASSERT_TRUE(engine.scenes().load_now(scenes::kLevelMapPhone));
    engine.frame(1.0f / 60.0f);
    engine::Object* level = engine.scenes().active()->find("Canvas/Tiers/Easy/Levels/1");
    ASSERT_NE(level, nullptr);
    ASSERT_TRUE(look::press(*level));
    engine.frame(1.0f / 60.0f);
    ASSERT_EQ(engine.scenes().active_index(), scenes::kLevelRun);

    pictures::Canvas c(1200, 540);
    c.draw(*engine.scenes().active());
    c.save("level_start_first_frame");
    // The panel is on top everywhere, the countdown's dial nowhere to be seen.
    for (float x : {0.0f, 300.0f, 600.0f, 1199.0f}) {
        for (float y : {0.0f, 270.0f, 539.0f}) {
            engine::Object* top = c.renderer().hit(x, y);
            ASSERT_NE(top, nullptr);
            EXPECT_EQ(walk::path_of(*top).rfind("Canvas/Loader/LoadingPanel", 0), 0u)
                << walk::path_of(*top) << " at " << x << ", " << y;
        }
    }
}

}  // namespace

namespace {

TEST(FocusRingPicture, TheFocusedButtonWearsADarkAndWhiteRing) {
    engine::Engine engine;
    engine.log().set_echo(false);
    scenes::register_all(engine.scenes());
    walk::settled_player(engine, 2);
    ASSERT_TRUE(engine.scenes().load_now(scenes::kMainMenu));
    engine.frame(1.0f / 60.0f);
    engine::Object* start = engine.scenes().active()->find("Canvas/Menu/Start");
    ASSERT_NE(start, nullptr);
    pictures::Canvas c(1600, 900);
    c.draw(*engine.scenes().active());
    SDL_FRect r;
    ASSERT_TRUE(c.renderer().drawn_rect(start, r));
    // Just outside the button's left edge, half-way down: the dark line of the ring.
    const int x = static_cast<int>(r.x - 7.0f * c.unit());
    const int y = static_cast<int>(r.y + r.h / 2);
    const pictures::Rgba before = c.pixel(x, y);
    EXPECT_FALSE(pictures::inky(before));

    for (int i = 0; i < 40 && !look::button_focused(*start); ++i) {
        engine.input().queue_key(engine::Key::Tab);
        engine.frame(1.0f / 60.0f);
    }
    ASSERT_TRUE(look::button_focused(*start));
    c.draw(*engine.scenes().active());
    c.save("focus_ring_main_menu");
    EXPECT_TRUE(pictures::inky(c.pixel(x, y)));
}

}  // namespace
