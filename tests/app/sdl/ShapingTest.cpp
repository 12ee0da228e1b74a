#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/sdl/Fonts.h"
#include "app/sdl/ShapedText.h"
#include "app/sdl/TextRuns.h"
#include "tests/app/desktop/Pictures.h"

namespace {

using desktop::ShapedText;
using desktop::TextRun;

constexpr SDL_Color kInk{0, 0, 0, 255};

std::string quoted(const std::string& s) {
    std::string out = "'";
    for (char c : s) {
        if (c == '\'') {
            out += "'\\''";
        } else {
            out += c;
        }
    }
    return out + "'";
}

std::string run_command(const std::string& command) {
    std::string out;
    if (FILE* p = popen(command.c_str(), "r")) {
        char buf[4096];
        std::size_t n;
        while ((n = fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
        pclose(p);
    }
    return out;
}

// The reference: HarfBuzz's own command-line shaper and viewer (hb-shape, hb-view) on the face
// each run was given, in the run's direction and script, at the same pixel size.
struct Reference {
    std::vector<int> cells;  // the glyphs' edges, from 0 to the line's width
    SDL_Surface* picture = nullptr;
};

std::string hb_options(const std::pair<std::string, int>& face, const TextRun& run, int px) {
    return " --font-size=" + std::to_string(px) + " --face-index=" + std::to_string(face.second) +
           " --direction=" + (run.rtl ? "rtl" : "ltr") + " --script=" + run.script + " " +
           quoted(face.first);
}

Reference reference(desktop::Fonts& fonts, const std::string& text, int px) {
    Reference ref;
    const auto runs = desktop::visual_runs(
        text, [&](const std::u32string& c) { return fonts.face_for(c, false); });
    std::vector<SDL_Surface*> pieces;
    int width = 0, height = 0;
    ref.cells.push_back(0);
    for (const TextRun& run : runs) {
        EXPECT_GE(run.face, 0) << "no face for a run of " << text;
        const auto face = fonts.face_file(run.face, false);
        const std::string piece = text.substr(run.begin, run.end - run.begin);
        const std::string json = run_command("hb-shape --output-format=json --no-glyph-names" +
                                             hb_options(face, run, px) + " " + quoted(piece));
        // Each glyph's "ax" is its advance in pixels at this size.
        for (std::size_t at = json.find("\"ax\":"); at != std::string::npos;
             at = json.find("\"ax\":", at + 1)) {
            ref.cells.push_back(ref.cells.back() + std::atoi(json.c_str() + at + 5));
        }
        const std::string file = "/tmp/starsums-shaping-" + std::to_string(getpid()) + ".png";
        run_command(
            "hb-view --margin=0 --background='#FFFFFF00' --foreground='#000000'"
            " --output-format=png -o " +
            file + hb_options(face, run, px) + " " + quoted(piece));
        SDL_Surface* raw = IMG_Load(file.c_str());
        std::remove(file.c_str());
        EXPECT_NE(raw, nullptr) << "hb-view drew nothing for " << piece;
        if (!raw) continue;
        SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(raw);
        width += s->w;
        height = std::max(height, s->h);
        pieces.push_back(s);
    }
    ref.picture = SDL_CreateRGBSurfaceWithFormat(0, std::max(1, width), std::max(1, height), 32,
                                                 SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(ref.picture, nullptr, 0);
    int x = 0;
    for (SDL_Surface* s : pieces) {
        SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_NONE);
        SDL_Rect at{x, 0, s->w, s->h};
        SDL_BlitSurface(s, nullptr, ref.picture, &at);
        x += s->w;
        SDL_FreeSurface(s);
    }
    return ref;
}

// How much ink (alpha, in whole pixels) the picture has in columns [from, to).
double ink(SDL_Surface* s, int from, int to) {
    double sum = 0;
    SDL_LockSurface(s);
    for (int y = 0; y < s->h; ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(
            static_cast<const Uint8*>(s->pixels) + static_cast<std::ptrdiff_t>(y) * s->pitch);
        for (int x = std::max(0, from); x < std::min(s->w, to); ++x) sum += (row[x] >> 24) / 255.0;
    }
    SDL_UnlockSurface(s);
    return sum;
}

// Glyph by glyph: each glyph's cell holds about the ink the reference has there. A name drawn
// backwards, unjoined or in the wrong face puts its ink in other cells.
void expect_matches(SDL_Surface* ours, const Reference& ref, const std::string& name) {
    ASSERT_NE(ours, nullptr) << name;
    const int width = ref.cells.back();
    EXPECT_NEAR(ours->w, width, 2 + width / 25) << name;
    for (std::size_t i = 0; i + 1 < ref.cells.size(); ++i) {
        const double want = ink(ref.picture, ref.cells[i], ref.cells[i + 1]);
        const double got = ink(ours, ref.cells[i], ref.cells[i + 1]);
        EXPECT_NEAR(got, want, 8.0 + 0.2 * want)
            << name << ": glyph " << i << " of " << ref.cells.size() - 1;
    }
}

struct Name {
    const char* what;
    std::string text;
};

const std::vector<Name>& names() {
    static const std::vector<Name> list = {
        {"Arabic", "\xd8\xb3\xd8\xa7\xd8\xb1\xd8\xa9"},  // سارة
        {"Hebrew", "\xd7\x93\xd7\xa0\xd7\x94"},          // דנה
        {"Hindi",
         "\xe0\xa4\xaa\xe0\xa5\x8d\xe0\xa4\xb0\xe0\xa4\xbf\xe0\xa4\xaf\xe0\xa4\xbe"},  // प्रिया
        {"Chinese", "\xe6\x9d\x8e\xe5\xb0\x8f\xe9\xbe\x99"},                           // 李小龙
        {"Thai", "\xe0\xb8\xaa\xe0\xb8\xa1\xe0\xb8\x8a\xe0\xb8\xb2\xe0\xb8\xa2"},  // สมชาย
        {"decomposed Zoë", "Zoe\xcc\x88"},
        {"Arabic with a digit", "\xd8\xb3\xd8\xa7\xd8\xb1\xd8\xa9 7"},
    };
    return list;
}

TEST(Shaping, NamesInEveryScriptMatchHarfBuzzsReferenceGlyphByGlyph) {
    ASSERT_EQ(std::system("command -v hb-shape >/dev/null && command -v hb-view >/dev/null"), 0)
        << "the reference shaper (libharfbuzz-bin) is missing";
    desktop::Fonts& fonts = pictures::fonts();
    ShapedText shaped(fonts);
    constexpr int px = 40;
    for (const Name& n : names()) {
        SCOPED_TRACE(n.what);
        EXPECT_TRUE(shaped.needed(n.text, false) || std::string(n.what) == "decomposed Zoë");
        Reference ref = reference(fonts, n.text, px);
        SDL_Surface* ours = shaped.line(n.text, px, false, 0, kInk, kInk);
        expect_matches(ours, ref, n.what);
        SDL_FreeSurface(ours);
        SDL_FreeSurface(ref.picture);
    }
}

TEST(Shaping, TheReferenceTellsABackwardsUnjoinedNameFromARightOne) {
    // What the game drew before: SDL_ttf's default, left to right, no script.
    desktop::Fonts& fonts = pictures::fonts();
    const std::string sara = names()[0].text;
    Reference ref = reference(fonts, sara, 40);
    TTF_Font* font = fonts.get(0, 40, false, 0);
    SDL_Surface* plain = TTF_RenderUTF8_Blended(font, sara.c_str(), kInk);
    ASSERT_NE(plain, nullptr);
    int off = 0;
    for (std::size_t i = 0; i + 1 < ref.cells.size(); ++i) {
        const double want = ink(ref.picture, ref.cells[i], ref.cells[i + 1]);
        off += std::fabs(ink(plain, ref.cells[i], ref.cells[i + 1]) - want) > 8.0 + 0.2 * want;
    }
    EXPECT_GE(off, 2);
    SDL_FreeSurface(plain);
    SDL_FreeSurface(ref.picture);
}

TEST(Shaping, RunsStandInTheOrderTheBidirectionalAlgorithmGives) {
    // A chooser of its own: face 1 for CJK ideographs, 0 for the rest.
    auto chooser = [](const std::u32string& c) { return c[0] >= 0x4E00 && c[0] < 0xA000; };
    struct Piece {
        std::string text;
        bool rtl;
        std::string script;
        int face;
    };
    struct Case {
        std::string line;
        std::vector<Piece> runs;  // left to right on the screen
    };
    const std::string sara = "\xd8\xb3\xd8\xa7\xd8\xb1\xd8\xa9", dana = "\xd7\x93\xd7\xa0\xd7\x94";
    const std::vector<Case> cases = {
        {"Ada", {{"Ada", false, "Latn", 0}}},
        // A right-to-left paragraph: the digit stands left of the name, itself left to right.
        {sara + " 7", {{"7", false, "Arab", 0}, {sara + " ", true, "Arab", 0}}},
        // A left-to-right paragraph with a Hebrew word and a number after it.
        {"Dana " + dana + " 12",
         {{"Dana ", false, "Latn", 0}, {"12", false, "Hebr", 0}, {dana + " ", true, "Hebr", 0}}},
        // A face change splits a run; the space before the ideographs stays with the Latin.
        {"Li \xe6\x9d\x8e", {{"Li ", false, "Latn", 0}, {"\xe6\x9d\x8e", false, "Hani", 1}}},
        // Two Hebrew words with a Latin one between them, in a Hebrew paragraph.
        {dana + " Bo " + dana,
         {{dana, true, "Hebr", 0},
          {" ", true, "Latn", 0},
          {"Bo", false, "Latn", 0},
          {dana + " ", true, "Hebr", 0}}},
    };
    for (const Case& c : cases) {
        const auto runs = desktop::visual_runs(c.line, chooser);
        std::string got, want;
        for (const TextRun& r : runs) {
            got += "[" + c.line.substr(r.begin, r.end - r.begin) + (r.rtl ? "|rtl|" : "|ltr|") +
                   r.script + "|" + std::to_string(r.face) + "]";
        }
        for (const Piece& p : c.runs) {
            want += "[" + p.text + (p.rtl ? "|rtl|" : "|ltr|") + p.script + "|" +
                    std::to_string(p.face) + "]";
        }
        EXPECT_EQ(got, want) << c.line;
    }
    EXPECT_TRUE(desktop::runs_right_to_left("7 " + sara));
    EXPECT_FALSE(desktop::runs_right_to_left("12 Ada " + sara));
    EXPECT_FALSE(desktop::runs_right_to_left("123"));
}

TEST(Shaping, AFaceIsChosenForAWholeCharacterNeverForHalfOfOne) {
    std::vector<std::u32string> asked;
    desktop::visual_runs("Zoe\xcc\x88 \xf0\x9f\x91\xa8\xe2\x80\x8d\xf0\x9f\x91\xa9",
                         [&](const std::u32string& c) {
                             asked.push_back(c);
                             return 0;
                         });
    ASSERT_EQ(asked.size(), 5u);
    EXPECT_EQ(asked[2], (std::u32string{U'e', 0x308}));
    EXPECT_EQ(asked[4], (std::u32string{0x1F468, 0x200D, 0x1F469}));
}

int colourful_pixels(SDL_Surface* s) {
    int n = 0;
    SDL_LockSurface(s);
    for (int y = 0; y < s->h; ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(
            static_cast<const Uint8*>(s->pixels) + static_cast<std::ptrdiff_t>(y) * s->pitch);
        for (int x = 0; x < s->w; ++x) {
            const int r = (row[x] >> 16) & 255, g = (row[x] >> 8) & 255, b = row[x] & 255;
            if ((row[x] >> 24) > 200 && std::max({r, g, b}) - std::min({r, g, b}) > 60) ++n;
        }
    }
    SDL_UnlockSurface(s);
    return n;
}

TEST(Shaping, EmojiAreOneColourPictureAndACharacterNoFaceHasIsOneBox) {
    desktop::Fonts& fonts = pictures::fonts();
    ShapedText shaped(fonts);
    constexpr int px = 40;
    const int line_height = TTF_FontHeight(fonts.get(0, px, false, 0));
    // A family (three people joined) is one picture of the line's height, not three.
    const std::string family =
        "\xf0\x9f\x91\xa8\xe2\x80\x8d\xf0\x9f\x91\xa9\xe2\x80\x8d\xf0\x9f\x91\xa7";
    SDL_Surface* pic = shaped.line(family, px, false, 0, kInk, kInk);
    ASSERT_NE(pic, nullptr);
    EXPECT_NEAR(pic->h, line_height, 1);
    EXPECT_LT(pic->w, line_height * 3 / 2);
    SDL_FreeSurface(pic);
    // A smiling face keeps its yellow, whatever the ink.
    pic = shaped.line("\xf0\x9f\x98\x80", px, false, 0, kInk, kInk);
    ASSERT_NE(pic, nullptr);
    EXPECT_GT(colourful_pixels(pic), pic->w * pic->h / 4) << "drawn without its colours";
    SDL_FreeSurface(pic);

    // A private-use character and an unassigned one: a box each, as wide as the box sign.
    SDL_Surface* box = shaped.line("\xe2\x96\xa1", px, false, 0, kInk, kInk);
    SDL_Surface* missing =
        shaped.line("\xf4\x8f\xbf\xbd\xf3\xb0\x80\x80", px, false, 0, kInk, kInk);
    ASSERT_NE(box, nullptr);
    ASSERT_NE(missing, nullptr);
    EXPECT_NEAR(missing->w, 2 * box->w, 1);
    EXPECT_NEAR(ink(missing, 0, missing->w), 2 * ink(box, 0, box->w), 2.0);
    SDL_FreeSurface(box);
    SDL_FreeSurface(missing);
}

TEST(Shaping, CaretStopsFollowTheReadingDirection) {
    ShapedText shaped(pictures::fonts());
    std::vector<desktop::CaretStop> stops;
    const std::string dana = "\xd7\x93\xd7\xa0\xd7\x94";
    SDL_Surface* pic = shaped.line(dana, 40, false, 0, kInk, kInk, &stops);
    ASSERT_NE(pic, nullptr);
    ASSERT_EQ(stops.size(), 4u);
    // Right to left: the start at the right edge, each letter further left, the end at 0.
    EXPECT_EQ(desktop::caret_x(stops, 0), pic->w);
    EXPECT_GT(desktop::caret_x(stops, 2), desktop::caret_x(stops, 4));
    EXPECT_EQ(desktop::caret_x(stops, dana.size()), 0);
    SDL_FreeSurface(pic);
    // Left to right with an accent typed as a mark: three stops past the start, none inside ë.
    pic = shaped.line("Zoe\xcc\x88", 40, false, 0, kInk, kInk, &stops);
    ASSERT_EQ(stops.size(), 4u);
    EXPECT_EQ(desktop::caret_x(stops, 0), 0);
    EXPECT_EQ(desktop::caret_x(stops, 5), pic->w);
    EXPECT_EQ(desktop::caret_x(stops, 4), desktop::caret_x(stops, 2));
    SDL_FreeSurface(pic);
}

}  // namespace
