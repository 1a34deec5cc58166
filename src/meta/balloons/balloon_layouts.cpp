/*
 * Builds the nodes of a balloon and of the panel that the game is played in, and wires their
 * buttons to the controllers. The burst clips are made in code, and their clip and node names must
 * agree with those used in BalloonLayout and in BalloonController::TapDelegate.
 */
#include <cmath>
#include <numbers>

#include "meta/balloons/balloon_controller.h"
#include "meta/balloons/balloon_game_controller.h"
#include "platform/animation/clip_player.h"
#include "platform/data/format.h"
#include "platform/kit/kit.h"

namespace Quindle {
namespace {

constexpr int SCRAPS = 7;

// Keeps taps from the page below, and swipes from turning it.
class PointerShield : public PointerTarget {
 public:
  bool TakesDrag(Vec2) const override { return true; }
};

// The clip is over after 1.1 seconds, which must stay below BURST_SECONDS, or the balloon would
// vanish in the middle of its burst.
Clip BurstClip(int variant) {
  Clip clip(Format("balloon_deb{0}", variant));
  clip.Scale("Ring", {{0, 0.5f}, {0.25f, 1.6f}}).Alpha("Ring", {{0, 0.9f}, {0.25f, 0}});
  for (int i = 0; i < SCRAPS; ++i) {
    const std::string scrap = Format("Scrap{0}", i);
    const float angle = static_cast<float>(variant) + 2 * std::numbers::pi_v<float> * static_cast<float>(i) / SCRAPS;
    // The variant turns the ring of scraps and deals out the distances 130, 165 and 200 anew:
    // scrap 0 flies 165 in variant 1 and 200 in variant 2.
    const Vec2 out = Vec2(std::cos(angle), std::sin(angle)) * static_cast<float>(130 + 35 * ((i + variant) % 3));
    // Scraps shoot out for 0.2 seconds, then drift on a little while they fall by 320, with
    // neighbours spinning opposite ways.
    clip.X(scrap, {{0, 0.4f * out.x}, {0.2f, out.x}, {1.1f, 1.25f * out.x}})
        .Y(scrap, {{0, 0.4f * out.y}, {0.2f, out.y}, {1.1f, out.y - 320}})
        .Rotation(scrap, {{0, 50 * angle}, {1.1f, 50 * angle + (i % 2 == 0 ? 380.f : -380.f)}})
        .Alpha(scrap, {{0, 1}, {0.6f, 1}, {1.1f, 0}});
  }
  return clip;
}

}  // namespace

void BalloonLayout(Node& root) {
  Kit::Put(root, {.size = {200, 240}, .anchor = Kit::Bottom});
  // OnCreate uses debrisObj and balloonImg, so both have to be set here before it runs.
  auto& balloon = root.Add<BalloonController>();

  // The button goes with the picture, so a burst takes no taps.
  balloon.balloonObj = Kit::Group(root, "Whole");
  Kit::Picture(balloon.balloonObj, "String", "events/balloon_string", {.at = {0, -190}});
  balloon.balloonImg = Kit::Picture(balloon.balloonObj, "Skin", "events/balloon_skin", Kit::Fill());
  Kit::Picture(balloon.balloonObj, "Shine", "events/balloon_shine", Kit::Fill());
  balloon.balloonObj->Add<Button>().onClick.Add(balloon, &BalloonController::TapDelegate);
  Kit::Rock(balloon.balloonObj, 5);

  balloon.debrisObj = Kit::Group(root, "Debris");
  Kit::Picture(balloon.debrisObj, "Ring", "events/balloon_ring");
  for (int i = 0; i < SCRAPS; ++i) Kit::Picture(balloon.debrisObj, Format("Scrap{0}", i), "events/balloon_scrap");
  balloon.debrisAnimation =
      balloon.debrisObj->Add<ClipPlayer>().AddClip(BurstClip(1)).AddClip(BurstClip(2)).AddClip(BurstClip(3));
}

BalloonGameController& AddBalloonPanel(Node& page) {
  Node& panel = *Kit::Group(page, "BalloonMiniGamePanel");
  // The controller sits on the panel and not on the field, so hiding the field does not switch it
  // off.
  auto& game = panel.Add<BalloonGameController>();
  Node& field = *Kit::Group(panel, "Field");
  field.SetActive(false).Add<PointerShield>();
  Kit::Button(field, "SkipBalloons", Kit::Blue, {.at = {-150, -95}, .size = {250, 110}, .anchor = Kit::TopRight},
              "strPopBalloonSkip")
      ->onClick.Add(game, &BalloonGameController::SkipModeDelegate);
  // The outer balloons rise through the button: in front of it, a tap on one pops it rather than ending the game.
  game.balloonParent = Kit::Group(field, "Balloons");
  // The points lie below the bottom edge, so balloons start low and rise into view.
  for (const float x : {-400.f, -200.f, 0.f, 200.f, 400.f}) game.points.emplace_back(x, -140);
  return game;
}

}  // namespace Quindle
