#pragma once

#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Object.h"
#include "engine/ui/Label.h"

// Components hold scene references that the scene designer may leave unwired; these write
// through such a reference only when it is there.
namespace game {

inline void set_text(engine::Label* label, std::string text) {
    if (label != nullptr) label->set_text(std::move(text));
}

inline void set_active(engine::Object* object, bool active) {
    if (object != nullptr) object->set_active(active);
}

inline void show(engine::Object* object) {
    set_active(object, true);
}

inline void hide(engine::Object* object) {
    set_active(object, false);
}

/// Starts an animator's "los" transition (a heart breaking, a mark popping up).
inline void start_los(engine::Animator* animator) {
    if (animator != nullptr) animator->set_integer("los", 2);
}

}  // namespace game
