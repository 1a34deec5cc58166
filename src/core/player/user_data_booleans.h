// The rewards and prompts that happen once in a life. Owned by UserData; every setter stores at once.
#pragma once

#include "core/save/stored.h"

namespace Quindle {

// Holds the flags only; granting a reward or showing a prompt is up to the caller, who asks the
// getter first and sets the flag afterwards. Five of the flags also have a shortcut in UserData
// that sets them to true.
class UserDataBooleans {
 public:
  bool FbLoginRewardGiven() const { return fbLoginRewardGiven.Get(); }
  void SetFbLoginRewardGiven(bool value) { fbLoginRewardGiven.Set(value); }

  bool GoogleLoginRewardGiven() const { return googleLoginRewardGiven.Get(); }
  void SetGoogleLoginRewardGiven(bool value) { googleLoginRewardGiven.Set(value); }

  bool AppleLoginRewardGiven() const { return appleLoginRewardGiven.Get(); }
  void SetAppleLoginRewardGiven(bool value) { appleLoginRewardGiven.Set(value); }

  bool JoinClanPopupShown() const { return joinClanPopupShown.Get(); }
  void SetJoinClanPopupShown(bool value) { joinClanPopupShown.Set(value); }

  bool JoinClanBonusGiven() const { return joinClanBonusGiven.Get(); }
  void SetJoinClanBonusGiven(bool value) { joinClanBonusGiven.Set(value); }

  // This flag has no shortcut in UserData, so it is set through UserDataBooleans().
  bool RateAppRewardGiven() const { return rateAppRewardGiven.Get(); }
  void SetRateAppRewardGiven(bool value) { rateAppRewardGiven.Set(value); }

 private:
  // The texts are the keys in the save. Changing one would make a flag that players have already
  // set read as unset, and its reward could be given again.
  Stored<bool> fbLoginRewardGiven{"FbLoginRewardGiven"};
  Stored<bool> googleLoginRewardGiven{"GoogleLoginRewardGiven"};
  Stored<bool> appleLoginRewardGiven{"AppleLoginRewardGiven"};
  Stored<bool> joinClanPopupShown{"JoinClanPopupShown"};
  Stored<bool> joinClanBonusGiven{"JoinClanBonusGiven"};
  Stored<bool> rateAppRewardGiven{"RateAppRewardGiven"};
};

}  // namespace Quindle
