/*
 * Answers whichever tutorial is on the screen with one tap, double tap or swipe, chosen from the
 * nodes that are active and the clip its pointer plays. The in-level tutorial is looked for before
 * the one on the meta screens. Callers repeat the cycle, since each call handles a single request.
 */
#include "driver/level/tutorial_follower.h"

#include "level/level_manager.h"
#include "level/tutorial/ap_ftue_manager.h"
#include "platform/animation/clip_player.h"
#include "platform/render/camera.h"

namespace Quindle {
namespace {

constexpr double READING_SECONDS = 1.5;
// Of the meta screens' tutorial.
constexpr char NAME_PANEL[] = "Tutorial/UserNamePanel";
constexpr char NARRATION[] = "Tutorial/Narration";
constexpr char ARROW[] = "TutorialPointer";

// Call only while the level tutorial shows, as the level and the tutorial manager are dereferenced
// unchecked. A swipe runs from the pointer to one square's width away, measured in world units
// before the conversion to pixels.
void FollowLevelPointer(Harness& game) {
  using namespace PointerClips;
  const LevelManager& level = *LevelManager::THIS();
  const ClipPlayer& pointer = *APFtueManager::Instance()->pointerObj;
  const Vec2 at = pointer.GetNode().Position();
  const std::pair<const char*, Vec2> swipes[] = {
      {SWIPE_LEFT, {-1, 0}}, {SWIPE_RIGHT, {1, 0}}, {SWIPE_UP, {0, 1}}, {SWIPE_DOWN, {0, -1}}};
  for (const auto& [clip, direction] : swipes) {
    if (!pointer.IsPlaying(clip)) continue;
    return game.Swipe(Camera::WorldToScreen(at), Camera::WorldToScreen(at + direction * level.squareWidth));
  }
  // The first half of a double tap; the line below supplies the second at the same place.
  if (pointer.IsPlaying(DOUBLE_TAP)) game.TapAt(Camera::WorldToScreen(at));
  // With no clip playing there is nothing to aim at, so the tap goes to the middle of the view.
  game.TapAt(Camera::WorldToScreen(pointer.IsPlaying() ? at : Camera::View().Center()));
}

}  // namespace

bool LevelTutorialShows() {
  const auto tutorial = APFtueManager::Instance();
  return tutorial && tutorial->narrationPanel->ActiveInHierarchy();
}

bool TutorialAsks() {
  return LevelTutorialShows() || Node::FindActive(NAME_PANEL) || Node::FindActive(NARRATION) || Node::FindActive(ARROW);
}

bool FollowTutorial(Harness& game) {
  // Time to read. A press that the board still remembers would also turn the next one into a double tap.
  game.Wait(READING_SECONDS);
  // Checked after the wait, because the tutorial may have moved on in the meantime.
  if (LevelTutorialShows()) {
    FollowLevelPointer(game);
  } else if (Node::FindActive(NAME_PANEL) || Node::FindActive(NARRATION)) {
    // The name panel goes first when the narration is active too.
    const auto point = game.RestingTapPoint(Node::FindActive(NAME_PANEL) ? "NameContinue" : NARRATION);
    if (!point) return false;
    game.TapAt(*point);
  } else if (const Ref<Node> arrow = Node::FindActive(ARROW)) {
    game.TapAt(Camera::WorldToScreen(arrow->Position()));
  }
  // Also reached when nothing was asked, so true does not prove that a tap was made.
  return true;
}

}  // namespace Quindle
