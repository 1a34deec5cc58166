// What the goals popup and the retry popup share: the choice of boosters for the coming level, a free one for an ad,
// and the warning before that one is given up. The choice goes into the hand-over; nothing is spent here.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/popups/base_popup.h"
#include "core/vocabulary/boost_type.h"
#include "platform/kit/popup_frame.h"
#include "platform/render/sprite.h"

namespace Quindle {

class BoosterChoicePopup : public BasePopup {
 public:
  // A tile's children.
  enum TilePart { PICTURE, COUNT_BADGE, BUY_BUTTON, SELECTED_MARK, FREE_MARK };

  virtual void OnPlay() = 0;
  void ClosePopup(bool playSound = true) override;
  void OnDarkLayerClicked() override { ClosePopup(true); }

  void UpdateUI();
  // A tap toggles a paid booster; the free one stays chosen.
  void SelectBooster(BoostType boost, bool isFree);
  void BuyBoost(BoostType boost);
  void OnBoosterAd();
  void AdCallback(bool error);
  // Its tile, marked free, and a word that names it.
  void ShowFreeBooster(BoostType boost);

  Ref<Text> LevelId;
  // Its children are the tiles, each named after its booster.
  Ref<Node> boostersPanel;
  // Shown when the level offers no booster to choose.
  Ref<Node> noBoostersNote;
  Ref<Text> noBoostersText;
  Ref<Node> adsPanel;
  Ref<Node> baseRect;
  float rectMinHeight = 0;
  float rectMaxHeight = 0;

 protected:
  // Fills in the title, the ad panel and the tiles. Returns the level's text.
  std::string ShowCurrentLevel();
  // True the first time only.
  bool StartLevel();
  // The player has closed the popup without playing.
  virtual void OnAbandoned() {}
  virtual PopupData PurchaseData(BoostType boost, Action bought) = 0;

  bool m_decided = false;

 private:
  void EnableAds();
  void DisableAds();
  void ShowChoice(BoostType boost);
  void ShowWhenBoostersCome();

  std::vector<BoostType> boostsAvailable;
  std::map<BoostType, Ref<Node>> boosterObjList;
  bool m_adRequested = false;
};

// The frame, the tiles' row, the ad panel and Play. The top 400 pixels of the paper are left to the caller.
Kit::PopupParts AddBoosterChoiceFrame(BoosterChoicePopup& popup, bool hard, const char* playTextId);
Node& AddBoosterTile(Node& boostersPanel, BoostType boost, const Sprite& picture);

}  // namespace Quindle
