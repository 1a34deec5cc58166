// The booster kinds. The numbers are stored in JSON records, and the names are the save store's keys of the owned
// counts.
#pragma once

#include "platform/data/enum_names.h"

namespace Quindle {

enum class BoostType {
  ExtraMoves,
  Explosive,
  Stripes,
  ExtraTime,
  Shovel,
  Rainbow,
  Hand,
  Random_color,
  Firecrackers,
  TNTs,
  Firecracker_Stripe,
  Firecracker_Explosive,
  Firecracker_Rainbow,
  Firecracker_TNT,
  Stripes_Explosive,
  Stripes_Rainbow,
  Stripes_TNT,
  Explosive_Rainbow,
  Explosive_TNT,
  None,
  ClearRowLR,
  ClearRowRL,
  ClearColTB,
  ClearColBT,
  Drill,
  MeteorShower,
};
QUINDLE_ENUM_NAMES(BoostType, ExtraMoves, Explosive, Stripes, ExtraTime, Shovel, Rainbow, Hand, Random_color,
                   Firecrackers, TNTs, Firecracker_Stripe, Firecracker_Explosive, Firecracker_Rainbow, Firecracker_TNT,
                   Stripes_Explosive, Stripes_Rainbow, Stripes_TNT, Explosive_Rainbow, Explosive_TNT, None, ClearRowLR,
                   ClearRowRL, ClearColTB, ClearColBT, Drill, MeteorShower)

}  // namespace Quindle
