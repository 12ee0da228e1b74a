/*
 * Turns sprite names, sizes and colours into SVG text; nothing is rasterised here. A named sprite
 * is looked up in one table of drawing functions, and a name missing there is passed to the mascot
 * pictures and then to the daily ones. The table's icons are mostly drawn in a fixed 100 by 100
 * box that is scaled to fit, while panels, button faces, shadows, rings and discs use a box equal
 * to their pixel size, so corners and lines keep their exact width. The state kept between calls
 * is the table and the sorted name list, both built on first use. plain_panel_pixel reads back the
 * text that panel_svg writes, so those two must change together.
 */
#include "app/sdl/Artwork.h"

#include "app/sdl/DailyArtwork.h"
#include "app/sdl/MascotArtwork.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <map>

namespace desktop::artwork {

namespace {

constexpr float kPi = 3.14159265f;

// Writes a coordinate with at most two decimals: 12.50 becomes "12.5" and 100.00 becomes "100".
// The decimal mark comes from the C locale, which must be one that uses a point, because a comma
// separates numbers in SVG.
std::string num(float v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.2f", static_cast<double>(v));
    std::string s = buf;
    while (!s.empty() && s.back() == '0') s.pop_back();
    // The point stops the loop above, so zeros before it survive: "10.00" shrinks to "10." and
    // then to "10", not to "1".
    if (!s.empty() && s.back() == '.') s.pop_back();
    // A tiny negative value such as -0.001 prints as "-0.00" and would otherwise leave "-0".
    if (s == "-0") s = "0";
    return s;
}

// Gives #RRGGBB and drops the alpha, so a caller that needs transparency must write an opacity of
// its own. A channel of 0.5 is 127.5 of 255, which rounds to 128 and prints as 80.
std::string hex(engine::Color c) {
    auto byte = [](float v) {
        // Keeps the value within two hex digits, so that the seven characters and the closing null
        // fill buf exactly.
        v = std::clamp(v, 0.0f, 1.0f);
        return static_cast<int>(std::lround(v * 255.0f));
    };
    char buf[8];
    std::snprintf(buf, sizeof buf, "#%02X%02X%02X", byte(c.r), byte(c.g), byte(c.b));
    return buf;
}

// Goes from a at t = 0 to b at t = 1, alpha included. t is not clamped, so a value outside that
// range overshoots.
engine::Color mix(engine::Color a, engine::Color b, float t) {
    return engine::Color{a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
                         a.a + (b.a - a.a) * t};
}

// The outer frame of every picture: pixel size, a design box and how the box fits.
std::string open_svg(int w, int h, float box_w, float box_h, bool stretch) {
    // Leaves the svg element open: the caller adds the shapes and the closing tag. With stretch
    // the box is pulled to the picture's size on each axis; without it the box keeps its
    // proportions and is centred.
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + std::to_string(w) +
           "\" height=\"" + std::to_string(h) + "\" viewBox=\"0 0 " + num(box_w) + " " +
           num(box_h) + "\" preserveAspectRatio=\"" + (stretch ? "none" : "xMidYMid meet") + "\">";
}

// The end point is written as a percentage: the SVG reader takes a bare "1" for one pixel,
// which draws the whole gradient as its bottom colour.
std::string gradient(const std::string& id, const std::string& top, const std::string& bottom) {
    // The id must be unique within one picture, because shapes refer to it as url(#id). A drawing
    // with two gradients therefore needs two ids, as praise does with "g" and "s".
    return "<linearGradient id=\"" + id +
           "\" x1=\"0\" y1=\"0\" x2=\"0\" y2=\"100%\"><stop offset=\"0\" "
           "stop-color=\"" +
           top + "\"/><stop offset=\"1\" stop-color=\"" + bottom + "\"/></linearGradient>";
}

// The points of a star with `tips` tips around (cx, cy), the first tip straight up.
std::string star_points(float cx, float cy, float outer, float inner, int tips = 5) {
    std::string out;
    // Even points lie on the outer circle and odd ones on the inner, each turned by 180 degrees
    // divided by tips. SVG's y grows downwards, so the start at -90 degrees points up. With (50,
    // 54, 46, 20) and five tips the list begins "50,8 61.76,37.82".
    for (int i = 0; i < tips * 2; ++i) {
        float r = (i % 2 == 0) ? outer : inner;
        float a = -kPi / 2.0f + static_cast<float>(i) * kPi / static_cast<float>(tips);
        if (!out.empty()) out += ' ';
        out += num(cx + r * std::cos(a)) + "," + num(cy + r * std::sin(a));
    }
    return out;
}

// A see-through white ellipse, turned about its own centre so that the angle does not move it. It
// has to come after the shape it shines on, since SVG paints in document order.
std::string highlight(float cx, float cy, float rx, float ry, float angle, float opacity) {
    return "<ellipse cx=\"" + num(cx) + "\" cy=\"" + num(cy) + "\" rx=\"" + num(rx) + "\" ry=\"" +
           num(ry) + "\" fill=\"#FFFFFF\" fill-opacity=\"" + num(opacity) +
           "\" transform=\"rotate(" + num(angle) + " " + num(cx) + " " + num(cy) + ")\"/>";
}

using Body = std::function<std::string(int w, int h, engine::Color tint)>;

// Fits a drawing made in 100 by 100 units into any size without distorting it: at 200 by 100
// pixels it covers the middle 100 and leaves 50 empty at each side. The body must close its own
// elements.
std::string square(int w, int h, const std::string& body) {
    return open_svg(w, h, 100, 100, false) + body + "</svg>";
}

// The centre sits at y = 54 because a five-tipped star reaches further up than down: its tips span
// from 8 to about 91, which puts the drawing near the middle of the box. The tint is ignored.
std::string star(int w, int h, engine::Color) {
    return square(w, h,
                  "<defs>" + gradient("g", "#FFE45C", "#FFA90A") + "</defs>" +
                      "<polygon points=\"" + star_points(50, 54, 46, 20) +
                      "\" fill=\"url(#g)\" stroke=\"#E07B00\" stroke-width=\"5\" "
                      "stroke-linejoin=\"round\"/>" +
                      highlight(39, 40, 8, 4.5f, -35, 0.65f));
}

// Uses the same points as star, so exchanging one for the other leaves the outline in place.
std::string star_empty(int w, int h, engine::Color) {
    return square(w, h,
                  "<polygon points=\"" + star_points(50, 54, 46, 20) +
                      "\" fill=\"#FFFFFF\" fill-opacity=\"0.45\" stroke=\"#A9B0C2\" "
                      "stroke-width=\"6\" stroke-linejoin=\"round\"/>");
}

// The white edge keeps the heart's outline clear of the bar behind it in every colour vision, so
// that the hearts left are counted by their shape.
std::string heart(int w, int h, engine::Color) {
    return square(
        w, h,
        "<defs>" + gradient("g", "#FF7C92", "#E0243E") + "</defs>" +
            "<path d=\"M50 88 C22 68 6 50 8 33 C10 17 24 9 36 10 C44 11 48 16 50 22 C52 16 56 11 "
            "64 10 C76 9 90 17 92 33 C94 50 78 68 50 88 Z\" fill=\"url(#g)\" stroke=\"#FFFFFF\" "
            "stroke-width=\"6\" stroke-linejoin=\"round\"/>" +
            highlight(29, 29, 10, 6, -35, 0.6f));
}

// The shackle is painted first and runs down to y = 48, past the top of the body at 44, so the
// body hides its round ends.
std::string lock(int w, int h, engine::Color) {
    return square(
        w, h,
        "<defs>" + gradient("g", "#FFD75E", "#F29B16") + "</defs>" +
            "<path d=\"M31 48 V33 A19 19 0 0 1 69 33 V48\" fill=\"none\" stroke=\"#8E98AE\" "
            "stroke-width=\"10\" stroke-linecap=\"round\"/>"
            "<rect x=\"17\" y=\"44\" width=\"66\" height=\"50\" rx=\"12\" fill=\"url(#g)\" "
            "stroke=\"#B9741A\" stroke-width=\"4\"/>"
            "<circle cx=\"50\" cy=\"63\" r=\"7.5\" fill=\"#5A3A10\"/>"
            "<path d=\"M46 65 L43.5 82 H56.5 L54 65 Z\" fill=\"#5A3A10\"/>" +
            highlight(30, 52, 8, 3, 0, 0.5f));
}

// The marks of right and wrong differ by their symbol (a tick, a cross), and their discs are dark
// enough that the white symbol stands out 3:1 in every colour vision.
std::string mark_right(int w, int h, engine::Color) {
    return square(w, h,
                  "<defs>" + gradient("g", "#2A9A45", "#17722D") + "</defs>" +
                      "<circle cx=\"50\" cy=\"50\" r=\"45\" fill=\"url(#g)\" stroke=\"#115E25\" "
                      "stroke-width=\"4\"/>"
                      "<path d=\"M28 52 L44 68 L73 35\" fill=\"none\" stroke=\"#FFFFFF\" "
                      "stroke-width=\"12\" stroke-linecap=\"round\" stroke-linejoin=\"round\"/>");
}

std::string mark_wrong(int w, int h, engine::Color) {
    return square(w, h,
                  "<defs>" + gradient("g", "#E0483E", "#B8261C") + "</defs>" +
                      "<circle cx=\"50\" cy=\"50\" r=\"45\" fill=\"url(#g)\" stroke=\"#921B13\" "
                      "stroke-width=\"4\"/>"
                      "<path d=\"M33 33 L67 67 M67 33 L33 67\" fill=\"none\" stroke=\"#FFFFFF\" "
                      "stroke-width=\"12\" stroke-linecap=\"round\"/>");
}

// Layers from back to front: a burst with 14 shallow tips (radii 49 and 37), a five-tipped star,
// then the face. Moving the face earlier would hide it under the star.
std::string praise(int w, int h, engine::Color) {
    return square(
        w, h,
        "<defs>" + gradient("g", "#FFE877", "#FF9A1F") + gradient("s", "#FFF4A8", "#FFC928") +
            "</defs>" + "<polygon points=\"" + star_points(50, 50, 49, 37, 14) +
            "\" fill=\"url(#g)\" stroke=\"#F07C00\" stroke-width=\"2.5\" "
            "stroke-linejoin=\"round\"/>" +
            "<polygon points=\"" + star_points(50, 53, 30, 13.5f) +
            "\" fill=\"url(#s)\" stroke=\"#E58600\" stroke-width=\"3\" "
            "stroke-linejoin=\"round\"/>" +
            "<circle cx=\"44.5\" cy=\"50\" r=\"3\" fill=\"#5A3200\"/>"
            "<circle cx=\"55.5\" cy=\"50\" r=\"3\" fill=\"#5A3200\"/>"
            "<circle cx=\"40\" cy=\"57\" r=\"3\" fill=\"#FF8FA3\" fill-opacity=\"0.8\"/>"
            "<circle cx=\"60\" cy=\"57\" r=\"3\" fill=\"#FF8FA3\" fill-opacity=\"0.8\"/>"
            "<path d=\"M44 57 Q50 63 56 57\" fill=\"none\" stroke=\"#5A3200\" stroke-width=\"2.6\" "
            "stroke-linecap=\"round\"/>");
}

std::string countdown(int w, int h, engine::Color) {
    std::string ticks;
    for (int i = 0; i < 12; ++i) {
        // The angle runs clockwise from the top, hence sine for x and minus cosine for y. At i = 3
        // it is 90 degrees and the tick goes from (79, 54) to (86, 54).
        float a = static_cast<float>(i) * kPi / 6.0f;
        // Every third tick starts further in, so the quarter marks are 7 units long and the others
        // 4.
        float r1 = (i % 3 == 0) ? 29.0f : 32.0f;
        ticks += "<path d=\"M" + num(50 + r1 * std::sin(a)) + " " + num(54 - r1 * std::cos(a)) +
                 " L" + num(50 + 36 * std::sin(a)) + " " + num(54 - 36 * std::cos(a)) +
                 "\" stroke=\"#9AA6C0\" stroke-width=\"3\" stroke-linecap=\"round\"/>";
    }
    // The ticks and hands follow the white dial, which would cover them, and the red hub comes
    // last to hide where the hands meet.
    return square(w, h,
                  "<rect x=\"43\" y=\"1\" width=\"14\" height=\"10\" rx=\"3\" fill=\"#2F7BEA\"/>"
                  "<circle cx=\"50\" cy=\"54\" r=\"43\" fill=\"#FFFFFF\" stroke=\"#2F7BEA\" "
                  "stroke-width=\"7\"/>" +
                      ticks +
                      "<path d=\"M50 54 L50 28\" stroke=\"#263057\" stroke-width=\"5\" "
                      "stroke-linecap=\"round\"/>"
                      "<path d=\"M50 54 L67 63\" stroke=\"#263057\" stroke-width=\"5\" "
                      "stroke-linecap=\"round\"/>"
                      "<circle cx=\"50\" cy=\"54\" r=\"5\" fill=\"#FF5A5A\"/>");
}

std::string plus(int w, int h, engine::Color) {
    return square(w, h,
                  "<defs>" + gradient("g", "#FFC85A", "#FF8A1F") + "</defs>" +
                      "<circle cx=\"50\" cy=\"50\" r=\"45\" fill=\"url(#g)\" stroke=\"#D96A00\" "
                      "stroke-width=\"4\"/>"
                      "<path d=\"M50 27 V73 M27 50 H73\" stroke=\"#FFFFFF\" stroke-width=\"13\" "
                      "stroke-linecap=\"round\"/>");
}

// Reads the tint, unlike the table's other drawings, and works in real pixels instead of the 100
// unit box. The radius is 30% of the height but at most half the width: 18 for 200 by 60, and 10
// for 20 by 100.
std::string button(int w, int h, engine::Color tint) {
    return button_face_svg(w, h, std::min(static_cast<float>(h) * 0.3f, w * 0.5f),
                           mix(tint, engine::Color::white(), 0.25f), tint);
}

// Parts overlap on purpose so that no gaps show: the handles end under the cup, and the stem from
// y = 60 to 74 reaches into both the cup, which ends at 62, and the foot, which starts at 72.
std::string trophy(int w, int h, engine::Color) {
    return square(
        w, h,
        "<defs>" + gradient("g", "#FFE66B", "#F5A300") + "</defs>" +
            "<path d=\"M30 22 H15 C13 38 21 46 33 47\" fill=\"none\" stroke=\"#F2B01E\" "
            "stroke-width=\"7\" stroke-linecap=\"round\"/>"
            "<path d=\"M70 22 H85 C87 38 79 46 67 47\" fill=\"none\" stroke=\"#F2B01E\" "
            "stroke-width=\"7\" stroke-linecap=\"round\"/>"
            "<path d=\"M27 12 H73 V32 C73 52 62 62 50 62 C38 62 27 52 27 32 Z\" fill=\"url(#g)\" "
            "stroke=\"#C98200\" stroke-width=\"3.5\" stroke-linejoin=\"round\"/>"
            "<rect x=\"44\" y=\"60\" width=\"12\" height=\"14\" fill=\"#E9A000\"/>"
            "<rect x=\"31\" y=\"72\" width=\"38\" height=\"10\" rx=\"3\" fill=\"#F5B41E\" "
            "stroke=\"#C98200\" stroke-width=\"2.5\"/>"
            "<rect x=\"25\" y=\"82\" width=\"50\" height=\"13\" rx=\"3\" fill=\"#8C5A2E\"/>"
            "<polygon points=\"" +
            star_points(50, 35, 12, 5.2f) + "\" fill=\"#FFF6C2\"/>" +
            highlight(36, 24, 4, 9, 0, 0.5f));
}

std::string cloud(int w, int h, engine::Color) {
    const char* shapes =
        "<circle cx=\"62\" cy=\"70\" r=\"34\"/><circle cx=\"102\" cy=\"52\" r=\"42\"/>"
        "<circle cx=\"145\" cy=\"70\" r=\"32\"/><rect x=\"30\" y=\"68\" width=\"144\" "
        "height=\"40\" rx=\"20\"/>";
    // The same outline is painted twice, first in pale blue and 6 units lower, then in white,
    // which leaves a blue edge underneath. The lowest point is 108 + 6 = 114, still inside the box
    // height of 120.
    return open_svg(w, h, 200, 120, false) + "<g fill=\"#D6E8FA\" transform=\"translate(0 6)\">" +
           shapes + "</g><g fill=\"#FFFFFF\">" + shapes + "</g></svg>";
}

std::string back_arrow(int w, int h, engine::Color) {
    return square(w, h,
                  "<path d=\"M10 50 L46 16 V36 H86 A4 4 0 0 1 90 40 V60 A4 4 0 0 1 86 64 H46 V84 "
                  "Z\" fill=\"#FFFFFF\" stroke=\"#263057\" stroke-width=\"6\" "
                  "stroke-linejoin=\"round\"/>");
}

// The icons that stand beside the words of buttons, white with a dark ink edge so that they
// read on every button colour.
const char* kIconStroke =
    "fill=\"#FFFFFF\" stroke=\"#263057\" stroke-width=\"6\" "
    "stroke-linejoin=\"round\" stroke-linecap=\"round\"";

// Mirrors back_arrow: each x becomes 100 - x, so 46 turns into 54, and the arcs' sweep flag
// changes from 1 to 0 because mirroring reverses their direction. The std::string is needed
// because two character pointers cannot be added.
std::string next_arrow(int w, int h, engine::Color) {
    return square(w, h,
                  std::string("<path d=\"M90 50 L54 16 V36 H14 A4 4 0 0 0 10 40 V60 A4 4 0 0 0 14 "
                              "64 H54 V84 Z\" ") +
                      kIconStroke + "/>");
}

std::string play(int w, int h, engine::Color) {
    return square(w, h, std::string("<path d=\"M26 12 L86 50 L26 88 Z\" ") + kIconStroke + "/>");
}

// An open line cannot have an edge of its own, so the arc is drawn twice: 22 wide in ink, then 10
// wide in white, which leaves 6 units of ink on each side. The head comes last and covers the
// arc's end.
std::string again(int w, int h, engine::Color) {
    // A circle of an arrow going round, its head at the top right.
    return square(w, h,
                  "<path d=\"M78 54 A28 28 0 1 1 64 26\" fill=\"none\" stroke=\"#263057\" "
                  "stroke-width=\"22\" stroke-linecap=\"round\"/>"
                  "<path d=\"M78 54 A28 28 0 1 1 64 26\" fill=\"none\" stroke=\"#FFFFFF\" "
                  "stroke-width=\"10\" stroke-linecap=\"round\"/>" +
                      std::string("<path d=\"M56 8 L86 24 L58 44 Z\" ") + kIconStroke + "/>");
}

// Draws one upright tooth eight times, turned in steps of 45 degrees around the centre. Teeth
// reach from 23 to 47 units out, and the disc of radius 36 covers their inner ends, so 11 units of
// each stand out.
std::string gear(int w, int h, engine::Color) {
    std::string teeth;
    for (int i = 0; i < 8; ++i) {
        teeth += "<rect x=\"41\" y=\"3\" width=\"18\" height=\"24\" rx=\"4\" transform=\"rotate(" +
                 std::to_string(i * 45) + " 50 50)\"/>";
    }
    return square(w, h,
                  "<defs>" + gradient("g", "#A7B4CC", "#6E7D99") + "</defs>" +
                      "<g fill=\"url(#g)\">" + teeth +
                      "<circle cx=\"50\" cy=\"50\" r=\"36\"/></g>" +
                      "<circle cx=\"50\" cy=\"50\" r=\"14\" fill=\"#FFFFFF\" stroke=\"#5B6985\" "
                      "stroke-width=\"3\"/>");
}

std::string calendar(int w, int h, engine::Color) {
    std::string cells;
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 4; ++col) {
            // Marks a fixed cell, the third of the second row, at x = 19 + 2 * 17 = 53 and y = 45
            // + 14 = 59; no real date is involved.
            bool today = row == 1 && col == 2;
            // A step of 17 by 14 with cells of 12 by 9 leaves gaps of 5 both ways. The last cell
            // ends at (82, 82), inside the sheet.
            cells += "<rect x=\"" + std::to_string(19 + col * 17) + "\" y=\"" +
                     std::to_string(45 + row * 14) +
                     "\" width=\"12\" height=\"9\" rx=\"2.5\" fill=\"" +
                     (today ? "#FFB400" : "#C2CBDD") + "\"/>";
        }
    }
    return square(w, h,
                  "<rect x=\"9\" y=\"15\" width=\"82\" height=\"78\" rx=\"11\" fill=\"#FFFFFF\" "
                  "stroke=\"#B9C3D8\" stroke-width=\"4\"/>"
                  "<path d=\"M9 26 A11 11 0 0 1 20 15 H80 A11 11 0 0 1 91 26 V37 H9 Z\" "
                  "fill=\"#FF5A5A\"/>"
                  "<rect x=\"26\" y=\"5\" width=\"9\" height=\"20\" rx=\"4.5\" fill=\"#4A5573\"/>"
                  "<rect x=\"65\" y=\"5\" width=\"9\" height=\"20\" rx=\"4.5\" fill=\"#4A5573\"/>" +
                      cells);
}

