/*
 * Hands each speech call straight to a hook on the page's Module and keeps no state of its own, so
 * voices and running speech are asked of the page every time. The hooks are called unchecked: the
 * page must set them before the first call.
 */
#include "app/web/WebSpeech.h"

#include <emscripten.h>

namespace {

// The hook's answer counts by its JavaScript truth, so undefined or null means no voice.
EM_JS(int, js_has_voice, (const char* language),
      { return Module["starsumsHasVoice"](UTF8ToString(language)) ? 1 : 0; });

EM_JS(void, js_speak, (const char* language, const char* text, float volume),
      { Module["starsumsSpeak"](UTF8ToString(language), UTF8ToString(text), volume); });

EM_JS(void, js_stop_speaking, (), { Module["starsumsStopSpeaking"](); });

EM_JS(int, js_speaking, (), { return Module["starsumsSpeaking"]() ? 1 : 0; });

}  // namespace

namespace web {

bool WebSpeechBackend::has_voice(const std::string& language) const {
    return js_has_voice(language.c_str()) != 0;
}

void WebSpeechBackend::speak(const std::string& language, const std::string& text, float volume) {
    js_speak(language.c_str(), text.c_str(), volume);
}

void WebSpeechBackend::stop() {
    js_stop_speaking();
}

bool WebSpeechBackend::speaking() const {
    return js_speaking() != 0;
}

}  // namespace web
