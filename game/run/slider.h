#pragma once

#include <cstdint>

#include "engine/core/Component.h"

namespace engine {
class Label;
class Slider;
class AudioSource;
}  // namespace engine

namespace game {

class RunController;
class timer;

/// The end-of-run experience bar: fills from the stored experience by the run's total (points
/// plus time bonus), levels up each time the bar reaches its end and stores the new
/// experience. Bar 1 sits on the won panel, bar 2 on the lost panel.
class slider : public engine::Component {
  public:
    RunController* mm = nullptr;
    // The field shares its name with the class, so the type is named with "class".
    class timer* timer = nullptr;
    engine::AudioSource* rattern = nullptr;
    engine::Slider* levelslider = nullptr;
    engine::Label* level = nullptr;
    engine::Label* fehlend = nullptr;
    engine::Slider* levelslider2 = nullptr;
    engine::Label* level2 = nullptr;
    engine::Label* fehlend2 = nullptr;
    std::int32_t z = 0;
    std::int32_t los = 0;
    std::int32_t u = 0;
    std::int32_t uu = 0;
    std::int32_t xp = 0;
    std::int32_t max = 0;
    float value = 0.0f;
    float insgesamt = 0.0f;
    std::int32_t insgesamtint = 0;
    float lostest = 0.0f;
    float aa = 0.0f;
    float slidervalue = 0.0f;
    float y = 0.0f;
    float ii = 0.0f;
    std::int32_t uuu = 0;
    std::int32_t neuesl = 0;

    const char* type_name() const override { return "slider"; }
    void declare(engine::Fields& fields) override;

    /// Start hook: shows the stored experience on both bars.
    void start() override;
    /// Per-frame hook: runs the selected bar's sequence once it is requested; every frame
    /// while one runs, none otherwise.
    void update() override;

    /// Requests the bar sequence (the controller sets z first); wakes the bar.
    void sliderlos();

  private:
    void run_bar(engine::Slider* bar, engine::Label* level_label, engine::Label* progress_label,
                 std::int32_t& prepared);

    // The experience level as the run found it, raised by each level-up of the bar. The bar
    // counts from what the run started with, not from the store, so its writes agree with a
    // win the controller booked at once (at a pause) instead of adding to it.
    std::int32_t m_level = 0;
};

}  // namespace game
