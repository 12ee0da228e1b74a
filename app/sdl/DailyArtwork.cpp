/*
 * Builds a small set of pictures as SVG text by joining strings; nothing is rasterised here. A
 * call to svg() looks the name up in the table held by bodies() and runs the drawing function
 * stored there with the pixel size, while names() lists the keys of that same table. A new picture
 * therefore needs a drawing function and one table entry, and both lookups then know it. Apart
 * from play_face, the drawing functions work in a 100 x 100 box and leave the fitting to square().
 * Within a picture, later shapes paint over earlier ones, so the order of the strings is part of
 * the drawing.
 */
#include "app/sdl/DailyArtwork.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace desktop::artwork::daily {

namespace {

// A picture drawn in a 100 x 100 design box, fitted into the pixel size.
std::string square(int w, int h, const std::string& body) {
    // With "meet" the design box keeps its proportions and is centred, and what is left over stays
    // transparent. At 200 x 100 pixels the box fills the middle 100 x 100 and leaves 50 empty
    // pixels on either side.
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + std::to_string(w) +
           "\" height=\"" + std::to_string(h) +
           "\" viewBox=\"0 0 100 100\" preserveAspectRatio=\"xMidYMid meet\">" + body + "</svg>";
}

// Defines a vertical gradient that runs over the height of whichever shape uses it. Shapes refer
// to it as url(#id), so an id must be unique within one picture; different pictures may reuse one,
// as gift and crown do with "g", because each is a document of its own. The arguments go into the
// markup unescaped.
std::string gradient(const char* id, const char* top, const char* bottom) {
    return std::string("<linearGradient id=\"") + id +
           "\" x1=\"0\" y1=\"0\" x2=\"0\" y2=\"100%\"><stop offset=\"0\" stop-color=\"" + top +
           "\"/><stop offset=\"1\" stop-color=\"" + bottom + "\"/></linearGradient>";
}

std::string balloon(int w, int h) {
    // Draws the string first, then the balloon over its upper end, then a highlight moved 6 units
    // up and left of the centre. All strings end at 50 94, so they meet in one point. knot is the
    // balloon's lowest point, cy plus the radius of 21 (34 + 21 = 55), and has to change together
    // with cy.
    auto one = [](const char* id, const char* cx, const char* cy, const char* knot) {
        return std::string("<path d=\"M") + cx + " " + knot + " Q" + cx + " 80 50 94\" " +
               "fill=\"none\" stroke=\"#7A6E96\" stroke-width=\"1.6\"/>" + "<ellipse cx=\"" + cx +
               "\" cy=\"" + cy + "\" rx=\"17\" ry=\"21\" fill=\"url(#" + id +
               ")\"/><ellipse cx=\"" + cx + "\" cy=\"" + cy +
               "\" rx=\"5\" ry=\"8\" fill=\"#FFFFFF\" fill-opacity=\"0.45\" "
               "transform=\"translate(-6 "
               "-6)\"/>";
    };
    // The red balloon comes last because it overlaps both neighbours: it spans x 33 to 67, the
    // blue one ends at 45 and the yellow one starts at 55.
    return square(w, h,
                  "<defs>" + gradient("r", "#FF8A9E", "#E8334F") +
                      gradient("b", "#7CC8FF", "#2F86E6") + gradient("y", "#FFE680", "#FFB21E") +
                      "</defs>" + one("b", "28", "34", "55") + one("y", "72", "34", "55") +
                      one("r", "50", "26", "47"));
}

// Painted from the bottom up: the cone and its waffle lines, then the two lower scoops, which hide
// the cone's straight top edge at y 48, then the green scoop and the red ball resting on it.
std::string icecream(int w, int h) {
    return square(w, h,
                  "<defs>" + gradient("c", "#F8C77A", "#D8913B") +
                      gradient("p", "#FFC2D6", "#FF7FA8") +
                      "</defs>"
                      "<path d=\"M30 48 L50 96 L70 48 Z\" fill=\"url(#c)\" stroke=\"#B8752A\" "
                      "stroke-width=\"2.5\" stroke-linejoin=\"round\"/>"
                      "<path d=\"M36 56 L62 70 M40 66 L58 76 M60 54 L42 82\" stroke=\"#B8752A\" "
                      "stroke-width=\"2\" stroke-linecap=\"round\"/>"
                      "<circle cx=\"38\" cy=\"42\" r=\"15\" fill=\"#FFF4E0\"/>"
                      "<circle cx=\"62\" cy=\"42\" r=\"15\" fill=\"url(#p)\"/>"
                      "<circle cx=\"50\" cy=\"26\" r=\"16\" fill=\"#8FE0A6\"/>"
                      "<circle cx=\"50\" cy=\"9\" r=\"5\" fill=\"#E8334F\"/>"
                      "<ellipse cx=\"44\" cy=\"21\" rx=\"5\" ry=\"3\" fill=\"#FFFFFF\" "
                      "fill-opacity=\"0.6\"/>");
}

// The flame and the fins come before the body, so that its outline covers their inner edges. The
// red tip is painted over the body and starts from the same top point, 50 4, so moving one means
// moving the other.
std::string rocket(int w, int h) {
    return square(
        w, h,
        "<defs>" + gradient("f", "#FFE25A", "#FF6A1F") + gradient("s", "#FFFFFF", "#D9DEEC") +
            "</defs>"
            "<path d=\"M42 76 Q50 100 58 76 Z\" fill=\"url(#f)\"/>"
            "<path d=\"M36 62 L22 80 L38 76 Z M64 62 L78 80 L62 76 Z\" fill=\"#E8334F\"/>"
            "<path d=\"M50 4 C66 18 68 46 62 76 H38 C32 46 34 18 50 4 Z\" fill=\"url(#s)\" "
            "stroke=\"#8E98AE\" stroke-width=\"2.5\" stroke-linejoin=\"round\"/>"
            "<path d=\"M50 4 C58 11 62 18 64 26 H36 C38 18 42 11 50 4 Z\" fill=\"#E8334F\"/>"
            "<circle cx=\"50\" cy=\"44\" r=\"9\" fill=\"#4FB6FF\" stroke=\"#2F6FD0\" "
            "stroke-width=\"3\"/>"
            "<circle cx=\"47\" cy=\"41\" r=\"3\" fill=\"#FFFFFF\" fill-opacity=\"0.7\"/>");
}

std::string rainbow(int w, int h) {
    const char* colours[] = {"#FF5A5A", "#FFA530", "#FFE040", "#5CCB6A", "#3D9BFF", "#9B6BFF"};
    std::string arcs;
    for (int i = 0; i < 6; ++i) {
        // The radii run 42, 36, 30, 24, 18, 12, from the outside in. The first arc goes from x 8
        // to x 92 and the last from 38 to 62, all standing on y 70. The bands are 6 units apart
        // but 6.4 wide, so neighbours overlap slightly and no gap shows between them. The loop
        // count must match the number of colours.
        const int r = 42 - i * 6;
        arcs += "<path d=\"M" + std::to_string(50 - r) + " 70 A" + std::to_string(r) + " " +
                std::to_string(r) + " 0 0 1 " + std::to_string(50 + r) +
                " 70\" fill=\"none\" stroke=\"" + colours[i] + "\" stroke-width=\"6.4\"/>";
    }
    // The cloud is drawn around its own origin and carries no colours, so that the two groups
    // below can place it with translate and give it their fill and stroke.
    const char* cloud =
        "<circle cx=\"0\" cy=\"0\" r=\"9\"/><circle cx=\"10\" cy=\"-4\" r=\"10\"/>"
        "<circle cx=\"20\" cy=\"1\" r=\"8\"/><rect x=\"-4\" y=\"0\" width=\"28\" height=\"9\" "
        "rx=\"4.5\"/>";
    // The clouds follow the arcs so that they hide the feet of the outer bands.
    return square(w, h,
                  arcs +
                      "<g fill=\"#FFFFFF\" stroke=\"#C9D6EA\" stroke-width=\"1\" "
                      "transform=\"translate(2 72)\">" +
                      cloud +
                      "</g><g fill=\"#FFFFFF\" stroke=\"#C9D6EA\" stroke-width=\"1\" "
                      "transform=\"translate(76 72)\">" +
                      cloud + "</g>");
}

// The order matters: the lid covers the lower ends of the bow's loops and the top of the box, and
// the ribbon crosses both. The thin dark strip starts at y 48, where the lid ends (30 + 18), and
// comes after the ribbon so that the lid's shade falls on it too.
std::string gift(int w, int h) {
    return square(
        w, h,
        "<defs>" + gradient("g", "#B98BFF", "#7A4FE0") + gradient("l", "#CFA8FF", "#9166F0") +
            "</defs>"
            "<path d=\"M50 30 C38 8 18 12 24 24 C28 31 42 31 50 30 Z\" fill=\"#FFC928\" "
            "stroke=\"#D99A00\" stroke-width=\"2.5\"/>"
            "<path d=\"M50 30 C62 8 82 12 76 24 C72 31 58 31 50 30 Z\" fill=\"#FFC928\" "
            "stroke=\"#D99A00\" stroke-width=\"2.5\"/>"
            "<rect x=\"14\" y=\"44\" width=\"72\" height=\"50\" rx=\"5\" fill=\"url(#g)\"/>"
            "<rect x=\"8\" y=\"30\" width=\"84\" height=\"18\" rx=\"5\" fill=\"url(#l)\"/>"
            "<rect x=\"43\" y=\"30\" width=\"14\" height=\"64\" fill=\"#FFC928\"/>"
            "<rect x=\"14\" y=\"48\" width=\"72\" height=\"4\" fill=\"#000000\" "
            "fill-opacity=\"0.12\"/>"
            "<ellipse cx=\"26\" cy=\"36\" rx=\"8\" ry=\"2.5\" fill=\"#FFFFFF\" "
            "fill-opacity=\"0.5\"/>");
}

// The highlight is turned about its own centre, 34 22; if the ellipse moves, the centre in the
// rotate must move with it, or the highlight swings away.
std::string smiley(int w, int h) {
    return square(w, h,
                  "<defs>" + gradient("s", "#FFE45C", "#FFB000") +
                      "</defs>"
                      "<circle cx=\"50\" cy=\"50\" r=\"44\" fill=\"url(#s)\" stroke=\"#E08A00\" "
                      "stroke-width=\"4\"/>"
                      "<ellipse cx=\"36\" cy=\"40\" rx=\"5.5\" ry=\"8\" fill=\"#4A2A00\"/>"
                      "<ellipse cx=\"64\" cy=\"40\" rx=\"5.5\" ry=\"8\" fill=\"#4A2A00\"/>"
                      "<circle cx=\"26\" cy=\"58\" r=\"6\" fill=\"#FF8FA3\" fill-opacity=\"0.8\"/>"
                      "<circle cx=\"74\" cy=\"58\" r=\"6\" fill=\"#FF8FA3\" fill-opacity=\"0.8\"/>"
                      "<path d=\"M30 60 Q50 82 70 60\" fill=\"none\" stroke=\"#4A2A00\" "
                      "stroke-width=\"5\" stroke-linecap=\"round\"/>"
                      "<ellipse cx=\"34\" cy=\"22\" rx=\"10\" ry=\"5\" fill=\"#FFFFFF\" "
                      "fill-opacity=\"0.5\" transform=\"rotate(-25 34 22)\"/>");
}

// The band is painted over the outline's lower edge, and the three coloured balls sit on its
// points, for example the one at 50 15 on the point 50 18.
std::string crown(int w, int h) {
    return square(
        w, h,
        "<defs>" + gradient("g", "#FFE66B", "#F5A300") +
            "</defs>"
            "<path d=\"M12 78 L8 30 L32 52 L50 18 L68 52 L92 30 L88 78 Z\" fill=\"url(#g)\" "
            "stroke=\"#C98200\" stroke-width=\"4\" stroke-linejoin=\"round\"/>"
            "<rect x=\"12\" y=\"74\" width=\"76\" height=\"14\" rx=\"4\" fill=\"#F5B41E\" "
            "stroke=\"#C98200\" stroke-width=\"3\"/>"
            "<circle cx=\"8\" cy=\"28\" r=\"6\" fill=\"#FF5A6E\"/>"
            "<circle cx=\"50\" cy=\"15\" r=\"7\" fill=\"#3D8BFF\"/>"
            "<circle cx=\"92\" cy=\"28\" r=\"6\" fill=\"#5CCB6A\"/>"
            "<circle cx=\"50\" cy=\"60\" r=\"7\" fill=\"#FF5A6E\" stroke=\"#FFFFFF\" "
            "stroke-width=\"2\"/>");
}

// The play control's face: a glossy green pill with a play sign at its left end. It is
// drawn white-based where the tint should show, so a grey tint dims it as a whole.
std::string play_face(int w, int h) {
    // Unlike the other pictures this one is computed in real pixels, with a viewBox equal to the
    // pixel size, so the pill can take any proportions while its ends stay round and its rim even.
    const float fw = static_cast<float>(w);
    const float fh = static_cast<float>(h);
    const float r = fh * 0.5f;
    // Coordinates are rounded to whole pixels, halves away from zero.
    auto n = [](float v) { return std::to_string(static_cast<int>(std::lround(v))); };
    // The dark pill fills the full height and the green one on top is shorter by rim, which leaves
    // a dark edge below. The disc is centred on the green part, not on the whole: at height 100
    // the rim is 7 and cy is 46.5, written as 47.
    const float rim = std::max(2.0f, fh * 0.07f);
    const float cx = r;
    const float cy = (fh - rim) * 0.5f;
    // Sizes the play sign. At height 100, s is 20 and the corners are 41 32, 66 47 and 41 62. The
    // unequal reach, 0.45 to the left and 0.8 to the right, keeps the triangle's centre of mass
    // close to the disc's centre.
    const float s = fh * 0.2f;
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + std::to_string(w) +
           "\" height=\"" + std::to_string(h) + "\" viewBox=\"0 0 " + n(fw) + " " + n(fh) +
           "\" preserveAspectRatio=\"none\"><defs>" + gradient("g", "#188240", "#0E6430") +
           "</defs><rect x=\"0\" y=\"0\" width=\"" + n(fw) + "\" height=\"" + n(fh) + "\" rx=\"" +
           n(r) + "\" fill=\"#0A4A22\"/><rect x=\"0\" y=\"0\" width=\"" + n(fw) + "\" height=\"" +
           n(fh - rim) + "\" rx=\"" + n(r) + "\" fill=\"url(#g)\"/><rect x=\"" + n(r * 0.6f) +
           "\" y=\"" + n(fh * 0.08f) + "\" width=\"" + n(fw - r * 1.2f) + "\" height=\"" +
           n(fh * 0.28f) + "\" rx=\"" + n(fh * 0.14f) +
           "\" fill=\"#FFFFFF\" fill-opacity=\"0.28\"/><circle cx=\"" + n(cx) + "\" cy=\"" + n(cy) +
           "\" r=\"" + n(fh * 0.3f) + "\" fill=\"#FFFFFF\" fill-opacity=\"0.9\"/><path d=\"M" +
           n(cx - s * 0.45f) + " " + n(cy - s * 0.75f) + " L" + n(cx + s * 0.8f) + " " + n(cy) +
           " L" + n(cx - s * 0.45f) + " " + n(cy + s * 0.75f) + " Z\" fill=\"#188240\"/></svg>";
}

// The wide faint circle reaches 42 + 7 = 49 units from the centre, just inside the box; a larger
// radius or stroke would be cut off. The white bead sits on the ring's topmost point, 50 - 42 = 8.
std::string ring(int w, int h) {
    return square(w, h,
                  "<circle cx=\"50\" cy=\"50\" r=\"42\" fill=\"none\" stroke=\"#FFD23F\" "
                  "stroke-opacity=\"0.35\" stroke-width=\"14\"/>"
                  "<circle cx=\"50\" cy=\"50\" r=\"42\" fill=\"none\" stroke=\"#FFD23F\" "
                  "stroke-width=\"6\"/>"
                  "<circle cx=\"50\" cy=\"8\" r=\"6\" fill=\"#FFFFFF\"/>");
}

std::string sunburst(int w, int h) {
    std::string rays;
    for (int i = 0; i < 16; ++i) {
        // Every ray is the same thin triangle pointing up, turned about the centre; 16 steps of
        // 22.5 degrees close the circle.
        rays += "<path d=\"M50 50 L47 0 L53 0 Z\" transform=\"rotate(" + std::to_string(i * 22.5) +
                " 50 50)\"/>";
    }
    return square(w, h,
                  "<defs><radialGradient id=\"r\" cx=\"0.5\" cy=\"0.5\" r=\"0.5\"><stop "
                  "offset=\"0\" stop-color=\"#FFFFFF\" stop-opacity=\"0.9\"/><stop offset=\"1\" "
                  "stop-color=\"#FFFFFF\" stop-opacity=\"0\"/></radialGradient></defs>"
                  "<g fill=\"url(#r)\">" +
                      rays + "</g><circle cx=\"50\" cy=\"50\" r=\"20\" fill=\"url(#r)\"/>");
}

using Body = std::string (*)(int, int);

// Built on the first call and shared from then on. The map keeps its keys in order, which is what
// makes names() sorted.
const std::map<std::string, Body>& bodies() {
    static const std::map<std::string, Body> table = {
        {"prize_balloon", balloon}, {"prize_icecream", icecream}, {"prize_rocket", rocket},
        {"prize_rainbow", rainbow}, {"prize_gift", gift},         {"prize_smiley", smiley},
        {"prize_crown", crown},     {"play_face", play_face},     {"ring", ring},
        {"sunburst", sunburst},
    };
    return table;
}

}  // namespace

const std::vector<std::string>& names() {
    // Filled once from the table, so the returned reference stays valid for the rest of the
    // program.
    static const std::vector<std::string> out = [] {
        std::vector<std::string> v;
        for (const auto& entry : bodies()) v.push_back(entry.first);
        return v;
    }();
    return out;
}

std::string svg(const std::string& name, int width, int height) {
    auto found = bodies().find(name);
    // A width or height of zero or less gives the same empty string as an unknown name, so the
    // drawing functions can count on at least one pixel each way.
    if (found == bodies().end() || width <= 0 || height <= 0) return {};
    return found->second(width, height);
}

}  // namespace desktop::artwork::daily
