/*
 * Builds the grown-ups' screen and, separately, the entry button with its number gate.
 * build_grown_ups puts a game::eltern component on the root; the helpers then create labels, bars
 * and word holders and store pointers to them in its fields, while button presses call its
 * methods. Panels from other headers join the same root, and place_title runs after them because
 * it measures the buttons in the top bar. add_grown_ups_entry wires a keypad to game::elterntor in
 * the same way. The lambdas refer to components and objects that belong to the root, so they must
 * not outlive it.
 */
#include "scenes/GrownUps.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/sync/ClassSync.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/grown-ups/eltern.h"
#include "game/grown-ups/elterntor.h"
#include "game/shell/screenshots.h"
#include "scenes/Art.h"
#include "scenes/Catalogue.h"
#include "scenes/FactMapParts.h"
#include "scenes/GrownUpsClass.h"
#include "scenes/GrownUpsFamily.h"
#include "scenes/GrownUpsPace.h"
#include "scenes/GrownUpsReadAloud.h"
#include "scenes/Kit.h"
#include "scenes/Texts.h"

namespace scenes {

namespace {

using engine::Color;
using engine::Object;
using engine::Scene;
using engine::Vec2;
namespace palette = kit::palette;

// Text colours on the white cards, each at least 6:1 against them (the palette's own purple
// and red reach only about 4:1 on white).
const Color kSoftInk = Color::rgb(84, 90, 118);
const Color kDeepGrape = Color::rgb(104, 64, 196);
const Color kDeepRed = Color::rgb(180, 36, 36);
// The pale ground of the bars, also used behind the digits typed at the gate.
const Color kTrack = Color::rgb(232, 236, 246);
const Color kDim = Color::rgb(20, 30, 60, 170);

engine::Label& caption(Object& button) {
    // Neither lookup is checked: the argument must be a button whose child "Text" carries a Label,
    // as the ones from kit::button do here.
    return *button.find("Text")->get<engine::Label>();
}

Object& card(Scene& scene, Object& parent, const std::string& name, Vec2 pos, Vec2 size) {
    auto& c = kit::panel(scene, parent, name, pos, size, palette::card, 36.0f);
    c.get<engine::Image>()->set_shadow(10.0f);
    return c;
}

// A track with a fill that the screen sizes; returns the fill.
Object& bar(Scene& scene, Object& parent, const std::string& name, Vec2 pos, float width,
            float height, Color fill) {
    // The corner radius is half the height, which rounds the ends fully: 9 units for a bar 18
    // high.
    auto& track = kit::panel(scene, parent, name, pos, {width, height}, kTrack, height / 2.0f);
    track.get<engine::Image>()->set_shadow(0.0f);
    // The fill starts at the track's full width. It is a child of the track, so moving or scaling
    // the track takes the fill along.
    auto& f = kit::panel(scene, track, "Fill", {0, 0}, {width, height}, fill, height / 2.0f);
    f.get<engine::Image>()->set_shadow(0.0f);
    // Callers that need the track itself have to find it by name, as build_operations does for the
    // median bar.
    return f;
}

// A words holder on an always active object, for texts the screen fills with numbers.
game::sprache* words(Scene& scene, Object& holder, const std::string& name, const Words& w) {
    auto& o = kit::group(scene, holder, name, {0, 0}, {0, 0});
    // The component holds the words in the current language; the screen keeps the pointer and
    // reads them when it puts a line together.
    return &words_on(o, w);
}

// The index is the operation's number in the screen's arrays. If kOperations grows without a new
// entry here, the last pointer is null and the row loop dereferences it.
const Words* const kOperationNames[game::eltern::kOperations] = {
    &texts::mode_multiplication, &texts::mode_addition, &texts::mode_division,
    &texts::mode_subtraction,    &texts::mode_squares,  &texts::mode_roots};
// In the same order as the names above, so that each row's dot gets its own operation's colour.
const Color kOperationColors[game::eltern::kOperations] = {palette::berry, palette::grass,
                                                           palette::sea,   palette::orange,
                                                           palette::grape, Color::rgb(0, 150, 136)};

// Answers, accuracy and median time per operation: a row of three small bar charts each.
void build_operations(Scene& scene, Object& content, game::eltern& screen) {
    // This card and the facts card below share x and width. Together they fill the area from y
    // -400 to 530 that the empty state's card covers.
    auto& c = card(scene, content, "Operations", {-440, -80}, {1000, 640});
    auto& heading =
        words_label(scene, c, "Heading", texts::heading_answers, {-30, -280}, {880, 56}, 40.0f);
    heading.set_align(engine::Align::Left);
    // Column centres, used both for the headings and for the figures in each row.
    const float columns[] = {-90.0f, 185.0f, 410.0f};
    const Words* column_words[] = {&texts::last_7_days, &texts::last_30_days, &texts::median_time};
    // The third column is narrower: 170 wide around 410 it ends at 495, just inside the card's
    // edge at 500.
    for (int i = 0; i < 3; ++i) {
        auto& h = words_label(scene, c, "Column" + std::to_string(i), *column_words[i],
                              {columns[i], -215}, {i < 2 ? 260.0f : 170.0f, 44}, 28.0f, kSoftInk);
        h.set_bold(false);
    }
    // The length of a full bar, from which the screen sizes the fills. It must equal the 240
    // passed to bar() below, or a full value would stop short of the track's end or run past it.
    screen.balkenbreite = 240.0f;
    for (int op = 0; op < game::eltern::kOperations; ++op) {
        const auto k = static_cast<std::size_t>(op);
        // Six rows, 74 apart, from -150 to 220; operation 2 sits at -2.
        const float y = -150.0f + static_cast<float>(op) * 74.0f;
        // Object names count from 1, the screen's arrays from 0.
        auto& row = kit::group(scene, c, "Row" + std::to_string(op + 1), {0, y}, {980, 80});
        auto& dot = kit::panel(scene, row, "Dot", {-470, 0}, {22, 22}, kOperationColors[op], 11.0f);
        dot.get<engine::Image>()->set_shadow(0.0f);
        auto& name =
            words_label(scene, row, "Name", *kOperationNames[op], {-335, 0}, {230, 60}, 30.0f);
        name.set_align(engine::Align::Left);
        // The dash stands until the screen writes a figure.
        screen.text7[k] =
            &kit::label(scene, row, "Text7", "–", {columns[0], -16}, {260, 40}, 28.0f);
        screen.balken7[k] = &bar(scene, row, "Bar7", {columns[0], 20}, 240, 18, palette::grass);
        // The 30 day pair repeats the 7 day one in the next column, with the text 16 above the
        // row's middle and the bar 20 below it.
        screen.text30[k] =
            &kit::label(scene, row, "Text30", "–", {columns[1], -16}, {260, 40}, 28.0f);
        screen.balken30[k] = &bar(scene, row, "Bar30", {columns[1], 20}, 240, 18, palette::grass);
        screen.textmedian[k] =
            &kit::label(scene, row, "Median", "–", {columns[2], -16}, {170, 40}, 28.0f);
        // The median bar has the shorter column's length; it is drawn to the same scale.
        screen.balkenmedian[k] =
            &bar(scene, row, "BarMedian", {columns[2], 20}, 240, 18, palette::sea);
        // bar() returned the fill, so the track is found by name. Scaling the track shrinks the
        // fill with it: 240 * 0.7 = 168, which fits the 170 wide column while the screen still
        // reckons with 240.
        row.find("BarMedian")->set_local_scale({0.7f, 1.0f, 1.0f});
    }
    // Under the rows, while some answers were played at a changed pace: how many, and the
    // figures of those played as designed.
    auto& changed = kit::label(scene, c, "ChangedPace", "", {0, 282}, {950, 56}, 22.0f, kSoftInk);
    changed.set_bold(false);
    changed.set_align(engine::Align::Left);
    changed.object().set_active(false);
    // The screen gets the label and reaches its object through it, to show the line as well as to
    // fill it.
    screen.tempozeile = &changed;
}

void build_facts(Scene& scene, Object& content, game::eltern& screen) {
    auto& c = card(scene, content, "Facts", {-440, 405}, {1000, 250});
    auto& heading =
        words_label(scene, c, "Heading", texts::heading_wrong, {-30, -95}, {880, 50}, 36.0f);
    heading.set_align(engine::Align::Left);
    for (int i = 0; i < game::eltern::kFacts; ++i) {
        // Lines are 34 high and 36 apart. Five of them fit: the fifth is centred at 96 and ends at
        // 113, inside the card's lower edge at 125; a sixth would not.
        auto& line = kit::label(scene, c, "Fact" + std::to_string(i + 1), "",
                                {-10, -48.0f + static_cast<float>(i) * 36.0f}, {900, 34}, 26.0f);
        line.set_align(engine::Align::Left);
        line.set_bold(false);
        screen.faktzeile[static_cast<std::size_t>(i)] = &line;
    }
    // Shown instead of the lines while no question was answered wrong.
    auto& none =
        words_label(scene, c, "None", texts::no_wrong_yet, {-10, -48}, {900, 34}, 26.0f, kSoftInk);
    none.set_bold(false);
    none.set_align(engine::Align::Left);
    // The whole object is handed over, because it is switched on and off and its text stays the
    // same. It lies exactly where the first line lies, so the two should not show together.
    screen.keinfehler = &none.object();
}

// Minutes spent answering on each of the last seven days, as columns, and the daily streak.
void build_week(Scene& scene, Object& root, game::eltern& screen) {
    // On the root and not in the content group, so this card does not depend on whether the
    // content is shown.
    auto& c = card(scene, root, "Week", {530, -225}, {820, 360});
    auto& heading =
        words_label(scene, c, "Heading", texts::heading_minutes, {-150, -140}, {420, 50}, 36.0f);
    heading.set_align(engine::Align::Left);
    auto& streak = kit::label(scene, c, "Streak", "", {200, -140}, {320, 50}, 32.0f, kDeepGrape);
    streak.set_align(engine::Align::Right);
    screen.serietext = &streak;
    // The height of a full column. It has to match the 170 of the area and the bar below, since
    // the screen scales the minutes to it.
    screen.tagbalkenhoehe = 170.0f;
    for (int d = 0; d < game::eltern::kDays; ++d) {
        const auto k = static_cast<std::size_t>(d);
        // Seven columns 100 apart, from -300 to 300, centred on the card.
        const float x = -300.0f + static_cast<float>(d) * 100.0f;
        auto& area = kit::group(scene, c, "Day" + std::to_string(d + 1), {x, 5}, {60, 170});
        // Each column sits in an area of its own, so its position is relative to that area and not
        // to the card. The last one is orange to set it apart.
        auto& column =
            kit::panel(scene, area, "Bar", {0, 0}, {56, 170},
                       d == game::eltern::kDays - 1 ? palette::orange : palette::sun, 14.0f);
        column.get<engine::Image>()->set_shadow(0.0f);
        screen.tagbalken[k] = &column;
        // The number and the weekday hang on the card, not on the column, so they keep their place
        // and size when the column is resized.
        screen.tagwert[k] = &kit::label(scene, c, "Minutes" + std::to_string(d + 1), "", {x, -105},
                                        {96, 34}, 24.0f, kSoftInk);
        screen.tagname[k] =
            &kit::label(scene, c, "Weekday" + std::to_string(d + 1), "", {x, 125}, {96, 40}, 28.0f);
    }
}

// The same order as kOperationNames, followed by the mixed mode; the index is the first one of
// screen.stufe.
const Words* const kModeNames[game::eltern::kModes] = {
    &texts::mode_multiplication, &texts::mode_addition, &texts::mode_division,
    &texts::mode_subtraction,    &texts::mode_squares,  &texts::mode_roots,
    &texts::mode_mixed};

void build_levels(Scene& scene, Object& root, game::eltern& screen) {
    auto& c = card(scene, root, "Levels", {530, 250}, {820, 560});
    auto& heading =
        words_label(scene, c, "Heading", texts::heading_levels, {-60, -240}, {600, 50}, 36.0f);
    heading.set_align(engine::Align::Left);
    // Centres of the three tier columns, 175 apart, shared by the headings and the cells.
    const float columns[] = {-55.0f, 120.0f, 295.0f};
    const Words* tiers[] = {&texts::tier_easy, &texts::tier_middle, &texts::tier_hard};
    for (int t = 0; t < game::eltern::kTiers; ++t) {
        auto& h = words_label(scene, c, "Tier" + std::to_string(t), *tiers[t], {columns[t], -185},
                              {165, 40}, 28.0f, kSoftInk);
        h.set_bold(false);
    }
    for (int m = 0; m < game::eltern::kModes; ++m) {
        // Rows are 60 apart, so the seven modes run from -125 to 235.
        const float y = -125.0f + static_cast<float>(m) * 60.0f;
        // Rows 0, 2, 4 and 6 get a stripe, 56 high, which leaves 4 units to the next row.
        if (m % 2 == 0) {
            auto& stripe = kit::panel(scene, c, "Stripe" + std::to_string(m), {0, y}, {780, 56},
                                      Color::rgb(244, 246, 252), 16.0f);
            stripe.get<engine::Image>()->set_shadow(0.0f);
        }
        auto& name = words_label(scene, c, "Mode" + std::to_string(m), *kModeNames[m], {-262, y},
                                 {230, 50}, 28.0f);
        name.set_align(engine::Align::Left);
        for (int t = 0; t < game::eltern::kTiers; ++t) {
            // Mode and tier form the name, so mode 4 with tier 2 is "Cell42". This stays unique
            // while both are single digits.
            auto& cell = kit::label(scene, c, "Cell" + std::to_string(m) + std::to_string(t), "",
                                    {columns[t], y}, {165, 48}, 24.0f);
            cell.set_bold(false);
            // First the mode, then the tier; the screen has to use the same order.
            screen.stufe[static_cast<std::size_t>(m)][static_cast<std::size_t>(t)] = &cell;
        }
    }
}

// What the parent sees before the child has played: what will appear here.
void build_empty_state(Scene& scene, Object& root, game::eltern& screen) {
    // On the root, because it stands in for the content group and must not vanish with it. Both
    // are left active here; the screen holds them as leerpanel and inhalt and can show the one
    // that applies.
    auto& c = card(scene, root, "Empty", {-440, 65}, {1000, 930});
    kit::picture(scene, c, "Star", art::star, {0, -220}, {200, 200});
    auto& title =
        words_label(scene, c, "Title", texts::nothing_yet, {0, -40}, {960, 80}, 56.0f, kDeepGrape);
    title.set_bold(true);
    auto& body =
        words_label(scene, c, "Text", texts::nothing_yet_text, {0, 130}, {900, 220}, 38.0f);
    body.set_bold(false);
    // Once the child is in a class, the line says what goes there.
    const engine::ClassSync* sync = scene.engine().class_sync();
    // Without a class sync the child counts as not in a class; the null test has to come first.
    // The answer is taken once, while the screen is built.
    const bool in_class = sync != nullptr && sync->joined();
    // The class text gets 90 units of height instead of 50 and moves down by 15, so its top edge
    // stays nearly the same, at 270 instead of 275.
    auto& privacy = words_label(
        scene, c, "Privacy", in_class ? texts::class_stays_joined : texts::stays_on_device,
        {0, in_class ? 315.0f : 300.0f}, {900, in_class ? 90.0f : 50.0f}, 32.0f, kSoftInk);
    privacy.set_bold(false);
    screen.leerpanel = &c;
}

// The title takes the widest gap the top bar's controls leave. A gap too narrow for the words
// shows no title at all rather than a cut-off piece of it: the back arrow and the panels say
// where the grown-up is.
void place_title(Object& root) {
    // Must run after the last button has been added to the bar, since later ones would not be
    // counted.
    Object* title = root.find("Title");
    if (title == nullptr) return;
    constexpr float kBarY = -468.0f;
    // The spans already in use, as left and right edges. The two entries to begin with stand for
    // the screen's sides at -960 and 960, so the list is never empty and no gap reaches past the
    // screen.
    std::vector<std::pair<float, float>> taken{{-1000.0f, -960.0f}, {960.0f, 1000.0f}};
    // Looks at the root's direct children only, whose local positions share one coordinate system.
    // Anything without a Button component takes no room here.
    for (Object* child : root.children()) {
        if (child == title || child->get<engine::Button>() == nullptr) continue;
        const engine::Vec3 at = child->local_position();
        // A tolerance of 10 lets buttons at -470 count along with those at -468, while panels'
        // buttons elsewhere are passed over.
        if (std::abs(at.y - kBarY) > 10.0f) continue;
        const float half = child->size().x / 2.0f;
        taken.emplace_back(at.x - half, at.x + half);
    }
    // Ordered by left edge, which the single pass below depends on.
    std::sort(taken.begin(), taken.end());
    float left = 0.0f;
    float right = 0.0f;
    // The furthest right edge seen so far, here the screen's left side.
    float reach = taken.front().second;
    for (const auto& [from, to] : taken) {
        // A strict comparison, so of two equally wide gaps the left one wins. If the spans
        // overlap, the difference is negative and no gap is taken.
        if (from - reach > right - left) {
            left = reach;
            right = from;
        }
        // The maximum matters when one span lies inside another: a short one must not pull the
        // edge back and make up a gap that is covered.
        reach = std::max(reach, to);
    }
    constexpr float kMargin = 20.0f;
    constexpr float kLeast = 380.0f;
    // With only Back, ending at -770, and Export, starting at 460, the gap is 1230 and the width
    // 1190. A gap of 400 leaves 360, below the least width, and the title is hidden. No gap at all
    // gives -40 and ends the same way.
    const float width = right - left - 2.0f * kMargin;
    if (width < kLeast) {
        title->set_active(false);
        return;
    }
    // Never wider than the 640 the title was built with, and centred in the gap: -155 in the
    // example of Back and Export.
    title->set_size({std::min(width, 640.0f), title->size().y});
    title->set_local_position({(left + right) / 2.0f, title->local_position().y, 0});
}

void build_top_bar(Scene& scene, Object& root, game::eltern& screen) {
    auto& back = kit::button(scene, root, "Back", "", {-840, -468}, {140, 140}, palette::sea,
                             [&screen] { screen.zurueck(); });
    kit::picture(scene, back, "Arrow", art::back_arrow, {0, 0}, {70, 70});
    // The x position and width are provisional; place_title sets both at the end.
    auto& title = words_label(scene, root, "Title", texts::grownups, {-140, -470}, {640, 100},
                              72.0f, palette::title);
    title.set_outline(5.0f, Color::rgb(255, 255, 255, 200));
    auto& save = kit::button(
        scene, root, "Export", "Als CSV speichern", {680, -468}, {440, 140}, palette::grape,
        [&screen] { screen.exportieren(); }, 40.0f);
    // Ties the caption to the translated text, so the German words given above are only its
    // starting value.
    translate(caption(save), texts::save_csv);

    // What the save did, on a note over the screen with room for a long path; OK (or
    // Escape) closes it.
    auto& note = kit::panel(scene, root, "ExportNote", {0, 0}, {1920, 1080}, kDim, 0.0f);
    // Above the 55 used by the fact overlays, so the note is not covered by them.
    note.set_layer(60);
    auto& card = kit::panel(scene, note, "Card", {0, 0}, {1500, 500}, palette::white, 48.0f);
    card.get<engine::Image>()->set_shadow(14.0f);
    kit::picture(scene, card, "Icon", art::info, {0, -160}, {100, 100});
    auto& status =
        kit::label(scene, card, "ExportStatus", "", {0, -15}, {1400, 150}, 36.0f, palette::ink);
    status.set_bold(false);
    screen.exporttext = &status;
    Object* n = &note;
    auto& ok = kit::button(
        scene, card, "Ok", "OK", {0, 160}, {360, 140}, palette::grass,
        [n] { n->set_active(false); }, 56.0f);
    ok.get<engine::Button>()->way_back = true;
    note.set_active(false);
    // Added here because the note does not exist yet when the button is made. It relies on
    // on_press adding a handler beside the one that calls exportieren; if it replaced that one,
    // the note would open without a file being saved.
    save.get<engine::Button>()->on_press([n] { n->set_active(true); });
}

}  // namespace

void build_grown_ups(Scene& scene) {
    auto& root = kit::canvas(scene, Color::rgb(150, 196, 245), Color::rgb(206, 230, 252));
    auto& screen = root.add<game::eltern>();
    // Sits directly on the root and is not switched off here, so its words are there whichever
    // panels are shown.
    auto& holder = kit::group(scene, root, "Words", {0, 0}, {0, 0});
    screen.wort_fakt = words(scene, holder, "Fact", texts::fact_wrong);
    screen.wort_anteil = words(scene, holder, "Share", texts::answers_share);
    screen.wort_sekunden = words(scene, holder, "Seconds", texts::seconds);
    screen.wort_serie = words(scene, holder, "Streak", texts::daily_streak);
    screen.wort_stufe = words(scene, holder, "Levels", texts::levels_stars);
    screen.wort_komma = words(scene, holder, "Decimal", texts::decimal_separator);
    screen.wort_gespeichert = words(scene, holder, "Saved", texts::saved_to);
    screen.wort_fehler = words(scene, holder, "Failed", texts::save_failed);
    screen.wort_tempo = words(scene, holder, "ChangedPace", texts::pace_changed_answers);
    // Index d follows the order of texts::weekdays; which column shows which weekday is decided by
    // the screen.
    for (int d = 0; d < game::eltern::kDays; ++d) {
        screen.wochentag[static_cast<std::size_t>(d)] =
            words(scene, holder, "Weekday" + std::to_string(d), texts::weekdays[d]);
    }

    build_top_bar(scene, root, screen);
    // Groups just the operations and the facts, so that the screen can hide both with one switch
    // through inhalt.
    auto& content = kit::group(scene, root, "Content", {0, 0}, {1920, 1080});
    screen.inhalt = &content;
    build_operations(scene, content, screen);
    build_facts(scene, content, screen);
    build_empty_state(scene, root, screen);
    build_week(scene, root, screen);
    build_levels(scene, root, screen);
    // Goes before the facts, whose button looks for an object named "Family" on the root and takes
    // its place beside it.
    add_family_panel(scene, root);
    add_grown_up_facts(scene, root);
    add_grown_ups_read_aloud(scene, root);
    add_pace_panel(scene, root);
    add_class_panel(scene, root);
    // After all the panels, because their buttons decide how much room the title has.
    place_title(root);
    root.add<game::screenshots>();
}

// The button only asks the gate to open. Keys then go to ziffer, loeschen and pruefen, and the
// gate writes to the labels whose pointers it gets below.
void add_grown_ups_entry(Scene& scene, Object& root) {
    auto& gate = root.add<game::elterntor>();
    auto& entry = kit::button(
        scene, root, "GrownUps", "Für Eltern", {400, 450}, {400, 140}, palette::sea,
        [&gate] { gate.oeffnen(); }, 40.0f);
    translate(caption(entry), texts::grownups);

    auto& overlay = kit::panel(scene, root, "Gate", {0, 0}, {1920, 1080}, kDim, 0.0f);
    overlay.set_layer(55);
    auto& c = kit::panel(scene, overlay, "Card", {0, 0}, {960, 1050}, palette::white, 48.0f);
    c.get<engine::Image>()->set_shadow(14.0f);
    auto& title =
        words_label(scene, c, "Title", texts::gate_title, {0, -455}, {760, 80}, 56.0f, kDeepGrape);
    title.set_bold(true);
    auto& prompt =
        words_label(scene, c, "Prompt", texts::gate_prompt, {0, -385}, {760, 50}, 34.0f, kSoftInk);
    prompt.set_bold(false);
    // The task and the digits start empty; the gate fills both.
    gate.aufgabe = &kit::label(scene, c, "Sum", "", {0, -315}, {760, 90}, 72.0f);
    auto& display = kit::panel(scene, c, "Display", {0, -215}, {360, 90}, kTrack, 24.0f);
    display.get<engine::Image>()->set_shadow(0.0f);
    gate.anzeige = &kit::label(scene, display, "Digits", "", {0, 0}, {340, 80}, 60.0f);
    auto& again =
        words_label(scene, c, "Again", texts::gate_wrong, {0, -145}, {800, 44}, 30.0f, kDeepRed);
    again.set_bold(false);
    gate.nochmal = &again.object();
    // Lies in the same place as the line for a wrong answer, so only one of them should be visible
    // at a time. This one starts hidden.
    auto& wait =
        words_label(scene, c, "Wait", texts::gate_wait, {0, -145}, {800, 44}, 30.0f, kDeepRed);
    wait.set_bold(false);
    gate.wartehinweis = &wait.object();
    wait.object().set_active(false);

    // A number pad of keys big enough for any finger (140 canvas units are 48 dp on the
    // phone profiles): 1-9, then delete, 0 and OK.
    constexpr float kKey = 140.0f;
    for (int digit = 1; digit <= 9; ++digit) {
        // The remainder gives the column and the whole-number division the row. For 6, (6 - 1) % 3
        // = 2 gives x 155 and (6 - 1) / 3 = 1 gives y 105. The division has to happen before the
        // cast, or the rows would slant.
        const float x = -155.0f + static_cast<float>((digit - 1) % 3) * 155.0f;
        const float y = -45.0f + static_cast<float>((digit - 1) / 3) * 150.0f;
        // The digit is captured by value: each key needs its own, and the loop variable is gone by
        // the time a key is pressed.
        kit::button(
            scene, c, "Key" + std::to_string(digit), std::to_string(digit), {x, y}, {145, kKey},
            palette::sea, [&gate, digit] { gate.ziffer(digit); }, 56.0f);
    }
    // The last row is at 405, one step of 150 below the row of 7, 8 and 9 at 255.
    kit::button(
        scene, c, "Delete", "⌫", {-155, 405}, {145, kKey}, palette::grey,
        [&gate] { gate.loeschen(); }, 52.0f);
    kit::button(
        scene, c, "Key0", "0", {0, 405}, {145, kKey}, palette::sea, [&gate] { gate.ziffer(0); },
        56.0f);
    kit::button(
        scene, c, "Ok", "OK", {155, 405}, {145, kKey}, palette::grass, [&gate] { gate.pruefen(); },
        52.0f);
    Object* o = &overlay;
    // Hides the overlay directly; the gate gets no call when it is closed this way.
    kit::button(
        scene, c, "Close", "✕", {395, -435}, {kKey, kKey}, palette::grey,
        [o] { o->set_active(false); }, 50.0f);
    // The gate holds the dimmed overlay and not the card, so showing or hiding it covers or frees
    // the whole screen.
    gate.panel = &overlay;
    overlay.set_active(false);
}

}  // namespace scenes
