// A number of boosters of one kind: the player's stock, part of a reward, or a weight in a table of chances.
#pragma once

#include "core/vocabulary/boost_type.h"
#include "platform/data/record.h"

namespace Quindle {

struct BoostersCountData {
  BoostType BoosterType{};
  int Count = 0;

  // The stock lives in the save store under the kind's name.
  void Save() const;
  void Load(int defVal);

  bool operator==(const BoostersCountData&) const = default;
};
QUINDLE_RECORD(BoostersCountData, BoosterType, Count)

}  // namespace Quindle
