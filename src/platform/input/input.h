// The finger, the back key and typing, as this frame sees them. The window and the driver feed the same queue; a frame
// takes at most one edge of the pointer or the back key from it, so down and up never share a frame.
#pragma once

#include <string>
#include <vector>

#include "platform/base/geometry.h"

namespace Quindle::Input {

enum class EditKey { Backspace, Delete, Left, Right, Home, End, Enter, SelectAll, Copy, Cut, Paste };

// Either UTF-8 text or, when that is empty, a key.
struct Keystroke {
  std::string text;
  EditKey key = EditKey::Enter;
  // With shift held, the caret's moves select what they pass over.
  bool extend = false;
};

// In screen pixels, from the bottom left.
Vec2 PointerPosition();
Vec2 PointerWorldPosition();
bool PointerDown();
bool PointerUp();
bool PointerHeld();
// Notches turned this frame; positive is away from the player.
float Wheel();
const std::vector<Keystroke>& Typed();

// The edges of the back key. Both read false for a press that has been consumed.
bool BackDown();
bool BackUp();
// Whoever acts on a press calls this, so that one press (down and up) does one thing.
void ConsumeBack();

void FeedPointerMove(Vec2 pixels);
void FeedPointerButton(Vec2 pixels, bool down);
void FeedWheel(float notches);
void FeedBack(bool down);
void FeedKeystroke(Keystroke keystroke);
// Whether fed input still waits for a frame.
bool Pending();

// The engine's call, as a frame begins.
void BeginFrame();

}  // namespace Quindle::Input
