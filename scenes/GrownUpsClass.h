#pragma once

#include "engine/core/Component.h"

namespace engine {
class InputField;
class Label;
class Object;
class Scene;
}  // namespace engine

namespace scenes {

/// The grown-ups' class panel: a grown-up enters a class server's address and the class's
/// join code for the child shown on the screen, or, once joined, sees the class's name and
/// the answers still to send, and can leave the class. Nothing leaves the device before a
/// join.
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

  private:
    void refresh();
};

/// Where the front end can reach a class server, the grown-ups' screen gets a "Class" button
/// and the class panel. Without one nothing changes.
void add_class_panel(engine::Scene& scene, engine::Object& root);

}  // namespace scenes
