#include "app/sdl/TextureCache.h"

#include <gtest/gtest.h>

#include <new>
#include <string>

#include "app/sdl/Artwork.h"
#include "app/sdl/FontMeasurer.h"
#include "engine/ui/Label.h"
#include "scenes/Kit.h"
#include "tests/app/desktop/Pictures.h"

namespace {

using desktop::TextureCache;
using engine::Color;

// A software target of its own, so the cache's textures have somewhere to live.
class TextureCacheTest : public ::testing::Test {
  protected:
    void SetUp() override {
        m_surface = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888);
        m_sdl = SDL_CreateSoftwareRenderer(m_surface);
        ASSERT_NE(m_sdl, nullptr);
        cache = std::make_unique<TextureCache>(m_sdl, pictures::fonts());
    }
    void TearDown() override {
        cache.reset();
        SDL_DestroyRenderer(m_sdl);
        SDL_FreeSurface(m_surface);
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) cache->next_frame();
    }
    SDL_Texture* panel(const std::string& key, int w, int h, int* asked = nullptr) {
        return cache->raster(key, w, h, [=] {
            if (asked) ++*asked;
            return desktop::artwork::panel_svg(w, h, 8.0f, Color::white(), Color::white());
        });
    }

    // The label's text fitted as a frame's layout fits it, at px pixels into box_w x box_h.
    TextureCache::Text* label_text(const engine::Label& label, int px, int outline_px, int box_w,
                                   int box_h) {
        const engine::render::TextFit fit = engine::render::fit_text(
            m_measurer, label.text(), label.bold(), px, outline_px, box_w, box_h, label.align());
        engine::render::LabelLook look;
        look.revision = label.revision();
        look.length = label.text().size();
        look.text = label.text();
        look.color = label.color();
        look.outline_color = label.outline_color();
        look.bold = label.bold();
        look.align = label.align();
        return cache->label_text(&label, look, {px, outline_px, box_w, box_h, fit});
    }

    std::unique_ptr<TextureCache> cache;

  private:
    desktop::FontMeasurer m_measurer{pictures::fonts()};
    SDL_Surface* m_surface = nullptr;
    SDL_Renderer* m_sdl = nullptr;
};

TEST_F(TextureCacheTest, APictureIsMadeOnceAndAFailedOneIsNotTriedAgain) {
    int asked = 0;
    SDL_Texture* first = panel("a", 40, 20, &asked);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(panel("a", 40, 20, &asked), first);
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(cache->rasterisations(), 1);
    EXPECT_EQ(cache->bytes(), 40u * 20u * 4u);

    int broken = 0;
    auto nothing = [&] {
        ++broken;
        return std::string();
    };
    EXPECT_EQ(cache->raster("broken", 10, 10, nothing), nullptr);
    EXPECT_EQ(cache->raster("broken", 10, 10, nothing), nullptr);
    EXPECT_EQ(broken, 1);
    EXPECT_EQ(cache->bytes(), 40u * 20u * 4u);
}

// While gathering, a missing picture is asked for once however often it is wanted and comes
// back as nullptr; what was made before is served as usual; once made, the gathered ones are
// kept as if raster() had made them, a failed one too.
TEST_F(TextureCacheTest, GatheredPicturesAreMadeOnceAtTheEndOfThePass) {
    int kept_asked = 0, new_asked = 0, broken = 0;
    SDL_Texture* kept = panel("kept", 30, 10, &kept_asked);
    ASSERT_NE(kept, nullptr);
    auto nothing = [&] {
        ++broken;
        return std::string();
    };

    cache->gather_pictures();
    EXPECT_EQ(panel("kept", 30, 10, &kept_asked), kept);
    EXPECT_EQ(panel("new", 50, 20, &new_asked), nullptr);
    EXPECT_EQ(panel("new", 50, 20, &new_asked), nullptr);
    EXPECT_EQ(cache->raster("broken", 10, 10, nothing), nullptr);
    EXPECT_EQ(new_asked, 1);
    EXPECT_EQ(cache->rasterisations(), 1);
    EXPECT_EQ(cache->make_gathered(), 2u);

    SDL_Texture* made = panel("new", 50, 20, &new_asked);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(cache->raster("broken", 10, 10, nothing), nullptr);
    EXPECT_EQ(new_asked, 1);
    EXPECT_EQ(broken, 1);
    EXPECT_EQ(kept_asked, 1);
    EXPECT_EQ(cache->rasterisations(), 2);
    EXPECT_EQ(cache->bytes(), (30u * 10u + 50u * 20u) * 4u);
    // A pass that lacked nothing gathers nothing.
    cache->gather_pictures();
    EXPECT_EQ(panel("new", 50, 20, &new_asked), made);
    EXPECT_EQ(cache->make_gathered(), 0u);
}

