// The pieces from which the board's effects are put together. Each adds a child that plays by itself from the moment
// the effect appears, and is over within a second. Sizes are in cells.
#pragma once

#include <string_view>
#include <vector>

#include "board/cell_size.h"
#include "platform/base/color.h"
#include "platform/scene/node.h"

namespace Quindle::Fx {

// World units a second: the waves of line blasts travel with their rockets.
inline constexpr float ROCKET_SPEED = 20;

inline constexpr Color FIRE = Color::Hex(0xffa412);
inline constexpr Color GOLD = Color::Hex(0xffe45c);
inline constexpr Color EMBER = Color::Hex(0xff5a2b);
inline constexpr Color PINK = Color::Hex(0xff5fae);
inline constexpr Color SKY = Color::Hex(0x5fe0ff);
inline constexpr Color VIOLET = Color::Hex(0xc07bff);

using Palette = std::vector<Color>;
Palette RainbowPalette();

// A still picture from "board/blast". Light adds to what lies behind it.
Node& Picture(Node& root, std::string_view sprite, Vec2 size, Color color = {});
Node& Light(Node& root, std::string_view sprite, Vec2 size, Color color = {});

void Flash(Node& root, float size, Color color);
void Fireball(Node& root, float size);
void Shockwave(Node& root, float size, Color color, float delay = 0);
void Sunburst(Node& root, float size, Color color);
// `reach` is about how far they fly.
void Sparks(Node& root, int count, float reach, Palette colors);
void Confetti(Node& root, int count, float reach, Palette colors);
void Smoke(Node& root, int count, float reach);
// Flies off to the right for a direction of 1 and to the left for -1, trailing sparks.
void Rocket(Node& root, float direction);

}  // namespace Quindle::Fx