// Painted from back to front: sea, land, grid lines, then the rim as a second circle without fill,
// so that land and lines lie under it. The parallels at y = 30 and 70 stop at x = 12 and 88, just
// inside the circle.
std::string globe(int w, int h, engine::Color) {
    return square(
        w, h,
        "<defs>" + gradient("g", "#74C9FF", "#1F86E0") + "</defs>" +
            "<circle cx=\"50\" cy=\"50\" r=\"44\" fill=\"url(#g)\"/>"
            "<path d=\"M28 24 C36 18 48 20 50 28 C52 36 40 38 42 46 C44 54 34 58 28 52 C20 46 20 "
            "30 28 24 Z\" fill=\"#5CCB6A\"/>"
            "<path d=\"M60 50 C68 44 80 48 82 58 C84 70 72 80 64 76 C56 72 54 56 60 50 Z\" "
            "fill=\"#5CCB6A\"/>"
            "<path d=\"M56 14 C62 12 70 16 70 22 C66 26 58 24 56 14 Z\" fill=\"#5CCB6A\"/>"
            "<ellipse cx=\"50\" cy=\"50\" rx=\"19\" ry=\"44\" fill=\"none\" stroke=\"#FFFFFF\" "
            "stroke-opacity=\"0.55\" stroke-width=\"2.5\"/>"
            "<path d=\"M6 50 H94 M12 30 H88 M12 70 H88\" stroke=\"#FFFFFF\" "
            "stroke-opacity=\"0.45\" "
            "stroke-width=\"2.5\"/>"
            "<circle cx=\"50\" cy=\"50\" r=\"44\" fill=\"none\" stroke=\"#1565C0\" "
            "stroke-width=\"4\"/>" +
            highlight(33, 27, 10, 6, -35, 0.35f));
}

