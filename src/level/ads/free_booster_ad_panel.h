// The one rewarded video that a level offers: a booster for a player who has run out, a few times a day; or else, late
// in the level, a powerup on the board. One lives in each level scene.
#pragma once

#include "core/config/records/ad_booster_config.h"
#include "platform/scene/singleton.h"

namespace Quindle {

class FreeBoosterAdPanel : public Singleton<FreeBoosterAdPanel> {
 public:
  // Decides the offer. The booster panel must have been set up.
  void Init(int totalMovesInLevel);
  void OnClick();
  void OnPowerupClick();
  void DisableIfNoAdAvailibilty();
  // A won level has no use for an offer: it goes, and does not come.
  void Withdraw();

  void OnCreate() override { ClaimInstance(); }

  Ref<Node> mainPanel;
  Ref<Node> powerUpPanel;

 private:
  // False when today's free boosters are used up; renews the count on a later day.
  static bool ClaimsLeftToday(int perDay);
  void OfferPowerup(int totalMovesInLevel);
  void CheckForAd();
  void WaitForMoveCompletions();
  void EnableFreePowerUp();

  BoosterRewardConfig configToUse;
  FreePowerUpConfig powerupConfig;
  int minNumOfMovesReq = 0;
  bool m_withdrawn = false;
};

// For the HUD's row above the bottom bar.
void FreeBoosterAdPanelLayout(Node& row);

}  // namespace Quindle
