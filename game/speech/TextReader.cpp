/*
 * Joins the texts of a list of labels into one string and has the audio system say it in the
 * language set in the preferences, through an operation that declare() registers under a name.
 */
#include "game/speech/TextReader.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/Fields.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/ui/Label.h"
#include "game/speech/SpokenQuestion.h"
#include "game/state/Progress.h"

namespace game {

void TextReader::declare(engine::Fields& fields) {
    fields.op("vorlesen", "says the texts of the card's labels as one sentence",
              [this] { vorlesen(); });
}

std::string TextReader::satz() const {
    std::string out;
    for (const engine::Label* label : texte) {
        // Skipping empty texts also keeps t.back() below valid.
        if (label == nullptr || label->text().empty()) continue;
        std::string t = label->text();
        // A caption that leads to a value ("ALTER:") reads on into it.
        const char last = t.back();
        const bool leads_on = last == ':';
        if (!out.empty()) out += ' ';
        out += t;
        // "ALTER:" followed by "7" gives "ALTER: 7."; a title without a mark gets its own full
        // stop.
        if (!leads_on && last != '!' && last != '?' && last != '.') out += '.';
    }
    return out;
}

void TextReader::vorlesen() {
    if (engine().game_paused()) return;
    engine().audio().say(speech_language(engine().prefs().get_int(keys::sprache)), satz());
}

}  // namespace game