std::string info(int w, int h, engine::Color) {
    return square(w, h,
                  "<defs>" + gradient("g", "#72B8FF", "#2C74E6") + "</defs>" +
                      "<circle cx=\"50\" cy=\"50\" r=\"44\" fill=\"url(#g)\" stroke=\"#1F5BC2\" "
                      "stroke-width=\"4\"/>"
                      "<circle cx=\"50\" cy=\"28\" r=\"7.5\" fill=\"#FFFFFF\"/>"
                      "<rect x=\"42.5\" y=\"41\" width=\"15\" height=\"37\" rx=\"6\" "
                      "fill=\"#FFFFFF\"/>");
}

// The ribbons cross first and run down to y = 40, while the disc begins at 63 - 31 = 32, so it
// covers their lower ends and appears to hang from them.
std::string medal(int w, int h, engine::Color) {
    return square(w, h,
                  "<defs>" + gradient("g", "#FFE66B", "#F5A300") + "</defs>" +
                      "<path d=\"M28 3 H47 L59 40 H40 Z\" fill=\"#3D8BFF\"/>"
                      "<path d=\"M72 3 H53 L41 40 H60 Z\" fill=\"#FF5A6E\"/>"
                      "<circle cx=\"50\" cy=\"63\" r=\"31\" fill=\"url(#g)\" stroke=\"#C98200\" "
                      "stroke-width=\"4\"/>"
                      "<circle cx=\"50\" cy=\"63\" r=\"22\" fill=\"none\" stroke=\"#FFF2A6\" "
                      "stroke-width=\"2.5\"/>"
                      "<polygon points=\"" +
                      star_points(50, 64, 15, 6.5f) + "\" fill=\"#FFF6C2\"/>");
}

