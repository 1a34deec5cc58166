// BOOSTERS_CONFIG: the booster catalogue. Only the kinds listed here can enter the player's stock.
#pragma once

#include <string>
#include <vector>

#include "core/vocabulary/boost_type.h"
#include "platform/data/record.h"

namespace Quindle {

struct BoosterData {
  int BoosterId = 0;
  Quindle::BoostType BoostType{};
  std::string SpritePathPreGame{};
  std::string SpritePathInGame{};
  std::string Title{};        // a text id
  std::string Description{};  // a text id
  int InstancesOnPurchase = 0;
  int Cost = 0;  // coins a purchase
  int UnlockLevel = 0;
};
QUINDLE_RECORD(BoosterData, BoosterId, BoostType, SpritePathPreGame, SpritePathInGame, Title, Description,
               InstancesOnPurchase, Cost, UnlockLevel)

struct BoostersList {
  std::vector<BoosterData> BoosterList{};

  // The kind's first row, or null. Valid as long as this record is held.
  const BoosterData* Find(BoostType type) const;
};
QUINDLE_RECORD(BoostersList, BoosterList)

}  // namespace Quindle
