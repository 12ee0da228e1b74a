#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/platform/DateTime.h"
#include "engine/prefs/PreferenceStore.h"

namespace game {

/// One prize of the daily board (scene data): its name, amount and picture.
struct DayPrize {
    std::string unit;
    std::int32_t reward = 0;
    std::string sprite;
};

/// The daily challenge's clock: when the last prize was claimed, whether today's challenge is
/// open, the set-up of the daily run (claim and retry) and the 1.5 s launch countdown that ends
/// with the background load of the level run. One per daily screen.
class ChallengeClock : public engine::Component {
  public:
    /// Listeners of the initialisation event: (error, message).
    using InitializeListener = std::function<void(bool, const std::string&)>;

    engine::DateTime now;
    bool isInitialized = false;
    engine::TimeSpan debugTime;
    engine::DateTime lastRewardTime;
    std::int32_t lastReward = 0;
    std::int32_t availableReward = 0;
    std::vector<DayPrize> rewards;
    bool keepOpen = true;
    // "not" is a reserved word in C++; the field table and the console use the given name.
    std::int32_t not_ = 0;
    float eins = 1.5f;
    std::int32_t aq = 0;
    std::int32_t time11 = 0;
    std::int32_t time22 = 0;
    std::int32_t level = 0;
    std::int32_t sch = 0;
    std::int32_t s1 = 0;
    std::int32_t s2 = 0;
    std::int32_t alter = 0;
    float iii = 0.0f;

    /// The largest clock offset the debug controls (or an edited store) may hold, in hours:
    /// a century either way keeps every moved time inside the calendar.
    static constexpr std::int32_t kMaxDebugHours = 24 * 366 * 100;

    const char* type_name() const override { return "ChallengeClock"; }
    void declare(engine::Fields& fields) override;
    /// Early start hook: a second clock of the same screen takes its own object away.
    void awake() override;
    /// Start hook: reads the local time and the offset, runs the reward check and reports
    /// that the clock is ready.
    void start() override;
    /// Per-frame hook: the launch countdown (scaled time); every frame while it runs (or a
    /// moved countdown is due), none otherwise.
    void update() override;
    /// Pause and resume run the reward check; resume reads the local time again.
    void on_application_pause(bool paused) override;

    /// Subscribes to onInitialize.
    void on_initialize(InitializeListener listener);

    /// The reward check: which prize day is open, the streak's survival and the new day's
    /// retry state.
    void CheckRewards();
    /// Claims the open day and sets up the daily run.
    void ClaimPrize();
    /// The retry after a lost attempt: the same run once more, without a claim.
    void claim2();
    /// Starts the launch countdown without setting up a run.
    void notq();
    /// Keeps the seconds and minutes of the time left for the screen ("time1", "time2").
    void neuerversuch();
    /// The time left in the day window.
    [[nodiscard]] engine::TimeSpan GetTimeDifference() const;
    /// The prize of day (1-based); an empty prize for a day outside the list.
    [[nodiscard]] DayPrize GetReward(std::int32_t day) const;
    /// Advances now by the unscaled frame time (once initialised).
    void TickTime();
    /// Advances now to the end of the current frame, once a frame: an action early in a frame
    /// (a press, after a long wait) and the board's tick later in it share the one advance.
    void catch_up();
    /// "HH:mm:ss" from the span's hours component, minutes and seconds.
    [[nodiscard]] static std::string GetFormattedTime(engine::TimeSpan span);
    /// "mm:ss" from the span's minutes and seconds.
    [[nodiscard]] static std::string testtime(engine::TimeSpan span);

  private:
    void set_up_run(std::int32_t tier_constant);
    // From the claim (or retry) to the launch request, so the day is never used up without
    // its run being asked for: a crash in between loses the claim, not the day.
    engine::PreferenceStore::Hold launch_hold;
    [[nodiscard]] std::int32_t prize_count() const;

    std::vector<InitializeListener> m_listeners;
    // The frame whose time now already holds.
    long m_ticked_frame = -1;
};

}  // namespace game
