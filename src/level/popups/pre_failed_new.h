// PREFAILED_INGAME and PREFAILED_INGAME_POWERRUSH: the offer to play on, for coins or ads, in a level that has run out.
// Its data is the loss's record, which is logged if the player gives up. It acts once a showing.
#pragma once

#include <optional>
#include <vector>

#include "core/analytics/event_level_over_event_args.h"
#include "core/config/records/extra_moves_config.h"
#include "core/popups/base_popup.h"
#include "platform/render/sprite.h"

namespace Quindle {

class Button;
class Image;
class Slider;
class Text;

class PreFailedNew : public BasePopup {
 public:
  // What one way of playing on adds.
  struct Choice {
    Ref<Node> panel;
    Ref<Image> icon;
    Ref<Text> amount;
  };

  void InitData() override;
  void OnStart() override;

  void Continue();
  void OnAdClick();
  void TapToViewDelegate();
  // Gives up; with a power-rush tier at stake, it first asks again.
  void ClosePopup(bool playSound = true) override;
  void OnDarkLayerClicked() override {}

  Ref<Text> title;
  Ref<Node> goalsPanel;
  Ref<Slider> goalsProgressBar;
  // Its first child is the ad panel, its second the coin panel.
  Ref<Node> boostersMainPanel;
  Choice ads;
  Choice coins;
  // Between the two panels; only with an ad continue.
  Ref<Node> divider;
  // The video mark over the ad panel.
  Ref<Node> adsButton;
  Ref<Button> adsPanelAdsButton;
  Ref<Node> adsPanelAdsNoAds;
  Ref<Node> adsPanelAdsAvailableIn;
  Ref<Button> continueButton;
  // Shown, with the sign before them, only when the coin continue brings boosters.
  Ref<Node> bonusPlus;
  Ref<Node> bonusBoosters;
  // Only in the power-rush variant.
  Ref<Image> tierSprite;

 private:
  void AdsButtonUpdate();
  void UpdateTargets();
  void UpdateBoosts();
  void OnAdsWatched(int count);
  void PlayOn();

  std::optional<EventLevelOverEventArgs> levelOverArgs;
  std::optional<ContinueConfigNew> continueConfig;
  int adToWatchCount = 0;
  // Once a video has been seen ready, the offer keeps it.
  bool adsAvailable = false;
  // What the last showing made.
  std::vector<Ref<Node>> cleanupObj;
  bool m_decided = false;
};

void PreFailedLayout(Node& root, bool powerRush);
Node& AddBonusBooster(Node& bonusBoosters, const Sprite& picture);

}  // namespace Quindle
