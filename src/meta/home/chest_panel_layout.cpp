/*
 * Builds the panel and its animations. ChestPanel looks up "StarProgress", "Count" and "Jump" by
 * name, so those names must match its code.
 */
#include "meta/home/chest_panel.h"
#include "platform/animation/animator.h"
#include "platform/animation/clip_player.h"
#include "platform/kit/kit.h"

namespace Quindle {

ChestPanel& AddChestPanel(Node& parent, std::string_view name, const Kit::Place& place, std::string_view chestSprite,
                          std::string_view token, std::string textId) {
  Node& panel = *Kit::Group(parent, name, place);
  Kit::ProgressBar(panel, "StarProgress", Kit::Gold, {.at = {-30, -6}, .size = {290, 62}});
  Kit::Picture(panel, "Token", token, {.at = {-172, -2}, .size = {92, 92}});
  // The chest sits inside "Jump" so that the wobble can turn the inner node while the jump scales
  // the outer one, without either overwriting the other.
  Kit::Picture(Kit::Group(panel, "Jump", {.at = {148, 6}, .size = {150, 150}}), "Chest", chestSprite,
               {.size = {150, 150}});
  Kit::Badge(panel, "Count", {}, {.at = {204, 56}});
  Kit::Tappable(panel);

  // "Rest" sets the angle back to 0, so a wobble stopped halfway does not leave the chest tilted.
  panel.Add<ClipPlayer>()
      .AddClip(Clip("Rest").Rotation("Jump/Chest", {{0, 0}}))
      .AddClip(Clip("StarBoxWobble", 1.6f)
                   .Rotation("Jump/Chest", {{0, 0}, {0.1f, 11}, {0.22f, -11}, {0.34f, 8}, {0.46f, -5}, {0.58f, 0}})
                   .Loop());
  panel.Add<Animator>()
      .AddState(Clip("Idle").Scale("Jump", {{0, 1}}))
      .AddState(Clip("StarCollected").Scale("Jump", {{0, 1}, {0.08f, 1.35f}, {0.2f, 0.92f}, {0.3f, 1}}))
      .OnTrigger("StarCollected", "StarCollected");
  return panel.Add<ChestPanel>(std::move(textId));
}

}  // namespace Quindle
