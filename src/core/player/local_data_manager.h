// The launch's owner of the player's data, and its source of level texts and of the in-level tutorial's script.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "core/player/user_data.h"

namespace Quindle {

class ContentBundle;
struct APFTUEScriptData;
struct PendingSuccessPurchase;

class LocalDataManager {
 public:
  static constexpr const char* DEF_PLAYERNAME = "Player";

  // Made on first use.
  static LocalDataManager& Instance();

  // Re-reads the player's data from the save store, and gives a player without a test segment one.
  void Init();

  // The same object for the whole launch. It can always be read, but is the player's only once `Init` has run.
  Quindle::UserData& UserData() { return userData; }
  bool HasUserData() const { return m_hasUserData; }

  // A development switch that skips both tutorials.
  bool SkipFtue() const { return skipFtue; }
  void SetSkipFtue(bool skip) { skipFtue = skip; }

  // While a bundle is held it is the only source: a level that it lacks is none.
  std::optional<std::string> GetLevelTextAsset(int levelId) const;
  // A new record at every call; null when there is no script.
  std::shared_ptr<const APFTUEScriptData> GetAPFTUEScript() const;
  void LoadLevelAssets(std::shared_ptr<ContentBundle> bundle);
  // The embedded folder of the level set that the preferences choose.
  static std::optional<std::string> GetLevelDirectory();

  // Null when none is recorded.
  std::shared_ptr<const PendingSuccessPurchase> PendingPurchase() const { return pendingPurchase; }
  void AddPendingSuccessfulPurchase(const std::string& productID, const std::string& transactionId);
  void ClearPendingSuccessfulPurchase();

  const std::string& CurrentDeviceId() const { return currentDeviceId; }
  // Flushes the device preferences.
  static void ForceWrite();

 private:
  void LoadUserData();

  Quindle::UserData userData;
  bool m_hasUserData = false;
  bool skipFtue = false;
  std::shared_ptr<ContentBundle> levelsAB;
  std::string currentDeviceId;
  std::shared_ptr<PendingSuccessPurchase> pendingPurchase;
};

}  // namespace Quindle
