/*
 * Opens and closes within one call: the data is stored before InitData reads it, and callbacks run
 * last.
 */
#include "economy/rewards/reward_popup.h"

namespace Quindle {

void RewardPopup::OnOpen(Action callback, const PopupData& data) {
  additionalData = data;
  OnSettingParent();
  InitData();
  if (callback) callback();
}

void RewardPopup::OnClose(Action callback) {
  GetNode().Destroy();
  if (callback) callback();
}

}  // namespace Quindle
