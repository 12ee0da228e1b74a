#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace engine {
class InputField;
class Scene;
class Label;
class Object;
class Slider;
}  // namespace engine

namespace scenes {

/// Who is playing: a big picture and the name of each child of the family, pressed to play
/// as that child, and a "+" that opens a card for a new child (name, picture, age). The
/// children are read from the family's registry when the screen is built.
class PlayerPicker : public engine::Component {
  public:
    /// Shows why a press did nothing (a child playing in another window, a name taken).
    engine::Label* message = nullptr;
    /// The card for a new child and its controls.
    engine::Object* card = nullptr;
    engine::InputField* name_input = nullptr;
    engine::Slider* age_slider = nullptr;
    engine::Label* age_label = nullptr;
    /// The ring that marks the chosen picture on the card.
    engine::Object* chosen_ring = nullptr;
    std::vector<engine::Object*> picture_choices;

    /// The children shown, in order (their names).
    std::vector<std::string> names;
    /// The picture chosen on the card (0 to 7).
    std::int32_t picture = 0;
    /// Whether the age slider was moved on the card.
    bool age_moved = false;

    const char* type_name() const override { return "PlayerPicker"; }
    void declare(engine::Fields& fields) override;
    /// Start hook: watches the age slider.
    void start() override;
    /// Per-frame hook: the age label follows the slider.
    void update() override;

    /// Plays as the index-th child shown: the main menu opens on that child's store.
    void choose(std::int32_t index);
    /// Opens the card for a new child.
    void open_card();
    void close_card();
    /// Chooses the card's picture.
    void choose_picture(std::int32_t index);
    /// Adds the child of the card and plays as it.
    void add_child();

  private:
    void say(const std::string& text);
    std::int32_t m_shown_age = -1;
};

}  // namespace scenes

namespace scenes {

/// In a family, the main menu's line of who is playing: the child's picture and name on a
/// control that opens the picker ("Switch player"), which a child can use alone. Without a
/// family (one store) the menu stays as it is.
void add_player_switch(engine::Scene& scene, engine::Object& root);

}  // namespace scenes