// The stems precede the note heads, which cover the stems' lower ends. Each highlight lies 4 units
// up and left of its head's centre and shares its tilt, so a moved head needs its highlight moved
// too.
std::string music(int w, int h, engine::Color) {
    return square(w, h,
                  "<defs>" + gradient("g", "#FF8FC0", "#E2457F") + "</defs>" +
                      "<path d=\"M36 22 L84 10 V66\" fill=\"none\" stroke=\"#C23468\" "
                      "stroke-width=\"9\" stroke-linejoin=\"round\" stroke-linecap=\"round\"/>"
                      "<path d=\"M36 22 V76\" stroke=\"#C23468\" stroke-width=\"9\" "
                      "stroke-linecap=\"round\"/>"
                      "<ellipse cx=\"25\" cy=\"78\" rx=\"16\" ry=\"12\" fill=\"url(#g)\" "
                      "stroke=\"#C23468\" stroke-width=\"4\" transform=\"rotate(-20 25 78)\"/>"
                      "<ellipse cx=\"73\" cy=\"68\" rx=\"16\" ry=\"12\" fill=\"url(#g)\" "
                      "stroke=\"#C23468\" stroke-width=\"4\" transform=\"rotate(-20 73 68)\"/>" +
                      highlight(21, 74, 5, 3, -20, 0.5f) + highlight(69, 64, 5, 3, -20, 0.5f));
}

