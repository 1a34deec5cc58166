// The kit's colours.
#pragma once

#include "platform/base/color.h"

#include <string>
#include <string_view>

namespace Quindle::Kit {

// Green is the main action, blue a frame or a lesser action, gold a reward, red a title or a warning,
// purple something hard or special, grey something that is off, cream paper.
enum class Tone { Green, Blue, Gold, Red, Purple, Grey, Cream };
using enum Tone;

inline constexpr Color INK = Color::Hex(0x7A4314);       // text on cream
inline constexpr Color SOFT_INK = Color::Hex(0xB08250);  // hints and second lines on cream
inline constexpr Color NIGHT = Color::Hex(0x35206E);     // the outline of text over anything
inline constexpr Color SUNSHINE = Color::Hex(0xFFE45C);  // text and light that promise a reward

// The outline of white text on this tone.
Color Shade(Tone tone);

// The sprite of a kit shape: ("button", Green) is "kit/button_green". The shapes are button, square,
// round, badge, bar, panel, card, ribbon and header.
std::string ToneSprite(std::string_view shape, Tone tone);

}  // namespace Quindle::Kit
