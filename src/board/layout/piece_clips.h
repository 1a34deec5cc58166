// The states of a piece's animator. At rest it is in "New State"; the triggers "appear", "stop", "tip" and
// "hintMoveL", "hintMoveR", "hintMoveU", "hintMoveD" play once and return there.
#pragma once

#include <glm/vec2.hpp>
#include <string>
#include <string_view>

namespace Quindle {

class Animator;

namespace PieceClips {

void AddStates(Animator& animator);
// Adds the state that slides the piece so many columns and rows into a forming powerup, and gives its name.
std::string AddFormation(Animator& animator, glm::ivec2 offset);
// Enters a state from which the piece does not come back: no trigger interrupts it.
void Leave(Animator& animator, std::string_view state);

}  // namespace PieceClips
}  // namespace Quindle
