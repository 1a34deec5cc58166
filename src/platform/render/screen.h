// The area that the game draws in, in pixels; (0, 0) is its bottom left. The window or the driver sets it.
#pragma once

#include "platform/base/geometry.h"

namespace Quindle::Screen {

// 540 x 960 until it is set.
Vec2 Size();
// Width over height.
float Aspect();
Rect SafeArea();
// Pixels to the inch: the desktop's nominal density, by which it sizes windows.
constexpr float Dpi() { return 96; }

// Also makes the whole screen safe, and invalidates layouts.
void SetSize(Vec2 pixels);
void SetSafeArea(Rect pixels);

}  // namespace Quindle::Screen
