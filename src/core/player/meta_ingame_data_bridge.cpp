/*
 * Keeps the chosen boosters and the level's counters in one object per launch, which scenes fill
 * and read in turn.
 */
#include "core/player/meta_ingame_data_bridge.h"

#include <algorithm>

#include "platform/base/launch.h"

namespace Quindle {

MetaIngameDataBridge& MetaIngameDataBridge::Instance() { return PerLaunch<MetaIngameDataBridge>(); }

bool MetaIngameDataBridge::PreGameBoosterContains(BoostType boost) const {
  return std::ranges::count(preGameBoostersSelected, boost) > 0;
}

bool MetaIngameDataBridge::AddPreGameBooster(BoostType boost) {
  // Keeps the list free of duplicates; the order of choice is unchanged.
  if (PreGameBoosterContains(boost)) return false;
  preGameBoostersSelected.push_back(boost);
  return true;
}

void MetaIngameDataBridge::RemovePreGameBooster(BoostType boost) { std::erase(preGameBoostersSelected, boost); }

void MetaIngameDataBridge::ClearPregameBoosterList() { preGameBoostersSelected.clear(); }

void MetaIngameDataBridge::UpdateLevelItemsDestroyed(int color, ItemsTypes type) {
  // A missing entry starts at 0, so the first piece makes it 1. Colour counts only for type NONE.
  ++(type == ItemsTypes::NONE ? ColorItemsDestroyed[color] : GameItemsDestroyed[type]);
}

void MetaIngameDataBridge::UpdateBoosterUsed(BoostType boostType, int count) { BoostersUsed[boostType] += count; }

// Clears the counters only; the chosen boosters stay.
void MetaIngameDataBridge::ClearItemsCollectionData() {
  ColorItemsDestroyed.clear();
  GameItemsDestroyed.clear();
  BoostersUsed.clear();
}

}  // namespace Quindle
