#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "game/daily/ChallengeClock.h"

namespace engine {
class Image;
class Label;
class Object;
}  // namespace engine

namespace game {

/// What a day tile of the daily board shows.
enum class DayTileState { UNCLAIMED_AVAILABLE = 0, UNCLAIMED_UNAVAILABLE = 1, CLAIMED = 2 };

/// One prize day of the daily board: its day, its prize and whether it is open, still to come
/// or claimed.
class ChallengeDayTile : public engine::Component {
  public:
    engine::Label* textDay = nullptr;
    engine::Label* textReward = nullptr;
    engine::Image* imageRewardBackground = nullptr;
    engine::Image* imageReward = nullptr;
    bool showRewardName = false;
    engine::Color colorClaim = engine::Color::rgb(255, 214, 90);
    engine::Color colorUnclaimed;
    std::int32_t day = 0;
    DayPrize reward;
    DayTileState state = DayTileState::UNCLAIMED_UNAVAILABLE;
    // The scene's marks for a claimed day and for today's open day (optional).
    engine::Object* markClaimed = nullptr;
    engine::Object* markToday = nullptr;

    const char* type_name() const override { return "ChallengeDayTile"; }
    void declare(engine::Fields& fields) override;
    /// Start hook: the background's colour is the colour of a day still to come.
    void start() override;

    /// Writes the day and the prize into the tile's labels and picture.
    void Initialize();
    /// Colours the tile for its state.
    void Refresh();

    /// The prize text: the amount (and the name when showRewardName is set) for an amount of
    /// 1 or more, the name alone otherwise.
    [[nodiscard]] static std::string reward_text(const DayPrize& prize, bool show_name);

  private:
    void take_unclaimed_colour();

    bool m_took_colour = false;
};

}  // namespace game
