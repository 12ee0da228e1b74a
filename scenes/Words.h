#pragma once

#include <functional>
#include <string>

#include "scenes/Kit.h"

namespace engine {
class Label;
class Object;
}  // namespace engine

namespace game {
class sprache;
}

namespace scenes {

/// The nine texts of one translated caption, in the order of the language numbers' table.
struct Words {
    const char* de;
    const char* en;
    const char* es;
    const char* it;
    const char* ru;
    const char* pt;
    const char* fr;
    const char* tr;
    const char* sv;
};

/// Adds a per-label translation component holding the nine texts to object.
game::sprache& words_on(engine::Object& object, const Words& words);

/// Gives a label its translations: the scene's text is German, and a relay puts the text of
/// the current language on it at scene start.
void translate(engine::Label& label, const Words& words);

/// A label showing the German text, translated at scene start (kit::label with translate).
engine::Label& words_label(engine::Scene& scene, engine::Object& parent, const std::string& name,
                           const Words& words, engine::Vec2 pos, engine::Vec2 size, float font,
                           engine::Color color = kit::palette::ink);

/// A button whose caption is translated at scene start (kit::button with translate).
engine::Object& words_button(engine::Scene& scene, engine::Object& parent, const std::string& name,
                             const Words& words, engine::Vec2 pos, engine::Vec2 size,
                             engine::Color color, std::function<void()> press, float font = 40.0f);

}  // namespace scenes
