#pragma once

#include "engine/core/Component.h"

namespace engine {

class Object;

/// A clipped view over a taller content object, scrolled vertically.
class ScrollView : public Component {
  public:
    static constexpr Kind tag = Kind::ScrollView;
    ScrollView() : Component(tag) {}
    const char* type_name() const override { return "ScrollView"; }

    /// 1 shows the top of the content, 0 the bottom.
    [[nodiscard]] float vertical_position() const { return m_position; }
    void set_vertical_position(float p);
    /// The content object, a child of this view's object.
    Object* content = nullptr;

  private:
    float m_position = 1.0f;
};

}  // namespace engine
