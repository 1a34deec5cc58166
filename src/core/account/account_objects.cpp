/*
 * Builds the account's nodes in a fixed order: the clock, then the offline manager with its dialog
 * laid out on a child node, and `GSManager` last.
 */
#include "core/account/account_objects.h"

#include "core/account/choose_player_progression_popup.h"
#include "core/account/gs_manager.h"
#include "core/account/offline_gs_manager.h"
#include "core/account/server_time.h"

namespace Quindle {

void CreateAccountObjects() {
  Node::Build("ServerTime", nullptr, [](Node& node) { node.Add<ServerTime>(); });
  Node::Build("OfflineGSManager", nullptr, [](Node& node) {
    node.KeepAlive();
    node.Add<OfflineGSManager>().choosePlayerProgression =
        LayOutChoosePlayerProgressionPopup(node.AddChild("ChoosePlayerProgression"));
  });
  GSManager::Init();
}

}  // namespace Quindle
