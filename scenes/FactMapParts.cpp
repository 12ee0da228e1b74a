/*
 * Builds two full-screen overlays around game components and wires their buttons. Both add_
 * functions put a FactMap on the root, create the overlay's objects and store pointers to them in
 * the component's fields; presses travel back through lambdas that call its methods. The
 * grown-ups' overlay also has a FactSetChooser and holds two views, the map and the set, which its
 * header buttons swap. Cells, stars, figures and chips are known by their place in the component's
 * vectors, so the order in which they are pushed matters. Both overlays start hidden and open from
 * buttons placed on the root.
 */
#include "scenes/FactMapParts.h"

#include <string>

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "game/facts/FactMap.h"
#include "game/facts/FactSetChooser.h"
#include "scenes/Art.h"
#include "scenes/Kit.h"
#include "scenes/Texts.h"

namespace scenes {

namespace {

using engine::Color;
using engine::Object;
using engine::Scene;
using engine::Vec2;
using game::fluency::FactMap;
using game::fluency::FactSet;
using game::fluency::FactSetChooser;
namespace palette = kit::palette;

constexpr Color kDim = Color::rgb(20, 30, 60, 170);
constexpr Color kInk = Color::rgb(30, 34, 70);

// The dimmed overlay over the whole screen with its white card; hidden.
Object& overlay(Scene& scene, Object& root, const std::string& name, Vec2 card_size) {
    // The dim is the card's parent and the object that is switched on and off; callers reach it
    // through card.parent().
    auto& dim = kit::panel(scene, root, name, {0, 0}, {1920, 1080}, kDim, 0.0f);
    dim.set_layer(55);
    auto& c = kit::panel(scene, dim, "Card", {0, 0}, card_size, palette::white, 48.0f);
    c.get<engine::Image>()->set_shadow(14.0f);
    dim.set_active(false);
    return c;
}

// The four states' colours with their words, in a column from top.
void legend(Scene& scene, Object& parent, Vec2 top, float gap) {
    // The words and the colours below are parallel arrays: the same index must mean the same state
    // in both.
    const Words* words[] = {&texts::state_unknown, &texts::state_learning, &texts::state_known,
                            &texts::state_fluent};
    const Color colors[] = {FactMap::kUnknown, FactMap::kLearning, FactMap::kKnown,
                            FactMap::kFluent};
    for (int i = 0; i < 4; ++i) {
        // With top.y -100 and gap 100 the four rows land at -100, 0, 100 and 200.
        const float y = top.y + gap * static_cast<float>(i);
        const std::string n = std::to_string(i);
        auto& swatch =
            kit::panel(scene, parent, "Swatch" + n, {top.x - 130, y}, {70, 70}, colors[i], 16.0f);
        swatch.get<engine::Image>()->set_shadow(0.0f);
        // Only the last entry, the fluent state, carries a star, so it can be told apart by more
        // than its colour.
        if (i == 3) kit::picture(scene, swatch, "Star", art::star, {0, 0}, {52, 52});
        // Positions are centres: the swatch ends at top.x - 95 and this 300 wide label starts at
        // top.x - 90. Left alignment keeps the words next to their swatch.
        auto& l =
            words_label(scene, parent, "State" + n, *words[i], {top.x + 60, y}, {300, 60}, 36.0f);
        l.set_align(engine::Align::Left);
    }
}

// The tick in a chip's corner that shows it is on, besides its colour; hidden.
void tick(Scene& scene, Object& chip) {
    // The top right corner, 26 units in from both edges; y grows downwards, so the top is
    // negative. A 140 x 140 chip gives {44, -44}, and the 44 unit tick then stays 4 units inside
    // the chip.
    const Vec2 corner{chip.size().x / 2.0f - 26.0f, -chip.size().y / 2.0f + 26.0f};
    kit::picture(scene, chip, "Tick", art::mark_right, corner, {44, 44}).set_active(false);
}

}  // namespace

void add_child_fact_map(Scene& scene, Object& root) {
    auto& map = root.add<FactMap>();
    Object& card = overlay(scene, root, "FaktenKarte", {1620, 1040});
    // The component gets the dim, not the card, because hiding the card alone would leave the
    // screen covered.
    map.panel = card.parent();
    map.columns = game::fluency::kTimesMax;

    words_label(scene, card, "Title", texts::my_fact_map, {-330, -450}, {800, 90}, 64.0f,
                palette::title);
    // 12 x 12 cells, 66 units apart; the child only looks, so they need no finger's size.
    auto& grid = kit::group(scene, card, "Grid", {-200, 40}, {792, 792});
    // The index runs along a row first. Cell 13 has column 1 and row 1, so it sits at {-297,
    // -297}; the last column is at -363 + 66 * 11 = 363, which centres the grid. The literal 12
    // has to agree with kTimesMax, which the component gets as its column count.
    for (int i = 0; i < game::fluency::kTimesFacts; ++i) {
        const float x = -363.0f + 66.0f * static_cast<float>(i % 12);
        const float y = -363.0f + 66.0f * static_cast<float>(i / 12);
        auto& cell = kit::panel(scene, grid, "Cell" + std::to_string(i), {x, y}, {60, 60},
                                FactMap::kUnknown, 12.0f);
        cell.get<engine::Image>()->set_shadow(0.0f);
        auto& star = kit::picture(scene, cell, "Star", art::star, {0, 0}, {46, 46});
        star.set_active(false);
        // Cells and stars are pushed in step, so index i is the same fact in both vectors. This
        // map gets no texts, details or page label, unlike the grown-ups' one.
        map.cells.push_back(&cell);
        map.stars.push_back(&star);
    }
    // The lambdas run long after this function has returned, so they copy a pointer to the
    // component, which lives on the root.
    FactMap* m = &map;
    kit::button(
        scene, card, "Mal", "×", {420, -300}, {160, 140}, palette::berry, [m] { m->mal(); }, 64.0f);
    kit::button(
        scene, card, "Plus", "+", {610, -300}, {160, 140}, palette::grass, [m] { m->plus(); },
        64.0f);
    legend(scene, card, {530, -100}, 100.0f);
    // Starts empty; the component holds the pointer and writes the text.
    map.summary =
        &kit::label(scene, card, "Summary", "", {530, 330}, {400, 70}, 48.0f, palette::grass_deep);
    kit::picture(scene, card, "SummaryStar", art::star, {360, 330}, {70, 70});
    kit::button(
        scene, card, "Close", "✕", {690, -410}, {140, 140}, palette::grey, [m] { m->schliessen(); },
        50.0f);

    // Placed on the root rather than in the overlay, which is hidden until this button is pressed.
    words_button(
        scene, root, "MeineAufgaben", texts::my_fact_map, {720, -455}, {340, 140}, palette::grape,
        [m] { m->oeffnen(); }, 44.0f);
}

// Both components sit on the root, outside the overlay, so the button below can reach the map
// while the overlay is inactive.
void add_grown_up_facts(Scene& scene, Object& root) {
    auto& map = root.add<FactMap>();
    auto& chooser = root.add<FactSetChooser>();
    Object& card = overlay(scene, root, "Fakten", {1900, 1070});
    map.panel = card.parent();
    FactMap* m = &map;
    FactSetChooser* c = &chooser;

    // The header: the title, the map's or the set's controls, the switch between them, close.
    auto& map_view = kit::group(scene, card, "Karte", {0, 0}, {1900, 1070});
    // The two views cover the same area of the card, so one must be off whenever the other is on.
    // Each handler that shows one hides the other first.
    auto& set_view = kit::group(scene, card, "Auswahl", {0, 0}, {1900, 1070});
    Object* mv = &map_view;
    Object* sv = &set_view;
    words_label(scene, map_view, "Title", texts::fact_map, {-700, -460}, {440, 80}, 52.0f,
                palette::title);
    words_label(scene, set_view, "Title", texts::practice_set, {-700, -460}, {440, 80}, 52.0f,
                palette::title);
    kit::button(
        scene, map_view, "Mal", "×", {-380, -460}, {140, 140}, palette::berry, [m] { m->mal(); },
        60.0f);
    kit::button(
        scene, map_view, "Plus", "+", {-230, -460}, {140, 140}, palette::grass, [m] { m->plus(); },
        60.0f);
    auto& page = kit::button(
        scene, map_view, "Seite", "1–6", {-20, -460}, {240, 140}, palette::sea, [m] { m->seite(); },
        44.0f);
    // The page button's caption is changed later, so the label inside it is looked up by the child
    // name "Text". The result is used without a null check and depends on kit::button creating
    // that child.
    map.page_text = page.find("Text")->get<engine::Label>();
    map.summary = &kit::label(scene, map_view, "Summary", "", {210, -460}, {200, 60}, 40.0f,
                              palette::grass_deep);
    words_button(
        scene, map_view, "ZurAuswahl", texts::practice_set, {530, -460}, {380, 140}, palette::grape,
        [mv, sv] {
            mv->set_active(false);
            sv->set_active(true);
        },
        40.0f);
    // Going back also calls oeffnen, once the map view is active again; the way to the set only
    // swaps the views.
    words_button(
        scene, set_view, "ZurKarte", texts::fact_map, {530, -460}, {380, 140}, palette::grape,
        [mv, sv, m] {
            sv->set_active(false);
            mv->set_active(true);
            m->oeffnen();
        },
        40.0f);
    // On the card itself and not in a view, so it works from both of them.
    kit::button(
        scene, card, "Close", "✕", {850, -460}, {140, 140}, palette::grey, [m] { m->schliessen(); },
        50.0f);

    // The map: six rows of twelve facts at a time, each a finger's size, with its figures.
    map.columns = game::fluency::kTimesMax;
    // One page of 6 * 12 = 72 cells. The columns run from -803 to 803 and the rows from -307 to
    // 423; cells of 140 at a step of 146 leave 6 units between them.
    for (int i = 0; i < 6 * game::fluency::kTimesMax; ++i) {
        const float x = -803.0f + 146.0f * static_cast<float>(i % 12);
        const float y = -307.0f + 146.0f * static_cast<float>(i / 12);
        auto& cell = kit::panel(scene, map_view, "Cell" + std::to_string(i), {x, y}, {140, 140},
                                FactMap::kUnknown, 18.0f);
        cell.get<engine::Image>()->set_shadow(0.0f);
        // The place on the page, 0 to 71, not the number of the fact: after a page change the same
        // cell still reports the same index.
        const int index = i;
        cell.add<engine::Button>().on_press([m, index] { m->zeigen(index); });
        auto& figures = kit::label(scene, cell, "Text", "", {0, 0}, {136, 120}, 26.0f, kInk);
        figures.set_bold(false);
        map.cells.push_back(&cell);
        // Kept in step with cells, so a cell and its figures share one index.
        map.texts.push_back(&figures);
    }
    map.details = &kit::label(scene, map_view, "Details", "", {0, 505}, {1800, 44}, 30.0f, kInk);

    // The set: a chip per family, row by row, then the code and the field for another one.
    const auto chip_row = [&](int first, int count, float y, auto caption_of) {
        // Centres any number of chips: twelve start at -75 * 11 = -825 and end at 825, 150 apart.
        for (int k = 0; k < count; ++k) {
            const float x = -75.0f * static_cast<float>(count - 1) + 150.0f * static_cast<float>(k);
            const int family = first + k;
            // Read before the push below, so it is the position this chip is about to take.
            // waehlen gets this position, not the family number; families holds the number at the
            // same position.
            const int chip = static_cast<int>(chooser.chips.size());
            auto& b = kit::button(
                scene, set_view, "Chip" + std::to_string(family), caption_of(family), {x, y},
                {140, 140}, FactSetChooser::kOff, [c, chip] { c->waehlen(chip); }, 40.0f);
            tick(scene, b);
            // These two pushes belong together. A chip without its family would shift each later
            // pair.
            chooser.chips.push_back(&b);
            chooser.families.push_back(family);
        }
    };
    const auto sign = [](int family) { return FactSet::family_sign(family); };
    // The rows are 150 apart and the chips 140 high. Families are numbered upwards from each base,
    // so the ranges must not overlap, or two chips would share a family and an object name.
    chip_row(FactSet::kTimes, game::fluency::kTimesMax, -310.0f, sign);
    chip_row(FactSet::kDivide, game::fluency::kTimesMax, -160.0f, sign);
    chip_row(FactSet::kPlus, game::fluency::kPlusMax, -10.0f, sign);
    chip_row(FactSet::kMinus, game::fluency::kPlusMax, 140.0f, sign);
    // The families with words, the squares and roots, and the way back to no set.
    const auto word_chip = [&](int family, const Words& words, float x) {
        // The same index rule as in chip_row: positions carry on across the rows and the word
        // chips.
        const int chip = static_cast<int>(chooser.chips.size());
        auto& b = words_button(
            scene, set_view, "Chip" + std::to_string(family), words, {x, 290.0f}, {320, 140},
            FactSetChooser::kOff, [c, chip] { c->waehlen(chip); }, 40.0f);
        tick(scene, b);
        chooser.chips.push_back(&b);
        chooser.families.push_back(family);
    };
    word_chip(FactSet::kDoubles, texts::fact_doubles, -760.0f);
    word_chip(FactSet::kMakeTen, texts::fact_make_ten, -420.0f);
    // The braces turn both constants into plain int, so that the list has one element type. These
    // chips show a sign and are 140 wide, hence 150 between their centres.
    for (const int family : {int{FactSet::kSquares}, int{FactSet::kRoots}}) {
        const int chip = static_cast<int>(chooser.chips.size());
        const float x = family == FactSet::kSquares ? -165.0f : -15.0f;
        auto& b = kit::button(
            scene, set_view, "Chip" + std::to_string(family), FactSet::family_sign(family),
            {x, 290.0f}, {140, 140}, FactSetChooser::kOff, [c, chip] { c->waehlen(chip); }, 40.0f);
        tick(scene, b);
        chooser.chips.push_back(&b);
        chooser.families.push_back(family);
    }
    // The daily challenge may ask the set too.
    auto& daily = words_button(
        scene, set_view, "Taeglich", texts::daily_from_set, {235, 290}, {330, 140},
        FactSetChooser::kOff, [c] { c->taeglich(); }, 30.0f);
    tick(scene, daily);
    chooser.daily = &daily;
    words_button(
        scene, set_view, "Keine", texts::no_set, {620, 290}, {380, 140}, palette::grey,
        [c] { c->loeschen(); }, 38.0f);

    auto& code_caption =
        words_label(scene, set_view, "CodeCaption", texts::set_code, {-820, 440}, {140, 60}, 36.0f);
    code_caption.set_align(engine::Align::Left);
    chooser.code_text =
        &kit::label(scene, set_view, "Code", "–", {-480, 440}, {480, 80}, 48.0f, palette::title);
    auto& field_back = kit::panel(scene, set_view, "CodeInput", {80, 440}, {560, 140},
                                  Color::rgb(232, 236, 246), 24.0f);
    field_back.get<engine::Image>()->set_shadow(0.0f);
    auto& field = field_back.add<engine::InputField>();
    field.set_character_limit(16);
    field.placeholder = "…";
    chooser.input = &field;
    words_button(
        scene, set_view, "Nehmen", texts::use_code, {570, 440}, {380, 140}, palette::grass,
        [c] { c->uebernehmen(); }, 38.0f);
    // Uses the header gap of the set view: it spans -450 to 310, between the title ending at -480
    // and the map button starting at 340.
    chooser.message =
        &kit::label(scene, set_view, "Message", "", {-70, -460}, {760, 100}, 30.0f, kInk);
    // Holds words the chooser looks up for its messages. It hangs on the card rather than on a
    // view, so swapping the views does not switch it off.
    auto& holder = kit::group(scene, card, "Words", {0, 0}, {0, 0});
    chooser.wort_falsch =
        &words_on(kit::group(scene, holder, "Bad", {0, 0}, {0, 0}), texts::bad_code);
    chooser.wort_uebernommen =
        &words_on(kit::group(scene, holder, "Taken", {0, 0}, {0, 0}), texts::code_taken);
    chooser.wort_keins =
        &words_on(kit::group(scene, holder, "ByAge", {0, 0}, {0, 0}), texts::picks_by_age);
    // Outside the overlay, so it holds the language's separator before the map first opens.
    map.wort_komma =
        &words_on(kit::group(scene, root, "FaktenKomma", {0, 0}, {0, 0}), texts::decimal_separator);
    // Switched off after everything in it is built, so that the overlay first shows the map.
    set_view.set_active(false);

    // Right of the family's control when there is one, else beside the back arrow.
    float fact_x = -590.0f;
    if (const Object* family = root.find("Family")) {
        // The control's right edge, a gap of 20 and half of this button's 250. A control 240 wide
        // at -600 gives -600 + 120 + 20 + 125 = -335. It must already exist and sit directly under
        // the root, since local_position is relative to the parent.
        fact_x = family->local_position().x + family->size().x / 2.0f + 20.0f + 125.0f;
    }
    // Resets the views before opening, so the overlay starts on the map even if it was last closed
    // on the set. At y -470 the button also counts as part of the top bar when place_title in
    // GrownUps.cpp looks for room.
    words_button(
        scene, root, "Fakten-Knopf", texts::fact_map, {fact_x, -470}, {250, 140}, palette::grape,
        [m, mv, sv] {
            sv->set_active(false);
            mv->set_active(true);
            m->oeffnen();
        },
        34.0f);
}

}  // namespace scenes
