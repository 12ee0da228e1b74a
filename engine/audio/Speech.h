#pragma once

#include <memory>
#include <string>
#include <vector>

namespace engine {

class EventLog;

/// Where spoken sentences go: a speech synthesiser of the platform. Languages are ISO 639-1
/// codes ("de", "en", "sv").
class SpeechBackend {
  public:
    virtual ~SpeechBackend() = default;
    /// Whether a voice for the language can speak now.
    [[nodiscard]] virtual bool has_voice(const std::string& language) const = 0;
    /// Starts saying text in the language at the volume (0 to 1); what was being said stops.
    virtual void speak(const std::string& language, const std::string& text, float volume) = 0;
    /// Stops the sentence being made or said.
    virtual void stop() = 0;
    /// Whether a sentence is being made or still sounds.
    [[nodiscard]] virtual bool speaking() const = 0;
    /// Called once a frame: a back end hands on a sentence it has made.
    virtual void update() {}
    /// Seconds until update() has work again; infinity when it has none.
    [[nodiscard]] virtual double next_update_in() const;
};

/// Speaks nothing and keeps the volume it was asked for (tests, the console). A sentence is
/// over at once, unless lasting is set: then it counts as spoken until stop() or finish().
class RecordingSpeechBackend : public SpeechBackend {
  public:
    [[nodiscard]] bool has_voice(const std::string& language) const override;
    void speak(const std::string& language, const std::string& text, float volume) override;
    void stop() override { m_speaking = false; }
    [[nodiscard]] bool speaking() const override { return m_speaking; }

    /// Sentences last until they are stopped or finished.
    bool lasting = false;
    /// The sentence in progress comes to its end.
    void finish() { m_speaking = false; }
    /// Languages without a voice (none by default).
    std::vector<std::string> missing;
    /// The volume of the last sentence.
    float last_volume = 0.0f;

  private:
    bool m_speaking = false;
};

/// No voice at all (a machine where speech cannot start): nothing can be said.
class MuteSpeechBackend : public SpeechBackend {
  public:
    [[nodiscard]] bool has_voice(const std::string&) const override { return false; }
    void speak(const std::string&, const std::string&, float) override {}
    void stop() override {}
    [[nodiscard]] bool speaking() const override { return false; }
};

/// The game's voice: says sentences through the back end and records each as an event
/// (`speak LANG "TEXT"`), so tests and the console see what a child would have heard. Nothing
/// is said while the global volume is 0, and a sentence in progress stops when it becomes 0.
class Speech {
  public:
    explicit Speech(EventLog& events);

    void set_backend(std::unique_ptr<SpeechBackend> backend);
    [[nodiscard]] SpeechBackend& backend() { return *m_backend; }

    /// Whether sentences in the language can be heard.
    [[nodiscard]] bool available(const std::string& language) const;
    /// Says text (an empty text says nothing); returns whether it was said.
    bool say(const std::string& language, const std::string& text, float volume);
    /// Stops the sentence in progress ("stop speaking" when one was).
    void stop();
    [[nodiscard]] bool speaking() const { return m_backend->speaking(); }

    /// Once a frame, with the global volume.
    void update(float volume);
    [[nodiscard]] double next_update_in() const { return m_backend->next_update_in(); }

  private:
    EventLog* m_events;
    std::unique_ptr<SpeechBackend> m_backend;
};

}  // namespace engine
