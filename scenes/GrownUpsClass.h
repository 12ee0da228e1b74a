#pragma once

#include "engine/core/Component.h"

namespace engine {
class InputField;
class Label;
class Object;
class Scene;
}  // namespace engine

namespace scenes {

/// The grown-ups' class panel: a grown-up picks which child of the family joins (the child
/// shown on the screen to begin with), enters a class server's address and the class's join
/// code, or, once that child has joined, sees the class's name and the answers still to send,
/// and can leave the class. Nothing leaves the device before a join.
class ClassPanel : public engine::Component {
  public:
    engine::Object* panel = nullptr;
    engine::Object* join_part = nullptr;
    engine::Object* joined_part = nullptr;
    engine::InputField* address = nullptr;
    engine::InputField* code = nullptr;
    engine::Label* who = nullptr;
    engine::Label* klass = nullptr;
    engine::Label* waiting = nullptr;
    engine::Label* status = nullptr;
    /// The picker's row (the previous and next buttons and the child's name), which sits in
    /// the part shown.
    engine::Object* child_row = nullptr;
    engine::Object* previous_button = nullptr;
    engine::Object* next_button = nullptr;
    /// The child picked (an index into the family's order); that child is the one playing.
    std::int32_t chosen = 0;

    const char* type_name() const override { return "ClassPanel"; }
    void declare(engine::Fields& fields) override;
    /// Start hook: watches the panel.
    void start() override;
    /// Per-frame hook: the panel follows the join and the upload, four times a second while
    /// it is open.
    void update() override;

    void open();
    void close();
    void join();
    void leave();
    /// Picks the next (1) or the previous (-1) child of the family: from then on that child
    /// plays and is shown, as the family panel's "show" does, and the panel shows that
    /// child's class. Nothing changes while a join or a leave is on its way.
    void pick(std::int32_t by);

  private:
    void refresh();
    /// Another child was picked, or the child joined or left a class: the screen is built
    /// again for it once the panel closes.
    bool m_picked_another = false;
    bool m_was_in_class = false;
};

/// Where the front end can reach a class server, the grown-ups' screen gets a "Class" button
/// and the class panel. Without one nothing changes.
void add_class_panel(engine::Scene& scene, engine::Object& root);

}  // namespace scenes
