#include <string>

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/language/sprache.h"
#include "game/language/spracheauswahl.h"
#include "game/menus/modiauswahl.h"
#include "game/practice/uebung.h"
#include "game/shell/ipad2.h"
#include "game/shell/ipadspotter.h"
#include "game/shell/istablet.h"
#include "game/shell/screenshots.h"
#include "game/state/Progress.h"
#include "scenes/Art.h"
#include "scenes/Catalogue.h"
#include "scenes/Kit.h"
#include "scenes/Mascot.h"
#include "scenes/Texts.h"

namespace scenes {

namespace {

using engine::Color;
using engine::Object;
using engine::Scene;
using engine::Vec2;
namespace palette = kit::palette;

// One row of the table below. The symbol has its own font size because longer symbols must fit the
// same 380-wide label: "+" uses 170, "+−×÷" only 104.
struct ModeTile {
    const char* object_name;
    int modus;
    const char* symbol;
    float symbol_font;
    // The scene's text of the name label; addition and division keep it in every language,
    // so theirs are words that read the same in German and English.
    const char* scene_name;
    const Words* names;
    Color top;
    Color bottom;
    Vec2 pos;
};

// The order is part of the wiring: build_mode_selection() picks the totals and names by index, so
// moving a row means changing those assignments too. Positions form a grid with columns 450 apart
// and rows 410 apart, which leaves gaps of 50 and 40 around tiles of 400 by 370. The eighth cell,
// at 675, 320, is taken by the practice tile.
const ModeTile kTiles[] = {
    {"Multiplication",
     game::kMultiplication,
     "×",
     170.0f,
     "Multiplikation",
     &texts::mode_multiplication,
     palette::berry,
     Color::rgb(200, 40, 96),
     {-675.0f, -90.0f}},
    {"Addition",
     game::kAddition,
     "+",
     170.0f,
     "Addition",
     &texts::mode_addition,
     palette::grass,
     Color::rgb(41, 123, 52),
     {-225.0f, -90.0f}},
    {"Subtraction",
     game::kSubtraction,
     "−",
     170.0f,
     "Subtraktion",
     &texts::mode_subtraction,
     palette::sea,
     Color::rgb(22, 112, 177),
     {225.0f, -90.0f}},
    {"Division",
     game::kDivision,
     "÷",
     170.0f,
     "Division",
     &texts::mode_division,
     palette::orange,
     Color::rgb(179, 76, 28),
     {675.0f, -90.0f}},
    {"Squares",
     game::kSquares,
     "x²",
     140.0f,
     "Quadratzahlen",
     &texts::mode_squares,
     palette::grape,
     Color::rgb(104, 64, 196),
     {-675.0f, 320.0f}},
    {"Roots",
     game::kRoots,
     "√",
     170.0f,
     "Wurzeln",
     &texts::mode_roots,
     Color::rgb(140, 101, 15),
     Color::rgb(156, 91, 11),
     {-225.0f, 320.0f}},
    {"Mixed",
     game::kMixedMode,
     "+−×÷",
     104.0f,
     "Gemischt",
     &texts::mode_mixed,
     palette::red,
     Color::rgb(190, 40, 120),
     {225.0f, 320.0f}},
};

constexpr Vec2 kTileSize{400.0f, 370.0f};

// Pointers into a finished tile, kept just long enough to wire them up; the struct owns none of
// them.
struct BuiltTile {
    engine::Label* name;
    game::sprache* names;
    engine::Label* total;
};

// Makes one tile under modes and returns the parts that other components fill in later. modi must
// live as long as the tile, since the button's handler holds a reference to it.
BuiltTile build_tile(Scene& scene, Object& modes, const ModeTile& t, game::modiauswahl& modi) {
    auto& tile = kit::panel(scene, modes, t.object_name, t.pos, kTileSize, t.top, 56.0f);
    tile.get<engine::Image>()->set_gradient(t.top, t.bottom);
    tile.get<engine::Image>()->set_shadow(12.0f);
    const int modus = t.modus;
    // The mode number is copied into the handler, while modi is held by reference because the
    // press must reach the one component on the root.
    tile.add<engine::Button>().on_press([&modi, modus] { modi.auswahl(modus); });

    auto& symbol = kit::label(scene, tile, "Symbol", t.symbol, {0, -70}, {380, 200}, t.symbol_font,
                              palette::white);
    symbol.set_outline(6.0f, Color::rgb(0, 0, 0, 70));
    auto& name =
        kit::label(scene, tile, "Name", t.scene_name, {0, 62}, {384, 64}, 40.0f, palette::white);
    name.set_outline(3.0f, Color::rgb(0, 0, 0, 90));

    auto& pill = kit::panel(scene, tile, "Stars", {0, 138}, {220, 66},
                            Color::rgb(255, 255, 255, 230), 33.0f);
    pill.get<engine::Image>()->set_shadow(0.0f);
    kit::picture(scene, pill, "Star", art::star, {-62, 0}, {54, 54});
    auto& total = kit::label(scene, pill, "Total", "0", {30, 0}, {140, 60}, 44.0f, palette::ink);
    // words_on() attaches the row's words to the name label's object; its result is kept so that
    // spracheauswahl can be given the label and its words as a pair.
    return {&name, &words_on(name.object(), *t.names), &total};
}

// Decoration along the edges, which the device class hides on tablets (t1), and a soft
// round glow and a band of light behind the tiles. On a notched phone the band runs from
// edge to edge of the window, clear of the notch above and below (ipadspotter), and the
// glow gathers into an oval in the middle (ipad2).
Object& build_backdrop(Scene& scene, Object& root) {
    auto& decor = kit::group(scene, root, "Decor", {0, 0}, {1920, 1080});
    const Color cloud = Color::rgb(255, 255, 255, 160);
    kit::picture(scene, decor, "Cloud1", art::cloud, {-820, -300}, {300, 160}, cloud);
    kit::picture(scene, decor, "Cloud2", art::cloud, {840, -330}, {260, 140}, cloud);
    kit::picture(scene, decor, "Cloud3", art::cloud, {-860, 470}, {280, 150}, cloud);
    kit::picture(scene, decor, "Sparkle1", art::star, {-880, 120}, {60, 60},
                 Color::rgb(255, 255, 255, 200));
    kit::picture(scene, decor, "Sparkle2", art::star, {880, 130}, {50, 50},
                 Color::rgb(255, 255, 255, 200));

    auto& glow = kit::panel(scene, root, "Glow", {0, 60}, {1300, 1300},
                            Color::rgb(255, 255, 255, 46), 650.0f);
    glow.get<engine::Image>()->set_shadow(0.0f);
    glow.add<game::ipad2>().b = &glow;
    auto& band =
        kit::panel(scene, root, "Band", {0, 115}, {1920, 820}, Color::rgb(255, 255, 255, 40), 0.0f);
    band.add<game::ipadspotter>().rt = &band;
    return decor;
}

// The way back to the menu at the top left and the age at the top right.
void build_top_row(Scene& scene, Object& root, game::modiauswahl& modi) {
    auto& back = kit::button(
        scene, root, "Back", "Zurück zum Menü", {-690, -455}, {460, 140}, palette::sea,
        [&modi] { modi.back(); }, 44.0f);
    modi.back2 = back.find("Text")->get<engine::Label>();
    kit::with_icon(scene, back, art::home);

    auto& age_chip =
        kit::panel(scene, root, "AgeChip", {720, -455}, {360, 110}, palette::card, 55.0f);
    (void)age_chip;
    modi.alter =
        &kit::label(scene, root, "Age", "ALTER:", {720, -455}, {340, 100}, 52.0f, palette::ink);
}

// The seven mode tiles with their star totals and their names in the player's language.
Object& build_modes(Scene& scene, Object& root, game::modiauswahl& modi) {
    auto& modes = kit::group(scene, root, "Modes", {0, 0}, {1920, 1080});
    BuiltTile built[7];
    for (int i = 0; i < 7; ++i) built[i] = build_tile(scene, modes, kTiles[i], modi);
    // kTiles order: multiplication, addition, subtraction, division, squares, roots, mixed.
    modi.multi = built[0].total;
    modi.add = built[1].total;
    modi.sub = built[2].total;
    modi.divi = built[3].total;
    modi.pot = built[4].total;
    modi.wur = built[5].total;
    modi.gem = built[6].total;

    auto& relay = root.add<game::spracheauswahl>();
    relay.mult = built[0].name;
    relay.mults = built[0].names;
    relay.add = built[1].name;
    relay.adds = built[1].names;
    relay.sub = built[2].name;
    relay.subs = built[2].names;
    relay.div = built[3].name;
    relay.divs = built[3].names;
    relay.pot = built[4].name;
    relay.pots = built[4].names;
    relay.wurz = built[5].name;
    relay.wurzs = built[5].names;
    relay.gem = built[6].name;
    relay.gems = built[6].names;
    return modes;
}

// The way into practice, at the end of the second row of modes.
void build_practice_tile(Scene& scene, Object& root, Object& modes) {
    auto& way = root.add<game::uebung>();
    auto& practice =
        kit::panel(scene, modes, "Practice", {675.0f, 320.0f}, kTileSize, palette::sea, 56.0f);
    practice.get<engine::Image>()->set_gradient(Color::rgb(13, 121, 110), Color::rgb(14, 121, 109));
    practice.get<engine::Image>()->set_shadow(12.0f);
    practice.add<engine::Button>().on_press([&way] { way.liste(); });
    kit::picture(scene, practice, "Symbol", art::praise, {0, -60}, {220, 220});
    auto& practice_name =
        kit::label(scene, practice, "Name", "Üben", {0, 110}, {384, 70}, 52.0f, palette::white);
    practice_name.set_outline(3.0f, Color::rgb(0, 0, 0, 110));
    translate(practice_name, texts::practice);
}

}  // namespace

// The mode selection: seven big, colourful tiles, one per operation mode, each with its
// star total; the age at the top right and the way back at the top left.
void build_mode_selection(Scene& scene) {
    auto& root = kit::canvas(scene);
    auto& decor = build_backdrop(scene, root);

    auto& title =
        kit::label(scene, root, "Title", "Starsums", {0, -455}, {800, 140}, 110.0f, palette::title);
    title.set_outline(7.0f, Color::rgb(255, 255, 255, 200));

    auto& modi = root.add<game::modiauswahl>();
    auto& device = root.add<game::istablet>();
    device.t1 = &decor;
    modi.tablet = &device;

    build_top_row(scene, root, modi);
    auto& modes = build_modes(scene, root, modi);
    build_practice_tile(scene, root, modes);
    // Sumi between the title and the age, glad to see the child choose.
    mascot(scene, root, {415, -452}, 150).show(Mascot::Pose::Happy);
    root.add<game::screenshots>();
}

}  // namespace scenes
