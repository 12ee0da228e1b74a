/*
 * Builds the practice menu from a table. build_practice() lays out the clouds, headings and back
 * button, then has build_tile() turn each row of kTiles into a pressable panel. The tiles and the
 * back button all call the one game::uebung on the root, so it is added before them and has to
 * outlive them. The run's tile gets its level badge last, because it is looked up by name among
 * the finished tiles.
 */
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/practice/uebung.h"
#include "game/shell/screenshots.h"
#include "scenes/Art.h"
#include "scenes/Catalogue.h"
#include "scenes/FactMapParts.h"
#include "scenes/Kit.h"
#include "scenes/Mascot.h"
#include "scenes/Texts.h"

// The practice screen: six big tiles, one per practice scene, each with a picture made of its
// sign and an icon, its name and a line about it; the multiplication run's tile shows the
// level it will play. The way back leads to the mode selection.
namespace scenes {

namespace {

using engine::Color;
using engine::Object;
using engine::Scene;
using engine::Vec2;
namespace palette = kit::palette;

// One row of the menu. object_name is what find() looks for, so it has to be unique among the
// tiles; scene is the number handed to spielen(). scene_name and scene_about are the German texts
// a label is built with, while name and about are the Words that translate() gets for the same
// labels and may not be null.
struct PracticeTile {
    const char* object_name;
    int scene;
    const char* symbol;
    const char* icon;
    const char* scene_name;
    const Words* name;
    const char* scene_about;
    const Words* about;
    Color top;
    Color bottom;
    Vec2 pos;
};

// The multiplication run has to stay in the first row: build_practice() takes kTiles[0] as the
// tile that carries the level badge. The positions form a grid of three columns (-600, 0, 600) and
// two rows (-95, 315), so a new tile needs a free place as well as a row here.
const PracticeTile kTiles[] = {
    {"Mal-Sterne",
     kMultiplicationRun,
     "3 × 4",
     art::star,
     "Mal-Sterne",
     &texts::practice_run,
     "Zehn Malaufgaben, drei Herzen, bis zu drei Sterne",
     &texts::practice_run_about,
     palette::berry,
     Color::rgb(200, 40, 96),
     {-600.0f, -95.0f}},
    {"Mal-Ueben",
     kMultiplicationDrill,
     "? × ?",
     art::heart,
     "Mal üben",
     &texts::practice_drill,
     "Malnehmen im Zahlenraum deines Levels",
     &texts::practice_drill_about,
     palette::grape,
     Color::rgb(104, 64, 196),
     {0.0f, -95.0f}},
    {"Einmaleins",
     kTimesTablesDrill,
     "1 × 1",
     art::mark_right,
     "Einmaleins",
     &texts::practice_tables,
     "Das kleine Einmaleins bis 9 mal 9",
     &texts::practice_tables_about,
     palette::sea,
     Color::rgb(22, 112, 177),
     {600.0f, -95.0f}},
    {"Plus",
     kAdditionDrill,
     "+",
     art::countdown,
     "Plus auf Zeit",
     &texts::practice_addition,
     "Zahlen bis 99 zusammenzählen, bevor die Uhr abläuft",
     &texts::practice_addition_about,
     palette::grass,
     Color::rgb(41, 123, 52),
     {-600.0f, 315.0f}},
    {"Hoch",
     kPowersDrill,
     "x² x³",
     art::countdown,
     "Hoch 2, hoch 3",
     &texts::practice_powers,
     "Quadrat- und Kubikzahlen gegen die Uhr",
     &texts::practice_powers_about,
     Color::rgb(156, 91, 17),
     Color::rgb(179, 76, 28),
     {0.0f, 315.0f}},
    {"Knifflig",
     kTrickyFacts,
     "★",
     art::star,
     "Knifflige Aufgaben",
     &texts::tricky_facts,
     "Übt, was du noch lernst, Tag für Tag",
     &texts::tricky_facts_about,
     Color::rgb(0, 118, 110),
     Color::rgb(0, 88, 82),
     {600.0f, 315.0f}},
};

// Tied to the grid in kTiles: columns 600 apart leave 60 units between tiles, rows 410 apart leave
// 30. The lower row ends at 315 + 190 = 505, inside the canvas's lower edge at 540.
constexpr Vec2 kTileSize{540.0f, 380.0f};

// Makes one tile as a child of parent and returns it. The press goes to way, which is held by
// reference and so must live as long as the tile.
Object& build_tile(Scene& scene, Object& parent, const PracticeTile& t, game::uebung& way) {
    auto& tile = kit::panel(scene, parent, t.object_name, t.pos, kTileSize, t.top, 56.0f);
    tile.get<engine::Image>()->set_gradient(t.top, t.bottom);
    tile.get<engine::Image>()->set_shadow(12.0f);
    // Copied so that the press handler keeps a plain number and does not depend on the row it came
    // from.
    const int index = t.scene;
    tile.add<engine::Button>().on_press([&way, index] { way.spielen(index); });

    // The picture: the drill's sign with its icon at the upper right.
    auto& disc = kit::group(scene, tile, "Bild", {0, -70}, {300, 170});
    auto& symbol =
        kit::label(scene, disc, "Symbol", t.symbol, {0, 0}, {300, 150}, 100.0f, palette::white);
    symbol.set_outline(6.0f, Color::rgb(0, 0, 0, 70));
    kit::picture(scene, disc, "Icon", t.icon, {150, -60}, {96, 96});

    // Both texts lie below the sign: the name spans 30 to 94 and the line about it 96 to 180, just
    // inside the tile's lower edge at 190.
    auto& name =
        kit::label(scene, tile, "Name", t.scene_name, {0, 62}, {520, 64}, 46.0f, palette::white);
    name.set_outline(3.0f, Color::rgb(0, 0, 0, 90));
    translate(name, *t.name);
    auto& about =
        kit::label(scene, tile, "About", t.scene_about, {0, 138}, {500, 84}, 30.0f, palette::white);
    about.set_outline(2.0f, Color::rgb(0, 0, 0, 110));
    translate(about, *t.about);
    return tile;
}

}  // namespace

void build_practice(Scene& scene) {
    auto& root = kit::canvas(scene);
    // Added before any button, since the handlers of the back button and the tiles capture it.
    auto& way = root.add<game::uebung>();

    const Color cloud = Color::rgb(255, 255, 255, 160);
    kit::picture(scene, root, "Cloud1", art::cloud, {-820, -300}, {300, 160}, cloud);
    kit::picture(scene, root, "Cloud2", art::cloud, {840, -330}, {260, 140}, cloud);

    auto& title =
        kit::label(scene, root, "Title", "Üben", {0, -455}, {800, 140}, 110.0f, palette::title);
    title.set_outline(7.0f, Color::rgb(255, 255, 255, 200));
    translate(title, texts::practice);
    auto& pick = kit::label(scene, root, "Pick", "Such dir eine Übung aus!", {0, -345}, {1200, 70},
                            46.0f, palette::ink);
    pick.set_outline(4.0f, Color::rgb(255, 255, 255, 150));
    translate(pick, texts::practice_pick);

    auto& back = kit::button(
        scene, root, "Back", "Zurück", {-690, -455}, {400, 140}, palette::sea,
        [&way] { way.zurueck(); }, 48.0f);
    // Relies on kit::button() keeping its caption in a child named "Text"; the result of find() is
    // used without a null check.
    translate(*back.find("Text")->get<engine::Label>(), texts::back);
    kit::with_icon(scene, back, art::back_arrow);

    // A group of the canvas's size at its centre, so the positions in kTiles can be read as canvas
    // positions.
    auto& tiles = kit::group(scene, root, "Tiles", {0, 0}, {1920, 1080});
    for (const PracticeTile& t : kTiles) build_tile(scene, tiles, t, way);

    // The level the multiplication run will play, on a sun badge at its tile's corner.
    Object& run_tile = *tiles.find(kTiles[0].object_name);
    // The badge fills the tile's upper left corner: its left edge is -200 - 70 = -270, the tile's
    // own edge, and its top is -138 - 48 = -186, 4 units below the tile's top at -190.
    auto& badge =
        kit::panel(scene, run_tile, "LevelBadge", {-200, -138}, {140, 96}, palette::sun, 30.0f);
    translate(
        kit::label(scene, badge, "LevelCaption", "Level", {0, -24}, {130, 38}, 28.0f, palette::ink),
        texts::level_badge);
    // The label starts as "1" and is handed to the component on the root, which was created before
    // the badge existed.
    way.leveltext =
        &kit::label(scene, badge, "leveltext", "1", {0, 16}, {130, 56}, 50.0f, palette::ink);

    add_child_fact_map(scene, root);
    // Sumi cheers beside the title, by the way to the child's fact map.
    mascot(scene, root, {470, -450}, 130).show(Mascot::Pose::Cheering);
    root.add<game::screenshots>();
}

}  // namespace scenes
