// The names of the configuration records, which are also the names of their texts.
#pragma once

#include <string_view>

#include "platform/data/enum_names.h"

namespace Quindle {

enum class eGameConfigurations {
  LANGUAGES_CONFIG,
  ITEMS_CONFIG,
  MISCELLANEOUS_CONFIG,
  REWARDS_BOX_CONFIG,
  BOOSTERS_CONFIG,
  STORE_IAP_CONFIG,
  EVENT_SUBSCRIPTION_CONFIG,
  FTUE_SCRIPT_CONFIG,
  ASSET_VERSION,
  DOWNLOADABLE_ASSETS_CONFIG,
  APFTUE_SCRIPT_CONFIG,
  QUEST_CONFIG,
  HELP_CONFIG,
};
QUINDLE_ENUM_NAMES(eGameConfigurations, LANGUAGES_CONFIG, ITEMS_CONFIG, MISCELLANEOUS_CONFIG, REWARDS_BOX_CONFIG,
                   BOOSTERS_CONFIG, STORE_IAP_CONFIG, EVENT_SUBSCRIPTION_CONFIG, FTUE_SCRIPT_CONFIG, ASSET_VERSION,
                   DOWNLOADABLE_ASSETS_CONFIG, APFTUE_SCRIPT_CONFIG, QUEST_CONFIG, HELP_CONFIG)

enum class eGameConfigurationsOnGS { NONE, GAME_EVENTS_CONFIG };
QUINDLE_ENUM_NAMES(eGameConfigurationsOnGS, NONE, GAME_EVENTS_CONFIG)

constexpr std::string_view EPISODES_CONFIG = "EPISODES_CONFIG";

// Followed by a record's name, the resource path of its embedded text.
constexpr std::string_view DEFAULT_CONFIGS_FOLDER = "ExternalSystem/DefaultConfigs/";

}  // namespace Quindle
