#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"

// The game's artwork as SVG text written for it. The renderer rasterises each picture once per
// pixel size and keeps the result, so every sprite is crisp at every window size.
namespace desktop::artwork {

/// Every sprite name the artwork knows (the names of scenes/Art.h).
const std::vector<std::string>& sprite_names();

/// Whether the sprite is drawn in the tint's own colours (the glossy button face, whose
/// highlights must stay white), rather than tinted afterwards by multiplying its colours.
bool bakes_tint(const std::string& name);

/// The SVG document of a sprite at width x height pixels, or an empty string for an unknown
/// name. tint matters only for sprites that bake it.
std::string sprite_svg(const std::string& name, int width, int height,
                       engine::Color tint = engine::Color::white());

/// A rounded rectangle of width x height pixels with corner radius (pixels) filled with a
/// vertical gradient from top to bottom.
std::string panel_svg(int width, int height, float radius, engine::Color top, engine::Color bottom);

/// For a panel_svg of one colour with square corners, the same panel one pixel big: every
/// pixel of such a panel comes out alike, whatever its size, so it need not be rasterised
/// pixel by pixel. An empty string for every other picture.
std::string plain_panel_pixel(const std::string& svg);

/// The glossy face of a button of width x height pixels with corner radius (pixels), its face
/// shaded from top to bottom, with a darker rim below.
std::string button_face_svg(int width, int height, float radius, engine::Color top,
                            engine::Color bottom);
/// The top colour of a button face shaded from c (a little lighter).
engine::Color lighter(engine::Color c);

/// The part of a panel's drop shadow that shows below it: a band panel_w + 4 pixels wide and
/// radius + shadow + 6 high whose top is radius + 2 pixels above the panel's lower edge (the
/// panel's left edge 2 pixels in). strength multiplies the shadow's opacity.
std::string shadow_band_svg(int panel_w, int radius, int shadow, float strength);

/// A white disc of diameter pixels (slider knobs).
std::string disc_svg(int diameter);

/// The keyboard focus ring around a button of width x height pixels (the ring included):
/// a dark line with a white one inside it, line pixels wide each.
std::string focus_ring_svg(int width, int height, float radius, float line);

}  // namespace desktop::artwork
