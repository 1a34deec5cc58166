// What follows a win: the moves or seconds that are left become powerups, every powerup goes off and pays coins, and
// the level enters Win. A tap skips it.
#pragma once

#include <array>
#include <vector>

#include "core/vocabulary/items_types.h"
#include "platform/base/geometry.h"
#include "platform/base/ref.h"
#include "platform/scene/routine.h"

namespace Quindle {

class Item;
class LevelManager;
class Square;

class BonusPhase {
 public:
  template <class T>
  using PerKind = std::array<T, static_cast<std::size_t>(ItemsTypes::count)>;

  explicit BonusPhase(LevelManager& level);

  // The coins start from the reward for the level's difficulty.
  void InitBonusCount();
  void Start();
  // Heard only while the hint to skip shows.
  void SkipPreWin();
  // Sends the coins that a destroyed piece of that kind is worth.
  void PayFor(ItemsTypes type, const Square& from);

  bool BonusGameAvailable() const;
  ItemsTypes GetBonusPowerType() const;

  // The coins that the win will pay.
  int bonusCount = 0;

  int bonusGameActivationLevel = 2;
  int bonusGameSecsToPowerup = 5;
  int scoreForLeftoverLimit = 100;
  PerKind<float> bonusPowerupProb{};
  PerKind<int> bonusPowerupReward{};
  float bonusGameLevelCompletedTextDelay = 0.5f;
  float bonusGamePowerpFormationStartDelay = 1.5f;
  float bonusGameNextPowerupDetonationDelay = 0.1f;
  bool bPreWinAnimDetonateAllAtOnce = true;

  float TrailCurvature = 7;
  float BounsTrailSpeed = 18;
  float BonusTrailDelay = 0.09f;

  // Off: coins count at once, without a flight.
  bool bonusCollectEffect = true;
  float bonusCollectEffectDelay = 0;
  Vec2 bonusCollectSpeedRange{0.4f, 0.6f};
  Vec2 bonusCollectRotSpeedRange{800, 1200};
  float bonusCollectScale = 1;
  bool bonusCollectRotate = true;

 private:
  // Each stage checks bSkipPreWin after a wait, since stopping a routine leaves running those that it awaits.
  Routine PreWinAnimationsCor();
  Routine Announce();
  Routine ConvertLimit();
  void SendTrail(Item& item);
  void OnTrailArrived(Item* item);
  Routine DetonateAll();
  Routine DetonateRainbows();
  Routine Detonate(std::vector<Ref<Item>> powerups);
  Routine RunCascade();
  // Waits for a still board that holds no match of three.
  Routine SettleReadyMatches();
  Routine CollectBonus(Vec2 from);
  void OnPreWinEnd();
  void ShowPreWinAnimSkipText(bool show) const;
  bool IsGratzWordActive() const;

  LevelManager& m_level;
  RoutineHandle corPreWin;
  bool bSkipPreWin = false;
  int nItemConversionRemaining = 0;
  int totalBonusCountOnSkip = 0;
  // Far above any combo of play, so that no cell's hit mark refuses a detonation.
  int m_passCombo = 1000;
};

}  // namespace Quindle
