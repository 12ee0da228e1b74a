#pragma once

#include <vector>

#include "engine/core/Component.h"

namespace engine {
class Button;
class Object;
}  // namespace engine

namespace scenes {

/// Turns the level map's tier slide into real placement. The tier animator moves the
/// object that carries this component (and the three tier panels below it) sideways by a
/// pose offset; this component, added after the animator, moves the panels by that offset
/// instead and clears the pose, so that drawing and pointer hits see the panels where they
/// are. Only the buttons of a panel that overlaps the screen's reference area can be pressed,
/// so a panel that has slid away cannot be reached by a press (while a slide runs, both
/// panels in sight take presses, so neither greys out half-way).
class TierSlide : public engine::Component {
  public:
    /// The tier panels, laid out side by side `distance` apart when no slide is applied.
    std::vector<engine::Object*> panels;
    float distance = 2600.0f;
    /// Width of the area a panel is laid out in: a panel further than this from the middle
    /// is out of sight.
    float width = 1920.0f;

    const char* type_name() const override { return "TierSlide"; }
    void declare(engine::Fields& fields) override;
    /// Start hook: finds every button of each panel and places the panels.
    void start() override;
    /// Per-frame hook: follows this frame's slide offset. The panels follow the tier
    /// animator, which asks for the frames of a slide itself; a pose it writes outside the
    /// frame (a play) wakes the slide for the next one.
    void update() override;

    /// The index of the panel nearest the middle of the screen.
    [[nodiscard]] int shown_panel() const { return m_shown; }

  private:
    void place(float offset);

    std::vector<std::vector<engine::Button*>> m_buttons;
    std::vector<int> m_reachable;  // per panel: -1 not yet decided, 0 no, 1 yes
    int m_shown = -1;
};

}  // namespace scenes
