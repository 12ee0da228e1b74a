#include "engine/render/DrawList.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"

namespace {

using engine::Align;
using engine::Object;
using engine::render::DrawItem;
using engine::render::DrawList;
using engine::render::FloatRect;
using engine::render::TextFit;
using engine::render::TextMeasurer;

// Letters half as wide as the size and lines as tall as it; lines wrap greedily at spaces.
class FakeMeasurer : public TextMeasurer {
  public:
    bool fonts = true;
    int calls = 0;

    [[nodiscard]] bool available() const override { return fonts; }
    int line_width(const std::string& text, int px, bool) override {
        ++calls;
        return fonts ? static_cast<int>(text.size()) * px / 2 : -1;
    }
    // Text beginning with a Hebrew letter reads right to left; its stops run from the right.
    Line line(const std::string& text, int px) override {
        ++calls;
        Line out;
        if (!fonts) return out;
        out.ok = true;
        out.w = static_cast<int>(text.size()) * px / 2;
        out.h = px;
        out.rtl = !text.empty() && static_cast<unsigned char>(text[0]) == 0xd7;
        for (std::size_t b = 0; b <= text.size(); ++b) {
            const int x = static_cast<int>(b) * px / 2;
            out.carets.emplace_back(b, out.rtl ? out.w - x : x);
        }
        return out;
    }
    Block block(const std::string& text, int px, bool, int outline_px, int wrap_w, Align) override {
        ++calls;
        if (!fonts) return {};
        std::vector<std::string> lines(1);
        std::string word;
        auto place = [&] {
            std::string& line = lines.back();
            const std::string longer = line.empty() ? word : line + " " + word;
            if (!line.empty() && static_cast<int>(longer.size()) * px / 2 > wrap_w) {
                lines.push_back(word);
            } else {
                line = longer;
            }
            word.clear();
        };
        for (char c : text) {
            if (c == ' ' || c == '\n') {
                place();
                if (c == '\n') lines.emplace_back();
            } else {
                word += c;
            }
        }
        place();
        Block b{true, 0, static_cast<int>(lines.size()) * px + 2 * outline_px, outline_px};
        for (const std::string& l : lines) {
            b.w = std::max(b.w, static_cast<int>(l.size()) * px / 2 + 2 * outline_px);
        }
        return b;
    }
};

TEST(TextFit, TextGoesOnOneLineThenWrapsThenShrinks) {
    struct Case {
        const char* what;
        std::string text;
        int box_w, box_h;
        TextFit want;
    };
    const Case cases[] = {
        {"fits the width", "seven times eight", 400, 100, {true, 40, false}},
        // At 40 each word needs a line of its own, three lines too tall for the box; a tenth
        // smaller two words share the first line.
        {"wrapped, then smaller", "seven times eight", 200, 100, {true, 36, true}},
        {"no space: smaller on one line", "multiplication", 200, 100, {true, 28, false}},
        {"no space, too long: two fifths", "multiplication", 100, 100, {true, 16, false}},
        {"an unbounded box", "seven times eight", 0, 0, {true, 40, false}},
        {"line feeds always break", "one\ntwo", 400, 100, {true, 40, true}},
        {"nothing to draw", "", 400, 100, {}},
    };
    for (const Case& c : cases) {
        FakeMeasurer m;
        EXPECT_EQ(
            engine::render::fit_text(m, c.text, false, 40, 0, c.box_w, c.box_h, Align::Center),
            c.want)
            << c.what;
    }
    FakeMeasurer none;
    none.fonts = false;
    EXPECT_FALSE(engine::render::fit_text(none, "7 x 8", false, 40, 0, 400, 100, Align::Left).ok);
}

// A 1000 x 500 canvas in a 2000 x 1200 window: two pixels a unit, centred 100 pixels down.
struct SmallScene : ::testing::Test {
    engine::Engine engine;
    engine::Scene scene{engine, 0};
    Object& root = scene.create("Canvas");
    Object& panel = scene.create("Panel", &root);
    Object& small = scene.create("Small", &panel);
    Object& caption = scene.create("Caption", &panel);
    Object& view = scene.create("View", &root);
    Object& content = scene.create("Content", &view);
    Object& row = scene.create("Row", &content);
    FakeMeasurer measurer;
    engine::render::TextFitter fitter{measurer};
    engine::render::HitAreas hits;
    DrawList list;

