/*
 * Lays out the plane and defines the clips that PlaneDrop plays in turn. Clips find their nodes by
 * path from the root, so renaming "Body" or "Hatch" means changing the tracks as well. Each stage
 * starts from the pose in which the one before leaves the plane, which keeps the motion free of
 * jumps. Deliver waits by clip length, so longer keys also lengthen the level's start.
 */
#include "core/sound/sound_base.h"
#include "level/boosts/plane_drop.h"
#include "platform/animation/clip_player.h"
#include "platform/kit/kit.h"

namespace Quindle {

void PlaneLayout(Node& root) {
  using namespace PlaneClips;
  constexpr float OFF_SCREEN = 1300;
  constexpr float HATCH_OPEN = -100;

  root.SetSorting(Layer::Flights, 30);
  // Starts at the first X key of MoveIn, out of view to the left.
  const auto body = Kit::Group(root, "Body", {.at = {-OFF_SCREEN, 0}, .size = {480, 300}});
  // Added before the hull so that it is drawn behind it.
  Kit::Picture(body, "Hatch", "level/hatch")->GetNode().SetPivot({0.14f, 0.5f}).SetAnchoredPosition({-10, -92});
  Kit::Picture(body, "Hull", "level/plane");
  Kit::Picture(body, "Propeller", "level/propeller", {.at = {214, -30}})
      ->GetNode()
      .Add<ClipPlayer>(Clip("Spin").ScaleY("", {{0, 1}, {0.06f, 0.25f}, {0.12f, 1}}).Loop());
  Kit::Group(body, "Emitter", {.at = {40, -110}});

  const auto roar = [] { SoundBase::PlayOneShot(AudioClip::Named("plane_engine")); };
  root.Add<ClipPlayer>()
      .AddClip(Clip(clipMoveIn)
                   .X("Body", {{0, -OFF_SCREEN}, {0.75f, 30}, {1, 0}})
                   .Y("Body", {{0, 260}, {0.65f, -40}, {1, 0}})
                   .Rotation("Body", {{0, -18}, {0.7f, 8}, {1, 0}})
                   .Event(0, std::function<void()>(roar)))
      .AddClip(Clip(clipOpen).Rotation("Body/Hatch", {{0, 0}, {0.2f, HATCH_OPEN - 15}, {0.3f, HATCH_OPEN}}))
      .AddClip(
          Clip(clipIdle).Y("Body", {{0, 0}, {0.5f, 16}, {1, 0}}).Rotation("Body", {{0, 0}, {0.5f, 2}, {1, 0}}).Loop())
      .AddClip(Clip(clipClose).Rotation("Body/Hatch", {{0, HATCH_OPEN}, {0.25f, 0}}).Y("Body", {{0, 0}}))
      .AddClip(Clip(clipMoveOut)
                   .X("Body", {{0, 0}, {0.2f, -50}, {0.9f, OFF_SCREEN}})
                   .Y("Body", {{0, 0}, {0.25f, -20}, {0.9f, 340}})
                   .Rotation("Body", {{0, 0}, {0.6f, 20}})
                   .Event(0, std::function<void()>(roar)));
}

}  // namespace Quindle
