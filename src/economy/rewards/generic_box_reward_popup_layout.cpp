/*
 * Builds a chest popup and the clips that run it. The Start clip drops and opens the chest, brings
 * the items out through RewardBoxHandler and ends by moving to Stay, which loops until a tap.
 * BannerExit then shrinks the box and hands over to the show's Collect, and Exit closes the popup.
 */
#include "core/sound/sound_base.h"
#include "economy/rewards/generic_box_reward_popup.h"
#include "platform/animation/animator.h"
#include "platform/kit/kit.h"

namespace Quindle {
namespace {

using Popup = GenericBoxRewardPopup;

constexpr Vec2 CHEST_AT{0, -330};
// One instant shared by the open picture, the light, the banner, the sound and the items; the
// chest's squash at 1.12 s comes just before it.
constexpr float OPENS_AT = 1.15f;

Clip Arrival(const std::string& chest) {
  return Clip("Start")
      .Alpha("Dim", {{0, 0}, {0.2f, 1}})
      .Y("Box/Chest", {{0, 1500}, {0.32f, 0}, {0.44f, 50}, {0.54f, 0}})
      .ScaleX("Box/Chest", {{0.26f, 0.9f}, {0.34f, 1.18f}, {0.5f, 1}, {1, 1}, {1.12f, 1.2f}, {1.22f, 0.92f}, {1.4f, 1}})
      .ScaleY("Box/Chest",
              {{0.26f, 1.12f}, {0.34f, 0.8f}, {0.5f, 1}, {1, 1}, {1.12f, 0.78f}, {1.22f, 1.18f}, {1.4f, 1}})
      .Rotation("Box/Chest", {{0.58f, 0}, {0.66f, 8}, {0.74f, -8}, {0.82f, 10}, {0.9f, -10}, {1, 0}})
      .Sprites("Box/Chest", {{0, Sprite::Named(chest)}, {OPENS_AT, Sprite::Named(chest + "_open")}})
      .Scale("Box/Light", {{OPENS_AT, 0}, {1.5f, 1}})
      .Scale("Banner", {{OPENS_AT, 0}, {1.35f, 1.1f}, {1.5f, 1}})
      .Active("TapText", {{0, 0}, {1.8f, 1}})
      .Active("TapButton", {{0, 0}, {1.8f, 1}})
      .Event(0.58f, [] { SoundBase::PlayOneShot(SoundBase::Clips().giftBoxShake); })
      .Event(OPENS_AT, &Popup::SoundBoxOpen)
      .Event(OPENS_AT,
             [](Node& root) {
               // Reaches RewardInit through the callback that ChestRewardLayout sets; without that
               // callback no item would come out here.
               root.GetInChildren<RewardBoxHandler>()->InitRewards();
               Kit::ConfettiBurst(root, CHEST_AT);
             })
      .Event(1.8f, &Popup::GotoLoopState);
}

// Each trigger is tied to the state it leaves: BannerExit is wired from Stay, which is why the tap
// button appears only at 1.8 s, when Start hands over to Stay.
void AddClips(Node& root, const std::string& chest) {
  root.Add<Animator>()
      .AddState(Arrival(chest))
      .AddState(Clip("Stay").Scale("Box/Chest", {{0, 1}, {0.8f, 1.04f}, {1.6f, 1}}).Loop())
      .AddState(Clip("BannerExit")
                    .Scale("Box", {{0, 1}, {0.07f, 1.08f}, {0.22f, 0}})
                    .Scale("Banner", {{0, 1}, {0.2f, 0}})
                    .Event(0.22f, &Popup::StayStateComplete))
      .AddState(Clip("Exit").Event(0.1f, &Popup::CloseRewardPopup))
      .OnTrigger("StartComplete", "Stay", "Start")
      .OnTrigger("BannerExit", "BannerExit", "Stay")
      .OnTrigger("Exit", "Exit", "BannerExit");
}

}  // namespace

Layout ChestRewardLayout(std::string_view metal) {
  // Owns the name, since the view may not outlive the returned layout: silver gives
  // meta/chest_silver, and Arrival adds _open for the open picture.
  return [chest = "meta/chest_" + std::string(metal)](Node& root) {
    auto& popup = root.Stretch().Add<Popup>();
    const auto dim = Kit::Dim(root, "Dim", 0.85f);
    const Ref<Node> box = Kit::Group(root, "Box", {.at = CHEST_AT});
    Kit::Rays(Kit::Group(box, "Light"), "Rays", {.size = {1200, 1200}});
    Kit::Picture(box, "Chest", chest, {.size = {520, 520}});
    Kit::Ribbon(root, "Banner", Kit::Red, {.at = {0, 690}}, "strChestOpened");

    auto& handler = box->Add<RewardBoxHandler>();
    handler.SpawnPoint = box;
    handler.InitRewardsCallback = [&popup] { popup.RewardInit(); };
    popup.show = AddRewardShow(root, {.at = {0, 290}});
    // Collect fades this node out before the items leave.
    popup.show->darkLayerImg = dim->GetNode();
    popup.show->spawnPoint = handler.SpawnPoint;

    popup.tapText = Kit::Title(root, "TapText", {.at = {0, -720}, .size = {900, 110}}, "strTapToCollect")->GetNode();
    Kit::Pulse(popup.tapText);
    popup.tapButton = Kit::Group(root, "TapButton");
    Kit::Tappable(popup.tapButton)->onClick.Add(popup, &Popup::OnTap);
    AddClips(root, chest);
  };
}

}  // namespace Quindle
