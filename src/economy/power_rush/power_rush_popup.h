// POWER_RUSH_EVENT: the tiers with their powerups, the player's place on the bar, and the time left.
// Data: none, or [true] to show the bar rising from the tier before; it cannot be closed until the bar has arrived.
#pragma once

#include <array>

#include "core/popups/base_popup.h"
#include "platform/scene/singleton.h"

namespace Quindle {

class Slider;
class Text;

class PowerRushPopup : public Singleton<PowerRushPopup, BasePopup> {
 public:
  // Where each tier stands on the bar.
  static constexpr std::array sliderTierValue{1 / 6.f, 0.5f, 1.f};

  void TimeUpdate();
  void UpdateUI(int tier);
  void OnTierSelection(int tier, bool active);

  void OnCreate() override;
  void InitData() override;
  void OnPopupOpenComplete() override;
  void ClosePopup(bool playSound = true) override;
  void OnDarkLayerClicked() override { ClosePopup(); }

  // Each tier's highlight and light rays, shown while the player is at that tier.
  Ref<Node> tier3selectedBg, tier3godrays;
  Ref<Node> tier2selectedBg, tier2godrays;
  Ref<Node> tier1selectedBg, tier1godrays;
  Ref<Text> timer;
  Ref<Slider> slider;

 private:
  int currentTier = -1;
  bool showTierChange = false;
};

void PowerRushLayout(Node& root);

}  // namespace Quindle
