/*
 * Keeps the count of each booster kind in the save store, keyed by the enum's name.
 */
#include "core/vocabulary/boosters_count_data.h"

#include "core/save/stored.h"

namespace Quindle {

void BoostersCountData::Save() const { Stored<int>(EnumName(BoosterType)).Set(Count); }

void BoostersCountData::Load(int defVal) { Count = Stored<int>(EnumName(BoosterType), defVal, {.least = 0}).Get(); }

}  // namespace Quindle
