#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace engine {
class Label;
class LoadOperation;
class Object;
class Slider;
}  // namespace engine

namespace game {

/// The loader: background loads behind a loading panel with a progress bar and a percentage,
/// and, while armed (laden == 2), the three loading requests other screens leave in the store.
class load : public engine::Component {
  public:
    engine::Object* loadingscreen = nullptr;
    engine::Slider* slider = nullptr;
    engine::Label* progresstext = nullptr;
    std::int32_t laden = 0;

    const char* type_name() const override { return "load"; }
    void declare(engine::Fields& fields) override;
    /// Start hook: an armed loader with a request pending shows the loading panel at once, so
    /// the screen's first drawn frame is already covered (the request is taken in the frame).
    void start() override;
    /// Per-frame hook: polls running loads (every frame while one runs), then takes pending
    /// requests when armed (woken by a write to a request key).
    void update() override;

    /// Starts a background load of Sceneindex and shows the loading panel (bound to buttons).
    void loadlevel(std::int32_t Sceneindex);

    /// The bar value for a platform progress: progress / 0.9, limited to 0..1.
    [[nodiscard]] static float bar_value(float progress);
    /// The percentage text for a platform progress: the bar value x 100 cut toward zero,
    /// then " %".
    [[nodiscard]] static std::string percent_text(float progress);

  private:
    void show(float progress);

    std::vector<std::shared_ptr<engine::LoadOperation>> m_tasks;
};

}  // namespace game
