#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "game/daily/ChallengeBoard.h"
#include "game/daily/ChallengeClock.h"
#include "game/daily/ChallengeDayTile.h"
#include "game/daily/dailyui.h"
#include "game/daily/pressdaily.h"
#include "game/language/looadinglanguage.h"
#include "game/shell/load.h"
#include "game/shell/screenshots.h"
#include "game/state/Progress.h"
#include "scenes/Art.h"
#include "scenes/Catalogue.h"
#include "scenes/Kit.h"
#include "scenes/LoadingPanel.h"
#include "scenes/Mascot.h"
#include "scenes/MoreBelow.h"
#include "scenes/Texts.h"

namespace scenes {

namespace {

using engine::Color;
using engine::Object;
using engine::Scene;
namespace palette = kit::palette;

// The night-blue stage of the play card: white captions and the red of a warning both stand
// out on it.
const Color kStage = Color::rgb(40, 30, 90);
const Color kStageEdge = Color::rgb(70, 50, 150);
// The day past the track: deep enough for the gold numeral of a long streak.
const Color kPast = Color::rgb(120, 40, 180);
// Deep enough behind white captions for a 4.5:1 contrast.
const Color kGreenTop = Color::rgb(24, 130, 56);
const Color kGreenBottom = Color::rgb(12, 100, 40);
const Color kSlate = Color::rgb(90, 100, 130);
const Color kHeading = Color::rgb(110, 60, 200);
const Color kTileLater = Color::rgb(236, 232, 255);
const Color kTileClaim = Color::rgb(255, 214, 90);
// Touch targets stay at least 48 dp on the phone profiles: 140 canvas units there.
constexpr float kTouch = 140.0f;

engine::Label& caption(Object& button) {
    return *button.find("Text")->get<engine::Label>();
}

engine::Button& button_of(Object& o) {
    return *o.get<engine::Button>();
}

// The week of prizes, one a day; after the last the cycle starts over.
std::vector<game::DayPrize> prizes() {
    return {
        {"Luftballons", 3, art::prize_balloon}, {"Eis", 2, art::prize_icecream},
        {"Rakete", 1, art::prize_rocket},       {"Regenbogen", 1, art::prize_rainbow},
        {"Geschenke", 2, art::prize_gift},      {"Sticker", 3, art::prize_smiley},
        {"Krone", 1, art::prize_crown},
    };
}

// One day tile: the day on top, the prize's picture, its amount, and the marks for a claimed
// day and for today's open day.
game::ChallengeDayTile* make_tile(Scene& scene, Object& parent) {
    const std::string name = "Tile" + std::to_string(parent.children().size() + 1);
    auto& tile = kit::panel(scene, parent, name, {0, 0}, {420, 250}, kTileLater, 32.0f);
    auto& t = tile.add<game::ChallengeDayTile>();
    t.imageRewardBackground = tile.get<engine::Image>();
    t.colorClaim = kTileClaim;
    t.showRewardName = false;
    t.textDay = &kit::label(scene, tile, "Day", "Day 1", {0, -88}, {300, 60}, 46.0f, palette::ink);
    auto& prize = kit::picture(scene, tile, "Prize", "", {0, 0}, {130, 110});
    t.imageReward = prize.get<engine::Image>();
    t.textReward = &kit::label(scene, tile, "Amount", "1", {0, 86}, {300, 60}, 50.0f, palette::ink);

    auto& claimed = kit::picture(scene, tile, "Claimed", art::mark_right, {160, -88}, {76, 76});
    t.markClaimed = &claimed;
    auto& today = kit::picture(scene, tile, "Today", art::star, {-160, -88}, {80, 80});
    kit::clips::pulse(today.add<engine::Animator>());
    t.markToday = &today;
    return &t;
}

void build_backdrop(Scene& scene, Object& root) {
    kit::picture(scene, root, "Rays", art::sunburst, {-430, 50}, {1100, 1100},
                 Color::rgb(255, 255, 255, 150));
    kit::picture(scene, root, "Hero", art::prize_gift, {-430, 60}, {420, 420});
    kit::picture(scene, root, "Cloud", art::cloud, {860, -300}, {260, 140},
                 Color::rgb(255, 255, 255, 150));
}

// The board of prize days: a scrolling grid of tiles and its two close controls.
Object& build_board(Scene& scene, Object& root, game::ChallengeBoard& board) {
    // Opaque, so that the gift behind it shows only once the board is closed.
    auto& card =
        kit::panel(scene, root, "Board", {-430, 50}, {960, 880}, Color::rgb(250, 250, 255), 48.0f);
    card.get<engine::Image>()->set_shadow(14.0f);
    board.canvas = &card;

    auto& heading = kit::label(scene, card, "Heading", "Jeden Tag ein Preis!", {-70, -325},
                               {760, 90}, 58.0f, kHeading);
    translate(heading, texts::daily_prizes);

    auto& close_window = kit::button(scene, card, "CloseWindow", "✕", {395, -320}, {kTouch, kTouch},
                                     kSlate, nullptr, 64.0f);
    board.buttonCloseWindow = &close_window;

    auto& view = kit::group(scene, card, "Days", {0, 40}, {900, 560});
    auto& scroll = view.add<engine::ScrollView>();
    auto& content = kit::group(scene, view, "Content", {0, 0}, {864, 1072});
    auto& grid = content.add<engine::GridLayout>();
    grid.columns = 2;
    grid.cell = {420, 250};
    grid.spacing = {24, 24};
    scroll.content = &content;
    board.scrollRect = &scroll;
    board.tileGroup = &grid;
    board.tileTemplate = [&scene](Object& parent) { return make_tile(scene, parent); };

    // The week goes on below the fold: the foot of the list fades and an arrow points down
    // until the last days are in view.
    auto& more = kit::group(scene, card, "More", {0, 300}, {900, 140});
    auto& fade =
        kit::panel(scene, more, "Fade", {0, -15}, {900, 70}, Color::rgb(250, 250, 255), 0.0f);
    fade.get<engine::Image>()->set_gradient(Color::rgb(250, 250, 255, 0),
                                            Color::rgb(250, 250, 255));
    fade.get<engine::Image>()->set_shadow(0.0f);
    auto& arrow = kit::panel(scene, more, "Arrow", {0, 62}, {76, 76}, palette::sea, 38.0f);
    arrow.get<engine::Image>()->set_shadow(4.0f);
    kit::label(scene, arrow, "Text", "▼", {0, 2}, {70, 70}, 40.0f, palette::white);
    auto& hint = card.add<MoreBelow>();
    hint.view = &scroll;
    hint.sign = &more;

    auto& close = kit::button(scene, card, "Close", "Fertig!", {0, 400}, {440, kTouch}, kGreenTop,
                              nullptr, 60.0f);
    close.get<engine::Image>()->set_gradient(kGreenTop, kGreenBottom);
    translate(caption(close), texts::done);
    board.buttonClose = &close;
    return card;
}

// The stage on the right: the time left, the claim and the play control, the retry countdown
// and the two warnings.
void build_stage(Scene& scene, Object& root, game::ChallengeBoard& board, game::dailyui& ui,
                 game::ChallengeClock& clock) {
    auto& stage = kit::panel(scene, root, "Stage", {500, -40}, {800, 660}, kStage, 48.0f);
    stage.get<engine::Image>()->set_gradient(kStageEdge, kStage);
    stage.get<engine::Image>()->set_shadow(14.0f);

    auto& due = kit::label(scene, stage, "TimeDue", "Heutiges Level Spielen", {0, -262}, {760, 90},
                           54.0f, palette::white);
    board.textTimeDue = &due;
    kit::picture(scene, stage, "Gift", art::trophy, {0, -130}, {170, 170});
    // Sumi beside the trophy, cheering for today's level.
    mascot(scene, stage, {-300, -135}, 150).show(Mascot::Pose::Cheering);

    // The play control: an attempt after a lost one (grey while none can start). The claim
    // sits on the same spot and covers it while today's day is open.
    auto& play = kit::picture(scene, stage, "Play", art::play_face, {0, 40}, {620, 190});
    auto& play_button = play.add<engine::Button>();
    auto& play_text =
        kit::label(scene, play, "Text", "Spielen", {50, 0}, {480, 150}, 80.0f, palette::white);
    play_text.set_outline(4.0f, Color::rgb(0, 60, 20, 140));
    board.buttona = &play;
    board.texta = &play_text;
    ui.play2 = &play_text;
    // A control that cannot start anything pulses its warning first; the retry runs before
    // the press, which would otherwise set the retry lock that the retry tests for.
    play_button.on_press([&ui] { ui.claim2(); });
    play_button.on_press([&clock] { clock.claim2(); });
    play_button.on_press([&board] { board.festfahlten(); });

    auto& claim = kit::button(scene, stage, "Claim", "Spielen", {0, 40}, {620, 190}, palette::grass,
                              nullptr, 84.0f);
    claim.get<engine::Image>()->set_gradient(kGreenTop, kGreenBottom);
    kit::clips::pulse(claim.add<engine::Animator>());
    // The claim needs the press first; the board binds its claim handler after this one.
    button_of(claim).on_press([&board] { board.festfahlten(); });
    board.buttonClaim = &claim;
    ui.play = &caption(claim);

    board.neuerversuch =
        &kit::label(scene, stage, "Retry", "", {0, 172}, {760, 60}, 44.0f, palette::white);
    auto& done = kit::label(scene, stage, "Warning", "Jeden Tag ein neues Level!", {0, 232},
                            {760, 50}, 36.0f, palette::white);
    translate(done, texts::daily_one_a_day);
    ui.text = &done;
    auto& wait = kit::label(scene, stage, "Warning2", "Ein Versuch nach dem anderen!", {0, 284},
                            {760, 50}, 36.0f, palette::white);
    translate(wait, texts::daily_one_try);
    ui.text2 = &wait;

    // Never shown today: no screen asks for it yet.
    auto& badge = kit::picture(scene, stage, "New", art::star, {300, -40}, {110, 110});
    badge.set_active(false);
    ui.button = &badge;
}

// The streak track: five steps, a marker for each streak from 0 to 4, and the finished track
// with the day number past it.
void build_streak(Scene& scene, Object& root, game::dailyui& ui) {
    auto& card = kit::panel(scene, root, "Streak", {500, 400}, {800, 170}, kStage, 40.0f);
    card.get<engine::Image>()->set_gradient(kStageEdge, kStage);
    auto& heading = kit::label(scene, card, "Heading", "Tage in Folge", {-200, -55}, {380, 50},
                               34.0f, palette::white);
    translate(heading, texts::daily_in_a_row);

    const float xs[] = {-320.0f, -210.0f, -100.0f, 10.0f, 120.0f};
    for (int i = 0; i < 5; ++i) {
        auto& step = kit::panel(scene, card, "Step" + std::to_string(i + 1), {xs[i], 25}, {88, 88},
                                Color::rgb(255, 255, 255, 60), 44.0f);
        kit::label(scene, step, "Number", std::to_string(i + 1), {0, 0}, {80, 70}, 44.0f,
                   palette::white);
    }
    // Marker k shows the k steps already won as gold stars and rings the next one.
    engine::Object** markers[] = {&ui.pfeil, &ui.p2, &ui.p3, &ui.p4, &ui.p5};
    const char* names[] = {"pfeil", "p2", "p3", "p4", "p5"};
    for (int k = 0; k < 5; ++k) {
        auto& marker = kit::group(scene, card, names[k], {0, 0}, {800, 170});
        for (int i = 0; i < k; ++i) {
            kit::picture(scene, marker, "Won" + std::to_string(i + 1), art::star, {xs[i], 25},
                         {96, 96});
        }
        auto& next = kit::picture(scene, marker, "Next", art::ring, {xs[k], 25}, {118, 118});
        kit::clips::pulse(next.add<engine::Animator>());
        marker.set_active(false);
        *markers[k] = &marker;
    }
    auto& finished = kit::group(scene, card, "p6", {0, 0}, {800, 170});
    for (int i = 0; i < 5; ++i) {
        kit::picture(scene, finished, "Won" + std::to_string(i + 1), art::star, {xs[i], 25},
                     {96, 96});
    }
    kit::picture(scene, finished, "Crown", art::prize_crown, {285, -58}, {90, 70});
    finished.set_active(false);
    ui.p6 = &finished;

    auto& past = kit::panel(scene, card, "Past", {285, 25}, {120, 120}, kPast, 60.0f);
    auto& day = kit::label(scene, past, "Day", "6", {0, 0}, {110, 90}, 60.0f, palette::white);
    day.set_outline(4.0f, Color::rgb(90, 20, 60, 200));
    ui.dayx = &day;
}

// The clock's controls for developers: a strip along the foot of the screen, where it hides
// the streak track rather than the time left it is there to move.
void build_debug(Scene& scene, Object& root, game::ChallengeBoard& board, game::dailyui& ui,
                 game::ChallengeClock& clock) {
    auto& strip =
        kit::panel(scene, root, "Debug", {0, 455}, {1880, 170}, Color::rgb(20, 30, 60, 210), 30.0f);
    strip.set_layer(40);
    board.panelDebug = &strip;
    board.isDebug = scene.engine().settings().developer;
    struct Control {
        const char* name;
        const char* text;
        const Words* words;
        Object** field;
    };
    Object* launch = nullptr;
    Object* lock = nullptr;
    Object* wipe = nullptr;
    const Control controls[] = {
        {"AdvanceDay", "+1 Tag", &texts::dev_next_day, &board.buttonAdvanceDay},
        {"AdvanceHour", "+1 Stunde", &texts::dev_next_hour, &board.buttonAdvanceHour},
        {"ResetClock", "Uhr zurück", &texts::dev_reset_clock, &board.buttonReset},
        {"Reload", "Neu laden", &texts::dev_reload, &board.buttonReloadScene},
        {"Launch", "Starten", &texts::dev_launch, &launch},
        {"Lock", "Sperren", &texts::dev_lock, &lock},
        {"Wipe", "Alles löschen", &texts::dev_wipe, &wipe},
    };
    float x = -810.0f;
    for (const Control& c : controls) {
        auto& b = kit::button(scene, strip, c.name, c.text, {x, 0}, {256, kTouch}, kHeading,
                              nullptr, 36.0f);
        translate(caption(b), *c.words);
        *c.field = &b;
        x += 270.0f;
    }
    // Bound only for developers, like the board's own four.
    if (board.isDebug) {
        // The countdown alone, with the loader armed by the press: the run the store holds.
        button_of(*launch).on_press([&board] { board.festfahlten(); });
        button_of(*launch).on_press([&clock] { clock.notq(); });
        button_of(*lock).on_press([&ui] { ui.red2(); });
        button_of(*wipe).on_press([&ui] { ui.Reset(); });
    }
}

}  // namespace

// The daily challenge: the week of prizes on a board, the stage with the time left and the
// big play control, and the streak track. The claim and a retry load the daily run behind the
// loading panel.
void build_daily_challenge(Scene& scene) {
    auto& root = kit::canvas(scene, Color::rgb(100, 66, 214), Color::rgb(255, 178, 120));
    root.add<game::screenshots>();
    build_backdrop(scene, root);

    // The clock and the board share an object; the clock comes first so that its start
    // (which tells the board it is ready) runs before the board's.
    auto& daily = kit::group(scene, root, "Daily", {0, 0}, {1920, 1080});
    auto& clock = daily.add<game::ChallengeClock>();
    clock.rewards = prizes();
    auto& board = daily.add<game::ChallengeBoard>();
    auto& ui = daily.add<game::dailyui>();
    auto& presses = daily.add<game::pressdaily>();

    auto& title = kit::label(scene, root, "Title", "Tägliche Aufgabe", {0, -455}, {1200, 140},
                             96.0f, palette::white);
    title.set_outline(7.0f, Color::rgb(80, 40, 140, 200));
    translate(title, texts::daily_title);
    scenery(scene, root, game::kMixedMode, true);

    auto& back = kit::button(scene, root, "Back", "", {-855, -455}, {kTouch + 10, kTouch + 10},
                             palette::sea, nullptr);
    kit::picture(scene, back, "Arrow", art::back_arrow, {0, 0}, {100, 100});
    // Leaving clears the press, so the next visit starts with nothing armed.
    button_of(back).on_press([&presses] { presses.press(); });
    button_of(back).on_press([&ui] { ui.back(); });

    build_board(scene, root, board);
    auto& prizes_button = kit::button(scene, root, "Prizes", "", {855, -455},
                                      {kTouch + 10, kTouch + 10}, palette::sun, nullptr);
    kit::picture(scene, prizes_button, "Calendar", art::calendar, {0, 0}, {104, 104});
    Object* card = board.canvas;
    button_of(prizes_button).on_press([card] { card->set_active(true); });
    prizes_button.set_active(false);
    board.button2 = &prizes_button;

    build_stage(scene, root, board, ui, clock);
    build_streak(scene, root, ui);
    build_debug(scene, root, board, ui, clock);

    auto& loader = loading_panel(scene, root, 0);
    board.load = loader.get<game::load>();
    board.load2 = loader.find("LoadingPanel/Caption")->get<engine::Label>();
    // The board writes this screen's loading caption itself.
    loader.get<game::looadinglanguage>()->set_enabled(false);
}

}  // namespace scenes
