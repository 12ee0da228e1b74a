#pragma once

#include "engine/core/Math.h"

namespace game::fluency {

/// The colours the fact maps give a fact by what the history says about it, and the colours
/// of the grown-ups' chips that choose a practice set.
namespace fact_colors {
inline constexpr engine::Color kUnknown = engine::Color::rgb(222, 228, 242);
inline constexpr engine::Color kLearning = engine::Color::rgb(255, 176, 72);
inline constexpr engine::Color kKnown = engine::Color::rgb(140, 214, 120);
inline constexpr engine::Color kFluent = engine::Color::rgb(255, 210, 40);
inline constexpr engine::Color kChipOn = engine::Color::rgb(0, 106, 176);
inline constexpr engine::Color kChipOff = engine::Color::rgb(92, 100, 118);
}  // namespace fact_colors

}  // namespace game::fluency
