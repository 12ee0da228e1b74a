#pragma once

#include <string>
#include <vector>

// Sumi the helper in its five poses, the family's eight pictures (Sumi in eight coats, each
// with a sign of its own on its head: child_0 to child_7), and the band of scenery of each mode's
// world (and of the daily challenge), as SVG text written for this game.
namespace desktop::mascot {

/// The sprite names this file draws.
const std::vector<std::string>& names();

/// The SVG document of a sprite at width x height pixels, or an empty string for a name this
/// file does not draw.
std::string svg(const std::string& name, int width, int height);

}  // namespace desktop::mascot
