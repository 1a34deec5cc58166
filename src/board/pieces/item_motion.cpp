// The part of Item that falls along a path and rides belts. Positions are in the field's space.
#include <algorithm>

#include "board/board_roles.h"
#include "board/cells/square.h"
#include "board/layout/depths.h"
#include "board/level_view.h"
#include "board/pieces/fall_path.h"
#include "core/sound/sound_base.h"
#include "platform/animation/animator.h"
#include "platform/base/random.h"

namespace Quindle {
namespace {

// A stretch no longer than this takes no time.
constexpr float NEGLIGIBLE_DISTANCE = 0.5f;
// In slides per second: a slide takes 1 / 5 = 0.2 seconds whatever its length.
constexpr float CONVEYOR_SPEED = 5;

// One accelerating stretch of a fall, from where the piece is.
class Stretch {
 public:
  enum class Kind { Plain, IntoPortal, OutOfPortal };

  Stretch(Node& node, Vec2 end, float speed, Kind kind)
      : m_node(node), m_start(node.LocalPosition()), m_end(end), m_speed(speed), m_kind(kind) {}

  // A negligible stretch is done before its first Advance, so a distance of 0 is never divided by;
  // the piece then stays where it is.
  bool Done() const { return m_distance <= NEGLIGIBLE_DISTANCE || m_travelled >= m_distance; }
  // With a start speed of 2, an acceleration of 10 and 0.4 seconds, the mean is 2 + 5 * 0.4 = 4
  // and the way covered 4 * 0.4 = 1.6.
  float MeanSpeed() const {
    return m_speed + m_tuning.itemFallAcceleration / 2 * static_cast<float>(Time::Now() - m_began);
  }

  void Advance() {
    m_travelled = MeanSpeed() * static_cast<float>(Time::Now() - m_began);
    m_node.SetLocalPosition(Lerp(m_start, m_end, m_travelled / m_distance));
    if (m_kind == Kind::Plain) return;
    // The scale follows the distance from the portal: half a cell away it is 0.3, and at the
    // portal 0.
    const float fromPortal = m_kind == Kind::IntoPortal ? m_distance - m_travelled : m_travelled;
    m_node.SetLocalScale(Lerp(0, Item::SCALE, fromPortal / m_tuning.squareHeight));
  }

