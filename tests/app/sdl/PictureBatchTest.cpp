#include "app/sdl/PictureBatch.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "app/sdl/Artwork.h"

namespace {

using desktop::PictureBatch;
using desktop::Surface;
using engine::Color;

struct Wanted {
    std::string svg;
    int w, h;
    Color tint;
};

// Pictures of every kind the game makes: a see-through panel, a glossy button face, a
// shadow band, tinted and baked artwork, the mascot, and one that cannot be made.
std::vector<Wanted> wanted() {
    namespace art = desktop::artwork;
    return {
        {art::panel_svg(320, 180, 0.0f, Color{0.1f, 0.1f, 0.3f, 0.6f},
                        Color{0.1f, 0.1f, 0.3f, 0.6f}),
         320, 180, Color::white()},
        {art::button_face_svg(200, 66, 18.0f, Color{0.3f, 0.8f, 0.4f, 1},
                              Color{0.1f, 0.5f, 0.2f, 1}),
         200, 66, Color{1, 1, 1, 0.5f}},
        {art::shadow_band_svg(200, 18, 5, 1.0f), 204, 29, Color::white()},
        {art::sprite_svg("star", 87, 87), 87, 87, Color{1.0f, 0.8f, 0.2f, 1.0f}},
        {art::sprite_svg("mascot_wait", 111, 111), 111, 111, Color::white()},
        {"<svg", 40, 40, Color::white()},
        {art::sprite_svg("cloud", 227, 120), 227, 120, Color{1, 1, 1, 0.63f}},
    };
}

bool same_pixels(const SDL_Surface* a, const SDL_Surface* b) {
    if (a->w != b->w || a->h != b->h || a->format->format != b->format->format) return false;
    for (int y = 0; y < a->h; ++y) {
        const auto* ra = static_cast<const Uint8*>(a->pixels) + y * a->pitch;
        const auto* rb = static_cast<const Uint8*>(b->pixels) + y * b->pitch;
        if (std::memcmp(ra, rb, static_cast<std::size_t>(a->w) * 4) != 0) return false;
    }
    return true;
}

// What workers make is what the calling thread makes, byte for byte, in the order asked, on
// one thread or several, and a batch can be used again after take().
TEST(PictureBatch, WorkersMakeThePicturesTheCallingThreadMakes) {
    const std::vector<Wanted> pictures = wanted();
    std::vector<Surface> alone;
    for (const Wanted& p : pictures)
        alone.push_back(desktop::rasterise_picture(p.svg, p.w, p.h, p.tint));
    ASSERT_EQ(alone[5], nullptr);
    for (int threads : {1, 4}) {
        PictureBatch batch(threads);
        for (int round = 0; round < 2; ++round) {
            for (std::size_t i = 0; i < pictures.size(); ++i) {
                EXPECT_EQ(
                    batch.add(pictures[i].svg, pictures[i].w, pictures[i].h, pictures[i].tint), i);
            }
            EXPECT_EQ(batch.size(), pictures.size());
            std::vector<Surface> made = batch.take();
            EXPECT_EQ(batch.size(), 0u);
            ASSERT_EQ(made.size(), pictures.size());
            for (std::size_t i = 0; i < pictures.size(); ++i) {
                SCOPED_TRACE("threads " + std::to_string(threads) + ", picture " +
                             std::to_string(i));
                if (!alone[i]) {
                    EXPECT_EQ(made[i], nullptr);
                    continue;
                }
                ASSERT_NE(made[i], nullptr);
                EXPECT_TRUE(same_pixels(made[i].get(), alone[i].get()));
            }
        }
    }
}

// The SVG rasteriser's own picture, pixel by pixel.
Surface rasterised(const std::string& svg, int w, int h) {
    SDL_RWops* rw = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
    Surface raw(IMG_LoadSizedSVG_RW(rw, w, h));
    SDL_RWclose(rw);
    return Surface(raw ? SDL_ConvertSurfaceFormat(raw.get(), SDL_PIXELFORMAT_ARGB8888, 0)
                       : nullptr);
}

// A see-through panel of one colour with square corners is filled with its one pixel: the
// same bytes as rasterising it whole, at every size and opacity; any other panel is not
// taken for one.
TEST(PictureBatch, APlainPanelIsFilledWithWhatRasterisingItGives) {
    namespace art = desktop::artwork;
    const Color colours[] = {
        {0.08f, 0.12f, 0.24f, 0.67f}, {1, 1, 1, 0.92f}, {0.3f, 0.7f, 0.1f, 1},
        {0.5f, 0.5f, 0.5f, 0.01f},    {0, 0, 0, 0.5f},  {0.99f, 0.2f, 0.6f, 0}};
    const int sizes[][2] = {{1280, 720}, {333, 17}, {2, 90}, {1, 1}};
    for (const Color& c : colours) {
        for (const auto& [w, h] : sizes) {
            SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h) + " opacity " +
                         std::to_string(c.a));
            const std::string svg = art::panel_svg(w, h, 0.0f, c, c);
            EXPECT_FALSE(art::plain_panel_pixel(svg).empty());
            Surface quick = desktop::rasterise_picture(svg, w, h, Color::white());
            Surface whole = rasterised(svg, w, h);
            ASSERT_TRUE(quick && whole);
            EXPECT_TRUE(same_pixels(quick.get(), whole.get()));
        }
    }
    const Color a{0.2f, 0.4f, 0.6f, 0.8f}, b{0.2f, 0.4f, 0.6f, 0.7f};
    std::string tampered = art::panel_svg(50, 50, 0.0f, a, a);
    tampered.insert(tampered.size() - 6, "<circle r=\"9\"/>");
    for (const std::string& other :
         {art::panel_svg(50, 50, 4.0f, a, a), art::panel_svg(50, 50, 0.0f, a, b),
          art::button_face_svg(50, 50, 0.0f, a, a), tampered, art::sprite_svg("star", 50, 50),
          std::string()}) {
        EXPECT_EQ(art::plain_panel_pixel(other), "") << other;
    }
}

// The tint multiplies every channel, opacity included, of the picture as drawn.
TEST(PictureBatch, TheTintIsMultipliedIntoColoursAndOpacity) {
    const std::string svg = desktop::artwork::disc_svg(16);
    Surface plain = desktop::rasterise_picture(svg, 16, 16, Color::white());
    Surface tinted = desktop::rasterise_picture(svg, 16, 16, Color{1.0f, 0.5f, 0.0f, 0.5f});
    ASSERT_NE(plain, nullptr);
    ASSERT_NE(tinted, nullptr);
    const Uint32 centre = static_cast<const Uint32*>(plain->pixels)[8 * plain->pitch / 4 + 8];
    const Uint32 dyed = static_cast<const Uint32*>(tinted->pixels)[8 * tinted->pitch / 4 + 8];
    EXPECT_EQ(centre, 0xFFFFFFFFu);
    EXPECT_EQ(dyed, 0x80FF8000u);
}

}  // namespace
