/*
 * Builds the lives gift: a stage with mascot, banner and button, a separate show for the items,
 * and three clips. Hidden waits for the Start trigger from InitData, Start reveals the items at
 * 0.2 s, and Exit shrinks the stage before StayStateComplete collects them.
 */
#include "core/widgets/mascot.h"
#include "economy/rewards/infinite_lives_reward_popup.h"
#include "platform/animation/animator.h"
#include "platform/kit/kit.h"

namespace Quindle {

void InfiniteLivesRewardLayout(Node& root) {
  using Popup = InfiniteLivesRewardPopup;
  auto& popup = root.Stretch().Add<Popup>();
  const auto dim = Kit::Dim(root, "Dim", 0.85f);
  const Ref<Node> stage = Kit::Group(root, "Stage");
  Kit::Rays(stage, "Rays", {.at = {0, -130}, .size = {1200, 1200}});
  Mascot::Create(*stage, {0, 600}, 380).SetMood(Mascot::Mood::Happy);
  popup.bannerTxt = Kit::LabelOf(Kit::Ribbon(stage, "Banner", Kit::Red, {.at = {0, 350}, .size = {860, 180}}));
  Kit::Button(stage, "TapButton", Kit::Green, {.at = {0, -620}}, "strRewardNext")->onClick.Add(popup, &Popup::OnNext);
  // Hangs from the root and not from the stage, which Exit shrinks to nothing while the items have
  // still to fly.
  popup.show = AddRewardShow(root, {.at = {0, -130}});
  popup.show->darkLayerImg = dim->GetNode();

  root.Add<Animator>()
      .AddState(Clip("Hidden").Scale("Stage", {{0, 0}}).Alpha("Dim", {{0, 0}}))
      .AddState(Clip("Start")
                    .Alpha("Dim", {{0, 0}, {0.2f, 1}})
                    .Scale("Stage", {{0, 0.4f}, {0.2f, 1.06f}, {0.32f, 1}})
                    .Event(0.2f, [](Node& node) { Kit::ConfettiBurst(node); })
                    .Event(0.2f, &Popup::RewardInit))
      .AddState(Clip("Exit").Scale("Stage", {{0, 1}, {0.06f, 1.05f}, {0.2f, 0}}).Event(0.2f, &Popup::StayStateComplete))
      .OnTrigger("Start", "Start", "Hidden")
      .OnTrigger("Exit", "Exit", "Start");
}

}  // namespace Quindle
