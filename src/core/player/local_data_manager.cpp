/*
 * Loads the player's data and any recorded purchases at Init, and serves level texts and the
 * tutorial script from a held bundle or the embedded resources. Purchases live both in memory and
 * as JSON in the preferences, and the methods that change them update the two together.
 */
#include "core/player/local_data_manager.h"

#include "core/config/content_bundle.h"
#include "core/config/game_configurations.h"
#include "core/config/records/apftue_script_data.h"
#include "core/player/local_save_keys.h"
#include "core/player/pending_success_purchase.h"
#include "platform/base/launch.h"
#include "platform/base/log.h"
#include "platform/data/prefs.h"
#include "platform/data/resources.h"
#include "platform/device/device.h"

namespace Quindle {
namespace {

constexpr const char* LEVELS_FOLDER = "Levels/";

std::string PendingPurchasesKey() { return EnumName(eLocalSaveKeys::PENDING_SUCCESSFUL_PURCHASES); }

// Gives null both for a missing text and for a malformed one, but only the malformed one is
// logged.
std::shared_ptr<const APFTUEScriptData> ParseScript(const std::optional<std::string>& text) {
  if (!text) return nullptr;
  auto script = FromJsonText<APFTUEScriptData>(*text);
  if (script) return std::make_shared<const APFTUEScriptData>(std::move(*script));
  Log::Warning("A script of the in-level tutorial is malformed");
  return nullptr;
}

}  // namespace

LocalDataManager& LocalDataManager::Instance() { return PerLaunch<LocalDataManager>(); }

void LocalDataManager::Init() {
  currentDeviceId = Device::Instance().Id();
  if (auto pending = FromJsonText<PendingSuccessPurchase>(Prefs::GetString(PendingPurchasesKey()))) {
    pendingPurchase = std::make_shared<PendingSuccessPurchase>(std::move(*pending));
  }
  LoadUserData();
}

void LocalDataManager::LoadUserData() {
  userData.Init();
  m_hasUserData = true;
  // A segment is drawn only when the loaded data has none, so a player keeps the same one from
  // launch to launch.
  if (userData.UserSegment() != eUserSegment::NONE) return;
  userData.AssignRandomUserSegment();
  userData.SetUserSegment(userData.UserSegment());
}

std::optional<std::string> LocalDataManager::GetLevelTextAsset(int levelId) const {
  const std::string name = std::to_string(levelId);
  // Level 12 is read as "12" from the bundle, or as "Levels/12" from the resources.
  return IsLive(levelsAB) ? levelsAB->Text(name) : Resources::Text(LEVELS_FOLDER + name);
}

std::shared_ptr<const APFTUEScriptData> LocalDataManager::GetAPFTUEScript() const {
  const std::string name = EnumName(eGameConfigurations::APFTUE_SCRIPT_CONFIG);
  // Unlike a level text, a script that the bundle lacks, or that can't be parsed, falls back to
  // the embedded one.
  if (auto script = IsLive(levelsAB) ? ParseScript(levelsAB->Text(name)) : nullptr) return script;
  return ParseScript(Resources::Text(std::string(DEFAULT_CONFIGS_FOLDER) + name));
}

void LocalDataManager::LoadLevelAssets(std::shared_ptr<ContentBundle> bundle) { levelsAB = std::move(bundle); }

std::optional<std::string> LocalDataManager::GetLevelDirectory() {
  // Only sets 0 and 1 have a folder; any other number gives none.
  switch (Prefs::GetInt("LevelSet")) {
    case 0: return LEVELS_FOLDER;
    case 1: return "LevelsSetB/";
    default: return std::nullopt;
  }
}

void LocalDataManager::AddPendingSuccessfulPurchase(const std::string& productID, const std::string& transactionId) {
  // The record is made at the first purchase, as null stands for none recorded.
  if (!pendingPurchase) pendingPurchase = std::make_shared<PendingSuccessPurchase>();
  pendingPurchase->SuccessfulPendingPurchases.push_back({productID, transactionId});
  // The whole list is written again at each addition, so the stored copy matches the one in
  // memory.
  Prefs::SetString(PendingPurchasesKey(), ToJsonText(*pendingPurchase));
}

void LocalDataManager::ClearPendingSuccessfulPurchase() {
  // Both copies go; a stored one left behind would come back at the next Init.
  Prefs::DeleteKey(PendingPurchasesKey());
  pendingPurchase.reset();
}

void LocalDataManager::ForceWrite() { Prefs::Save(); }

}  // namespace Quindle
