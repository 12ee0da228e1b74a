#include "game/daily/ChallengeClock.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/core/Engine.h"
#include "engine/core/Fields.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/platform/Numbers.h"
#include "game/state/Progress.h"

namespace game {

namespace {

// Whole hours of a span, cut toward zero and kept inside the 32-bit range (a span between two
// calendar dates is at most about 88 million hours, so the limit only guards odd input).
std::int32_t whole_hours(engine::TimeSpan span) {
    const std::int64_t h = span.ticks / engine::TimeSpan::ticks_per_hour;
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(h, INT32_MIN, INT32_MAX));
}

std::string d2(std::int32_t v) {
    return engine::zero_pad(v, 2);
}

}  // namespace

void ChallengeClock::declare(engine::Fields& f) {
    f.add("isInitialized", isInitialized, "true once the clock has its time");
    f.add("lastReward", lastReward, "the prize day claimed last (\"LastReward\")");
    f.add("availableReward", availableReward, "the prize day open to claim, 0 when none is");
    f.add("keepOpen", keepOpen, "true: the board stays visible when nothing is open");
    f.add("not", not_, "2 while the launch countdown runs");
    f.add("eins", eins, "seconds left of the launch countdown");
    f.add("aq", aq, "2 once the launch countdown has finished");
    f.add("time11", time11, "the seconds of the time left in the day window");
    f.add("time22", time22, "the minutes of the time left in the day window");
    f.add("level", level, "the daily run's level number (10)");
    f.add("sch", sch, "the daily run's tier constant");
    f.add("s1", s1, "the daily run's lower question bound");
    f.add("s2", s2, "the daily run's upper question bound");
    f.add("alter", alter, "the age value the daily run's bounds are computed with");
    f.add("iii", iii, "a scene value stored as \"difference2\" at every claim");
    f.op("CheckRewards", "works out which prize day is open and whether the streak broke",
         [this] { CheckRewards(); });
    f.op("ClaimPrize", "claims the open day and sets up the daily run", [this] { ClaimPrize(); });
    f.op("claim2", "the retry: sets up another attempt at today's run", [this] { claim2(); });
    f.op("notq", "starts the launch countdown without setting up a run", [this] { notq(); });
    f.op("neuerversuch", "stores the time left as \"time1\" and \"time2\"",
         [this] { neuerversuch(); });
    f.op("TickTime", "moves the clock on by the frame's real time", [this] { TickTime(); });
}

void ChallengeClock::awake() {
    // One clock per screen: a second one would run a second launch countdown.
    for (ChallengeClock* other : object().scene().all<ChallengeClock>()) {
        if (other == this || !other->awoken() || !other->object().active_in_hierarchy()) continue;
        set_enabled(false);
        object().set_active(false);
        return;
    }
}

void ChallengeClock::start() {
    now = engine().clock().now();
    m_ticked_frame = engine().time().frame_count();
    isInitialized = true;
    const std::int32_t hours = engine().prefs().get_int(keys::DebugTime);
    debugTime = engine::TimeSpan::from_hours(std::clamp(hours, -kMaxDebugHours, kMaxDebugHours));
    CheckRewards();
    // The local clock has no failure of its own to report.
    const std::vector<InitializeListener> listeners = m_listeners;
    for (const InitializeListener& listener : listeners) listener(false, std::string());
}

void ChallengeClock::on_initialize(InitializeListener listener) {
    m_listeners.push_back(std::move(listener));
}

void ChallengeClock::on_application_pause(bool paused) {
    if (!isInitialized) return;
    if (!paused) {
        now = engine().clock().now();
        m_ticked_frame = engine().time().frame_count();
    }
    CheckRewards();
}

std::int32_t ChallengeClock::prize_count() const {
    return static_cast<std::int32_t>(std::min<std::size_t>(rewards.size(), INT32_MAX));
}

void ChallengeClock::CheckRewards() {
    auto& prefs = engine().prefs();
    const std::string text = prefs.get_string(keys::LastRewardTime);
    lastReward = prefs.get_int(keys::LastReward);
    // Only the claim writes "LastReward", always a day of the list; anything else came from
    // outside and starts the cycle over instead of leaving no day to claim.
    if (lastReward < 0 || lastReward > prize_count()) {
        engine().log().warning("LastReward " + std::to_string(lastReward) +
                               " is no prize day; the prize days start over at day 1");
        lastReward = 0;
    }
    if (text.empty()) {
        availableReward = 1;
        return;
    }
    const auto parsed = engine::DateTime::parse_o(text);
    if (!parsed) {
        // Only an outside edit writes such a text. The day window cannot be known, so the
        // challenge starts afresh as for a first visit; the text is kept under a key of its
        // own and taken out of the way, so this is reported once and nothing is lost.
        engine().log().warning("LastRewardTime \"" + text + "\" is no date-time; kept as " +
                               keys::LastRewardTimeBroken +
                               ", the prize days start over from day " +
                               std::to_string(lastReward));
        prefs.set_string(keys::LastRewardTimeBroken, text);
        prefs.remove(keys::LastRewardTime);
        prefs.set_int(keys::LastReward, 0);
        lastReward = 0;
        availableReward = 1;
        return;
    }
    lastRewardTime = *parsed;

    const std::int32_t hours = whole_hours((now + debugTime) - lastRewardTime);
    if (hours >= 24 && !(prefs.get_int(keys::heutegeschafftx) == 2 && hours < 48)) {
        prefs.set_int(keys::tagx, 0);
    }
    const std::int32_t days = engine::wrap_abs(hours) / 24;
    if (days == 1) {
        if (lastReward == prize_count()) {
            availableReward = 1;
            lastReward = 0;
        } else {
            prefs.set_int(keys::heutegeschafft, 1);
            prefs.set_int(keys::verlorentimer, 1);
            availableReward = engine::wrap_add(lastReward, 1);
        }
    } else if (days == 0) {
        availableReward = 0;
    } else {
        // A longer gap starts the day's challenge as clean as the next day does: a run won
        // or lost days ago does not keep today's attempt from a retry.
        prefs.set_int(keys::heutegeschafft, 1);
        prefs.set_int(keys::verlorentimer, 1);
        // |INT32_MIN| wraps negative, which is as long ago as any other far-off date.
        availableReward = 1;
        lastReward = 0;
    }
}