// The loudspeaker body shared by the loud and the silent look.
std::string speaker_body() {
    // Brings its own defs with the id "g", so a drawing that uses it must not define another "g".
    // The body ends at x = 50, plus its stroke, and leaves the right half for the waves or the
    // cross.
    return "<defs>" + gradient("g", "#8FD3FF", "#2A8FE0") + "</defs>" +
           "<path d=\"M10 38 H28 L50 18 V82 L28 62 H10 Z\" fill=\"url(#g)\" "
           "stroke=\"#1B5FA8\" stroke-width=\"5\" stroke-linejoin=\"round\"/>";
}

std::string speaker(int w, int h, engine::Color) {
    return square(w, h,
                  speaker_body() +
                      "<path d=\"M62 36 Q70 50 62 64 M72 26 Q86 50 72 74 M82 16 Q100 50 82 84\" "
                      "fill=\"none\" stroke=\"#1B5FA8\" stroke-width=\"6\" "
                      "stroke-linecap=\"round\"/>");
}

std::string mute(int w, int h, engine::Color) {
    return square(w, h,
                  speaker_body() +
                      "<path d=\"M62 36 L88 64 M88 36 L62 64\" stroke=\"#E04848\" "
                      "stroke-width=\"8\" stroke-linecap=\"round\"/>");
}