 private:
  const BoardTuning& m_tuning = *LevelView::inst();
  Node& m_node;
  Vec2 m_start;
  Vec2 m_end;
  float m_speed;
  Kind m_kind;
  // Has to stay declared below m_start and m_end, because members are initialised in the order of
  // their declaration.
  float m_distance = glm::distance(m_start, m_end);
  float m_travelled = 0;
  double m_began = Time::Now();
};

void TriggerPortal(const Square& end, std::string_view trigger) {
  if (end.portalAnim) end.portalAnim->SetTrigger(trigger);
}

void Land(Item& item, Vec2 position) {
  item.anim->SetTrigger("stop");
  const std::vector<AudioClip>& drops = SoundBase::Clips().drop;
  SoundBase::PlayOneShot(drops[Random::Visual().Range(0, static_cast<int>(drops.size()))], 1);
  // The path goes back while fpath still points to it. The landing position is a copy, so it no
  // longer depends on the path.
  Role<IFallPlanner>::Get()->ReturnFallPath(*item.fpath);
  item.fpath = nullptr;
  // Sets the exact end, since a negligible stretch leaves the piece up to 0.5 away, and restores
  // the scale that a portal changed.
  item.GetNode().SetLocalPosition(position).SetLocalScale(Item::SCALE).SetLocalDepth(Item::fallPosOffset);
  item.falling = item.justCreatedItem = false;
  item.computeFP_LastSteppedAtId = -1;
}

Routine AnimateAlongPath(Ref<Item> item) {
  const LevelView& board = *LevelView::inst();
  const Ref<FallPath> path = item->fpath;
  Node& node = item->GetNode();
  const Vec2 cellUp(0, board.squareHeight);
  float speed =
      board.GameStatus == GameState::PreWinAnimations ? board.itemFallInitSpeedPreWin : board.itemFallInitSpeed;
  item->falling = true;

  for (int index = 0; index < std::ssize(path->squares); ++index) {
    // After a pause in its path, a piece waits for those that clear its way.
    const int stepId = path->stepIds[index];
    // The last step is -1 at first, so step 0 starts at once. From step 1 to step 3 the gap is 2,
    // and the piece waits until all have finished step 2. Its own last step doesn't change
    // meanwhile, so the break is the way out.
    while (stepId - path->GetLastProcessedStepId() > 1) {
      co_await EndOfFrame{};
      if (Role<IFallPlanner>::Get()->HaveAllItemsFinishedProcessingFallPathStepId(stepId - 1)) break;
      co_await EndOfFrame{};
    }
    if (index == 0) item->RendererEnable(true);

    const Ref<Square> target = path->squares[index];
    const Portal* portal = path->processingPortals[index];
    if (portal) {
      TriggerPortal(*portal->GetSqIn(), "anim_in");
      // A portal takes two stretches: one cell down from the entry square while shrinking, then,
      // after a jump to one cell above the target, down into it while growing.
      Stretch in(node, portal->GetSqIn()->LocalPosition() - cellUp, speed, Stretch::Kind::IntoPortal);
      for (; !in.Done(); in.Advance()) co_await EndOfFrame{};
      node.SetLocalPosition(target->LocalPosition() + cellUp);
      TriggerPortal(*target, "anim_out");
    }
    Stretch down(node, target->LocalPosition(), speed, portal ? Stretch::Kind::OutOfPortal : Stretch::Kind::Plain);
    for (; !down.Done(); down.Advance()) co_await EndOfFrame{};
    speed = down.MeanSpeed();
    path->lastProcessedIndx = index;
  }
  Land(*item, path->squares.back()->LocalPosition());
}

Routine ConveyorMoveCor(Ref<Item> item, float delay, Ref<Node> transFadeOut, Vec2 transFadeOutToPos) {
  Node& node = item->GetNode();
  item->bConveyorMoveActive = true;
  const Vec2 copyStart = transFadeOut ? transFadeOut->LocalPosition() : Vec2(0);
  if (transFadeOut) node.SetAlpha(0);
  co_await Seconds{delay};

  const Vec2 start = node.SetLocalDepth(Depths::PIECE_ON_BELT).LocalPosition();
  const double began = Time::Now();
  for (float progress = 0; progress < 1;) {
    co_await FixedStep{};
    progress = std::min(1.f, static_cast<float>(Time::Now() - began) * CONVEYOR_SPEED);
    // The cell is read anew at each step, so the slide ends on the piece's current cell even if
    // its links change on the way.
    node.SetLocalPosition(Lerp(start, item->square->LocalPosition(), progress));
    if (!transFadeOut) continue;
    transFadeOut->SetLocalPosition(Lerp(copyStart, transFadeOutToPos, progress)).SetAlpha(1 - progress);
    node.SetAlpha(progress);
  }
  if (transFadeOut) transFadeOut->Destroy();
  item->bConveyorMoveActive = false;
}

bool SlideInto(Item& item, Square* diagonal) {
  if (!diagonal || diagonal->item || !diagonal->CanGoInto() || !item.square->CanGoOut()) return false;
  item.CheckNeedToFall(*diagonal);
  return true;
}

}  // namespace

void Item::StartAnimateAlongPath() {
  // AnimateAlongPath lands on the last cell, so it needs at least one, and a falling piece must
  // not get a second routine.
  if (!falling && fpath && !fpath->squares.empty()) StartRoutine(AnimateAlongPath(this));
}

void Item::StartConveyorMove(float delay, Node* transFadeOut, Vec2 posPartMaxNext) {
  StartRoutine(ConveyorMoveCor(this, delay, transFadeOut, posPartMaxNext));
}

void Item::CheckNeedToFall(Square& _square) {
  // The old cell is cleared before square changes, or the new cell would lose the piece instead. A
  // piece already on _square would lose its link, so the caller has to make sure that the cell is
  // free.
  square->item = nullptr;
  _square.item = this;
  square = _square;
}

bool Item::GetNearEmptySquares() { return SlideInto(*this, square->sqFallBelowRight) || GetNearEmptySquaresLeft(); }

bool Item::GetNearEmptySquaresLeft() { return SlideInto(*this, square->sqFallBelowLeft); }

Vec2 Item::GetDeltaPositionFromSquare(const Square& sq, Vec2 delta) {
  const auto at = [&](const Square* neighbour) { return (neighbour ? *neighbour : sq).Position(); };
  // A missing neighbour counts as the cell itself, which bars that side. For a cell at x 2 with a
  // neighbour at x 3 and none on the left, a delta of -1.4 gives 3.4, cut to 3, and a delta of 0.5
  // gives 1.5, raised to 2.
  return glm::clamp(sq.Position() - delta, Vec2(at(sq.sqLeft).x, at(sq.sqBelow).y),
                    Vec2(at(sq.sqRight).x, at(sq.sqAbove).y));
}

void Item::SnapToSquare() { GetNode().SetLocalPosition(square->LocalPosition()).SetLocalDepth(fallPosOffset); }

}  // namespace Quindle