void ChallengeClock::set_up_run(std::int32_t tier_constant) {
    auto& prefs = engine().prefs();
    if (!launch_hold.active()) launch_hold = prefs.hold();
    prefs.set_int(keys::daily, 2);
    prefs.set_int(keys::ladebildschirm, 2);
    prefs.set_int(keys::verlorentimer, 4);
    not_ = 2;
    notice();

    alter = prefs.get_int(keys::spalter);
    level = 10;
    sch = tier_constant;
    s2 = engine::wrap_add(alter / 3, 5);
    s1 = s2 / 3;

    const std::string gem = "gem";
    prefs.set_int(keys::reward, 2);
    prefs.set_int(keys::modus, kMixedMode);
    prefs.set_int(keys::levellos(gem), 10);
    prefs.set_int(keys::splevel(gem), 45);
    prefs.set_int(keys::s1(gem), s1);
    prefs.set_int(keys::s2(gem), s2);
    prefs.set_int(keys::nalter, alter);
    prefs.set_int(keys::level(gem), level);
    prefs.set_int(keys::sschw(gem), sch);
    prefs.set_int(keys::daily, 2);
}

void ChallengeClock::ClaimPrize() {
    // The claim's time is the press's, however long the screen waited before it.
    catch_up();
    auto& prefs = engine().prefs();
    if (availableReward >= 1 && prefs.get_int(keys::onpress0) == 2) {
        set_up_run(3);
        prefs.set_int(keys::LastReward, availableReward);
        prefs.set_float(keys::difference2, iii);
        prefs.set_string(keys::LastRewardTime, (now + debugTime).format_o());
        prefs.set_int(keys::DebugTime, whole_hours(debugTime));
    } else if (availableReward == 0) {
        engine().log().error("Error! The player is trying to claim the same reward twice.");
    }
    CheckRewards();
}

void ChallengeClock::claim2() {
    auto& prefs = engine().prefs();
    if (prefs.get_int(keys::verlorentimer) != 1 || prefs.get_int(keys::heutegeschafft) == 2) return;
    set_up_run(4);
}

void ChallengeClock::notq() {
    not_ = 2;
    notice();
}

void ChallengeClock::neuerversuch() {
    engine().prefs().set_int(keys::time1, time11);
    engine().prefs().set_int(keys::time2, time22);
}

void ChallengeClock::update() {
    sleep();
    if (aq == 2) return;
    if (not_ == 2) eins -= delta_time();
    if (eins <= 0.7f) {
        neuerversuch();
        engine().prefs().set_int(keys::fest, 1);
    }
    if (eins <= 0.0f) {
        aq = 2;
        engine().prefs().set_int(keys::laden, 2);
        launch_hold.release();
        return;
    }
    if (not_ == 2 || eins <= 0.7f) wake();
}

engine::TimeSpan ChallengeClock::GetTimeDifference() const {
    // (last claim - now) - offset + 24 h, in the saturating date-time arithmetic.
    return (lastRewardTime + engine::TimeSpan{engine::TimeSpan::ticks_per_day}) - (now + debugTime);
}

DayPrize ChallengeClock::GetReward(std::int32_t day) const {
    if (day < 1 || day > prize_count()) return DayPrize{};
    return rewards[static_cast<std::size_t>(day - 1)];
}

void ChallengeClock::TickTime() {
    if (!isInitialized) return;
    now = now + engine::TimeSpan::from_seconds(engine().time().unscaled_delta_time());
}

void ChallengeClock::catch_up() {
    const long frame = engine().time().frame_count();
    if (frame == m_ticked_frame) return;
    m_ticked_frame = frame;
    TickTime();
}

std::string ChallengeClock::GetFormattedTime(engine::TimeSpan span) {
    return d2(span.hours()) + ":" + d2(span.minutes()) + ":" + d2(span.seconds());
}

std::string ChallengeClock::testtime(engine::TimeSpan span) {
    return d2(span.minutes()) + ":" + d2(span.seconds());
}

}  // namespace game
