#include "app/desktop/AppIcon.h"

#include <SDL.h>
#include <SDL_image.h>

#include "app/sdl/MascotArtwork.h"

namespace desktop::app_icon {

namespace {

// The drawing of a whole SVG document of the artwork (its design box 100 x 100) without its
// outer element, to be placed inside the icon's own.
std::string body(const std::string& document) {
    const auto open_end = document.find('>');
    const auto close = document.rfind("</svg>");
    if (open_end == std::string::npos || close == std::string::npos || close < open_end) return {};
    return document.substr(open_end + 1, close - open_end - 1);
}

// A picture of the artwork, its 100 x 100 box scaled by scale with its corner at (x, y) of the
// icon's own 100 x 100 box.
std::string placed(const std::string& document, float x, float y, float scale) {
    return "<g transform=\"translate(" + std::to_string(x) + " " + std::to_string(y) + ") scale(" +
           std::to_string(scale) + ")\">" + body(document) + "</g>";
}

}  // namespace

const std::vector<int>& theme_sizes() {
    static const std::vector<int> sizes = {16, 22, 24, 32, 48, 64, 128, 256, 512};
    return sizes;
}

std::string svg(int size, Shape shape) {
    const std::string px = std::to_string(size);
    std::string s = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + px + "\" height=\"" +
                    px + "\" viewBox=\"0 0 100 100\">";
    // The page's sky, a little lighter at the top.
    s += "<defs><linearGradient id=\"sky\" x1=\"0\" y1=\"0\" x2=\"0\" y2=\"100%\">"
         "<stop offset=\"0\" stop-color=\"#4F7CF0\"/><stop offset=\"1\" stop-color=\"#2B59C3\"/>"
         "</linearGradient></defs>";
    // Sumi fills more of a tile than of a maskable square, whose corners a phone may cut off.
    float inset = 4.0f, scale = 0.92f;
    if (shape == Shape::Tile) {
        s += "<rect x=\"4\" y=\"4\" width=\"92\" height=\"92\" rx=\"20\" fill=\"url(#sky)\" "
             "stroke=\"#1E3F94\" stroke-width=\"1.5\"/>";
    } else {
        s += "<rect width=\"100\" height=\"100\" fill=\"url(#sky)\"/>";
        inset = 16.0f;
        scale = 0.68f;
    }
    s += placed(mascot::svg("mascot_cheer", 100, 100), inset, inset + 2.0f, scale);
    return s + "</svg>";
}

bool write_png(const std::string& svg, int size, const std::string& path, std::string& error) {
    SDL_RWops* rw = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
    SDL_Surface* raw = rw ? IMG_LoadSizedSVG_RW(rw, size, size) : nullptr;
    if (rw) SDL_RWclose(rw);
    if (!raw) {
        error = std::string("cannot draw the icon: ") + IMG_GetError();
        return false;
    }
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(raw);
    const bool saved = argb && IMG_SavePNG(argb, path.c_str()) == 0;
    if (!saved) error = "cannot write " + path + ": " + IMG_GetError();
    if (argb) SDL_FreeSurface(argb);
    return saved;
}

}  // namespace desktop::app_icon
