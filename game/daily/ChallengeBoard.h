#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/platform/DateTime.h"

namespace engine {
class GridLayout;
class Label;
class Object;
class ScrollView;
}  // namespace engine

namespace game {

class ChallengeClock;
class ChallengeDayTile;
class load;

/// The daily screen's controller: the board of prize days, the claim, the time left until the
/// next day, the retry state of the play control and the debug controls of the clock.
class ChallengeBoard : public engine::Component {
  public:
    /// Makes one day tile under the given parent (the scene's tile template).
    using TileTemplate = std::function<ChallengeDayTile*(engine::Object& parent)>;

    ChallengeClock* clock = nullptr;
    game::load* load = nullptr;
    engine::Object* canvas = nullptr;
    TileTemplate tileTemplate;
    engine::GridLayout* tileGroup = nullptr;
    engine::ScrollView* scrollRect = nullptr;
    std::vector<ChallengeDayTile*> tiles;
    engine::Object* buttonClaim = nullptr;
    engine::Object* buttonClose = nullptr;
    engine::Object* buttonCloseWindow = nullptr;
    engine::Label* textTimeDue = nullptr;
    engine::Label* neuerversuch = nullptr;
    engine::Label* texta = nullptr;
    engine::Object* buttona = nullptr;
    engine::Object* button2 = nullptr;
    engine::Label* load2 = nullptr;
    bool readyToClaim = false;
    bool nexttry = false;
    engine::TimeSpan lol2;
    std::int32_t jj = 0;
    std::int32_t a1 = 0;
    std::int32_t a2 = 0;
    std::int32_t ff = 0;
    bool isDebug = false;
    engine::Object* panelDebug = nullptr;
    engine::Object* buttonAdvanceDay = nullptr;
    engine::Object* buttonAdvanceHour = nullptr;
    engine::Object* buttonReset = nullptr;
    engine::Object* buttonReloadScene = nullptr;

    /// The play control's two looks: white when an attempt can start, grey otherwise.
    static constexpr engine::Color kPlayWhite = engine::Color{1.0f, 1.0f, 1.0f, 1.0f};
    static constexpr engine::Color kPlayGrey = engine::Color{0.55f, 0.55f, 0.6f, 1.0f};
    static constexpr engine::Color kCaptionGrey = engine::Color{0.86f, 0.86f, 0.9f, 1.0f};

    const char* type_name() const override { return "ChallengeBoard"; }
    void declare(engine::Fields& fields) override;
    /// Early start hook: hides the board and listens for the clock's start.
    void awake() override;
    /// Start hook: makes the day tiles, binds the buttons and shows the board's state.
    void start() override;
    /// Per-frame hook: the extra button, the clock's tick and the time display; wakes when
    /// the time left passes its next whole second (real time), and sleeps while the claim is
    /// offered.
    void update() override;

    /// The play press: arms the loader and records the retry data.
    void festfahlten();
    /// Marks each tile for the clock's state, and shows the claim or the close control.
    void UpdateUI();
    /// Scrolls the board so that today's tile is in view.
    void SnapToReward();
    /// The time left and the retry state, written into the labels.
    void CheckTimeDifference();
    /// The claim button's handler.
    void claim();
    /// Hides the board.
    void close();
    /// The clock has started.
    void OnInitialize(bool error, const std::string& errorMessage);

    // The debug controls.
    void advance_day();
    void advance_hour();
    void reset_clock();
    void reload_scene();

  private:
    /// What the time display shows for a time left.
    struct TimeView {
        bool retry_over = false;
        bool nexttry = false;
        bool white = false;
        std::int32_t jj = 0;
        std::int32_t a1 = 0;
        std::int32_t a2 = 0;
        std::string retry_text;
        std::string due_text;
    };
    [[nodiscard]] TimeView time_view(engine::TimeSpan left) const;
    void bind(engine::Object* button, std::function<void()> handler);
    void play_look(bool white);
};

}  // namespace game
