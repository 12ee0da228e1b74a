#pragma once

#include "scenes/RunParts.h"

namespace game {
class ReadAloud;
class uebung;
}  // namespace game

// The frame every practice drill shares: the sky, a top bar with the way back to the practice
// screen and the drill's name, then (after the drill's own top-bar pieces) the question card,
// the feedback line, the praise, the four answer buttons and two hints.
namespace scenes::drill {

using engine::Object;
using engine::Scene;

struct Frame {
    Object* root;
    // Holds the drill's components, first in scene order.
    Object* spiel;
    Object* top;
    Object* back;
    game::uebung* way;
};
/// The canvas, the components' object, the clouds and the top bar with back and name.
Frame frame(Scene& scene, const Words& name, const char* scene_name);

struct PlayArea {
    run::QuestionCard card;
    engine::Label* titel;
    Object* super;
    run::AnswerButtons answers;
    engine::Label* rule;
    engine::Label* hint;
};
/// The card (with its sign pill), the feedback line, the praise, the buttons and the hints.
PlayArea play_area(Scene& scene, Object& root, const char* sign, const Words& rule,
                   const char* rule_text);

/// Where the pause button fits in a drill's top bar: left of the hearts (progress at 140,
/// hearts from 690), or right of the clock's credit indicator (clock at 190).
inline constexpr float kPauseBesideHearts = 540.0f;
inline constexpr float kPauseBesideClock = 800.0f;

/// The device adaptation, the screenshot and answer keys, and the pause menu with its button
/// at pause_x in the top bar (where the drill's own top-bar pieces leave room), added last;
/// also the screen's reader (see run::read_aloud), which it returns.
game::ReadAloud& finish(const Frame& frame, const PlayArea& area, float pause_x);

}  // namespace scenes::drill
