#pragma once

#include <string>

#include "engine/core/Component.h"

namespace engine {
class Label;
class Object;
}  // namespace engine

namespace game {

/// Tells the player when a page could not be opened (no browser on the machine) and where
/// the page is, instead of leaving a press without any answer.
class linkhinweis : public engine::Component {
  public:
    engine::Object* panel = nullptr;
    /// Shows where the page is: a file path for the shipped pages, else the address.
    engine::Label* ort = nullptr;

    const char* type_name() const override { return "linkhinweis"; }
    void declare(engine::Fields& fields) override;
    /// Start hook: failures before this scene are not this scene's news.
    void start() override;
    /// Per-frame hook: a new failed open (the engine announces it) shows the panel.
    void update() override;

    /// Hides the panel (bound to its button).
    void ok();

    /// A file address as the path a person can look up; any other address as it is.
    [[nodiscard]] static std::string readable_place(const std::string& url);

  private:
    int m_seen = 0;
};

}  // namespace game
