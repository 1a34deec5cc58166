// The source of the configuration texts: the downloaded bundle's where it has one, else the embedded default. One for
// each launch. Initialisation runs several times in a launch, and each run replaces every record.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/config/content_bundle.h"
#include "core/config/game_configurations.h"
#include "platform/base/event.h"

namespace Quindle {

class ConfigManager {
 public:
  static ConfigManager& Instance();

  // Parses every record, and makes `bundle`, which may be null, the source of the level texts too.
  void InitConfigManager(std::shared_ptr<ContentBundle> bundle);

  // True after a run; a sign-in or a reset clears it to ask for another.
  bool ConfigLoaded() const { return configLoaded; }
  void SetConfigLoaded(bool loaded) { configLoaded = loaded; }

  std::optional<std::string> ConfigStringData(std::string_view name) const;
  std::optional<std::string> GetDefaultConfig(std::string_view name) const;
  std::optional<std::string> GetDefaultConfig(eGameConfigurations config) const;

  // Unloads the bundle for everyone who holds it: the embedded texts apply until another one is loaded.
  void DeleteAllDownloadedAssets();

  // After each parse, before `ConfigLoaded` is set.
  Event<> OnConfigsLoaded;

 private:
  std::map<std::string, std::string, std::less<>> defaults;
  std::shared_ptr<ContentBundle> configAsset;
  bool configLoaded = false;
};

}  // namespace Quindle
