/*
 * Attaches translations to labels. words_on() puts the nine texts of a Words into a sprache
 * component; translate() adds a sprachelabel to the same object and links it to the label and to
 * those texts. words_label() and words_button() create the widget through kit with the German text
 * and then call translate() on its label.
 */
#include "scenes/Words.h"

#include "engine/core/Object.h"
#include "engine/ui/Label.h"
#include "game/language/sprache.h"
#include "game/language/sprachelabel.h"

namespace scenes {

game::sprache& words_on(engine::Object& object, const Words& t) {
    auto& words = object.add<game::sprache>();
    words.deutsch = t.de;
    words.englisch = t.en;
    words.spanisch = t.es;
    words.italienisch = t.it;
    words.russisch = t.ru;
    words.portugiesisch = t.pt;
    words.Franzoesich = t.fr;
    words.tuerkisch = t.tr;
    words.schwedisch = t.sv;
    return words;
}

void translate(engine::Label& label, const Words& t) {
    auto& relay = label.object().add<game::sprachelabel>();
    relay.text = &label;
    relay.sprache = &words_on(label.object(), t);
}

engine::Label& words_label(engine::Scene& scene, engine::Object& parent, const std::string& name,
                           const Words& words, engine::Vec2 pos, engine::Vec2 size, float font,
                           engine::Color color) {
    auto& l = kit::label(scene, parent, name, words.de, pos, size, font, color);
    translate(l, words);
    return l;
}

engine::Object& words_button(engine::Scene& scene, engine::Object& parent, const std::string& name,
                             const Words& words, engine::Vec2 pos, engine::Vec2 size,
                             engine::Color color, std::function<void()> press, float font) {
    auto& b = kit::button(scene, parent, name, words.de, pos, size, color, std::move(press), font);
    // The caption is a child of the button named "Text", so the translations go there and not on b
    // itself.
    translate(*b.find("Text")->get<engine::Label>(), words);
    return b;
}

}  // namespace scenes
