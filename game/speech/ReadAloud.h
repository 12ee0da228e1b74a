#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "engine/core/Component.h"

namespace engine {
class Button;
class Label;
class Object;
class PreferenceStore;
}  // namespace engine

namespace game {

/// Whether the store asks for every new question to be read aloud.
[[nodiscard]] bool read_aloud_on(engine::PreferenceStore& prefs);

/// Reads a quiz screen aloud in the game's language: the question at a press of the card's
/// speaker (shown only while a voice of the language exists), an answer at a long press on its
/// button or when the button takes the keyboard's focus, the instruction at a press of its own
/// speaker, and, with reading switched on, every new question by itself. A new question stops the
/// sentence in progress, and so do the pause menu and a volume of 0. While reading is switched on,
/// the run's clock waits for the question being read (holds_time()).
class ReadAloud : public engine::Component {
  public:
    engine::Label* aufgabe = nullptr;
    /// A raised exponent beside the question's number ("2" or "3" on the powers drill's card,
    /// whose "= ?" is a label of its own); nullptr where the question is one label.
    engine::Label* hochzahl = nullptr;
    std::array<engine::Label*, 4> antworten{};
    std::array<engine::Button*, 4> tasten{};
    engine::Object* lautsprecher = nullptr;
    /// The screen's instruction ("Tap the right answer!"), read by read_hint().
    engine::Label* hinweis = nullptr;
    /// The last sentence said (for the console and the inspector).
    std::string satz;

    ReadAloud() = default;
    /// Leaving the screen ends what it was saying.
    ~ReadAloud() override;
    ReadAloud(const ReadAloud&) = delete;
    ReadAloud& operator=(const ReadAloud&) = delete;

    const char* type_name() const override { return "ReadAloud"; }
    void declare(engine::Fields& fields) override;

    /// Start hook: what the screen shows is no new question; watches the question, the
    /// answers, their buttons' focus and the engine's pause.
    void start() override;
    /// Per-frame hook: reads a new question or a newly focused answer, and stops at a pause.
    void update() override;
    /// The application going to the background ends the sentence.
    void on_application_pause(bool paused) override;

    /// Reads the question shown (bound to the speaker button).
    void read_question();
    /// Reads answer 1 to 4 as its button shows it.
    void read_answer(std::int32_t which);
    /// Reads the screen's instruction.
    void read_hint();
    /// Whether the run's clock should wait: reading is on and the question is being read.
    [[nodiscard]] bool holds_time() const;

  private:
    [[nodiscard]] std::string shown() const;
    /// The question as one text, as the card shows it.
    [[nodiscard]] std::string question() const;
    [[nodiscard]] std::int32_t focused_answer() const;
    [[nodiscard]] bool paused() const;
    void say(const std::string& sentence);

    std::string m_seen;
    std::int32_t m_focus = 0;
    bool m_reading_question = false;
    bool m_said = false;
};

}  // namespace game
