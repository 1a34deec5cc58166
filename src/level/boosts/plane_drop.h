// The last step of a level's start: a plane drops the powerups of the power-rush tier that the player holds.
#pragma once

#include <vector>

#include "core/vocabulary/items_types.h"
#include "platform/audio/audio_clip.h"
#include "platform/scene/node.h"

namespace Quindle {

class Item;
class LevelManager;

// The plane, for a canvas. Its ClipPlayer has these clips, and its descendant "Emitter" is the hatch.
void PlaneLayout(Node& root);
namespace PlaneClips {
inline constexpr char clipMoveIn[] = "MoveIn";
inline constexpr char clipOpen[] = "Open";
inline constexpr char clipIdle[] = "Idle";
inline constexpr char clipClose[] = "Close";
inline constexpr char clipMoveOut[] = "MoveOut";
}  // namespace PlaneClips

class PlaneDrop {
 public:
  explicit PlaneDrop(LevelManager& level) : m_level(level) {}

  // With no tier held it only opens the level to the player.
  Routine corCreateNPCPlanePowerups();
  Routine Deliver(std::vector<ItemsTypes> powerups);
  // Stays true for the rest of a level that had a drop.
  bool IsNPCPlaneAnimPending() const { return !NPCPlanePowerupDropList.empty(); }

  float delayNPCPlane = 1;
  float timeToReachDestination = 0.5f;
  float trailCurvaturePlaneDrop = 4;
  int npcPlanePowerupSortingOrder = 20;
  float delayNPCPlanePowupSpriteDestroy = 0.5f;
  // Heard as each powerup leaves the hatch.
  AudioClip acNPCPlaneDrop = AudioClip::Named("plane_drop");

 private:
  void Drop(ItemsTypes type, Vec2 from, Item& target);

  LevelManager& m_level;
  std::vector<ItemsTypes> NPCPlanePowerupDropList;
};

}  // namespace Quindle
