/*
 * Gives the in-level shop a top bar that slides in and out with the popup. OnStart builds the bar
 * and its animator; ClosePopup fires the way out before the base class closes.
 */
#include "level/shop/in_game_shop.h"

#include "economy/top_bar/top_hud_manager.h"
#include "platform/animation/animator.h"

namespace Quindle {

void InGameShop::OnStart() {
  Node& bar = topPanelObj->AddChild("TopHud");
  TopHudLayout(bar);
  // Works only after TopHudLayout, which puts the manager on the bar.
  bar.Get<TopHudManager>()->ShowAddSigns(false);
  // Above the screen's edge, until it slides in.
  const float down = bar.AnchoredPosition().y;
  // The bar's height and 40 more, so that it starts wholly out of view.
  const float raised = down + TopHudManager::HEIGHT + 40;
  bar.SetAnchoredPosition({bar.AnchoredPosition().x, raised});
  // On the way in, the bar waits until 0.12, overshoots its place by 8 at 0.32 and settles at 0.4.
  topPanel = topPanelObj->Add<Animator>()
                 .AddState(Clip("Idle"))
                 .AddState(Clip("AnimIn").Y("TopHud", {{0, raised}, {0.12f, raised}, {0.32f, down - 8}, {0.4f, down}}))
                 .AddState(Clip("AnimOut").Y("TopHud", {{0, down}, {0.2f, raised}}))
                 .OnTrigger("AnimIn", "AnimIn")
                 .OnTrigger("AnimOut", "AnimOut");
  topPanel->SetTrigger("AnimIn");
}

void InGameShop::ClosePopup(bool) {
  // A repeated close does not restart the slide, and before OnStart there is no animator to
  // trigger.
  if (!closeInitiated && topPanel) topPanel->SetTrigger("AnimOut");
  // However it is closed, it is heard to close.
  BasePopup::ClosePopup(true);
}

void InGameShop::OnDarkLayerClicked() { ClosePopup(true); }

}  // namespace Quindle
