// The values that differ between builds of the game. They come from build_settings.json at the project's root, which is
// compiled in. Each launch has its own copy, so a test may change one.
#pragma once

#include <string>

namespace Quindle {

struct BuildSettings {
  static BuildSettings& Instance();
  // As compiled in; safe on every thread.
  static BuildSettings Load();

  std::string productName;
  std::string version;
  std::string appId;
  // A development build offers the tutorial skip, and its embedded backend accepts the server-time tester's events.
  bool development = false;
  // False stops the start-up at the debug panel.
  bool liveBuild = true;

  std::string sharedUserPassword;
  std::string attributionDevKey;
  std::string adMediationAppKey;
  std::string adPlatformName;
  std::string googleWebClientId;

  // Followed by an app id.
  std::string storePageAddress;
  std::string privacyPolicyAddress;
  std::string supportMailAddress;
  // "{0}" takes the provider's user id.
  std::string profilePictureAddressFormat;
};

}  // namespace Quindle
