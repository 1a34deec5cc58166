/*
 * Builds the star popup's nodes and the clips that move them. The three star clips differ only in
 * how many stars they fly: each pops the tokens up, sends them to the chests of the home screen
 * and calls back into the popup as they land. Clips find nodes by path, so the names given in the
 * layout must match those in the clips, and the star states' names double as the triggers the
 * popup sets.
 */
#include "core/util/paths.h"
#include "meta/home/home_screen.h"
#include "meta/star_collection/star_collection_new.h"
#include "platform/animation/animator.h"
#include "platform/kit/kit.h"

namespace Quindle {
namespace {

using Popup = StarCollectionNew;

constexpr float STAR_SPACING = 250;
constexpr float FIRST_TAKE_OFF = 0.7f;
constexpr float BETWEEN_STARS = 0.16f;
constexpr float FLIGHT_SECONDS = 0.45f;

// Each token sits in a slot, which stays behind as it flies.
void AddToken(Node& base, const std::string& name, std::string_view sprite, float size) {
  Kit::Picture(Kit::Group(base, name, {.size = {size, size}}), "Token", sprite, {.size = {size, size}});
  base.Child(name).SetLocalScale(0);
}

// Where the chests are depends on the screen, so the path is worked out as the clip plays.
void AddFlight(Clip& clip, const std::string& slot, Vec2 at, float appears, float leaves,
               Ref<ChestPanel> HomeScreen::* chest) {
  const float lands = leaves + FLIGHT_SECONDS;
  clip.X(slot, {{0, at.x}}).Y(slot, {{0, at.y}});
  clip.Scale(slot, {{appears, 0}, {appears + 0.16f, 1.25f}, {appears + 0.28f, 1}});
  clip.Scale(slot + "/Token", {{leaves, 1}, {lands, 0.4f}}).Rotation(slot + "/Token", {{leaves, 0}, {lands, 216}});
  clip.Active(slot, {{0, 1}, {lands, 0}});
  clip.Track(slot + "/Token", {{leaves, 0}, {lands, 1}}, [chest](Node& token, float t) {
    const Vec2 target = (*HomeScreen::Instance().*chest)->ChestPosition();
    // The curve starts at the slot, which stays put; starting from the token's own position would
    // bend the path anew as it flies.
    token.SetPosition(Util::GetBezierPathOnesideCurve(token.Parent()->Position(), target, 8).At(t));
  });
}

Clip StarsClip(std::string name, int stars) {
  Clip clip(std::move(name));
  float leaves = FIRST_TAKE_OFF;
  for (int star = 1; star <= stars; ++star, leaves += BETWEEN_STARS) {
    const float offset = star - (stars + 1) / 2.f;
    // Centres the row and arches it: three stars have offsets -1, 0 and 1 and stand at (-250,
    // 280), (0, 330) and (250, 280); two stand at x -125 and 125, both 317.5 high.
    const Vec2 at{offset * STAR_SPACING, 330 - offset * offset * 50};
    AddFlight(clip, "Star" + std::to_string(star), at, star * 0.1f - 0.1f, leaves, &HomeScreen::starGiftBoxPanel);
    clip.Event(leaves + FLIGHT_SECONDS, [star](Node& base) { base.GetInParents<Popup>()->StarCollected(star); });
  }
  // After the loop `leaves` is one gap past the last star: three stars leave at 0.7, 0.86 and 1.02
  // s, so the paw leaves at 1.18 s and lands at 1.63 s.
  AddFlight(clip, "Paw", {150, 70}, 0.3f, leaves, &HomeScreen::levelChestPanel);
  return clip.Scale("Light", {{0, 0}, {0.3f, 1}, {leaves, 1}, {leaves + 0.3f, 0}})
      .Event(0.2f, &Popup::RewardInit)
      .Event(FIRST_TAKE_OFF, &Popup::InitCoinsAndItemsCollection)
      .Event(leaves + FLIGHT_SECONDS, &Popup::LevelCollected);
}

}  // namespace

void StarCollectionLayout(Node& root) {
  auto& popup = root.Stretch().Add<Popup>();
  Node& base = *Kit::Group(root, "Base");
  popup.baseObject = base;
  Kit::Rays(Kit::Group(base, "Light", {.at = {0, 240}})->SetLocalScale(0), "Rays", {.size = {1200, 1200}});
  for (const char* star : {"Star1", "Star2", "Star3"}) AddToken(base, star, "kit/star_big", 260);
  AddToken(base, "Paw", "kit/paw", 180);
  popup.show = AddRewardShow(root, {.at = {-150, 80}});

  auto& animator = base.Add<Animator>().AddState(Clip("Idle")).AddState(Clip("Loop"));
  int stars = 0;
  for (const char* state : {"StarsOne", "StarsTwo", "StarsThree"}) {
    animator.AddState(StarsClip(state, ++stars)).OnTrigger(state, state).AfterClip(state, "Loop");
  }
  animator.AddState(Clip("Exit").Event(0.05f, &Popup::OnExitComplete)).OnTrigger("Exit", "Exit", "Loop");
}

}  // namespace Quindle
