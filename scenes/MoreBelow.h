#pragma once

#include "engine/core/Component.h"

namespace engine {
class Object;
class ScrollView;
}  // namespace engine

namespace scenes {

/// A sign at the foot of a scroll view that there is more below: it shows while the content
/// is taller than the view and the view is not scrolled to its bottom.
class MoreBelow : public engine::Component {
  public:
    engine::ScrollView* view = nullptr;
    engine::Object* sign = nullptr;

    const char* type_name() const override { return "MoreBelow"; }
    void declare(engine::Fields& fields) override;
    /// Start hook: watches the view.
    void start() override;
    /// Per-frame hook: the sign follows the view (woken by a scroll).
    void update() override;

  private:
    [[nodiscard]] bool wanted() const;
};

}  // namespace scenes
