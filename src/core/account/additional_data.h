// What the backend sends after every reconciliation beside the player's progress, and what later launches keep of it.
// `OfflineGSManager` owns it.
#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "core/account/config_bundle_loader.h"
#include "platform/base/ref.h"
#include "platform/data/json.h"

namespace Quindle {

struct AppUpdateData;

class AdditionalData : public Object {
 public:
  AdditionalData();

  void GetAdditionalData();
  void GetLatestAppVersion();

  ConfigBundleLoader& Bundle() { return m_bundle; }
  std::shared_ptr<const AppUpdateData> LatestAppUpdateData() const { return m_latestAppUpdateData; }
  // More than an inbox is ever meant to hold: a player asks for lives only while holding fewer than 5, and a request
  // takes 5 gifts at most. An answer of more fills no more.
  static constexpr std::size_t MOST_GIFTED_LIVES = 100;

  std::vector<Json>& LivesInventory() { return m_livesInventory; }

 private:
  // Each is false when the answer lacks, or garbles, what it needs; what was stored before that stays.
  bool TakeAnswer(const Json& answer);
  bool TakeAppUpdate(const Json& record);
  bool TakeVersion(const Json& version);
  void TakeNewsAndLives(const Json& answer);
  void ParseAppUpdate();

  ConfigBundleLoader m_bundle;
  std::shared_ptr<const AppUpdateData> m_latestAppUpdateData;
  std::vector<Json> m_livesInventory;
};

}  // namespace Quindle
