/*
 * Makes the clips of a piece and wires them into its Animator. AddStates adds the rest state, the
 * passing clips that return to it and the final ones that do not; AddFormation adds one slide for
 * a given offset. Leave enters a state with the LEAVING flag set, which the transitions of the
 * passing clips test. The clips move only the "Body" node, so the piece must have a child of that
 * name.
 */
#include "board/layout/piece_clips.h"

#include <fmt/core.h>

#include "board/cell_size.h"
#include "board/pieces/item.h"
#include "platform/animation/animator.h"
#include "platform/base/launch.h"

namespace Quindle::PieceClips {
namespace {

constexpr const char* REST = "New State";
constexpr const char* LEAVING = "leaving";
constexpr float BREAK_TIME = 0.2f;
// One cell in the piece's own space.
constexpr float LOCAL_CELL = CELL / Item::SCALE;

// Every clip has every track, so that one which cuts another short leaves nothing of its pose behind.
struct Motion {
  Curve x{{0, 0}};
  Curve y{{0, 0}};
  Curve scaleX{{0, 1}};
  // Copies whatever scaleX was given, so a motion that names only scaleX, such as "appear", scales
  // evenly. This needs scaleX to be declared first; "stop" sets both for a squash.
  Curve scaleY = scaleX;
  Curve rotation{{0, 0}};
};

Clip BodyClip(std::string name, const Motion& motion) {
  return Clip(std::move(name))
      .X("Body", motion.x)
      .Y("Body", motion.y)
      .ScaleX("Body", motion.scaleX)
      .ScaleY("Body", motion.scaleY)
      .Rotation("Body", motion.rotation);
}

// Three trips out and back of 0.44 s each, ending at 0. The sign of reach picks the direction:
// negative is left on x and down on y.
Curve Nudges(float reach) {
  return {{0, 0}, {0.22f, reach}, {0.44f, 0}, {0.66f, reach}, {0.88f, 0}, {1.1f, reach}, {1.32f, 0}};
}

struct Shared {
  Clip rest = BodyClip(REST, {});
  // Each of these ends in the rest pose, offset 0 and scale 1, so the return to REST shows no
  // jump.
  std::vector<Clip> passing{
      BodyClip("appear", {.scaleX = {{0, 0.2f}, {0.14f, 1.35f}, {0.24f, 0.92f}, {0.32f, 1}}}),
      BodyClip("stop", {.y = {{0, 0}, {0.06f, -0.17f}, {0.15f, 0.07f}, {0.24f, 0}},
                        .scaleX = {{0, 1}, {0.06f, 1.12f}, {0.15f, 0.96f}, {0.24f, 1}},
                        .scaleY = {{0, 1}, {0.06f, 0.85f}, {0.15f, 1.05f}, {0.24f, 1}}}),
      BodyClip("tip",
               {.scaleX = {{0, 1}, {0.22f, 1.14f}, {0.44f, 1}, {0.66f, 1.14f}, {0.88f, 1}, {1.1f, 1.14f}, {1.32f, 1}}}),
      BodyClip("hintMoveL", {.x = Nudges(-0.45f)}),
      BodyClip("hintMoveR", {.x = Nudges(0.45f)}),
      BodyClip("hintMoveU", {.y = Nudges(0.45f)}),
      BodyClip("hintMoveD", {.y = Nudges(-0.45f)}),
  };
  // These end away from the rest pose and have no way back to REST. Of them only "destroy" reports
  // its end to the Item. The turn of "bomb" is linear to keep an even speed, 16 full turns in 8 s.
  std::vector<Clip> final{
      BodyClip("destroy", {.scaleX = {{0, 1}, {0.07f, 1.25f}, {BREAK_TIME, 0}}})
          .Event(BREAK_TIME, &Item::SetAnimationDestroyingFinished),
      BodyClip("bomb", {.scaleX = {{0, 1}, {0.2f, 1.4f}, {8, 1.7f}},
                        .rotation = Curve::Linear({{0, 0}, {0.3f, -90}, {8, -5760}})}),
      BodyClip("disAppear", {.scaleX = {{0, 1}, {0.1f, 1.1f}, {0.35f, 0}}, .rotation = {{0, 0}, {0.35f, 120}}}),
  };
};

// A count of 0 adds nothing to the name; -2 with 'L' and 'R' gives "L2".
std::string Steps(int count, char negative, char positive) {
  return count == 0 ? "" : fmt::format("{}{}", count < 0 ? negative : positive, std::abs(count));
}

}  // namespace

void AddStates(Animator& animator) {
  const Shared& clips = PerLaunch<Shared>();
  animator.AddState(clips.rest);
  for (const Clip& clip : clips.final) animator.AddState(clip).OnTrigger(clip.Name(), clip.Name());
  // The trigger counts only while LEAVING is 0, so a late "stop" or hint cannot pull a leaving
  // piece back to rest.
  for (const Clip& clip : clips.passing) {
    animator.AddState(clip)
        .AddTransition({.from = "", .to = clip.Name(), .trigger = clip.Name(), .parameter = LEAVING, .equals = 0})
        .AfterClip(clip.Name(), REST);
  }
}

// Offset (-2, 1) gives "FRM-L2B1". Rows count downwards but y points up, so the row is negated and
// the slide goes two cells left and one down. The piece keeps most of its size until 0.16 s, then
// vanishes as it arrives at 0.2 s, when the Item is told.
std::string AddFormation(Animator& animator, glm::ivec2 offset) {
  const std::string name = fmt::format("FRM-{0}{1}", Steps(offset.x, 'L', 'R'), Steps(offset.y, 'T', 'B'));
  const Vec2 to = Vec2(offset.x, -offset.y) * LOCAL_CELL;
  animator.AddState(BodyClip(name, {.x = {{0, 0}, {BREAK_TIME, to.x}},
                                    .y = {{0, 0}, {BREAK_TIME, to.y}},
                                    .scaleX = {{0, 1}, {BREAK_TIME * 0.8f, 0.85f}, {BREAK_TIME, 0}}})
                        .Event(BREAK_TIME, &Item::SetAnimationDestroyingFinished));
  return name;
}

// The flag is set before the state is entered, so no passing trigger can match in between. Nothing
// here clears it again.
void Leave(Animator& animator, std::string_view state) {
  animator.SetBool(LEAVING, true);
  animator.Play(state);
}

}  // namespace Quindle::PieceClips