std::string pause(int w, int h, engine::Color) {
    return square(w, h,
                  "<circle cx=\"50\" cy=\"50\" r=\"45\" fill=\"#FFFFFF\" "
                  "stroke=\"#4B3C9E\" stroke-width=\"5\"/>"
                  "<rect x=\"30\" y=\"27\" width=\"14\" height=\"46\" rx=\"6\" "
                  "fill=\"#6A52D9\"/>"
                  "<rect x=\"56\" y=\"27\" width=\"14\" height=\"46\" rx=\"6\" "
                  "fill=\"#6A52D9\"/>");
}

std::string home(int w, int h, engine::Color) {
    return square(w, h,
                  "<path d=\"M50 10 L92 48 H80 V88 H20 V48 H8 Z\" fill=\"#FFFFFF\" "
                  "stroke=\"#263057\" stroke-width=\"6\" stroke-linejoin=\"round\"/>"
                  "<rect x=\"40\" y=\"60\" width=\"20\" height=\"28\" rx=\"4\" "
                  "fill=\"#FF8C3C\"/>");
}

// Joins names to drawing functions; sprite_svg and sprite_names both read it, so a new drawing
// needs just an entry here to be found and listed. The table is built on the first call and
// returned by reference.
const std::map<std::string, Body>& bodies() {
    static const std::map<std::string, Body> table = {
        {"star", star},
        {"star_empty", star_empty},
        {"heart", heart},
        {"lock", lock},
        {"mark_right", mark_right},
        {"mark_wrong", mark_wrong},
        {"praise", praise},
        {"countdown", countdown},
        {"plus", plus},
        {"button", button},
        {"trophy", trophy},
        {"cloud", cloud},
        {"back_arrow", back_arrow},
        {"next_arrow", next_arrow},
        {"play", play},
        {"again", again},
        {"gear", gear},
        {"calendar", calendar},
        {"globe", globe},
        {"info", info},
        {"medal", medal},
        {"music", music},
        {"speaker", speaker},
        {"mute", mute},
        {"pause", pause},
        {"home", home},
    };
    return table;
}

}  // namespace

// Collects the names of this table, the daily pictures and the mascot once, then sorts them,
// because the appended lists would break the map's order. Duplicates are not removed: a name known
// to two sources would be listed twice.
const std::vector<std::string>& sprite_names() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> out;
        for (const auto& entry : bodies()) out.push_back(entry.first);
        for (const std::string& name : daily::names()) out.push_back(name);
        for (const std::string& name : mascot::names()) out.push_back(name);
        std::sort(out.begin(), out.end());
        return out;
    }();
    return names;
}

// True for the drawing whose SVG text depends on the tint. It compares the table's key, so
// renaming "button" there means changing it here, and another drawing that reads its tint must be
// added.
bool bakes_tint(const std::string& name) {
    return name == "button";
}

// The table is asked first, so its names win over the same name elsewhere. An empty answer from
// the mascot means the name goes on to the daily pictures; neither of them receives the tint.
std::string sprite_svg(const std::string& name, int width, int height, engine::Color tint) {
    auto found = bodies().find(name);
    if (found == bodies().end()) {
        std::string own = mascot::svg(name, width, height);
        return own.empty() ? daily::svg(name, width, height) : own;
    }
    // A table sprite without any area gives an empty string, the same type of answer that the
    // lookup above treats as no picture.
    if (width <= 0 || height <= 0) return {};
    return found->second(width, height, tint);
}