TEST_F(TextureCacheTest, WhatIsNotUsedForAFewSecondsIsLetGo) {
    int kept_asked = 0, dropped_asked = 0;
    panel("kept", 30, 30, &kept_asked);
    panel("dropped", 50, 50, &dropped_asked);
    EXPECT_EQ(cache->bytes(), (30u * 30u + 50u * 50u) * 4u);
    // Five seconds at 60 frames a second, the one picture drawn every frame.
    for (int i = 0; i < 300; ++i) {
        cache->next_frame();
        panel("kept", 30, 30, &kept_asked);
    }
    EXPECT_EQ(cache->bytes(), 30u * 30u * 4u);
    EXPECT_EQ(cache->count(), 1u);
    panel("dropped", 50, 50, &dropped_asked);
    EXPECT_EQ(kept_asked, 1);
    EXPECT_EQ(dropped_asked, 2);
}

TEST_F(TextureCacheTest, ALabelsTextIsRenderedOnceAndAgainAfterItWasLetGo) {
    engine::Engine engine;
    engine::Label* label = nullptr;
    pictures::start(engine, [&](engine::Scene& s) {
        auto& root = kit::canvas(s);
        label = &kit::label(s, root, "Question", "7 × 8 = ?", {0, 0}, {600, 120}, 80);
    });
    ASSERT_NE(label, nullptr);
    TextureCache::Text* text = label_text(*label, 80, 0, 600, 120);
    ASSERT_NE(text, nullptr);
    ASSERT_NE(text->fill, nullptr);
    EXPECT_GT(text->w, 0);
    EXPECT_EQ(label_text(*label, 80, 0, 600, 120), text);
    EXPECT_EQ(cache->text_renders(), 1);
    // Another size is another texture; the first one is still there.
    EXPECT_NE(label_text(*label, 40, 0, 600, 120), text);
    EXPECT_EQ(label_text(*label, 80, 0, 600, 120), text);
    EXPECT_EQ(cache->text_renders(), 2);

    // Not drawn for a while, the texture goes, and the label's memo with it: asking again
    // renders a fresh texture instead of handing out the one let go.
    frames(400);
    EXPECT_EQ(cache->bytes(), 0u);
    TextureCache::Text* again = label_text(*label, 80, 0, 600, 120);
    ASSERT_NE(again, nullptr);
    EXPECT_NE(again->fill, nullptr);
    EXPECT_EQ(cache->text_renders(), 3);
    EXPECT_GT(cache->bytes(), 0u);
}

// A scene's labels go with it and the next scene's may be made at the same addresses, each
// with its text set once: the new question must be drawn, not the old one's texture.
TEST_F(TextureCacheTest, ALabelMadeWhereAnEarlierOneLivedShowsItsOwnText) {
    alignas(engine::Label) unsigned char storage[sizeof(engine::Label)];
    auto* old_question = new (storage) engine::Label();
    old_question->set_text("7 \xc2\xb7 ? = 42");
    TextureCache::Text* old_text = label_text(*old_question, 80, 0, 600, 120);
    ASSERT_NE(old_text, nullptr);
    old_question->~Label();

    auto* new_question = new (storage) engine::Label();
    new_question->set_text("27 + 45 = ?");
    TextureCache::Text* new_text = label_text(*new_question, 80, 0, 600, 120);
    EXPECT_NE(new_text, old_text);
    EXPECT_EQ(cache->text_renders(), 2);
    new_question->~Label();
}

// A label in right-to-left or fallback-face text fits its box as any other: one line when it
// fits, wrapped at spaces, then smaller.
TEST_F(TextureCacheTest, ALabelInOtherScriptsIsFittedIntoItsBoxToo) {
    engine::Engine engine;
    engine::Label* label = nullptr;
    const std::string words =
        "\xd8\xb3\xd8\xa7\xd8\xb1\xd8\xa9 \xe6\x9d\x8e\xe5\xb0\x8f "
        "\xd7\x93\xd7\xa0\xd7\x94 \xe0\xb8\xaa\xe0\xb8\xa1\xe0\xb8\x8a";
    pictures::start(engine, [&](engine::Scene& s) {
        auto& root = kit::canvas(s);
        label = &kit::label(s, root, "Names", words, {0, 0}, {200, 120}, 40);
    });
    ASSERT_NE(label, nullptr);
    TextureCache::Text* wide = label_text(*label, 40, 0, 2000, 120);
    ASSERT_NE(wide, nullptr);
    TextureCache::Text* narrow = label_text(*label, 40, 0, 200, 120);
    ASSERT_NE(narrow, nullptr);
    EXPECT_GT(wide->w, 200);
    EXPECT_LE(narrow->w, 202);
    EXPECT_GT(narrow->h, wide->h * 3 / 2) << "not wrapped";
    EXPECT_LE(narrow->h, 120 + 120 / 6);
    // With an outline the picture grows by the outline on each side, no more.
    TextureCache::Text* outlined = label_text(*label, 40, 3, 2000, 120);
    ASSERT_NE(outlined, nullptr);
    EXPECT_EQ(outlined->w, wide->w + 6);
    EXPECT_EQ(outlined->h, wide->h + 6);
}

}  // namespace
