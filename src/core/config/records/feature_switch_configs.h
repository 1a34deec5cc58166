// Features that can be switched off. Part of the miscellaneous record.
#pragma once

#include "platform/data/record.h"

namespace Quindle {

struct FeatureSwitchConfigs {
  bool FriendsLBEnabled = false;
  bool DeleteProfile = false;
};
QUINDLE_RECORD(FeatureSwitchConfigs, FriendsLBEnabled, DeleteProfile)

}  // namespace Quindle
