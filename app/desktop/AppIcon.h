#pragma once

#include <string>
#include <vector>

// The game's icon for desktop menus, software centres and a browser's home screen: Sumi,
// the game's helper, cheering with a gold star on a sky-blue tile, drawn with the game's own
// artwork.
namespace desktop::app_icon {

/// The pixel sizes of the PNG icons an icon theme gets (16 to 512).
const std::vector<int>& theme_sizes();

enum class Shape {
    /// A rounded tile with a little room around it, as desktop icons are drawn.
    Tile,
    /// The sky fills the whole square and Sumi stays inside the middle circle of 80 % of its
    /// side, so that a phone may cut any shape out of it ("maskable").
    FullBleed,
};

/// The icon as an SVG document of size x size pixels.
std::string svg(int size, Shape shape = Shape::Tile);

/// Draws svg at size x size pixels with the game's SVG reader and writes it as a PNG file.
/// Returns false with a one-line reason in error when it cannot.
bool write_png(const std::string& svg, int size, const std::string& path, std::string& error);

}  // namespace desktop::app_icon
