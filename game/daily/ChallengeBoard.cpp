/*
 * Shows the daily prize days and turns presses into calls on the ChallengeClock of the same
 * object, which owns the dates and the claim. awake() subscribes to the clock, start() builds the
 * tiles, and update() moves the clock on and refreshes the countdown. When the time left runs out,
 * CheckTimeDifference() hands over to UpdateUI(), which has the clock work out the open day and
 * derives readyToClaim from the tiles. That flag decides whether the countdown or the claim is
 * shown. The retry wait lives in the preferences, so it passes between the board and the clock
 * through their keys.
 */
#include "game/daily/ChallengeBoard.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Fields.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "game/daily/ChallengeClock.h"
#include "game/daily/ChallengeDayTile.h"
#include "game/shell/load.h"
#include "game/state/Progress.h"
#include "game/state/SceneRefs.h"

namespace game {

namespace {

// The value 1 selects German; any other value gives the English texts.
bool german(engine::Engine& e) {
    return e.prefs().get_int(keys::sprache) == 1;
}

// a - b on spans, saturating at the 64-bit tick limits instead of overflowing.
engine::TimeSpan minus(engine::TimeSpan a, engine::TimeSpan b) {
    std::int64_t out = 0;
    if (__builtin_sub_overflow(a.ticks, b.ticks, &out)) {
        // Subtracting a negative span can only overflow upward and subtracting a positive one only
        // downward, so the sign of b alone picks the limit.
        out = b.ticks < 0 ? INT64_MAX : INT64_MIN;
    }
    return engine::TimeSpan{out};
}

// The debug controls move the clock by whole hours, within the clock's own limit.
engine::TimeSpan moved(engine::TimeSpan offset, std::int64_t hours) {
    const std::int64_t limit = static_cast<std::int64_t>(ChallengeClock::kMaxDebugHours) *
                               engine::TimeSpan::ticks_per_hour;
    const std::int64_t t = offset.ticks + hours * engine::TimeSpan::ticks_per_hour;
    return engine::TimeSpan{std::clamp(t, -limit, limit)};
}

}  // namespace

void ChallengeBoard::declare(engine::Fields& f) {
    f.add("clock", clock, "the daily clock on the same object: day window, prizes and claims");
    f.add("load", load, "the screen's loader, armed by the play press");
    f.add("canvas", canvas, "the board of prize days, hidden when it is closed");
    f.add("tileGroup", tileGroup, "the grid that holds the day tiles");
    f.add("scrollRect", scrollRect, "the scroll view that moves the day tiles");
    f.add("buttonClaim", buttonClaim, "the button that claims today's open day");
    f.add("buttonClose", buttonClose, "a button that closes the board");
    f.add("buttonCloseWindow", buttonCloseWindow, "a second button that closes the board");
    f.add("textTimeDue", textTimeDue,
          "\"Play now\" while a day is open, else the time left until the next day");
    f.add("neuerversuch", neuerversuch, "the retry countdown, or empty");
    f.add("texta", texta,
          "the play control's caption, white when an attempt can start, grey otherwise");
    f.add("buttona", buttona, "the play control, white when an attempt can start, grey otherwise");
    f.add("button2", button2, "the extra button, shown once \"reward\" is 2");
    f.add("load2", load2, "the caption of the screen's loading panel");
    f.add("readyToClaim", readyToClaim, "true while a day is open to claim");
    f.add("nexttry", nexttry, "true while an attempt may start (\"verlorentimer\" is 1)");
    f.add("jj", jj, "the hours of the time left as stored at the last press (\"stunde8\")");
    f.add("a1", a1, "the seconds of the time left");
    f.add("a2", a2, "the minutes of the time left");
    f.add("ff", ff, "2 once the extra button was shown");
    f.add("isDebug", isDebug, "true when the clock's debug controls are shown (developer mode)");
    f.add("panelDebug", panelDebug, "the panel of the clock's debug controls");
    f.add("buttonAdvanceDay", buttonAdvanceDay,
          "the debug control that moves the clock on by a day");
    f.add("buttonAdvanceHour", buttonAdvanceHour,
          "the debug control that moves the clock on by an hour");
    f.add("buttonReset", buttonReset, "the debug control that forgets the last claim");
    f.add("buttonReloadScene", buttonReloadScene,
          "the debug control that reloads the daily screen");
    f.op("festfahlten", "the play press: arms the loader and records the retry data",
         [this] { festfahlten(); });
    f.op("UpdateUI",
         "marks each tile for the clock's state and shows the claim or the close control",
         [this] { UpdateUI(); });
    f.op("SnapToReward", "scrolls the board so that today's tile is in view",
         [this] { SnapToReward(); });
    f.op("CheckTimeDifference", "writes the time left and the retry state into the labels",
         [this] { CheckTimeDifference(); });
    f.op("claim", "claims today's open day and starts its run", [this] { claim(); });
    f.op("close", "hides the board", [this] { close(); });
    f.op("advance_day", "moves the clock on by a day (debug)", [this] { advance_day(); });
    f.op("advance_hour", "moves the clock on by an hour (debug)", [this] { advance_hour(); });
    f.op("reset_clock", "forgets the last claim and the clock offset (debug)",
         [this] { reset_clock(); });
    f.op("reload_scene", "reloads the daily screen (debug)", [this] { reload_scene(); });
}

void ChallengeBoard::awake() {
    hide(canvas);
    // The listener has to be in place before the clock's start(), which calls its listeners once
    // and does not repeat the report for later ones.
    clock = object().get<ChallengeClock>();
    // Heard only while the board is enabled.
    if (clock != nullptr) {
        clock->on_initialize([this](bool error, const std::string& message) {
            if (enabled()) OnInitialize(error, message);
        });
    }
}

void ChallengeBoard::OnInitialize(bool error, const std::string& errorMessage) {
    (void)errorMessage;
    if (error || clock == nullptr) return;
    // Both values are read before UpdateUI(), which runs CheckRewards() again and may rewrite
    // availableReward.
    const std::int32_t available = clock->availableReward;
    const bool keep_open = clock->keepOpen;
    UpdateUI();
    // Tests the clock's availableReward and not readyToClaim, because UpdateUI() derives the
    // latter from the tiles and finds no open day while none are built.
    if (keep_open || available > 0) show(canvas);
    SnapToReward();
    if (!readyToClaim) CheckTimeDifference();
}

void ChallengeBoard::bind(engine::Object* button, std::function<void()> handler) {
    // A control that is unset, or has no Button, is passed over, so a scene may leave it out.
    if (button == nullptr) return;
    if (auto* b = button->get<engine::Button>()) b->on_press(std::move(handler));
}

void ChallengeBoard::start() {
    watch_key(keys::reward);
    // In German the label keeps the caption it already has.
    if (!german(engine())) set_text(load2, "Loading");
    if (clock != nullptr && tileTemplate && tileGroup != nullptr) {
        const auto count = static_cast<std::int32_t>(clock->rewards.size());
        // Days count from 1, as GetReward() expects: day 1 is rewards[0]. Tiles are added in day
        // order, so tiles[i] is day i + 1 as long as the template makes each one; SnapToReward()
        // relies on that.
        for (std::int32_t day = 1; day <= count; ++day) {
            ChallengeDayTile* tile = tileTemplate(tileGroup->object());
            if (tile == nullptr) continue;
            tile->object().set_local_scale({1.0f, 1.0f, 0.0f});
            tile->day = day;
            tile->reward = clock->GetReward(day);
            tile->Initialize();
            tiles.push_back(tile);
        }
        tileGroup->apply();
    }
    set_active(panelDebug, isDebug);
    hide(buttonClose);
    bind(buttonClaim, [this] { claim(); });
    bind(buttonClose, [this] { close(); });
    bind(buttonCloseWindow, [this] { close(); });
    if (isDebug) {
        bind(buttonAdvanceDay, [this] { advance_day(); });
        bind(buttonAdvanceHour, [this] { advance_hour(); });
        bind(buttonReset, [this] { reset_clock(); });
        bind(buttonReloadScene, [this] { reload_scene(); });
    }
    UpdateUI();
    // The clock reported before the tiles existed, so its snap had nothing to scroll to.
    SnapToReward();
}

void ChallengeBoard::update() {
    // ff makes this happen once, so a button2 hidden later is not shown again by the next update.
    if (engine().prefs().get_int(keys::reward) == 2 && ff != 2) {
        show(button2);
        ff = 2;
    }
    // The clock moves on before the time left is read. catch_up() ticks at most once per frame, so
    // a play press in the same frame does not count the time twice.
    if (clock != nullptr) clock->catch_up();
    if (!readyToClaim) CheckTimeDifference();
    // A board that offers its claim only keeps the clock going, and the claim brings it up
    // to date itself.
    if (clock == nullptr || readyToClaim) {
        sleep();
        return;
    }
    const engine::TimeSpan left = clock->GetTimeDifference();
    // Either the time has run out with no tile open, or the retry hour is over and its key is not
    // yet 1. Both need another look, so no timed wait is set.
    if (left.ticks <= 0 ||
        (time_view(left).retry_over && engine().prefs().get_int(keys::verlorentimer) != 1)) {
        wake();
        return;
    }
    // Everything shown changes when the time left passes its next whole second (the retry
    // time and the retry hour are whole seconds away from it).
    const std::int64_t into = left.ticks % engine::TimeSpan::ticks_per_second;
    // The extra tick carries the wake just past the second. With 12.3 s left, into covers 0.3 s;
    // waking after exactly that would still show 12, one tick more shows 11.
    wake_after(static_cast<double>(into + 1) /
               static_cast<double>(engine::TimeSpan::ticks_per_second));
}

void ChallengeBoard::festfahlten() {
    auto& prefs = engine().prefs();
    // ClaimPrize() sets up a run only while this key is 2, so the play press has to come before
    // the claim.
    prefs.set_int(keys::onpress0, 2);
    if (load != nullptr) load->laden = 2;
    // A wait already running, or a day already done, keeps its stored hour; storing a later hour
    // would lower the threshold in time_view() and lengthen the wait.
    if (prefs.get_int(keys::verlorentimer) == 2 || prefs.get_int(keys::heutegeschafft) == 2) return;
    // A press comes before this frame's tick, and the frame may follow a long wait.
    if (clock != nullptr && !readyToClaim) {
        clock->catch_up();
        lol2 = clock->GetTimeDifference();
    }
    prefs.set_int(keys::stunde8, lol2.hours());
    // A stored 0 would put the retry threshold at -1 hours, which a positive time left minus a
    // kept part under an hour never reaches. With 23 the threshold is 22 hours, already passed in
    // the day's last hour.
    if (prefs.get_int(keys::stunde8) == 0) prefs.set_int(keys::stunde8, 23);
    prefs.set_int(keys::verlorentimer, 2);
}

void ChallengeBoard::play_look(bool white) {
    if (texta != nullptr) texta->set_color(white ? kPlayWhite : kCaptionGrey);
    if (buttona != nullptr) {
        if (auto* image = buttona->get<engine::Image>()) {
            image->set_color(white ? kPlayWhite : kPlayGrey);
        }
    }
}

// Only reads the preferences, so update() can use it to look ahead; CheckTimeDifference() is what
// stores and shows the result.
ChallengeBoard::TimeView ChallengeBoard::time_view(engine::TimeSpan left) const {
    auto& prefs = engine().prefs();
    TimeView v;
    // The minutes and seconds kept at the launch; 32-bit counts of them fit 64-bit ticks.
    const engine::TimeSpan kept{
        static_cast<std::int64_t>(prefs.get_int(keys::time2)) * engine::TimeSpan::ticks_per_minute +
        static_cast<std::int64_t>(prefs.get_int(keys::time1)) * engine::TimeSpan::ticks_per_second};
    // Taking off the kept minutes and seconds makes the wait one hour from the launch. With
    // 20:30:00 left at press and launch, jj is 20 and kept is 30:00, so retry starts at 20:00:00
    // and retry_over turns true once left drops below 19:30:00. Halfway, at 20:00:00 left, retry
    // is 19:30:00 and the label shows 30:00.
    const engine::TimeSpan retry = minus(left, kept);
    v.jj = prefs.get_int(keys::stunde8);
    // The retry hour is over.
    v.retry_over = retry.total_hours() < static_cast<double>(v.jj) - 1.0;
    v.a2 = left.minutes();
    v.a1 = left.seconds();
    const bool de = german(engine());
    const std::string time_left = ChallengeClock::GetFormattedTime(left);
    v.nexttry = v.retry_over || prefs.get_int(keys::verlorentimer) == 1;
    const bool done = prefs.get_int(keys::heutegeschafft) == 2;
    v.white = v.nexttry && !done;
    v.retry_text = v.nexttry ? std::string()
                             : (de ? "Erneut Spielen in " : "Play again in ") +
                                   ChallengeClock::testtime(retry);
    if (done) {
        v.due_text = (de ? "Nächstes Level in " : "Next Level in ") + time_left;
    } else {
        v.due_text = (de ? "Restliche Zeit: " : "Next Level in ") + time_left;
    }
    return v;
}

void ChallengeBoard::CheckTimeDifference() {
    if (clock == nullptr) return;
    const engine::TimeSpan left = clock->GetTimeDifference();
    // The day window is over: UpdateUI() has the clock open the next day and then sets
    // readyToClaim from the tiles.
    if (left.ticks <= 0) {
        readyToClaim = true;
        UpdateUI();
        SnapToReward();
        return;
    }
    const TimeView v = time_view(left);
    jj = v.jj;
    // Storing 1 makes the end of the wait permanent until a new press or run overwrites the key;
    // claim2() accepts a retry only while it is 1.
    if (v.retry_over) engine().prefs().set_int(keys::verlorentimer, 1);
    a2 = v.a2;
    a1 = v.a1;
    // The clock's neuerversuch() stores these two at the launch as "time2" and "time1", the kept
    // part that time_view() subtracts later.
    clock->time22 = a2;
    clock->time11 = a1;
    nexttry = v.nexttry;
    play_look(v.white);
    set_text(neuerversuch, v.retry_text);
    set_text(textTimeDue, v.due_text);
    // Remembered for festfahlten(), which takes the retry hour from it when it does not read the
    // clock afresh.
    lol2 = left;
}

void ChallengeBoard::UpdateUI() {
    if (clock == nullptr) return;
    // Has to run first, as the loop compares each tile with the lastReward and availableReward it
    // sets.
    clock->CheckRewards();
    bool open = false;
    for (ChallengeDayTile* tile : tiles) {
        // Tested before the lastReward comparison, which the open day would also pass. With
        // lastReward 3 and availableReward 4, days 1 to 3 are claimed, 4 is open and 5 onward are
        // unavailable. An availableReward of 0 matches no tile, since days start at 1.
        if (tile->day == clock->availableReward) {
            tile->state = DayTileState::UNCLAIMED_AVAILABLE;
            open = true;
        } else if (tile->day > clock->lastReward) {
            tile->state = DayTileState::UNCLAIMED_UNAVAILABLE;
        } else {
            tile->state = DayTileState::CLAIMED;
        }
        tile->Refresh();
    }
    set_active(buttonClaim, open);
    set_active(buttonClose, !open);
    // While a day is open the claim is the only way in: the play control would start the
    // day's run without claiming it.
    set_active(buttona, !open);
    if (open) {
        SnapToReward();
        set_text(neuerversuch, "");
        set_text(textTimeDue, german(engine()) ? "Heutiges Level Spielen" : "Play now");
    }
    readyToClaim = open;
}

void ChallengeBoard::SnapToReward() {
    if (clock == nullptr || tiles.empty() || scrollRect == nullptr) return;
    // Lays the grid out first, so the tile position and content height read below are current.
    if (tileGroup != nullptr) tileGroup->apply();
    engine::Object* content = scrollRect->content;
    if (content == nullptr) return;
    const auto last = static_cast<std::int32_t>(tiles.size()) - 1;
    // Used as an index from 0, lastReward points at the day after the last claim: 3 gives
    // tiles[3], day 4. Once the whole list is claimed the clamp keeps it on the last tile.
    const std::int32_t i = std::clamp(clock->lastReward, 0, last);
    engine::Object& tile = tiles[static_cast<std::size_t>(i)]->object();
    // The view shows the content's top at 1 and its bottom at 0; the tile goes to the middle
    // of the view, or as near as the ends of the content allow.
    const float content_h = content->size().y;
    const float view_h = scrollRect->object().size().y;
    const float range = content_h - view_h;
    // Content no taller than the view has nothing to scroll, and a range of 0 would divide by zero
    // below.
    if (range <= 0.0f) {
        scrollRect->set_vertical_position(1.0f);
        return;
    }
    // Tile positions are measured downward from the content's centre. With content 1000 high, a
    // view of 400 and a tile at y 100, from_top is 100 + 500 - 200 = 400 and range is 600, so the
    // position is about 0.33. The view then spans 400 to 800, centred on the tile at 600.
    const float from_top = tile.local_position().y + content_h * 0.5f - view_h * 0.5f;
    scrollRect->set_vertical_position(1.0f - std::clamp(from_top, 0.0f, range) / range);
}

void ChallengeBoard::claim() {
    if (clock != nullptr) clock->ClaimPrize();
    // Cleared first, then UpdateUI() sets it again if the clock did not accept the claim and the
    // day is still open.
    readyToClaim = false;
    UpdateUI();
}

void ChallengeBoard::close() {
    hide(canvas);
}

void ChallengeBoard::advance_day() {
    if (clock == nullptr) return;
    // The clock adds this offset to its time, so the time left shrinks by 24 hours. One press
    // right after a claim opens the next day; a second without a claim makes the gap 48 hours, and
    // the prize days start over at day 1.
    clock->debugTime = moved(clock->debugTime, 24);
    UpdateUI();
}

void ChallengeBoard::advance_hour() {
    if (clock == nullptr) return;
    clock->debugTime = moved(clock->debugTime, 1);
    UpdateUI();
}

void ChallengeBoard::reset_clock() {
    engine().prefs().remove(keys::LastReward);
    if (clock != nullptr) {
        clock->debugTime = engine::TimeSpan{};
        clock->lastRewardTime = engine::DateTime{};
    }
    readyToClaim = false;
}

void ChallengeBoard::reload_scene() {
    // On its start the clock takes its offset from the "DebugTime" key, which ClaimPrize() writes,
    // so hours advanced since the last claim do not survive the reload.
    engine().scenes().reload();
}

}  // namespace game
