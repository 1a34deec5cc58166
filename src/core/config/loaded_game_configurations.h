// The parsed configuration records, one set for each launch; their types are in core/config/records. A record is never
// null: before the first parse it is empty. Every parse replaces them all, so hold the shared pointer for as long as
// you refer into a record, and ask again to see new values.
#pragma once

#include <memory>

#include "platform/base/event.h"

namespace Quindle {

class ConfigManager;
struct APFTUEScriptData;
struct BoostersList;
struct EpisodesData;
struct FTUEScriptData;
struct HelpConfigData;
struct MiscellaneousData;
struct QuestConfigData;
struct RewardsData;
struct StoreIAPData;

class LoadedGameConfigurations {
 public:
  static LoadedGameConfigurations& Instance();

  LoadedGameConfigurations();

  std::shared_ptr<const FTUEScriptData> FtueConfig() const { return ftueConfig; }
  std::shared_ptr<const APFTUEScriptData> APFtueConfig() const { return apFtueConfig; }
  std::shared_ptr<const MiscellaneousData> MiscellaneousConfigs() const { return miscellaneousConfigs; }
  std::shared_ptr<const RewardsData> RewardConfig() const { return rewardConfig; }
  std::shared_ptr<const BoostersList> BoosterConfig() const { return boosterConfig; }
  std::shared_ptr<const StoreIAPData> StoreIAPConfig() const { return storeIAPConfig; }
  std::shared_ptr<const EpisodesData> EpisodesConfig() const { return episodesConfig; }
  std::shared_ptr<const QuestConfigData> QuestConfig() const { return questConfig; }
  std::shared_ptr<const HelpConfigData> HelpConfig() const { return helpConfig; }

  bool ConfigsLoaded() const { return configsLoaded; }
  // The source of the next parse; each initialisation sets itself.
  void SetConfigManager(const ConfigManager& source) { configManager = &source; }
  // Replaces every record from the source. A downloaded text that does not parse gives way to the embedded one.
  void LoadConfigs();

  // After each parse.
  Event<> LoadedConfigs;

 private:
  std::shared_ptr<const FTUEScriptData> ftueConfig;
  std::shared_ptr<const APFTUEScriptData> apFtueConfig;
  std::shared_ptr<const MiscellaneousData> miscellaneousConfigs;
  std::shared_ptr<const RewardsData> rewardConfig;
  std::shared_ptr<const BoostersList> boosterConfig;
  std::shared_ptr<const StoreIAPData> storeIAPConfig;
  std::shared_ptr<const EpisodesData> episodesConfig;
  std::shared_ptr<const QuestConfigData> questConfig;
  std::shared_ptr<const HelpConfigData> helpConfig;
  bool configsLoaded = false;
  // Lives for the launch, like this.
  const ConfigManager* configManager = nullptr;
};

}  // namespace Quindle
