/*
 * Checks how the texture cache makes, shares and lets go of textures, for panels drawn from SVG
 * and for label text. Its time is the number of next_frame() calls, not a clock, so the tests pass
 * seconds by calling it in a loop. Counters in the SVG makers, together with the cache's own
 * totals, tell a reused texture from one made again.
 */
#include "app/desktop/TextureCache.h"

#include <gtest/gtest.h>

#include <string>

#include "app/desktop/Artwork.h"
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
        // The renderer draws into m_surface, so the surface must outlive it.
        m_sdl = SDL_CreateSoftwareRenderer(m_surface);
        ASSERT_NE(m_sdl, nullptr);
        cache = std::make_unique<TextureCache>(m_sdl, pictures::fonts());
    }
    void TearDown() override {
        // The cache goes first: destroying an SDL renderer also frees its textures, and the cache
        // must not touch them after that.
        cache.reset();
        SDL_DestroyRenderer(m_sdl);
        SDL_FreeSurface(m_surface);
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) cache->next_frame();
    }
    SDL_Texture* panel(const std::string& key, int w, int h, int* asked = nullptr) {
        // The maker runs when the cache has no picture for the request. It copies the pointer, not
        // the number, so the increment reaches the caller's counter.
        return cache->raster(key, w, h, [=] {
            if (asked) ++*asked;
            return desktop::artwork::panel_svg(w, h, 8.0f, Color::white(), Color::white());
        });
    }

    std::unique_ptr<TextureCache> cache;

  private:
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
    // Four bytes a pixel: 40 x 20 x 4 = 3200.
    EXPECT_EQ(cache->bytes(), 40u * 20u * 4u);

    int broken = 0;
    auto nothing = [&] {
        ++broken;
        return std::string();
    };
    // An empty SVG gives a null texture. That failure is remembered, so the maker is not called a
    // second time, and it adds nothing to the byte count.
    EXPECT_EQ(cache->raster("broken", 10, 10, nothing), nullptr);
    EXPECT_EQ(cache->raster("broken", 10, 10, nothing), nullptr);
    EXPECT_EQ(broken, 1);
    EXPECT_EQ(cache->bytes(), 40u * 20u * 4u);
}

TEST_F(TextureCacheTest, WhatIsNotUsedForAFewSecondsIsLetGo) {
    int kept_asked = 0, dropped_asked = 0;
    panel("kept", 30, 30, &kept_asked);
    panel("dropped", 50, 50, &dropped_asked);
    EXPECT_EQ(cache->bytes(), (30u * 30u + 50u * 50u) * 4u);
    // Five seconds at 60 frames a second, the one picture drawn every frame.
    for (int i = 0; i < 300; ++i) {
        // Asking for "kept" after each step keeps it in use, while "dropped" grows 300 frames old.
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
    TextureCache::Text* text = cache->label_text(*label, 80, 0, 600, 120);
    ASSERT_NE(text, nullptr);
    ASSERT_NE(text->fill, nullptr);
    EXPECT_GT(text->w, 0);
    // The same label, size and box give back the same entry without rendering.
    EXPECT_EQ(cache->label_text(*label, 80, 0, 600, 120), text);
    EXPECT_EQ(cache->text_renders(), 1);
    // Another size is another texture; the first one is still there.
    EXPECT_NE(cache->label_text(*label, 40, 0, 600, 120), text);
    EXPECT_EQ(cache->label_text(*label, 80, 0, 600, 120), text);
    EXPECT_EQ(cache->text_renders(), 2);

    // Not drawn for a while, the texture goes, and the label's memo with it: asking again
    // renders a fresh texture instead of handing out the one let go.
    frames(400);
    EXPECT_EQ(cache->bytes(), 0u);
    // The old pointer in text must not be used from here on, as its entry was let go. This is the
    // third render, after those at sizes 80 and 40.
    TextureCache::Text* again = cache->label_text(*label, 80, 0, 600, 120);
    ASSERT_NE(again, nullptr);
    EXPECT_NE(again->fill, nullptr);
    EXPECT_EQ(cache->text_renders(), 3);
    EXPECT_GT(cache->bytes(), 0u);
}

}  // namespace
