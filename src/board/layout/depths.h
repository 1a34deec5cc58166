// The order of things on a cell, as depths from its floor; smaller is nearer. Pieces stand at Item::fallPosOffset.
#pragma once

namespace Quindle::Depths {

constexpr float OUTLINE = 0.01f;
constexpr float HIDDEN_OBJECT = -0.005f;
constexpr float BLOCK = -0.01f;
constexpr float BELT = -0.05f;
constexpr float HIGHLIGHT = -0.1f;
constexpr float REGION = -0.12f;
constexpr float REGION_JOINT = -0.13f;
constexpr float PIECE_ON_BELT = -0.3f;
constexpr float OBSTACLE = -0.5f;
constexpr float PORTAL = -0.55f;
constexpr float WALL = -0.6f;

}  // namespace Quindle::Depths
