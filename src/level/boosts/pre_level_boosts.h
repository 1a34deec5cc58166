// Turns boosters into powerups on random plain pieces: those chosen before the level, those that come with a continue,
// and those won from an ad.
#pragma once

#include <map>
#include <span>
#include <vector>

#include "core/vocabulary/boost_type.h"
#include "core/vocabulary/items_types.h"
#include "level/boosts/boost_shop.h"
#include "platform/base/ref.h"
#include "platform/scene/routine.h"

namespace Quindle {

class Item;
class LevelManager;

// How far a powerup that is given before play moves the dynamic difficulty, in percent of the limit used.
struct PrelevelPowerupPLUO {
  ItemsTypes type;
  int PLUODelta;
};

class PreLevelBoosts {
 public:
  explicit PreLevelBoosts(LevelManager& level) : m_level(level) {}

  // Waits for the first settling, places the chosen boosters, and hands over to the plane.
  Routine corSetPreBoosts(float delay);
  bool HasPreBoosts() const;
  // Spends and places the hand-over's boosters; true when there were any. Nothing after a reshuffle.
  bool SetPreBoosts();
  void SetContinueBoosts();
  void SetAdRewardPowerups(std::span<const BoostType> powerups);

  // For stripes, `forcedSubType` 0 is horizontal, above 0 vertical, and below 0 either. Kinds that are no single
  // powerup place nothing.
  void SetBoost(BoostType bt, int boostCount, int forcedSubType = -1, bool bUpdatePLUODelta = false);
  // Makes this piece that powerup, as a gift.
  void Give(Item& item, ItemsTypes type, bool bUpdatePLUODelta);

  // Distinct plain pieces that are free to change; fewer when the board has fewer.
  std::vector<Ref<Item>> GetRandomItems(int count, bool bIgnoreZeroProbColors = false) const;
  // Every powerup that a hit would set off, row by row.
  std::vector<Ref<Item>> GetAllExtaItems() const;

  void Update_map_prelevelPowerupPLUODeltas();

  BoostShop boostShop;
  float preboostCreationDelay = 1;
  std::vector<PrelevelPowerupPLUO> prelevelPowerupPLUODeltas{{ItemsTypes::FIRECRACKER, 1},
                                                             {ItemsTypes::VERTICAL_STRIPPED, 2},
                                                             {ItemsTypes::HORIZONTAL_STRIPPED, 2},
                                                             {ItemsTypes::EXPLOSIVE, 3},
                                                             {ItemsTypes::TNT, 4},
                                                             {ItemsTypes::RAINBOW, 5}};

 private:
  static bool SpendBoost(BoostType bt, int boostCount);
  // A single kind or a combination, as many of each as one booster makes.
  void Place(BoostType booster, bool bUpdatePLUODelta);
  void UpdatePrelevelPowerupPLUODelta(ItemsTypes type);

  LevelManager& m_level;
  std::map<ItemsTypes, int> map_prelevelPowerupPLUODeltas;
};

}  // namespace Quindle