std::string panel_svg(int width, int height, float radius, engine::Color top,
                      engine::Color bottom) {
    float fw = static_cast<float>(width);
    float fh = static_cast<float>(height);
    // Limits the corners to half the shorter side: a radius of 30 on a 100 by 40 panel becomes 20.
    // Width and height must not be negative, since std::clamp needs an upper limit no lower than
    // zero.
    radius = std::clamp(radius, 0.0f, std::min(fw, fh) * 0.5f);
    auto stop = [](const char* offset, engine::Color c) {
        // Colour and opacity are written apart because hex drops the alpha. plain_panel_pixel
        // scans these two attributes in this order and spacing.
        return std::string("<stop offset=\"") + offset + "\" stop-color=\"" + hex(c) +
               "\" stop-opacity=\"" + num(std::clamp(c.a, 0.0f, 1.0f)) + "\"/>";
    };
    return open_svg(width, height, fw, fh, true) +
           "<defs><linearGradient id=\"g\" x1=\"0\" y1=\"0\" x2=\"0\" y2=\"100%\">" +
           stop("0", top) + stop("1", bottom) +
           "</linearGradient></defs><rect x=\"0\" y=\"0\" width=\"" + num(fw) + "\" height=\"" +
           num(fh) + "\" rx=\"" + num(radius) + "\" fill=\"url(#g)\"/></svg>";
}

// Finds panels that have square corners and one flat colour. Such a panel looks the same at any
// size, so a 300 by 40 one can be replaced by the returned 1 by 1 picture of the same colour and
// opacity. Any other text gives an empty string.
std::string plain_panel_pixel(const std::string& svg) {
    // Read back what panel_svg would have been given, and make sure it gives this very text.
    int w = 0, h = 0;
    // A quick refusal before the colours are read. The closing quote in the rx test matters:
    // without it a radius of 0.5 would pass as well.
    if (std::sscanf(svg.c_str(),
                    "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%d\" height=\"%d\"", &w,
                    &h) != 2 ||
        w <= 0 || h <= 0 || svg.find("rx=\"0\"") == std::string::npos) {
        return {};
    }
    engine::Color stops[2];
    std::size_t at = 0;
    for (engine::Color& c : stops) {
        // The search starts at the last match, which the step at the loop's end has moved past;
        // otherwise both rounds would find the first stop.
        at = svg.find("stop-color=\"#", at);
        unsigned r = 0, g = 0, b = 0;
        float a = 0.0f;
        if (at == std::string::npos ||
            std::sscanf(svg.c_str() + at, "stop-color=\"#%2x%2x%2x\" stop-opacity=\"%f\"", &r, &g,
                        &b, &a) != 4) {
            return {};
        }
        c = engine::Color{static_cast<float>(r) / 255.0f, static_cast<float>(g) / 255.0f,
                          static_cast<float>(b) / 255.0f, a};
        ++at;
    }
    // Rebuilds the panel with the first colour at both ends and compares the whole text, so a real
    // gradient or any extra element is refused. The comparison works because values survive the
    // trip: a byte divided by 255 rounds back to itself, and an opacity already cut to two
    // decimals prints the same again.
    if (panel_svg(w, h, 0.0f, stops[0], stops[0]) != svg) return {};
    return panel_svg(1, 1, 0.0f, stops[0], stops[0]);
}

// The glossy face of a button, drawn at its exact pixel size so the corners stay round
// however wide the button is: a darker rim at the bottom, a face that lightens towards the
// top and a soft highlight band.
std::string button_face_svg(int width, int height, float radius, engine::Color top,
                            engine::Color bottom) {
    float fw = static_cast<float>(width);
    float fh = static_cast<float>(height);
    float r = std::clamp(radius, 0.0f, std::min(fh, fw) * 0.5f);
    // The rim takes 8% of the height, 4.8 for a height of 60, but never less than 2, so that it
    // stays visible on low buttons: 8% of 20 would be just 1.6.
    float rim = std::max(2.0f, fh * 0.08f);
    // The rim colour follows the bottom colour, moved 30% towards a dark blue, so it suits any
    // tint.
    engine::Color dark = mix(bottom, engine::Color{0.1f, 0.1f, 0.2f, 1.0f}, 0.3f);
    float gloss_r = std::min(r, fh * 0.15f);
    // The dark shape fills the full height and the gradient face lies over it, shorter by the rim,
    // so the uncovered strip below is the rim. The gloss is inset to clear the corners: at 200 by
    // 60 with radius 18 it starts at x = 10.8 and is 178.4 wide. The colours pass through hex, so
    // the face is opaque whatever their alpha.
    std::string body =
        "<defs>" + gradient("g", hex(top), hex(bottom)) + "</defs>" +
        "<rect x=\"0\" y=\"0\" width=\"" + num(fw) + "\" height=\"" + num(fh) + "\" rx=\"" +
        num(r) + "\" fill=\"" + hex(dark) + "\"/>" + "<rect x=\"0\" y=\"0\" width=\"" + num(fw) +
        "\" height=\"" + num(fh - rim) + "\" rx=\"" + num(r) + "\" fill=\"url(#g)\"/>" +
        "<rect x=\"" + num(std::max(r * 0.6f, fh * 0.12f)) + "\" y=\"" + num(fh * 0.05f) +
        "\" width=\"" + num(std::max(0.0f, fw - 2.0f * std::max(r * 0.6f, fh * 0.12f))) +
        "\" height=\"" + num(fh * 0.13f) + "\" rx=\"" + num(gloss_r) +
        "\" fill=\"#FFFFFF\" fill-opacity=\"0.22\"/>";
    return open_svg(width, height, fw, fh, true) + body + "</svg>";
}

