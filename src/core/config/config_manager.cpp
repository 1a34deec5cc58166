/*
 * Serves configuration texts from two layers, the bundle over the embedded defaults.
 * InitConfigManager fills both, has the records parsed and the level texts loaded, and then tells
 * the listeners. ConfigStringData chooses the layer anew for each lookup.
 */
#include "core/config/config_manager.h"

#include "core/config/loaded_game_configurations.h"
#include "core/player/local_data_manager.h"
#include "platform/base/launch.h"
#include "platform/base/log.h"
#include "platform/data/resources.h"

namespace Quindle {
namespace {

// These three records are read from the embedded defaults even when the bundle has a text for
// them.
bool MayComeFromBundle(std::string_view name) {
  const auto config = ParseEnum<eGameConfigurations>(name);
  return config != eGameConfigurations::ASSET_VERSION && config != eGameConfigurations::DOWNLOADABLE_ASSETS_CONFIG &&
         config != eGameConfigurations::LANGUAGES_CONFIG;
}

}  // namespace

ConfigManager& ConfigManager::Instance() { return PerLaunch<ConfigManager>(); }

void ConfigManager::InitConfigManager(std::shared_ptr<ContentBundle> bundle) {
  configAsset = std::move(bundle);
  // Drops the earlier run's texts, so that one no longer found does not linger.
  defaults.clear();
  const auto readDefault = [this](const std::string& name) {
    if (auto text = Resources::Text(std::string(DEFAULT_CONFIGS_FOLDER) + name)) defaults[name] = std::move(*text);
  };
  for (const eGameConfigurations config : EnumValues<eGameConfigurations>()) readDefault(EnumName(config));
  readDefault(std::string(EPISODES_CONFIG));

  // The parser is handed this manager, so the bundle and the defaults must be in place by now.
  LoadedGameConfigurations::Instance().LoadConfigs(*this);
  LocalDataManager::Instance().LoadLevelAssets(configAsset);
  OnConfigsLoaded.Raise();
  configLoaded = true;
}

std::optional<std::string> ConfigManager::ConfigStringData(std::string_view name) const {
  if (IsLive(configAsset) && MayComeFromBundle(name)) {
    if (auto text = configAsset->Text(name)) return text;
    Log::Info("ConfigStringData for {0} not available in config asset bundle!", name);
  }
  return GetDefaultConfig(name);
}

std::optional<std::string> ConfigManager::GetDefaultConfig(std::string_view name) const {
  const auto found = defaults.find(name);
  return found == defaults.end() ? std::nullopt : std::optional(found->second);
}

std::optional<std::string> ConfigManager::GetDefaultConfig(eGameConfigurations config) const {
  return GetDefaultConfig(EnumName(config));
}

void ConfigManager::DeleteAllDownloadedAssets() {
  // Resetting alone would drop just this holder's share; unloading first makes the bundle count as
  // none for the others too. Records already parsed are not touched here.
  if (configAsset) configAsset->Unload();
  configAsset.reset();
}

}  // namespace Quindle
