/*
 * Builds the game's pictures as SVG text from a name and a pixel size. svg reads the prefix of the
 * name and sends the rest to one of two painters: sumi, which draws the figure in a pose, coat and
 * sign, or world, which lays a row of motifs between two hills. Both start with open, append
 * shapes from back to front and close the document themselves; as SVG paints in document order,
 * moving a line changes what covers what. Nothing is stored between calls, so the same name and
 * size give the same text.
 */
#include "app/sdl/MascotArtwork.h"

#include <string>
#include <vector>

namespace desktop::mascot {

namespace {

// A std::string and not a char pointer, so that literals can be joined to it with plus. It is
// built during start-up, so svg must not be called from another file's static initialiser.
const std::string kInk = "#263057";

// Writes the opening tag only; the caller adds the closing one. Shapes are placed in box units and
// stretched to w by h without keeping proportions, so a 100 by 100 box asked for at 200 by 100
// comes out twice as wide as high.
std::string open(int w, int h, float box_w, float box_h) {
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + std::to_string(w) +
           "\" height=\"" + std::to_string(h) + "\" viewBox=\"0 0 " + std::to_string(box_w) + " " +
           std::to_string(box_h) + "\" preserveAspectRatio=\"none\">";
}

// The colours of Sumi's coat: the body's gradient, the feet and the inner line of the arms.
struct Coat {
    const char* light;
    const char* deep;
    const char* feet;
    // Painted as a thinner stroke on top of the ink stroke of the arm.
    const char* limb;
};
constexpr Coat kSkyBlue{"#8FDBFF", "#3C9BEA", "#2F7FD0", "#5DB8F5"};

// The tuft on Sumi's head: the plus sign, or (on the family's pictures) another sign, so
// that children tell their pictures apart by shape as well as by colour.
std::string tuft(int sign) {
    // Star, heart and bobble return finished shapes. The other signs only choose a path, which the
    // end of the function strokes.
    std::string d;
    switch (sign) {
        case 1:
            d = "M43 13 L57 27 M57 13 L43 27";
            break;  // times
        case 2:
            d = "M41 20 H59";
            break;  // minus
        case 3:
            // The two half-unit strokes show as dots, because the round caps of the wide stroke
            // below make each about as long as it is thick.
            d = "M41 20 H59 M50 12 V12.5 M50 27.5 V28";
            break;  // divide
        case 4:
            d = "M41 16 H59 M41 24 H59";
            break;  // equals
        case 5:     // star
            return "<polygon points=\"50,8 54,17 64,18 56,24 59,33 50,28 41,33 44,24 36,18 46,17\" "
                   "fill=\"#FFC83D\" stroke=\"" +
                   kInk + "\" stroke-width=\"1.5\" stroke-linejoin=\"round\"/>";
        case 6:  // heart
            return "<path d=\"M50 32 L39 21 C34 15 41 8 47 13 L50 16 L53 13 C59 8 66 15 61 21 Z\" "
                   "fill=\"#FF5A7A\" stroke=\"" +
                   kInk + "\" stroke-width=\"1.5\" stroke-linejoin=\"round\"/>";
        case 7:  // a round bobble
            return "<circle cx=\"50\" cy=\"18\" r=\"8\" fill=\"#FFC83D\" stroke=\"" + kInk +
                   "\" stroke-width=\"1.5\"/>";
        // Takes 0, the default sign of sumi, and any number without a case.
        default:
            d = "M50 12 V28 M42 20 H58";
            break;  // plus
    }
    // The same path twice: a wide stroke in the tuft's colour, then a thin, faint ink line along
    // its middle.
    return "<path d=\"" + d +
           "\" stroke=\"#FFC83D\" stroke-width=\"7\" "
           "stroke-linecap=\"round\"/><path d=\"" +
           d + "\" stroke=\"" + kInk +
           "\" stroke-width=\"1.5\" stroke-linecap=\"round\" fill=\"none\" "
           "stroke-opacity=\"0.35\"/>";
}

// Sumi, the game's own helper: a round sky-blue friend with a plus-sign tuft, big eyes and
// short arms. Each pose changes the arms, the eyes and the mouth.
std::string sumi(const std::string& pose, int w, int h, const Coat& coat = kSkyBlue, int sign = 0) {
    // The pose is compared by name in each block below, and a name that no block knows, such as
    // wait, falls to the last branch: hanging arms, open eyes and a small smile.
    const bool arms_up = pose == "happy" || pose == "cheer";
    std::string s = open(w, h, 100, 100);
    s += std::string(
             "<defs><linearGradient id=\"b\" x1=\"0\" y1=\"0\" x2=\"0\" y2=\"100%\">"
             "<stop offset=\"0\" stop-color=\"") +
         coat.light + "\"/><stop offset=\"1\" stop-color=\"" + coat.deep +
         "\"/></linearGradient></defs>";
    // Shadow on the ground, feet, arms behind the body.
    s += "<ellipse cx=\"50\" cy=\"95\" rx=\"26\" ry=\"4\" fill=\"#1E2A55\" fill-opacity=\"0.18\"/>";
    s += "<ellipse cx=\"38\" cy=\"90\" rx=\"9\" ry=\"5\" fill=\"" + std::string(coat.feet) +
         "\" stroke=\"" + kInk + "\" stroke-width=\"2.5\"/><ellipse cx=\"62\" cy=\"90\" rx=\"9\" " +
         "ry=\"5\" fill=\"" + coat.feet + "\" stroke=\"" + kInk + "\" stroke-width=\"2.5\"/>";
    // Ends one path element and begins the next, so limb can draw its curve twice: 9 wide in ink,
    // then 4.5 wide in the coat's colour. That leaves an ink border of 2.25 on each side.
    const std::string arm =
        "fill=\"none\" stroke=\"" + kInk + "\" stroke-width=\"9\" stroke-linecap=\"round\"/><path ";
    auto limb = [&](const std::string& d) {
        return "<path d=\"" + d + "\" " + arm + "d=\"" + d + "\" fill=\"none\" stroke=\"" +
               coat.limb + "\" stroke-width=\"4.5\" " + "stroke-linecap=\"round\"/>";
    };
    // The arms start inside the body's circle, which is painted afterwards and hides their inner
    // ends.
    if (arms_up) {
        s += limb("M24 58 Q12 44 14 30") + limb("M76 58 Q88 44 86 30");
    } else if (pose == "oops") {
        s += limb("M24 60 Q10 66 14 76") + limb("M74 52 Q86 36 72 26");
    } else if (pose == "comfort") {
        s += limb("M24 60 Q12 68 16 78") + limb("M76 60 Q92 58 96 50");
    } else {
        s += limb("M24 60 Q12 68 16 78") + limb("M76 60 Q88 68 84 78");
    }
    // Body and tuft.
    s += "<circle cx=\"50\" cy=\"56\" r=\"32\" fill=\"url(#b)\" stroke=\"" + kInk +
         "\" stroke-width=\"3\"/>";
    // Has to follow the body: the circle's top edge is at 24 and the plus sign reaches down to 28,
    // so its foot would otherwise be covered.
    s += tuft(sign);
    // Cheeks.
    s += "<ellipse cx=\"32\" cy=\"64\" rx=\"6\" ry=\"3.5\" fill=\"#FF8FB1\" fill-opacity=\"0.8\"/>"
         "<ellipse cx=\"68\" cy=\"64\" rx=\"6\" ry=\"3.5\" fill=\"#FF8FB1\" "
         "fill-opacity=\"0.8\"/>";
    // Eyes.
    if (pose == "cheer") {
        s += "<path d=\"M34 52 Q40 44 46 52 M54 52 Q60 44 66 52\" fill=\"none\" stroke=\"" + kInk +
             "\" stroke-width=\"3.5\" stroke-linecap=\"round\"/>";
    } else if (pose == "oops") {
        // Two chevrons pointing at each other, as eyes squeezed shut.
        s += "<path d=\"M35 46 L45 52 L35 58 M65 46 L55 52 L65 58\" fill=\"none\" stroke=\"" +
             kInk + "\" stroke-width=\"3.5\" stroke-linecap=\"round\" stroke-linejoin=\"round\"/>";
    } else {
        // For comfort the eyes sit 2 units lower while their highlights stay at 49, higher up in
        // the eye.
        const std::string ey = pose == "comfort" ? "54" : "52";
        s += "<ellipse cx=\"40\" cy=\"" + ey + "\" rx=\"5.5\" ry=\"7\" fill=\"" + kInk +
             "\"/><ellipse cx=\"60\" cy=\"" + ey + "\" rx=\"5.5\" ry=\"7\" fill=\"" + kInk +
             "\"/><circle cx=\"42\" cy=\"49\" r=\"2\" fill=\"#FFFFFF\"/><circle cx=\"62\" "
             "cy=\"49\" r=\"2\" fill=\"#FFFFFF\"/>";
    }
    // Mouth.
    if (pose == "happy" || pose == "cheer") {
        s += "<path d=\"M38 64 Q50 80 62 64 Z\" fill=\"#C2334F\" stroke=\"" + kInk +
             "\" stroke-width=\"2.5\" stroke-linejoin=\"round\"/>";
    } else if (pose == "oops") {
        // The round mouth comes with a drop beside the head, in one fixed colour whatever the
        // coat.
        s += "<ellipse cx=\"50\" cy=\"70\" rx=\"5\" ry=\"6\" fill=\"#C2334F\" stroke=\"" + kInk +
             "\" stroke-width=\"2.5\"/><path d=\"M80 30 Q84 38 80 42 Q76 38 80 30 Z\" "
             "fill=\"#8FDBFF\" stroke=\"" +
             kInk + "\" stroke-width=\"1.5\"/>";
    } else {
        s += "<path d=\"M41 66 Q50 74 59 66\" fill=\"none\" stroke=\"" + kInk +
             "\" stroke-width=\"3\" stroke-linecap=\"round\"/>";
    }
    // What the hands hold.
    if (pose == "cheer") {
        // Painted last so that the star covers the end of the left arm, which the cheer pose
        // raises to 14, 30.
        s += "<polygon points=\"14,18 17,25 24,25 18,29 21,36 14,32 7,36 10,29 4,25 11,25\" "
             "fill=\"#FFC83D\" stroke=\"" +
             kInk + "\" stroke-width=\"2\" stroke-linejoin=\"round\"/>";
    } else if (pose == "comfort") {
        // The transform scales first and shifts afterwards, so the heart's tip at 92, 52 lands at
        // 76.8, 42.8, and its right side stays inside the 100-unit box.
        s += "<path d=\"M92 40 C88 34 80 38 84 44 L92 52 L100 44 C104 38 96 34 92 40 Z\" "
             "fill=\"#FF5A7A\" stroke=\"" +
             kInk + "\" stroke-width=\"2\" transform=\"translate(-6 -4) scale(0.9)\"/>";
    }
    return s + "</svg>";
}

// The family's pictures: Sumi, happy, in eight coats, each with a sign of its own.
constexpr Coat kCoats[8] = {
    kSkyBlue,
    {"#FFB4A8", "#E8503C", "#C93A2A", "#FF8A78"},  // coral
    {"#FFE89A", "#F2B415", "#C98E00", "#FFD24D"},  // sun
    {"#B4F0B0", "#3FB04F", "#2E8A3C", "#7DD886"},  // mint
    {"#D8C4FF", "#8E5CE8", "#6E3FC8", "#B896FF"},  // grape
    {"#FFCB9A", "#F07A1E", "#C85E0A", "#FFA85C"},  // orange
    {"#FFC4E0", "#E8569A", "#C43A7C", "#FF8EC0"},  // pink
    {"#A8F0E8", "#1FA89A", "#16867A", "#5CD6C8"},  // teal
};

// One motif of a mode's world, drawn around (x, ground).
std::string motif(const std::string& world, float x, float ground, int i) {
    // ground is the y of the motif's foot, and y grows downwards, so subtracting from it goes up:
    // a flower on ground 150 has its stem from 150 to 110 and its blossom at 104. A world without
    // a branch of its own gets the star at the end.
    auto n = [](float v) { return std::to_string(v); };
    if (world == "times") {  // flowers
        const char* petals[] = {"#FF8FB1", "#FFD45C", "#B99CFF"};
        return "<path d=\"M" + n(x) + " " + n(ground) + " V" + n(ground - 40) +
               "\" stroke=\"#4FA85A\" stroke-width=\"4\"/><circle cx=\"" + n(x) + "\" cy=\"" +
               n(ground - 46) + "\" r=\"12\" fill=\"" + petals[i % 3] + "\"/><circle cx=\"" + n(x) +
               "\" cy=\"" + n(ground - 46) + "\" r=\"5\" fill=\"#FFF3B0\"/>";
    }
    if (world == "plus") {  // apple trees
        return "<rect x=\"" + n(x - 5) + "\" y=\"" + n(ground - 40) +
               "\" width=\"10\" height=\"40\" fill=\"#A8744A\"/><circle cx=\"" + n(x) + "\" cy=\"" +
               n(ground - 60) + "\" r=\"28\" fill=\"#7CCB72\"/><circle cx=\"" + n(x - 10) +
               "\" cy=\"" + n(ground - 62) + "\" r=\"5\" fill=\"#F0605A\"/><circle cx=\"" +
               n(x + 12) + "\" cy=\"" + n(ground - 52) + "\" r=\"5\" fill=\"#F0605A\"/>";
    }
    if (world == "minus") {  // sailing boats on the waves
        return "<path d=\"M" + n(x - 26) + " " + n(ground - 14) + " H" + n(x + 26) + " L" +
               n(x + 16) + " " + n(ground) + " H" + n(x - 16) +
               " Z\" fill=\"#E98B55\"/><path d=\"M" + n(x) + " " + n(ground - 16) + " V" +
               n(ground - 64) + " L" + n(x + 24) + " " + n(ground - 22) + " Z\" fill=\"#FFFFFF\"/>";
    }
    if (world == "divide") {  // pyramids and cacti of the sand world
        // Even places get a pyramid and odd ones a cactus: five and four along the row of nine.
        if (i % 2 == 0) {
            return "<path d=\"M" + n(x - 40) + " " + n(ground) + " L" + n(x) + " " +
                   n(ground - 56) + " L" + n(x + 40) + " " + n(ground) + " Z\" fill=\"#F2C27B\"/>";
        }
        return "<rect x=\"" + n(x - 6) + "\" y=\"" + n(ground - 50) +
               "\" width=\"12\" height=\"50\" rx=\"6\" fill=\"#6DB86A\"/><rect x=\"" + n(x - 20) +
               "\" y=\"" + n(ground - 36) +
               "\" width=\"10\" height=\"22\" rx=\"5\" fill=\"#6DB86A\"/>";
    }
    if (world == "squares") {  // towers of blocks
        std::string t;
        const char* colours[] = {"#FF9F6B", "#7FC8FF", "#FFD45C", "#B99CFF"};
        // The bound is inclusive, so towers have 2, 3 or 4 blocks for i of 0, 1 and 2, and then
        // start over. Blocks are 28 high at steps of 30, which leaves a gap of 2. With at most
        // four blocks and four colours, no tower repeats a colour.
        for (int k = 0; k <= i % 3 + 1; ++k) {
            t += "<rect x=\"" + n(x - 16) + "\" y=\"" + n(ground - 30.0f * (k + 1)) +
                 "\" width=\"30\" height=\"28\" rx=\"4\" fill=\"" + colours[(i + k) % 4] + "\"/>";
        }
        return t;
    }
    if (world == "roots") {  // trees that show their roots
        // The lower-case path commands are relative to the foot of the trunk, so the roots end 8
        // and 14 units below ground.
        return "<path d=\"M" + n(x) + " " + n(ground) + " q-14 10 -24 8 M" + n(x) + " " +
               n(ground) + " q14 10 24 8 M" + n(x) + " " + n(ground) +
               " v14\" stroke=\"#A8744A\" "
               "stroke-width=\"4\" fill=\"none\"/><rect x=\"" +
               n(x - 5) + "\" y=\"" + n(ground - 44) +
               "\" width=\"10\" height=\"44\" fill=\"#A8744A\"/>"
               "<path d=\"M" +
               n(x - 30) + " " + n(ground - 40) + " L" + n(x) + " " + n(ground - 100) + " L" +
               n(x + 30) + " " + n(ground - 40) + " Z\" fill=\"#4FA85A\"/>";
    }
    if (world == "mixed") {  // balloons in the four colours of the signs
        const char* colours[] = {"#FF8FB1", "#7CCB72", "#7FC8FF", "#FF9F6B"};
        // The string ends at ground - 46, exactly the lower edge of the balloon: its centre is at
        // ground - 66 and its vertical radius is 20.
        return "<path d=\"M" + n(x) + " " + n(ground) + " V" + n(ground - 46) +
               "\" stroke=\"#8A8FA8\" stroke-width=\"2\"/><ellipse cx=\"" + n(x) + "\" cy=\"" +
               n(ground - 66) + "\" rx=\"16\" ry=\"20\" fill=\"" + colours[i % 4] + "\"/>";
    }
    // daily: a calm evening with a moon and stars
    return "<polygon points=\"" + n(x) + "," + n(ground - 90) + " " + n(x + 5) + "," +
           n(ground - 80) + " " + n(x + 15) + "," + n(ground - 78) + " " + n(x + 7) + "," +
           n(ground - 71) + " " + n(x + 9) + "," + n(ground - 60) + " " + n(x) + "," +
           n(ground - 66) + " " + n(x - 9) + "," + n(ground - 60) + " " + n(x - 7) + "," +
           n(ground - 71) + " " + n(x - 15) + "," + n(ground - 78) + " " + n(x - 5) + "," +
           n(ground - 80) + "\" fill=\"#FFE07A\"/>";
}

// A band of a mode's world along the bottom of the screen: two soft hills (or waves) with the
// world's motifs along them, in light colours so that text above them keeps its contrast.
std::string world(const std::string& name, int w, int h) {
    // The ground goes on below the layout's bottom edge for screens taller than 16:9.
    const float bw = 2000.0f, bh = 300.0f;
    // Fill colours of the hill behind the motifs and the one in front of them.
    struct Look {
        const char* far;
        const char* near;
    };
    // The default serves times and plus, which have no line below, and any name that is not known.
    Look look{"#BFE8B8", "#9ED89A"};
    if (name == "minus") look = {"#A9DDF7", "#86CDF2"};
    if (name == "divide") look = {"#F8E2B4", "#F2D196"};
    if (name == "squares") look = {"#D6E4F5", "#C0D5EE"};
    if (name == "roots") look = {"#C8E6B0", "#A9D68E"};
    if (name == "mixed") look = {"#F4D6F0", "#E9C0E6"};
    if (name == "daily") look = {"#B9B2EE", "#A49BE6"};
    std::string s = open(w, h, bw, bh);
    // Each T mirrors the control point before it, so the crest runs on without a kink; V300 H0 Z
    // then fills down to the bottom of the box.
    s += "<path d=\"M0 120 Q250 70 500 110 T1000 100 T1500 110 T2000 96 V300 H0 Z\" fill=\"" +
         std::string(look.far) + "\"/>";
    for (int i = 0; i < 9; ++i) {
        // Runs from 110 to 1910 in steps of 225, inside the box of 2000. The ground under the
        // motifs alternates between 150 and 160.
        const float x = 110.0f + 225.0f * static_cast<float>(i);
        s += motif(name, x, i % 2 == 0 ? 150.0f : 160.0f, i);
    }
    // Comes after the motifs, so it covers whatever of them reaches below its edge and they seem
    // to stand between the hills.
    s += "<path d=\"M0 160 Q300 130 600 156 T1200 150 T2000 156 V300 H0 Z\" fill=\"" +
         std::string(look.near) + "\"/>";
    return s + "</svg>";
}

}  // namespace

// Built on the first call and kept until the program ends, so the reference stays valid. svg does
// not consult this list: a new picture needs an entry here as well as a branch or table row there.
const std::vector<std::string>& names() {
    static const std::vector<std::string> all = {
        "mascot_wait", "mascot_happy", "mascot_oops", "mascot_cheer", "mascot_comfort",
        "world_times", "world_plus",   "world_minus", "world_divide", "world_squares",
        "world_roots", "world_mixed",  "world_daily", "child_0",      "child_1",
        "child_2",     "child_3",      "child_4",     "child_5",      "child_6",
        "child_7",
    };
    return all;
}

std::string svg(const std::string& name, int width, int height) {
    // An empty string is the answer for a size without pixels, as for an unknown name.
    if (width <= 0 || height <= 0) return {};
    // Only the prefix is checked, so an unknown pose still draws a figure and an unknown world
    // still draws a band. The 7 and the 6 are the lengths of the prefixes.
    if (name.rfind("mascot_", 0) == 0) return sumi(name.substr(7), width, height);
    if (name.rfind("world_", 0) == 0) return world(name.substr(6), width, height);
    // The exact length allows a single digit and the range keeps it inside the eight coats:
    // child_8 and child_10 both end up at the empty string.
    if (name.size() == 7 && name.rfind("child_", 0) == 0 && name[6] >= '0' && name[6] <= '7') {
        const int i = name[6] - '0';
        // One number picks both coat and sign: child_2 wears the sun coat with the minus sign, and
        // child_0 looks the same as mascot_happy.
        return sumi("happy", width, height, kCoats[i], i);
    }
    return {};
}

}  // namespace desktop::mascot
