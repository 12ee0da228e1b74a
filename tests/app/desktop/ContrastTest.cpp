// Every text of every screen must be readable: its colour against the pixels behind its
// glyphs reaches the contrast ratio of 4.5:1 (3:1 for the big numerals). The glyph pixels
// are found by drawing each state twice, with the label and without it.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "tests/app/desktop/Pictures.h"
#include "tests/app/desktop/ScreenWalk.h"
#include "tests/support/Look.h"

namespace {

double channel(double c) {
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double luminance(double r, double g, double b) {
    return 0.2126 * channel(r) + 0.7152 * channel(g) + 0.0722 * channel(b);
}

double ratio(double a, double b) {
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

// Texts this big (in canvas units; about 40 dp on a phone and more elsewhere) are the big
// numerals of questions and answers, for which 3:1 is enough.
constexpr float kLargeText = 100.0f;

struct Finding {
    double contrast = 99.0;
    std::string state;
    std::string text;
    float font_size = 0.0f;
};

/// The contrast of the label against what lies behind the part of the picture it covers:
/// the tenth-worst percent of its glyph pixels (so a speck of decoration does not decide),
/// or a negative value when the label draws nothing.
double label_contrast(pictures::Canvas& canvas, const engine::Scene& scene, engine::Object& label,
                      const std::vector<std::uint32_t>& with) {
    const engine::Color color = look::label_color(label);
    engine::Pose& pose = label.pose();
    const bool was_visible = pose.visible;
    pose.visible = false;
    canvas.draw(scene);
    pose.visible = was_visible;
    std::vector<double> contrasts;
    const int w = canvas.width();
    for (int y = 0; y < canvas.height(); ++y) {
        for (int x = 0; x < w; ++x) {
            const std::uint32_t a = with[static_cast<std::size_t>(y * w + x)];
            const pictures::Rgba b = canvas.pixel(x, y);
            const int dr = static_cast<int>((a >> 16) & 255) - b.r;
            const int dg = static_cast<int>((a >> 8) & 255) - b.g;
            const int db = static_cast<int>(a & 255) - b.b;
            if (std::abs(dr) + std::abs(dg) + std::abs(db) < 48) continue;
            // The text colour as it lands on this pixel of the background.
            const double k = color.a;
            const double tr = color.r * k + b.r / 255.0 * (1 - k);
            const double tg = color.g * k + b.g / 255.0 * (1 - k);
            const double tb = color.b * k + b.b / 255.0 * (1 - k);
            // Only the cores of the glyphs: their outline and soft edges, and glyphs that
            // something else covers, are not the text's colour.
            const int far =
                std::abs(static_cast<int>((a >> 16) & 255) - static_cast<int>(tr * 255)) +
                std::abs(static_cast<int>((a >> 8) & 255) - static_cast<int>(tg * 255)) +
                std::abs(static_cast<int>(a & 255) - static_cast<int>(tb * 255));
            if (far > 90) continue;
            contrasts.push_back(
                ratio(luminance(tr, tg, tb), luminance(b.r / 255.0, b.g / 255.0, b.b / 255.0)));
        }
    }
    if (contrasts.size() < 4) return -1.0;
    std::sort(contrasts.begin(), contrasts.end());
    return contrasts[contrasts.size() / 10];
}

std::vector<std::uint32_t> pixels(pictures::Canvas& canvas) {
    std::vector<std::uint32_t> out;
    out.reserve(static_cast<std::size_t>(canvas.width() * canvas.height()));
    for (int y = 0; y < canvas.height(); ++y) {
        for (int x = 0; x < canvas.width(); ++x) {
            const pictures::Rgba p = canvas.pixel(x, y);
            out.push_back(static_cast<std::uint32_t>((p.r << 16) | (p.g << 8) | p.b));
        }
    }
    return out;
}

TEST(Contrast, EveryTextOnEveryScreenIsReadableInGermanAndRussian) {
    // Keyed by label path and text colour: one line per text, at its worst state.
    std::map<std::string, Finding> worst;
    pictures::Canvas canvas(800, 450);
    // The scenes whose pause menu the walk showed: the level run and every practice scene.
    std::set<int> paused;
    walk::every_state({1, 5}, {desktop::find_profile("android-phone")}, [&](const walk::State& s) {
        if (s.panel != nullptr && walk::path_of(*s.panel) == "Canvas/Pause/PauseMenuUi") {
            paused.insert(s.index);
        }
        canvas.renderer().scene_started();
        canvas.draw(*s.scene);
        const std::vector<std::uint32_t> with = pixels(canvas);
        for (engine::Object* o : walk::objects(*s.scene)) {
            if (!look::has_label(*o) || !s.covers(*o) || !o->active_in_hierarchy() ||
                look::text(*o).empty() || look::label_color(*o).a <= 0.0f) {
                continue;
            }
            const double c = label_contrast(canvas, *s.scene, *o, with);
            if (c < 0.0) continue;
            const std::string key = std::to_string(s.index) + ": " + walk::path_of(*o);
            Finding& f = worst[key];
            if (c < f.contrast) {
                f = Finding{c, s.name, look::text(*o), look::font_size(*o)};
            }
        }
    });
    ASSERT_GT(worst.size(), 50u);
    EXPECT_EQ(paused,
              (std::set<int>{scenes::kLevelRun, scenes::kMultiplicationRun,
                             scenes::kMultiplicationDrill, scenes::kTimesTablesDrill,
                             scenes::kAdditionDrill, scenes::kPowersDrill, scenes::kTrickyFacts}));

    std::vector<std::pair<std::string, Finding>> sorted(worst.begin(), worst.end());
    std::sort(sorted.begin(), sorted.end(),
              [](const auto& a, const auto& b) { return a.second.contrast < b.second.contrast; });
    std::string table;
    for (std::size_t i = 0; i < sorted.size() && i < 10; ++i) {
        char line[512];
        std::snprintf(line, sizeof line, "%5.2f  %-50s %-24s (%s)\n", sorted[i].second.contrast,
                      sorted[i].first.c_str(), sorted[i].second.text.substr(0, 24).c_str(),
                      sorted[i].second.state.c_str());
        table += line;
    }
    std::printf("the ten least readable texts:\n%s", table.c_str());
    for (const auto& [path, f] : sorted) {
        const double bar = f.font_size >= kLargeText ? 3.0 : 4.5;
        EXPECT_GE(f.contrast, bar) << path << " \"" << f.text << "\" in " << f.state;
    }
}

}  // namespace