namespace {

// A rounded rectangle as a path, so that several can make one shape with holes.
std::string rounded_rect_path(float x, float y, float w, float h, float r) {
    // Goes clockwise from the end of the top left corner and closes itself. The space at the end
    // lets another path follow in the same attribute. The radius is limited to half the shorter
    // side, so w and h must not be negative.
    r = std::clamp(r, 0.0f, std::min(w, h) * 0.5f);
    return "M" + num(x + r) + " " + num(y) + " H" + num(x + w - r) + " A" + num(r) + " " + num(r) +
           " 0 0 1 " + num(x + w) + " " + num(y + r) + " V" + num(y + h - r) + " A" + num(r) + " " +
           num(r) + " 0 0 1 " + num(x + w - r) + " " + num(y + h) + " H" + num(x + r) + " A" +
           num(r) + " " + num(r) + " 0 0 1 " + num(x) + " " + num(y + h - r) + " V" + num(y + r) +
           " A" + num(r) + " " + num(r) + " 0 0 1 " + num(x + r) + " " + num(y) + " Z ";
}

}  // namespace

// Draws just the strip around a panel's lower edge, with a margin of 2 units at each side. Its
// height depends on the radius and shadow and not on the panel's height, so one band suits panels
// of any height that share width, radius and shadow.
std::string shadow_band_svg(int panel_w, int radius, int shadow, float strength) {
    const float w = static_cast<float>(panel_w);
    const float r = static_cast<float>(radius);
    const float s = static_cast<float>(shadow);
    const int band_w = panel_w + 4;
    const int band_h = radius + shadow + 6;
    const float bottom = r + 2.0f;  // the panel's lower edge in the band
    // The panel itself is a hole in both layers, so a see-through panel shows no shadow.
    const std::string hole = rounded_rect_path(2.0f, bottom - (2 * r + 4), w, 2 * r + 4, r);
    // Extends the panel's outline downwards by offset and outwards by grow, with the top edge
    // level with the hole's. For radius 10 and shadow 12 the first layer spans y = -12 to 24,
    // inside a band 28 high.
    auto layer = [&](float grow, float offset, float opacity) {
        float h = 2 * r + 4 + offset;
        // Under the evenodd rule a point inside both outlines counts twice and stays unpainted,
        // which is what cuts the hole. The outer outline must therefore surround the hole in the
        // visible part, or the hole itself would be painted.
        return "<path fill-rule=\"evenodd\" fill=\"#142048\" fill-opacity=\"" +
               num(std::clamp(opacity * strength, 0.0f, 1.0f)) + "\" d=\"" +
               rounded_rect_path(2.0f - grow, bottom + offset + grow - h - grow, w + 2 * grow,
                                 h + grow, r + grow) +
               hole + "\"/>";
    };
    // The wide faint layer lies under a tighter one that reaches 1 unit past the sides. At
    // strength 1 they add up near the edge to about 0.24 opacity (1 - 0.84 * 0.90) and fade to
    // 0.16 further down.
    return open_svg(band_w, band_h, static_cast<float>(band_w), static_cast<float>(band_h), true) +
           layer(0.0f, s, 0.16f) + layer(1.0f, s * 0.45f, 0.10f) + "</svg>";
}

// Moves each channel 8% of the way to white, so 0.5 becomes 0.54.
engine::Color lighter(engine::Color c) {
    // Slightly lighter only, so white captions keep their contrast on the top of a face.
    return mix(c, engine::Color::white(), 0.08f);
}

// Draws two touching outlines, dark outside and white inside, so one of them stands out on light
// and on dark backgrounds alike. Together they take up twice the line width within the picture.
std::string focus_ring_svg(int width, int height, float radius, float line) {
    const float fw = static_cast<float>(width), fh = static_cast<float>(height);
    auto ring = [&](float inset, const char* colour) {
        const float r = std::max(0.0f, radius - inset);
        return "<rect x=\"" + num(inset) + "\" y=\"" + num(inset) + "\" width=\"" +
               num(std::max(0.0f, fw - 2 * inset)) + "\" height=\"" +
               num(std::max(0.0f, fh - 2 * inset)) + "\" rx=\"" + num(r) +
               "\" fill=\"none\" stroke=\"" + colour + "\" stroke-width=\"" + num(line) + "\"/>";
    };
    return open_svg(width, height, fw, fh, true) + ring(line * 0.5f, "#1E2450") +
           ring(line * 1.5f, "#FFFFFF") + "</svg>";
}

// The white circle touches all four edges: a diameter of 40 gives centre and radius 20. An odd
// diameter works too, as the half is kept: 15 gives 7.5.
std::string disc_svg(int diameter) {
    float r = static_cast<float>(diameter) * 0.5f;
    return open_svg(diameter, diameter, static_cast<float>(diameter), static_cast<float>(diameter),
                    true) +
           "<circle cx=\"" + num(r) + "\" cy=\"" + num(r) + "\" r=\"" + num(r) +
           "\" fill=\"#FFFFFF\"/></svg>";
}

}  // namespace desktop::artwork
