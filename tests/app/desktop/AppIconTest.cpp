// The icon the build draws and installs: every theme size is there and shows the picture,
// and the web app's copies are the same drawing.

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/desktop/AppIcon.h"

namespace {

const std::string kIcons = STARSUMS_ICON_DIR;
const std::string kSource = STARSUMS_SOURCE_ROOT;
const std::string kName = STARSUMS_APP_ID;

struct Picture {
    int w = 0, h = 0;
    std::vector<Uint32> argb;  // row by row
    Uint32 at(int x, int y) const { return argb[static_cast<std::size_t>(y * w + x)]; }
    static int alpha(Uint32 v) { return static_cast<int>(v >> 24); }
};

// The picture in a PNG file, or an empty one when it cannot be read.
Picture read_png(const std::string& path) {
    Picture p;
    SDL_Surface* raw = IMG_Load(path.c_str());
    if (!raw) return p;
    SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(raw);
    if (!s) return p;
    p.w = s->w;
    p.h = s->h;
    for (int y = 0; y < s->h; ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(
            static_cast<const Uint8*>(s->pixels) + static_cast<std::ptrdiff_t>(y) * s->pitch);
        p.argb.insert(p.argb.end(), row, row + s->w);
    }
    SDL_FreeSurface(s);
    return p;
}

std::string read_text(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Share of pixels at least half opaque, and the number of distinct colours (five bits a
// channel) among them.
struct Coverage {
    double opaque = 0;
    std::size_t colours = 0;
};
Coverage coverage(const Picture& p) {
    Coverage c;
    std::set<Uint32> colours;
    std::size_t opaque = 0;
    for (Uint32 v : p.argb) {
        if (Picture::alpha(v) < 128) continue;
        ++opaque;
        colours.insert((v >> 3) & 0x1F1F1F);
    }
    c.opaque =
        p.argb.empty() ? 0.0 : static_cast<double>(opaque) / static_cast<double>(p.argb.size());
    c.colours = colours.size();
    return c;
}

TEST(AppIcon, EveryThemeSizeIsInstalledAndDrawn) {
    for (int size : desktop::app_icon::theme_sizes()) {
        SCOPED_TRACE("size " + std::to_string(size));
        const std::string side = std::to_string(size);
        const Picture p =
            read_png(kIcons + "/hicolor/" + side + "x" + side + "/apps/" + kName + ".png");
        ASSERT_EQ(p.w, size);
        ASSERT_EQ(p.h, size);
        const Coverage c = coverage(p);
        // A rounded tile with a little room around it: most of the square, not all of it.
        EXPECT_GT(c.opaque, 0.75);
        EXPECT_LT(c.opaque, 0.97);
        // The sky, Sumi's body, outline, cheeks, mouth and star, not one flat colour.
        EXPECT_GE(c.colours, size < 32 ? 12u : 40u);
        EXPECT_LT(Picture::alpha(p.at(0, 0)), 32) << "the tile's corner is not see-through";
        EXPECT_EQ(Picture::alpha(p.at(size / 2, size / 2)), 255);
    }
    const std::string svg = read_text(kIcons + "/hicolor/scalable/apps/" + kName + ".svg");
    EXPECT_EQ(svg.rfind("<svg", 0), 0u);
    EXPECT_NE(svg.find("</svg>"), std::string::npos);
}

TEST(AppIcon, MaskableIconFillsItsSquare) {
    const Picture p = read_png(kIcons + "/web/icon-maskable-512.png");
    ASSERT_EQ(p.w, 512);
    for (auto [x, y] : {std::pair{0, 0}, {511, 0}, {0, 511}, {511, 511}}) {
        EXPECT_EQ(Picture::alpha(p.at(x, y)), 255) << x << "," << y;
    }
    // Nothing but the sky outside the circle a phone keeps (80 % of the side): the colour at a
    // point just outside it is the sky's, a blue.
    const Uint32 edge = p.at(256, 256 - 212);
    EXPECT_GT(static_cast<int>(edge & 0xFF), static_cast<int>((edge >> 16) & 0xFF) + 80);
}

// The web app ships copies of the icon kept in the source tree; they must be what the game
// draws now.
TEST(AppIcon, WebCopiesAreTheCurrentDrawing) {
    for (const char* file : {"icon-192.png", "icon-512.png", "icon-maskable-512.png"}) {
        SCOPED_TRACE(file);
        const Picture drawn = read_png(kIcons + "/web/" + file);
        const Picture shipped = read_png(kSource + "/app/web/site/" + file);
        ASSERT_GT(drawn.w, 0);
        ASSERT_EQ(shipped.w, drawn.w);
        ASSERT_EQ(shipped.h, drawn.h);
        EXPECT_TRUE(shipped.argb == drawn.argb)
            << "app/web/site/" << file << " differs from build/.../icons/web/" << file
            << ": copy the drawn one over it";
    }
    EXPECT_EQ(read_text(kSource + "/app/web/site/icon.svg"), read_text(kIcons + "/web/icon.svg"));
}

TEST(AppIcon, UnwritablePlaceIsReported) {
    std::string error;
    EXPECT_FALSE(desktop::app_icon::write_png(desktop::app_icon::svg(16), 16,
                                              "/nonexistent-folder/icon.png", error));
    EXPECT_NE(error.find("/nonexistent-folder/icon.png"), std::string::npos) << error;
}

}  // namespace
