/*
 * Builds the tier badge with its strike animation, and the event's button. Two clips share one
 * timeline and differ in the size at which the badge starts: 0 when there was no tier, 1 when one
 * is replaced. They refer to the nodes by name and call methods of PowerRushIcon.
 */
#include "economy/power_rush/power_rush_event_manager.h"
#include "economy/power_rush/power_rush_picture.h"
#include "meta/home/home_icon.h"
#include "meta/home/icons/power_rush_icon.h"
#include "platform/animation/clip_player.h"
#include "platform/kit/kit.h"

namespace Quindle {
namespace {

constexpr float STRIKE = 0.3f;

// Lightning strikes the badge, which comes out of the flash as the new tier's.
Clip TierChangeClip(std::string name, float sizeBefore) {
  // A badge of size 1 shrinks to 0.6 at 0.3 s, bursts to 1.7 at 0.5 s and rests at 1 from 0.9 s;
  // from size 0 it stays unseen until the strike. The tier is swapped at STRIKE, as the flash
  // comes on.
  return Clip(std::move(name), 1.1f)
      .Scale("TierImage", {{0, sizeBefore}, {STRIKE, 0.6f * sizeBefore}, {0.5f, 1.7f}, {0.75f, 0.92f}, {0.9f, 1}})
      .Active("Lightning", {{0, 1}, {0.55f, 0}})
      .Y("Lightning", {{0, 620}, {STRIKE, 150}})
      .Alpha("Lightning", {{0, 0}, {0.12f, 1}, {0.38f, 1}, {0.55f, 0}})
      .Active("Flash", {{0, 0}, {STRIKE, 1}, {0.9f, 0}})
      .Alpha("Flash", {{STRIKE, 1}, {0.9f, 0}})
      .Event(0.15f, &PowerRushIcon::PlayThunderSound)
      .Event(STRIKE, &PowerRushIcon::ChangeSpriteToNewTier)
      .Event(STRIKE, [](Node& badge) { Kit::SparkleBurst(badge); });
}

}  // namespace

PowerRushIcon& AddPowerRushBadge(Node& playButton) {
  Node& node = *Kit::Group(playButton, "PowerRushIcon", {.at = {-16, -8}, .size = {136, 136}, .anchor = Kit::TopRight});
  Kit::Glow(node, "Flash", {.size = {520, 520}})->GetNode().SetActive(false);
  const Ref<Node> tierImage = Kit::Group(node, "TierImage");
  // EnableTierImage picks the badges by child index, so they must be made in order of tier, with
  // no other child before or between them.
  for (int tier = 1; tier <= PowerRushEventManager::MaxTier; ++tier)
    Kit::Picture(tierImage, Format("Tier{0}", tier), PowerRushPicture(tier), Kit::Fill());
  tierImage->SetActive(false);
  Kit::Picture(node, "Lightning", "events/bolt", {.size = {220, 340}})->GetNode().SetActive(false);
  node.Add<ClipPlayer>().AddClip(TierChangeClip("TierChangeFromNone", 0)).AddClip(TierChangeClip("TierChangeAnim", 1));

  auto& icon = node.Add<PowerRushIcon>();
  icon.tierImage = tierImage;
  return icon;
}

void AddPowerRushButton(Node& column) {
  const HomeIcon icon = AddHomeIcon(column, "PowerRushButton", "events/bolt", {}, Kit::Purple);
  // On the column, since EventsDataUpdate switches the button's node off and must still run to
  // switch it on.
  auto& panel = column.Add<PowerRushEventPanel>();
  panel.button = icon.node;
  panel.eventText = icon.label;
  icon.button->onClick.Add(panel, &PowerRushEventPanel::OnPowerRushClick);
}

}  // namespace Quindle
