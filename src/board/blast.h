// The kinds of blast, their tuning, and what a hit on a piece or on a cell carries.
#pragma once

#include <string>

#include "platform/base/geometry.h"
#include "platform/base/ref.h"

namespace Quindle {

class Square;

enum class eBlastType {
  FireCracker,
  Explosive,
  VDestroyer,
  HDestroyer,
  TNT,
  FireCracker_FireCracker,
  FireCracker_VDest,
  FireCracker_HDest,
  FireCracker_Explosive,
  Explosive_VDest,
  Explosive_HDest,
  Explosive_Explosive,
  HDest_VDest,
  Rainbow_Rainbow,
  neighbour,
  none,
};

struct BlastData {
  eBlastType type = eBlastType::FireCracker;
  // The spring that shakes a hit piece; a negative damping is critical.
  float mass = 1;
  float springK = 1;
  float dampingK = -1;
  float speed = 1;  // of the wave, in world units a second
  float intensity = 1;
  float intensityDecay = 0;
  float dislodgePeriod = 0.5f;
  float blastDislodgeWait = 0.2f;
};

struct Impulse {
  Vec2 force{0};
  double t = 0;  // the game time at which it applies
};

// The colour of a hit that no match made. A cell replaces it with the colour of its piece.
constexpr int NO_MATCH_COLOR = -2;

struct DestroyRequest {
  bool showScore = false;
  std::string anim_name{};
  bool explEffect = false;
  bool byPowerup = false;
  Ref<Square> blastSq{};
  eBlastType blastType = eBlastType::none;
  int matchClr = NO_MATCH_COLOR;
  bool sendBlockHit = true;
};

struct CellHit {
  bool bDestroyNeighbours = false;
  bool byPowerup = false;
  int matchClr = NO_MATCH_COLOR;
  Ref<Square> blastSq{};
  eBlastType blastType = eBlastType::none;
  bool bSendItemHit = true;
};

}  // namespace Quindle