    void SetUp() override {
        root.add<engine::Canvas>().set_reference_resolution({1000.0f, 500.0f});
        panel.set_size({400.0f, 200.0f});
        panel.add<engine::Image>();
        small.set_local_position({100.0f, 0.0f, 0.0f});
        small.set_size({20.0f, 20.0f});
        small.add<engine::Image>();
        small.add<engine::Button>();
        caption.set_local_position({-100.0f, 0.0f, 0.0f});
        caption.set_size({100.0f, 50.0f});
        auto& label = caption.add<engine::Label>();
        label.set_text("seven times eight");
        label.set_font_size(20.0f);
        // A 100 x 100 view at the left over content three times as tall, scrolled to its top.
        view.set_local_position({-350.0f, 0.0f, 0.0f});
        view.set_size({100.0f, 100.0f});
        auto& scroll = view.add<engine::ScrollView>();
        scroll.content = &content;
        content.set_size({100.0f, 300.0f});
        row.set_local_position({0.0f, 100.0f, 0.0f});
        row.set_size({100.0f, 40.0f});
        row.add<engine::Button>();
    }
    void build() { list.build(scene, {2000, 1200, {0.0f, 0.0f, 1.0f, 1.0f}}, &fitter, hits); }
    const DrawItem& item_of(const Object& o) {
        for (const DrawItem& item : list.items()) {
            if (item.object == &o && item.kind == DrawItem::Kind::Object) return item;
        }
        ADD_FAILURE() << o.name() << " not laid out";
        return list.items().front();
    }
};

TEST_F(SmallScene, ItemsComeInDrawingOrderWithTheirClipAndFittedText) {
    build();
    std::vector<std::string> order;
    for (const DrawItem& item : list.items()) {
        const char* kind = item.kind == DrawItem::Kind::EnterClip   ? "+"
                           : item.kind == DrawItem::Kind::LeaveClip ? "-"
                                                                    : "";
        order.push_back(kind + item.object->name());
    }
    EXPECT_EQ(order, (std::vector<std::string>{"Canvas", "Panel", "Small", "Caption", "View",
                                               "+View", "Content", "Row", "-View"}));
    EXPECT_FLOAT_EQ(list.canvas_scale(), 2.0f);
    const DrawItem& p = item_of(panel);
    EXPECT_FLOAT_EQ(p.own.cx, 1000.0f);
    EXPECT_FLOAT_EQ(p.own.cy, 600.0f);
    EXPECT_FLOAT_EQ(p.image_size.x, 800.0f);
    auto clip = std::find_if(list.items().begin(), list.items().end(),
                             [](const DrawItem& i) { return i.kind == DrawItem::Kind::EnterClip; });
    EXPECT_EQ(clip->clip, (engine::render::PixelRect{200, 500, 200, 200}));

    // The caption's 100 x 50 units are 200 x 100 pixels: its 40-pixel text wraps a size smaller.
    const engine::render::LabelFit& text = item_of(caption).text;
    EXPECT_EQ(text.px, 40);
    EXPECT_EQ(text.box_w, 200);
    EXPECT_EQ(text.fit, (TextFit{true, 36, true}));

    // A steady label is not measured again; a changed one is.
    const int calls = measurer.calls;
    build();
    EXPECT_EQ(measurer.calls, calls);
    caption.get<engine::Label>()->set_text("seven");
    build();
    EXPECT_GT(measurer.calls, calls);
    EXPECT_EQ(item_of(caption).text.fit, (TextFit{true, 40, false}));
}

TEST_F(SmallScene, HitAreasFollowTheLayout) {
    // The row lies at the content's middle, below the view while it shows the content's top.
    build();
    struct Case {
        float x, y;
        const Object* want;
    };
    const Case cases[] = {
        {1000, 600, &panel},   // on the panel
        {1200, 600, &small},   // on the small button
        {1300, 650, &small},   // beside it, inside its grown press area: wins over the panel
        {1350, 600, &panel},   // past the grown area
        {300, 600, &view},     // inside the view, where the content shows nothing pressable
        {300, 1000, nullptr},  // where the row is drawn, but outside the view's clip
        {1900, 100, nullptr},  // on nothing
    };
    for (const Case& c : cases) {
        EXPECT_EQ(hits.hit(c.x, c.y), c.want) << c.x << "," << c.y;
    }
    FloatRect r;
    ASSERT_TRUE(hits.press_rect(&small, r));
    EXPECT_FLOAT_EQ(r.w, engine::Button::kMinPressArea * 2.0f);

    // Scrolled to the bottom, the row comes into the view and takes the pointer there.
    view.get<engine::ScrollView>()->set_vertical_position(0.0f);
    build();
    EXPECT_EQ(hits.hit(300, 600), &row);
    ASSERT_TRUE(hits.drawn_rect(&row, r));
    EXPECT_FLOAT_EQ(r.y, 560.0f);
}

TEST_F(SmallScene, ASwellingPictureGrowsInWholePixelsAndAWindowFillingOneCoversTheWindow) {
    panel.pose().scale = {1.013f, 1.013f};
    build();
    // 800 x 400 pixels swollen by 1.3 %: 810.4 pixels wide, drawn 810 with the height following.
    EXPECT_FLOAT_EQ(item_of(panel).image_size.x, 810.0f);
    EXPECT_FLOAT_EQ(item_of(panel).image_size.y, 405.0f);

    panel.pose().scale = {1.0f, 1.0f};
    panel.get<engine::Image>()->set_fills_window(true);
    build();
    const DrawItem& p = item_of(panel);
    EXPECT_FLOAT_EQ(p.image_size.x, 2000.0f);
    EXPECT_FLOAT_EQ(p.image_size.y, 1200.0f);
    // Its children are still placed from the panel's own rectangle.
    EXPECT_FLOAT_EQ(item_of(small).own.cx, 1200.0f);
    EXPECT_EQ(hits.hit(1900, 100), &panel);
}

}  // namespace
