/*
 * Parses the compiled-in JSON into settings, once per launch for Instance and afresh for each
 * Load.
 */
#include "platform/data/build_settings.h"

#include <stdexcept>

#include "platform/base/launch.h"
#include "platform/data/record.h"

namespace Quindle {

QUINDLE_RECORD(BuildSettings, productName, version, appId, development, liveBuild, sharedUserPassword,
               attributionDevKey, adMediationAppKey, adPlatformName, googleWebClientId, storePageAddress,
               privacyPolicyAddress, supportMailAddress, profilePictureAddressFormat)

namespace {

// The included text must form a string expression, as it completes this initializer.
constexpr std::string_view SETTINGS_TEXT =
#include "build_settings.inc"
    ;

struct LaunchSettings {
  BuildSettings settings = BuildSettings::Load();
};

}  // namespace

BuildSettings& BuildSettings::Instance() { return PerLaunch<LaunchSettings>().settings; }

BuildSettings BuildSettings::Load() {
  if (const auto settings = FromJsonText<BuildSettings>(SETTINGS_TEXT)) return *settings;
  // Malformed settings stop the caller here instead of passing as defaults.
  throw std::runtime_error("build_settings.json is malformed");
}

}  // namespace Quindle
