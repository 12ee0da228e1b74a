#pragma once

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

}  // namespace scenes
