/*
 * Compares the level and coins in the local store with those in the backend's copy and settles
 * which side wins. CheckServerData reads both, DecideReconciliation picks an outcome from them,
 * and Apply carries it out on the save store. Only when the outcome is AskPlayer does the popup
 * come between, and the player's choice then becomes a full upload or a load.
 */
#include "core/account/progress_reconciliation.h"

#include "core/account/choose_player_progression_popup.h"
#include "core/save/custom_data_manager.h"
#include "platform/data/numbers.h"
#include "platform/device/device.h"

namespace Quindle {
namespace {

constexpr const char* LEVEL_KEY = "CurrentMatchThreeLevel";
constexpr const char* COINS_KEY = "CoinsCount";

// Each field falls back by itself: an unreadable level with coins "90" gives level 1 and 90 coins.
Progress ParseProgress(std::string_view level, std::string_view coins) {
  return {ParseInt(level).value_or(Progress().level), ParseInt(coins).value_or(Progress().coins)};
}

Progress ServerProgress(const Json& serverCopy) {
  return ParseProgress(serverCopy[LEVEL_KEY].AsString(), serverCopy[COINS_KEY].AsString());
}

// UploadChanges needs no branch of its own, as the final sync is all it does. AskPlayer must be
// resolved before this call.
void Apply(Reconciliation outcome, const Json& serverCopy) {
  CustomDataManager& store = *CustomDataManager::Instance();
  if (outcome == Reconciliation::UploadAll) store.SyncAllData();
  if (outcome == Reconciliation::LoadServerCopy) store.LoadData(serverCopy);
  // This writes the file too, so that the outcome survives even a crash.
  store.SyncPendingData();
}

}  // namespace

// The order of the tests matters. A copy with no device id has never been synced, so everything
// goes up. The device that synced last keeps its store even at level 1 with 150 coins, whereas an
// unreconciled store that looks so fresh takes the server's copy. Another device's copy at level
// 20 against a local level 12 asks the player; equal level and coins do not.
Reconciliation DecideReconciliation(const Json& serverCopy, Progress local, const std::string& deviceId,
                                    bool reconciledBefore) {
  const std::string lastDevice = serverCopy["LastDataSyncDeviceId"].AsString();
  if (lastDevice.empty()) return Reconciliation::UploadAll;
  if (lastDevice == deviceId && reconciledBefore) return Reconciliation::UploadChanges;
  if (local == Progress()) return Reconciliation::LoadServerCopy;
  if (lastDevice != deviceId && local != ServerProgress(serverCopy)) return Reconciliation::AskPlayer;
  return Reconciliation::UploadChanges;
}

void CheckServerData(Json serverCopy, ChoosePlayerProgressionPopup& dialog, std::function<void()> onDecided,
                     std::function<void(bool)> onDone) {
  const CustomDataManager& store = *CustomDataManager::Instance();
  const Progress local = ParseProgress(store.GetString(LEVEL_KEY, ""), store.GetString(COINS_KEY, ""));
  const Progress server = ServerProgress(serverCopy);
  const Reconciliation decision =
      DecideReconciliation(serverCopy, local, Device::Instance().Id(), !store.GetString(APP_VERSION_KEY).empty());
  // Holds its own copies of the callbacks and the server's data, because the popup may answer long
  // after this function has returned. The move empties the parameter, so everything read from it
  // comes earlier.
  const auto finish = [=, serverCopy = std::move(serverCopy)](Reconciliation outcome, bool serverCopyChosen) {
    onDecided();
    Apply(outcome, serverCopy);
    onDone(serverCopyChosen);
  };

  if (decision != Reconciliation::AskPlayer) {
    // Closes a question that an earlier call may have left open.
    dialog.Hide();
    return finish(decision, false);
  }
  using ProgressionType = ChoosePlayerProgressionPopup::ProgressionType;
  dialog.Show(server.level, local.level, server.coins, local.coins, [finish](ProgressionType choice) {
    const bool serverChosen = choice == ProgressionType::Server;
    finish(serverChosen ? Reconciliation::LoadServerCopy : Reconciliation::UploadAll, serverChosen);
  });
}

}  // namespace Quindle
