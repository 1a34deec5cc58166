// Decides, after a sign-in, whether the local save store or the backend's copy of it holds the player's progress.
#pragma once

#include <functional>
#include <string>

#include "platform/data/json.h"

namespace Quindle {

class ChoosePlayerProgressionPopup;

// Stored at the end of every reconciliation.
constexpr const char* APP_VERSION_KEY = "AppVersion";

struct Progress {
  // A fresh player's.
  int level = 1;
  int coins = 150;

  bool operator==(const Progress&) const = default;
};

enum class Reconciliation { UploadAll, LoadServerCopy, AskPlayer, UploadChanges };

// `reconciledBefore`: the local store has been this account's all along, however fresh its level and coins look.
Reconciliation DecideReconciliation(const Json& serverCopy, Progress local, const std::string& deviceId,
                                    bool reconciledBefore);

// Decides, asking the player if need be, and acts. `onDecided` comes just before anything is uploaded or loaded, and
// `onDone` after it, with true when the player chose the server's copy. A newer call drops a question still open.
void CheckServerData(Json serverCopy, ChoosePlayerProgressionPopup& dialog, std::function<void()> onDecided,
                     std::function<void(bool serverCopyChosen)> onDone);

}  // namespace Quindle
