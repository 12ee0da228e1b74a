// Right and wrong on the real level-run screen as children with red-green or blue-yellow
// colour blindness see it: the pictures are passed through the simulations of Machado,
// Oliveira and Fernandes (2009) at full severity, and the marks, the hearts and the result
// panels must still tell right from wrong by their shapes, each shape standing out 3:1 from
// what is behind it.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Random.h"
#include "engine/prefs/PreferenceStore.h"
#include "game/state/Progress.h"
#include "scenes/Catalogue.h"
#include "tests/app/desktop/Pictures.h"
#include "tests/support/Look.h"

namespace {

constexpr float kDt = 1.0f / 60.0f;

using Matrix = std::array<std::array<double, 3>, 3>;

struct Vision {
    const char* name;
    Matrix m;
};

// Severity 1.0, applied to linear RGB.
const std::array<Vision, 4> kVisions = {{
    {"normal", {{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}}},
    {"protanopia",
     {{{0.152286, 1.052583, -0.204868},
       {0.114503, 0.786281, 0.099216},
       {-0.003882, -0.048116, 1.051998}}}},
    {"deuteranopia",
     {{{0.367322, 0.860646, -0.227968},
       {0.280085, 0.672501, 0.047413},
       {-0.011820, 0.042940, 0.968881}}}},
    {"tritanopia",
     {{{1.255528, -0.076749, -0.178779},
       {-0.078411, 0.930809, 0.147602},
       {0.004733, 0.691367, 0.303900}}}},
}};

double linear(int v) {
    const double c = v / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

// The relative luminance of a pixel as a vision sees it.
double luminance(pictures::Rgba p, const Vision& v) {
    const std::array<double, 3> in = {linear(p.r), linear(p.g), linear(p.b)};
    std::array<double, 3> out{};
    for (std::size_t i = 0; i < 3; ++i) {
        double s = 0.0;
        for (std::size_t j = 0; j < 3; ++j) s += v.m[i][j] * in[j];
        out[i] = std::clamp(s, 0.0, 1.0);
    }
    return 0.2126 * out[0] + 0.7152 * out[1] + 0.0722 * out[2];
}

double contrast(double a, double b) {
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

// The pixels of an object's drawn rectangle, row by row.
struct Patch {
    int w = 0;
    int h = 0;
    std::vector<pictures::Rgba> px;
    [[nodiscard]] pictures::Rgba at(int x, int y) const {
        return px[static_cast<std::size_t>(y * w + x)];
    }
};

// The pixels of a canvas rectangle (centre x, y; size w x h).
Patch region(pictures::Canvas& c, float x, float y, float w, float h) {
    Patch p;
    const SDL_Point a = c.at(x - w / 2, y - h / 2);
    const SDL_Point b = c.at(x + w / 2, y + h / 2);
    p.w = b.x - a.x;
    p.h = b.y - a.y;
    for (int yy = a.y; yy < b.y; ++yy) {
        for (int xx = a.x; xx < b.x; ++xx) p.px.push_back(c.pixel(xx, yy));
    }
    return p;
}

Patch patch(pictures::Canvas& c, const engine::Object* o) {
    Patch p;
    SDL_FRect r;
    if (o == nullptr || !c.renderer().drawn_rect(o, r)) return p;
    p.w = static_cast<int>(r.w);
    p.h = static_cast<int>(r.h);
    for (int y = 0; y < p.h; ++y) {
        for (int x = 0; x < p.w; ++x) {
            p.px.push_back(c.pixel(static_cast<int>(r.x) + x, static_cast<int>(r.y) + y));
        }
    }
    return p;
}

double percentile(std::vector<double> v, double q) {
    if (v.empty()) return 0.0;
    std::sort(v.begin(), v.end());
    return v[static_cast<std::size_t>(q * static_cast<double>(v.size() - 1))];
}

// A mark: its white symbol, and the disc around it away from the symbol's soft edge.
struct Mark {
    std::vector<bool> symbol;
    std::vector<pictures::Rgba> disc;
    std::vector<pictures::Rgba> ink;
};

Mark split_mark(const Patch& p) {
    Mark m;
    m.symbol.assign(p.px.size(), false);
    for (std::size_t i = 0; i < p.px.size(); ++i) m.symbol[i] = pictures::whitish(p.px[i]);
    const int near = std::max(3, p.w / 30);
    const double radius = 0.8 * 0.45 * p.w;
    for (int y = 0; y < p.h; ++y) {
        for (int x = 0; x < p.w; ++x) {
            const auto i = static_cast<std::size_t>(y * p.w + x);
            if (m.symbol[i]) {
                m.ink.push_back(p.px[i]);
                continue;
            }
            if (std::hypot(x - p.w / 2.0, y - p.h / 2.0) > radius) continue;
            bool by_symbol = false;
            for (int dy = -near; dy <= near && !by_symbol; ++dy) {
                for (int dx = -near; dx <= near && !by_symbol; ++dx) {
                    const int xx = x + dx;
                    const int yy = y + dy;
                    if (xx < 0 || yy < 0 || xx >= p.w || yy >= p.h) continue;
                    by_symbol = m.symbol[static_cast<std::size_t>(yy * p.w + xx)];
                }
            }
            if (!by_symbol) m.disc.push_back(p.px[i]);
        }
    }
    return m;
}

// The symbol's darkest part against the disc's lightest part (the tenth of its pixels that
// are lightest left aside for the soft edges), as a vision sees them.
double symbol_contrast(const Mark& m, const Vision& v) {
    std::vector<double> ink;
    std::vector<double> disc;
    for (const auto& p : m.ink) ink.push_back(luminance(p, v));
    for (const auto& p : m.disc) disc.push_back(luminance(p, v));
    return contrast(percentile(ink, 0.1), percentile(disc, 0.9));
}

class ColourVisionPictures : public ::testing::Test {
  protected:
    ColourVisionPictures() {
        engine.log().set_echo(false);
        scenes::register_all(engine.scenes());
    }

    void start_level() {
        const game::Mode* mode = game::find_mode(game::kAddition);
        ASSERT_NE(mode, nullptr);
        const std::string s = mode->suffix;
        auto& p = engine.prefs();
        p.set_int(game::keys::modus, game::kAddition);
        p.set_int(game::keys::levellos(s), 12);
        p.set_int(game::keys::level(s), 12);
        p.set_int(game::keys::splevel(s), game::global_level(12, 0));
        p.set_int(game::keys::s1(s), 1);
        p.set_int(game::keys::s2(s), 20);
        p.set_int(game::keys::sschw(s), 0);
        p.set_int(game::keys::nalter, 9);
        engine.random().seed(5);
        ASSERT_TRUE(engine.scenes().load_now(scenes::kLevelRun));
        multi = look::first(*engine.scenes().active(), "mmultip");
        ASSERT_NE(multi, nullptr);
        for (float t = 0.0f; run("o") != 2 && t < 10.0f; t += kDt) engine.frame(kDt);
        ASSERT_EQ(run("o"), 2);
    }
    void frames(float seconds) {
        for (float t = 0.0f; t < seconds; t += kDt) engine.frame(kDt);
    }
    engine::Scene& scene() { return *engine.scenes().active(); }
    void press(int k) {
        ASSERT_TRUE(look::press(*scene().find("Canvas/Antworten/Answer" + std::to_string(k))));
    }
    void wait_for_question() {
        for (float t = 0.0f; run("o") != 2 && t < 5.0f; t += kDt) engine.frame(kDt);
        ASSERT_EQ(run("o"), 2);
    }

    // The run controller's declared fields: a number, and an object it points at.
    std::int32_t run(const char* field) { return look::get_int(*multi, field); }
    engine::Object* part(const char* field) { return look::get_object(*multi, field); }

    engine::Engine engine;
    engine::Component* multi = nullptr;
};

TEST_F(ColourVisionPictures, TheMarksDifferByTheirSymbolAndItStandsOutOfItsDiscInEveryVision) {
    start_level();
    const int right = run("h");
    const int wrong = right == 1 ? 2 : 1;
    press(wrong);
    press(right);
    frames(0.4f);
    pictures::Canvas c(1920, 1080);
    c.draw(scene());
    c.save("colour_vision_marks");
    const std::array<engine::Object*, 4> right_marks = {part("r1"), part("r2"), part("r3"),
                                                        part("r4")};
    const std::array<engine::Object*, 4> wrong_marks = {part("i1"), part("i2"), part("i3"),
                                                        part("i4")};
    const Patch tick = patch(c, right_marks[static_cast<std::size_t>(right - 1)]);
    const Patch cross = patch(c, wrong_marks[static_cast<std::size_t>(wrong - 1)]);
    ASSERT_GT(tick.w, 60);
    ASSERT_EQ(tick.w, cross.w);
    ASSERT_EQ(tick.h, cross.h);
    const Mark t = split_mark(tick);
    const Mark x = split_mark(cross);
    ASSERT_GT(t.ink.size(), 400u);
    ASSERT_GT(x.ink.size(), 400u);
    ASSERT_GT(t.disc.size(), 1000u);
    ASSERT_GT(x.disc.size(), 1000u);

    // The symbols' shapes: white is white in every vision, so the masks are the same in all;
    // a tick and a cross overlap in less than half of what they cover together.
    std::size_t both = 0;
    std::size_t either = 0;
    for (std::size_t i = 0; i < t.symbol.size(); ++i) {
        both += t.symbol[i] && x.symbol[i] ? 1 : 0;
        either += t.symbol[i] || x.symbol[i] ? 1 : 0;
    }
    EXPECT_LT(static_cast<double>(both) / static_cast<double>(either), 0.5);

    for (const Vision& v : kVisions) {
        SCOPED_TRACE(v.name);
        EXPECT_GE(symbol_contrast(t, v), 3.0);
        EXPECT_GE(symbol_contrast(x, v), 3.0);
    }
}

TEST_F(ColourVisionPictures, TheHeartsLeftAreCountedByTheirOutlineInEveryVision) {
    start_level();
    const int right = run("h");
    press(right == 1 ? 2 : 1);
    frames(1.5f);
    pictures::Canvas c(1920, 1080);
    c.draw(scene());
    c.save("colour_vision_hearts");
    // The heart broken by the mistake has gone; the bar shows where it was.
    int shown = 0;
    for (int i = 1; i <= 3; ++i) {
        engine::Object* heart = scene().find("Canvas/Oben/Herz" + std::to_string(i));
        ASSERT_NE(heart, nullptr);
        if (!heart->active_in_hierarchy()) continue;
        const Patch p = patch(c, heart);
        if (p.w == 0) continue;
        SCOPED_TRACE(i);
        ++shown;
        // The bar behind it: the corners of the picture, outside the heart's shape.
        const pictures::Rgba bar = p.at(1, p.h - 2);
        const pictures::Rgba bar2 = p.at(p.w - 2, p.h - 2);
        ASSERT_LT(std::abs(bar.r - bar2.r) + std::abs(bar.g - bar2.g) + std::abs(bar.b - bar2.b),
                  12);
        // The heart's edge: along the middle row, the first pixels that leave the bar.
        const int y = p.h / 3;
        int edge = -1;
        for (int x = 0; x < p.w && edge < 0; ++x) {
            const pictures::Rgba q = p.at(x, y);
            if (std::abs(q.r - bar.r) + std::abs(q.g - bar.g) + std::abs(q.b - bar.b) > 60) {
                edge = x;
            }
        }
        ASSERT_GE(edge, 0);
        for (const Vision& v : kVisions) {
            SCOPED_TRACE(v.name);
            double best = 0.0;
            for (int x = edge; x < std::min(p.w, edge + 6); ++x) {
                best = std::max(best, contrast(luminance(p.at(x, y), v), luminance(bar, v)));
            }
            EXPECT_GE(best, 3.0);
        }
    }
    EXPECT_EQ(shown, 2);
}

TEST_F(ColourVisionPictures, TheWonAndTheLostPanelDifferByShapeAndTheirHeadingsReadInEveryVision) {
    // A lost run: three wrong answers.
    start_level();
    for (int i = 0; i < 3; ++i) {
        wait_for_question();
        press(run("h") == 1 ? 2 : 1);
        engine.frame(kDt);
    }
    frames(1.0f);
    ASSERT_TRUE(part("lose")->active_in_hierarchy());
    pictures::Canvas lost(1920, 1080);
    lost.draw(scene());
    lost.save("colour_vision_lost");
    // The headings' rows (the panels stand 42 units below the canvas centre).
    const Patch lost_heading = region(lost, 0, 42 - 345, 1000, 110);

    // A won run: ten right answers.
    start_level();
    for (int i = 0; i < 10; ++i) {
        wait_for_question();
        press(run("h"));
        engine.frame(kDt);
    }
    for (float t = 0.0f; run("jjj") == 0 && t < 2.0f; t += kDt) engine.frame(kDt);
    ASSERT_TRUE(part("geschafft")->active_in_hierarchy());
    frames(4.0f);
    pictures::Canvas won(1920, 1080);
    won.draw(scene());
    won.save("colour_vision_won");
    const Patch won_heading = region(won, 0, 42 - 370, 760, 96);

    // Each heading's letters stand out from the white panel, as big text must.
    for (const Patch* heading : {&lost_heading, &won_heading}) {
        ASSERT_GT(heading->w, 0);
        for (const Vision& v : kVisions) {
            SCOPED_TRACE(v.name);
            std::vector<double> ink;
            for (const auto& p : heading->px) {
                if (!pictures::whitish(p)) ink.push_back(luminance(p, v));
            }
            ASSERT_GT(ink.size(), 1000u);
            EXPECT_GE(contrast(percentile(ink, 0.5), luminance({255, 255, 255, 255}, v)), 3.0);
        }
    }

    // The won panel's trophies and stars are shapes the lost panel has not: beside its
    // heading and under it, the lost panel is plain white.
    const auto marked = [](pictures::Canvas& c, float x, float y, float w, float h) {
        return c.count(x, y, w, h, [](pictures::Rgba p) { return !pictures::whitish(p); });
    };
    for (const float x : {-460.0f, 460.0f}) {
        SCOPED_TRACE(x);
        EXPECT_GT(marked(won, x, -328, 100, 100), 3000);
        EXPECT_EQ(marked(lost, x, -328, 100, 100), 0);
    }
    EXPECT_GT(marked(won, 0, -193, 140, 140), 4000);
    EXPECT_EQ(marked(lost, 0, -193, 140, 140), 0);
}

}  // namespace
