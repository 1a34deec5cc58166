/*
 * Shows the current tier on the bar and keeps the timer text in step with the manager's one-second
 * event. InitData decides whether a rise is due and draws the starting tier; once the popup is
 * open, the tween moves the bar and swaps the highlights. The showTierChange flag links these
 * steps and blocks closing until the tween completes.
 */
#include "economy/power_rush/power_rush_popup.h"

#include <algorithm>

#include "economy/power_rush/power_rush_event_manager.h"
#include "platform/animation/tween.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"

namespace Quindle {
namespace {

constexpr float RISE_SECONDS = 0.5f;

// Tier 2 reads index 1 and gives 0.5; tier 0 gives an empty bar.
float BarValue(int tier) { return tier < 1 ? 0 : PowerRushPopup::sliderTierValue.at(tier - 1); }

}  // namespace

void PowerRushPopup::OnCreate() {
  if (!Instance()) TakeOverInstance();
  BasePopup::OnCreate();
  PowerRushEventManager::EventUpdate().Add(*this, &PowerRushPopup::TimeUpdate);
  TimeUpdate();
}

void PowerRushPopup::TimeUpdate() {
  if (const auto rush = PowerRushEventManager::Running()) timer->SetText(rush->TimeLeft());
}

void PowerRushPopup::InitData() {
  showTierChange = additionalData.GetOr<bool>(0);
  currentTier = PowerRushEventManager::CurrentTier();
  // With a rise due at tier 2, the popup first shows tier 1, with the bar at 1/6.
  UpdateUI(showTierChange ? currentTier - 1 : currentTier);
}

void PowerRushPopup::UpdateUI(int tier) {
  slider->SetValue(BarValue(tier));
  OnTierSelection(tier, true);
}

void PowerRushPopup::OnTierSelection(int tier, bool active) {
  const auto light = [active](const Ref<Node>& selectedBg, const Ref<Node>& godrays) {
    selectedBg->SetActive(active);
    godrays->SetActive(active);
  };
  switch (tier) {
    case 3: return light(tier3selectedBg, tier3godrays);
    case 2: return light(tier2selectedBg, tier2godrays);
    case 1: return light(tier1selectedBg, tier1godrays);
    default: return;
  }
}

void PowerRushPopup::OnPopupOpenComplete() {
  if (!showTierChange) return;
  // Even from tier 0 the bar rises, to the first tier's mark.
  const float target = sliderTierValue.at(std::max(currentTier - 1, 0));
  Tween::Value(*this, slider->Value(), target, RISE_SECONDS, [this](float value) {
    slider->SetValue(value);
  }).OnComplete([this] {
    // At tier 1 this asks for tier 0, which has no highlight and falls through to the default
    // case.
    OnTierSelection(currentTier - 1, false);
    OnTierSelection(currentTier, true);
    showTierChange = false;
  });
}

void PowerRushPopup::ClosePopup(bool playSound) {
  if (!showTierChange) BasePopup::ClosePopup(playSound);
}

}  // namespace Quindle
