// On the root of a booster's effect. The effect's clip, or the shower's routine, calls it to hit the board and at last
// to finish, which destroys the effect and starts the cascade. While one lives, a timed level's clock stands still.
#pragma once

#include <optional>
#include <vector>

#include "core/vocabulary/boost_type.h"
#include "core/vocabulary/items_types.h"
#include "core/widgets/effects/effects_helper.h"
#include "match/grid/coord.h"
#include "platform/scene/node.h"

namespace Quindle {

class Partition;
class Square;

enum class eClearLine { LeftToRight, RightToLeft, TopToBottom, BottomToTop };
QUINDLE_ENUM_NAMES(eClearLine, LeftToRight, RightToLeft, TopToBottom, BottomToTop)

constexpr bool IsHorizontal(eClearLine line) { return line <= eClearLine::RightToLeft; }

// Each delay is drawn from between its two values.
struct MeteorShowerSettings {
  // Optional; it has the clip "regionVFX_destroy".
  Layout prefabRegionVFX;
  // It has a Meteor.
  Layout prefabMeteor;
  // Degrees of tilt in depth: a meteor turns round the x axis by the offset's x, and by up to the factor's y more
  // towards the screen's top and bottom; round the y axis by the offset's y, and the factor's x towards its sides.
  Vec2 MeteorRotF{0};
  Vec2 MeteorRotOff{0};
  Vec2 delayShowerStart{0};
  // The area round the tapped cell: the offsets, or without any the radius.
  int radius = 0;
  std::vector<Coord> aoe;
  int nSquaresToHit = 0;
  // In percent: the chance that a cell which a goal still wants is taken when its turn comes.
  int probForSqsWithTarget = 0;
  Vec2 delayBetwMeteors{0};
  Vec2 delayBetwBatches{0};
  float delayEnd = 1;
  // An impact shakes the board as this powerup does.
  std::optional<ItemsTypes> gridShake;
};

class BoostAnimation : public EffectsHelper {
 public:
  void OnClearLineStart(Square& sq);
  void OnMeteorShowerStart(Square& sq);

  // Clip events
  void ShowEffect();
  // One step of a sweep.
  void DestroySquare();
  void DestroySquareMeteor(Square* sq);
  void OnFinished(BoostType boostType);

  void OnCreate() override;

  // The tapped cell.
  Ref<Square> square;
  eClearLine clearLineType = eClearLine::LeftToRight;
  MeteorShowerSettings MSS;

 private:
  void BreakWall(Ref<Partition> wall);
  void Recolor() const;
  Routine Shower();
  std::vector<Ref<Square>> ShowerArea() const;
  bool IsSpared(const Square& sq) const;
  void Launch(Square& sq);

  Ref<Square> cLStartSq;
  int cLDeltaC = 0;
  int cLDeltaR = 0;
  int cLNProcessed = 0;
  std::vector<Ref<Partition>> partitionsHit;
  std::vector<Ref<Square>> sqsHit;
  int nMeteorsActive = 0;
};

class Meteor : public EffectsHelper {
 public:
  // The clip's event at the impact.
  void Hit() {
    if (BA) BA->DestroySquareMeteor(sq);
  }

  Ref<BoostAnimation> BA;
  Ref<Square> sq;
};

}  // namespace Quindle
