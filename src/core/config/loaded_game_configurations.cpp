/*
 * Turns the config manager's texts into a set of shared, read-only records. The constructor fills
 * the set with empty records, so the getters have something to return before any parse.
 * SetConfigManager has to come before LoadConfigs, which does nothing without a source.
 * LoadConfigs swaps the pointers one by one and raises LoadedConfigs last, so listeners see the
 * complete new set.
 */
#include "core/config/loaded_game_configurations.h"

#include "core/config/config_manager.h"
#include "core/config/records/apftue_script_data.h"
#include "core/config/records/boosters_list.h"
#include "core/config/records/episodes_data.h"
#include "core/config/records/ftue_script_data.h"
#include "core/config/records/help_config_data.h"
#include "core/config/records/miscellaneous_data.h"
#include "core/config/records/quest_config_data.h"
#include "core/config/records/rewards_data.h"
#include "core/config/records/store_iap_data.h"
#include "platform/base/launch.h"
#include "platform/base/log.h"

namespace Quindle {
namespace {

// Tries the current text, then the embedded default, then settles for a default-built record, so
// the result is never null.
template <class Record>
std::shared_ptr<const Record> Parse(const ConfigManager& source, std::string_view name) {
  // A missing text is passed on as an empty one, which leaves the parser's result as the only
  // thing to test.
  std::optional<Record> record = FromJsonText<Record>(source.ConfigStringData(name).value_or(""));
  if (!record) {
    record = FromJsonText<Record>(source.GetDefaultConfig(name).value_or(""));
    if (record) {
      Log::Warning("The downloaded {} is malformed; the embedded one is used", name);
    } else {
      Log::Error("The embedded {} is missing or malformed", name);
    }
  }
  return std::make_shared<const Record>(std::move(record).value_or(Record{}));
}

}  // namespace

LoadedGameConfigurations& LoadedGameConfigurations::Instance() { return PerLaunch<LoadedGameConfigurations>(); }

LoadedGameConfigurations::LoadedGameConfigurations()
    : ftueConfig(std::make_shared<FTUEScriptData>()),
      apFtueConfig(std::make_shared<APFTUEScriptData>()),
      miscellaneousConfigs(std::make_shared<MiscellaneousData>()),
      rewardConfig(std::make_shared<RewardsData>()),
      boosterConfig(std::make_shared<BoostersList>()),
      storeIAPConfig(std::make_shared<StoreIAPData>()),
      episodesConfig(std::make_shared<EpisodesData>()),
      questConfig(std::make_shared<QuestConfigData>()),
      helpConfig(std::make_shared<HelpConfigData>()) {}

void LoadedGameConfigurations::LoadConfigs() {
  // Leaves the old records and the flag as they are, and raises no event.
  if (!configManager) return;
  using enum eGameConfigurations;
  const ConfigManager& source = *configManager;
  // Assigning drops only this object's share of the old record; a caller that still holds the
  // pointer keeps a valid one.
  ftueConfig = Parse<FTUEScriptData>(source, EnumName(FTUE_SCRIPT_CONFIG));
  apFtueConfig = Parse<APFTUEScriptData>(source, EnumName(APFTUE_SCRIPT_CONFIG));
  miscellaneousConfigs = Parse<MiscellaneousData>(source, EnumName(MISCELLANEOUS_CONFIG));
  rewardConfig = Parse<RewardsData>(source, EnumName(REWARDS_BOX_CONFIG));
  boosterConfig = Parse<BoostersList>(source, EnumName(BOOSTERS_CONFIG));
  storeIAPConfig = Parse<StoreIAPData>(source, EnumName(STORE_IAP_CONFIG));
  // The episodes' name is a plain constant outside the enum, so it needs no EnumName.
  episodesConfig = Parse<EpisodesData>(source, EPISODES_CONFIG);
  questConfig = Parse<QuestConfigData>(source, EnumName(QUEST_CONFIG));
  helpConfig = Parse<HelpConfigData>(source, EnumName(HELP_CONFIG));
  // Set before the event, so listeners already read true. It tells that a parse has run, even if
  // some record fell back to an empty one.
  configsLoaded = true;
  LoadedConfigs.Raise();
}

}  // namespace Quindle
