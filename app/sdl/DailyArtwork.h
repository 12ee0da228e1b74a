#pragma once

#include <string>
#include <vector>

// The daily challenge's own pictures (its seven prizes, the play control's face, the streak
// ring and the sun rays) as SVG text, kept apart from the shared artwork.
namespace desktop::artwork::daily {

/// The sprite names this file draws, sorted.
const std::vector<std::string>& names();

/// The SVG document of a sprite at width x height pixels, or an empty string for a name this
/// file does not draw.
std::string svg(const std::string& name, int width, int height);

}  // namespace desktop::artwork::daily
