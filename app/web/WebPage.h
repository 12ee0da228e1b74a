#pragma once

#include <string>

#include "engine/platform/Device.h"

namespace web {

/// What the browser tells about the device: the viewport in device pixels, dots per inch from
/// the pixel ratio (a CSS pixel is 1/160 inch on phones and tablets, 1/96 on desktops), the
/// safe area from the page's safe-area insets, the platform and model from the user agent (an
/// iPad that calls itself a Mac is still an iPad) and the system language from the browser.
engine::DeviceInfo page_device();

/// Shows one line of text above the game (an empty text hides it).
void page_message(const std::string& text);

/// Whether the page found the browser's storage and loaded the store's folder from it.
bool store_persistent();
/// Why the storage is not there (empty when it is).
std::string store_problem();
/// Writes the store's folder back to the browser's storage when a commit changed it.
void store_sync();

/// Shows the given areas (x, y, w, h quadruples, in pixels) of a picture of width x height
/// pixels (bytes red, green, blue, unused) on the page's canvas, leaving the rest as it was.
void page_present(const void* pixels, int width, int height, const int* areas, int count);

/// Device pixels per CSS pixel of the page (the browser's devicePixelRatio, at least 1).
double page_pixel_ratio();

/// Tells the page that a frame has been shown (the first one ends the loading screen).
void page_frame_shown(long frame);

/// Lays the page's invisible text box over "x y w h limit" (CSS pixels, and the field's
/// character limit), or hides it for "".
void page_text_box(const std::string& rect);

/// Opens the page's element in full screen, or leaves full screen.
void toggle_full_screen();

}  // namespace web
