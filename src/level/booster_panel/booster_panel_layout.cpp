/*
 * Builds the booster panel's nodes from the booster catalogue and wires each button to its
 * BoostIcon. The child names given here are the paths by which BoostIcon later shows and hides its
 * parts, so the two must change together. Buttons are created without a slot;
 * BoosterPanel::InitBoosts orders and places them once the level is known. The tint's background
 * and cover are handed to the panel in their plain state.
 */
#include "core/config/loaded_game_configurations.h"
#include "core/config/records/boosters_list.h"
#include "level/booster_panel/boost_icon.h"
#include "level/booster_panel/booster_panel.h"
#include "level/rules/boost_kinds.h"
#include "level/scene/level_objects.h"
#include "platform/animation/clip_player.h"
#include "platform/kit/kit.h"

namespace Quindle {
namespace {

constexpr Vec2 BUTTON_SIZE{156, 156};

void AddIndicator(Node& root, BoostIcon& icon) {
  const auto indicator = Kit::Group(root, "Indicator", {.at = {52, -52}, .size = {68, 68}});
  const auto badge = Kit::Badge(indicator, "Image", {}, {});
  // The label is taken as child 0 before the check mark is added, and renamed because SetChecked
  // looks for it as "Indicator/Image/Count".
  icon.boostCount = badge->Child(0).SetName("Count").Get<Text>();
  // Starts hidden to agree with the icon's check flag, which starts false.
  Kit::Picture(badge, "Check", "kit/check", {.size = {44, 44}})->GetNode().SetActive(false);
  const auto plus = Kit::Badge(indicator, "Plus", {}, {}, Kit::Green);
  Kit::Picture(plus, "Sign", "kit/plus", {.at = {0, 2}, .size = {40, 40}});
}

BoostIcon& AddButton(BoosterPanel& panel, const BoosterData& booster) {
  Node& root = *Kit::Group(panel, "Boost" + EnumName(booster.BoostType), {.size = BUTTON_SIZE});
  auto& icon = root.Add<BoostIcon>(panel);
  icon.type = booster.BoostType;

  const auto chosen = Kit::Group(root, "Chosen");
  Kit::Glow(chosen, "Glow", {.size = {330, 330}});
  Kit::Rays(chosen, "Rays", {.size = {320, 320}});
  Kit::PopIn(chosen->SetActive(false));

  icon.button = Kit::RoundButton(root, "Button", Kit::Cream, {.size = BUTTON_SIZE}, booster.SpritePathInGame);
  Kit::IconOf(icon.button)->GetNode().SetSize({126, 126});
  icon.button->onClickBuiltIn.Add(icon, &BoostIcon::ActivateBoost);
  AddIndicator(root, icon);
  // UpdateActive writes the unlock level into the Text found inside this badge.
  const auto lock = Kit::Badge(root, "UnlocksAt", {}, {.at = {0, -66}, .size = {150, 56}}, Kit::Purple);
  Kit::Picture(lock, "Lock", "kit/lock", {.at = {54, 108}, .size = {60, 60}});
  Kit::Group(root, "dmy_ftue", {.at = {0, 10}});

  // The button swells to 1.35 at 0.18 s, dips to 0.92 and settles at 1 by 0.5 s. Both events sit
  // on the peak, so the new number appears together with the sparkles; moving the peak means
  // moving them too.
  icon.animation = root.Add<ClipPlayer>().AddClip(
      Clip(BoostIcon::ADDED_CLIP)
          .Scale("", {{0, 1}, {0.18f, 1.35f}, {0.36f, 0.92f}, {0.5f, 1}})
          .Event(0.18f, &BoostIcon::ChangeCountOnAnim)
          .Event(0.18f, std::function<void(Node&)>([](Node& node) { Kit::SparkleBurst(node, {0, 0}, 130); })));
  return icon;
}

}  // namespace

void BoosterPanelLayout(LevelObjects& objects) {
  for (int slot = 0; slot < BoosterPanel::SLOTS; ++slot) {
    // Sockets are drawn for all five slots, at x = -344, -172, 0, 172 and 344, whether or not a
    // button comes to lie there.
    Kit::Picture(objects.boosterPanel, "Socket", "level/booster_socket", {.at = BoosterPanel::SlotPosition(slot)});
  }
  auto& panel = Kit::Group(objects.boosterPanel, "Buttons")->Add<BoosterPanel>();
  panel.imgBackground = objects.imgBackground;
  Node& cover = Kit::Group(*objects.imgBackground->GetNode().Parent(), "BoosterCover")->SetActive(false);
  // The start colour has alpha 0 and the node is inactive, which matches a tint of 0 in FadeTint.
  panel.boosterVFXCovers.push_back(cover.Add<Image>(panel.boosterVFXCovers_StartColor));

  const auto catalogue = LoadedGameConfigurations::Instance().BoosterConfig();
  for (const BoosterData& booster : catalogue->BoosterList) {
    // Catalogue order decides who gets in: once five buttons exist, further in-level kinds are
    // passed over, whatever their unlock level.
    if (!IsInGameBoostType(booster.BoostType) || std::ssize(panel.InGameBoosts) == BoosterPanel::SLOTS) continue;
    panel.InGameBoosts.push_back({AddButton(panel, booster), booster.UnlockLevel});
    // Just enough for the lesson: any more could be farmed by retrying its level.
    panel.boostInitCount[booster.BoostType] = 1;
  }
}

}  // namespace Quindle
