#pragma once

#include <functional>
#include <string>
#include <vector>

namespace engine {

/// Keys the game asks about.
enum class Key {
    A,
    Escape,
    Digit1,
    Digit2,
    Digit3,
    Digit4,
    Enter,
    Backspace,
    Space,
    Tab,
    BackTab,  // Shift and Tab
    Left,
    Right,
    Up,
    Down
};

/// Input queued by a front end or the console and delivered at the start of the next frame.
class Input {
  public:
    /// Queues a key press for the next frame.
    void queue_key(Key key) { m_queued_keys.push_back(key); }
    /// Queues an action (a button press, a slider drag, typed text) for the next frame.
    void queue_action(std::function<void()> action) { m_actions.push_back(std::move(action)); }

    /// Whether keys or actions wait for the next frame.
    [[nodiscard]] bool pending() const { return !m_queued_keys.empty() || !m_actions.empty(); }

    /// Whether the key went down in the current frame.
    [[nodiscard]] bool key_down(Key key) const;

    /// Moves queued keys into the current frame and runs queued actions. Called by the engine.
    void deliver();

  private:
    std::vector<Key> m_queued_keys;
    std::vector<Key> m_frame_keys;
    std::vector<std::function<void()>> m_actions;
};

}  // namespace engine
