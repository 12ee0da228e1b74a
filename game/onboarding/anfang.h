#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/prefs/PreferenceStore.h"

namespace engine {
class Animator;
class Image;
class Label;
class Object;
class Slider;
}  // namespace engine

namespace game {

class name;
class sprache;

/// The first-run onboarding of the main menu: opens the name and age panel until it was
/// completed once, and stores name and age when the player is done. In the same per-frame pass
/// it writes the English captions of the menu and the age on the change-age caption.
class anfang : public engine::Component {
  public:
    engine::Object* panelalter = nullptr;
    engine::Object* panelname = nullptr;
    engine::Slider* slider = nullptr;
    engine::Label* alter = nullptr;
    game::name* sname = nullptr;
    engine::Animator* animator = nullptr;
    game::sprache* spielername = nullptr;
    game::sprache* hiersp = nullptr;
    engine::Label* Spielernamet = nullptr;
    engine::Label* hiereingebent = nullptr;
    engine::Label* altert = nullptr;
    engine::Label* nutzungsbedienungen = nullptr;
    engine::Label* nutz2 = nullptr;
    engine::Label* alter2 = nullptr;
    engine::Label* play = nullptr;
    engine::Label* sprache = nullptr;
    engine::Label* zuruecksetzten = nullptr;
    engine::Label* ja = nullptr;
    engine::Label* nein = nullptr;
    engine::Label* alles = nullptr;
    engine::Label* daily = nullptr;
    engine::Image* image = nullptr;
    /// The sprite name that image shows outside German.
    std::string sprite;
    std::int32_t x = 0;
    bool aendern = false;
    float sliderr = 0.0f;
    std::int32_t alter3 = 0;
    std::int32_t alterlaenge = 0;
    std::string spname;

    const char* type_name() const override { return "anfang"; }
    void declare(engine::Fields& fields) override;
    /// Start hook: the two translated captions, and the panel opens while onboarding is pending.
    void start() override;
    /// Per-frame hook: change-age caption, English captions, age label; woken by the stored
    /// age and language, the slider and the captions.
    void update() override;

    // Bound operations.
    /// Opens the onboarding panel; the age label follows the slider.
    void nameauswahl();
    /// The age slider was moved.
    void value();
    /// Done: a hint while the age was never chosen, otherwise age, name and completion stored.
    void fertig();
    /// Done on the separate name panel: stores the name, then asks for the age.
    void namefertig();
    /// Opens the age panel with the full age range.
    void alterauswahl();

  private:
    void show_translated_captions();
    /// The captions the per-frame hook writes, in its order, for the current fields.
    [[nodiscard]] std::vector<std::pair<engine::Label*, std::string>> captions() const;
    [[nodiscard]] std::int32_t stored_age() const;
    /// Whether image shows the sprite outside German.
    [[nodiscard]] bool shows_sprite() const;

    // From the stored name to the completed onboarding the store commits name, age and
    // completion together, so a crash never leaves a half-finished profile.
    engine::PreferenceStore::Hold m_profile_hold;
};

}  // namespace game
