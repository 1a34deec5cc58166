// PREFAILED_INGAME and PREFAILED_INGAME_POWERRUSH: the offer to play on, for coins or ads, in a level that has run out.
// Its data is the loss's record, which is logged if the player gives up. It acts once a showing.
#pragma once

#include <optional>

#include "core/analytics/event_level_over_event_args.h"
#include "core/config/records/extra_moves_config.h"
#include "core/popups/base_popup.h"
#include "platform/render/sprite.h"

namespace Quindle {

class Image;
class Slider;
class Text;

class PreFailedNew : public BasePopup {
 public:
  // One way to play on: what it adds, and its button.
  struct Choice {
    Ref<Node> panel;
    Ref<Image> icon;
    Ref<Text> amount;
    Ref<Node> button;
    Ref<Text> price;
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
  Choice coins;
  Choice ads;
  Ref<Node> adsPanelAdsNoAds;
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
  bool m_decided = false;
};

void PreFailedLayout(Node& root, bool powerRush);
void AddBonusBooster(Node& bonusBoosters, const Sprite& picture);

}  // namespace Quindle
