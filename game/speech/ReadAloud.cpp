/*
 * Speaks the question, answers and instruction of a quiz screen. Presses come in through the
 * operations, while update() finds new questions and focus changes by comparing the screen with
 * m_seen and m_focus, which start() fills first. All speech leaves through say(), which picks the
 * language from the store. m_reading_question marks a question that update() started by itself,
 * and holds_time() relies on it to keep the run's clock waiting.
 */
#include "game/speech/ReadAloud.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/Fields.h"
#include "engine/core/Object.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/speech/SpokenQuestion.h"
#include "game/state/Progress.h"
#include "game/state/SceneRefs.h"

namespace game {

bool read_aloud_on(engine::PreferenceStore& prefs) {
    return prefs.get_int(keys::read_aloud) == 1;
}

ReadAloud::~ReadAloud() {
    // Speech is shared through the engine, so a component that never spoke leaves it alone.
    if (m_said) engine().audio().speech().stop();
}

void ReadAloud::declare(engine::Fields& fields) {
    fields.add("aufgabe", aufgabe, "the question label that is read aloud");
    fields.add("lautsprecher", lautsprecher,
               "the speaker button of the question card, shown while a voice exists");
    fields.add("hinweis", hinweis,
               "the screen's instruction (\"Tap the right answer!\"), read by read_hint");
    fields.add("satz", satz, "the last sentence said");
    fields.op("read_question", "reads the question shown", [this] { read_question(); });
    fields.op("read_hint", "reads the screen's instruction", [this] { read_hint(); });
    fields.op_int("read_answer", "reads answer 1 to 4 as its button shows it",
                  [this](std::int32_t k) { read_answer(k); });
}

std::string ReadAloud::question() const {
    if (aufgabe == nullptr) return {};
    if (hochzahl == nullptr) return aufgabe->text();
    const std::string& power = hochzahl->text();
    // Without a number there is no question yet; returning " = ?" would make update() read it
    // aloud.
    if (aufgabe->text().empty()) return {};
    // A "7" with the exponent "2" becomes "7² = ?"; any exponent other than 2 or 3 is dropped.
    return aufgabe->text() + (power == "2" ? "²" : power == "3" ? "³" : "") + " = ?";
}

std::string ReadAloud::shown() const {
    // The question with its answers: a question that comes again with new answers is new.
    std::string out = question();
    // A missing label still adds its separator, so each answer keeps its place in the comparison.
    for (const engine::Label* a : antworten) out += "|" + (a != nullptr ? a->text() : "");
    return out;
}

std::int32_t ReadAloud::focused_answer() const {
    for (std::size_t i = 0; i < tasten.size(); ++i) {
        // Buttons are numbered from 1, as read_answer() expects, which leaves 0 for "no answer
        // focused".
        if (tasten[i] != nullptr && tasten[i]->focused) return static_cast<std::int32_t>(i) + 1;
    }
    return 0;
}

bool ReadAloud::paused() const {
    // A time scale of zero counts as a pause even when the engine's own pause flag is off.
    return engine().game_paused() || engine().time().time_scale() <= 0.0f;
}

void ReadAloud::start() {
    for (const engine::Label* l : {aufgabe, hochzahl}) {
        if (l != nullptr) watch(*l);
    }
    for (const engine::Label* a : antworten) {
        if (a != nullptr) watch(*a);
    }
    for (const engine::Button* b : tasten) {
        if (b != nullptr) watch(*b);
    }
    watch(engine());
    watch_key(keys::sprache);
    // What the screen shows when it starts is no new question.
    m_seen = shown();
    // A button already focused at the start is not read out until the focus moves.
    m_focus = focused_answer();
    set_active(lautsprecher, engine().audio().speech().available(
                                 speech_language(engine().prefs().get_int(keys::sprache))));
}

void ReadAloud::say(const std::string& sentence) {
    satz = sentence;
    m_said = true;
    engine().audio().say(speech_language(engine().prefs().get_int(keys::sprache)), sentence);
}

void ReadAloud::read_question() {
    if (aufgabe == nullptr || paused()) return;
    const std::int32_t language = engine().prefs().get_int(keys::sprache);
    const std::string an_answer = antworten[0] != nullptr ? antworten[0]->text() : "";
    say(spoken_question(language, question(), an_answer));
}

void ReadAloud::read_answer(std::int32_t which) {
    if (which < 1 || which > 4 || paused()) return;
    const engine::Label* label = antworten[static_cast<std::size_t>(which - 1)];
    if (label == nullptr) return;
    // The answer takes over from the question, so the clock must stop waiting for it.
    m_reading_question = false;
    say(spoken_answer(engine().prefs().get_int(keys::sprache), label->text()));
}

void ReadAloud::read_hint() {
    if (hinweis == nullptr || paused()) return;
    m_reading_question = false;
    say(hinweis->text());
}

void ReadAloud::on_application_pause(bool paused) {
    if (paused && m_said) engine().audio().speech().stop();
    // Cleared in both directions, on leaving and on coming back, so the clock does not wait for a
    // sentence that was cut off.
    m_reading_question = false;
}

bool ReadAloud::holds_time() const {
    return m_reading_question && engine().audio().speech().speaking();
}

void ReadAloud::update() {
    sleep();
    engine::Speech& speech = engine().audio().speech();
    set_active(lautsprecher,
               speech.available(speech_language(engine().prefs().get_int(keys::sprache))));
    // Once the sentence has ended the mark must go, or later speech of another kind would hold the
    // clock again.
    if (m_reading_question && !speech.speaking()) m_reading_question = false;
    if (paused()) {
        // The pause menu silences the voice; the question is read again on a press.
        if (speech.speaking()) speech.stop();
        m_reading_question = false;
        // Leaving before m_seen and m_focus are updated keeps changes made during the pause: they
        // are noticed at the first update after it.
        return;
    }

    const std::string now = shown();
    if (now != m_seen) {
        m_seen = now;
        // The old sentence ends even with automatic reading off, since it belongs to a question no
        // longer shown.
        if (speech.speaking()) speech.stop();
        m_reading_question = false;
        if (read_aloud_on(engine().prefs()) && !question().empty()) {
            read_question();
            // Taken from the speech itself, not simply set to true: if no sentence started, the
            // clock runs on.
            m_reading_question = speech.speaking();
        }
    }

    const std::int32_t focus = focused_answer();
    if (focus != m_focus) {
        m_focus = focus;
        // Losing the focus is stored but says nothing, so returning to the same button reads its
        // answer again.
        if (focus != 0) read_answer(focus);
    }
}

}  // namespace game
