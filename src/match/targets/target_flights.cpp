// The part of LevelTargets that takes a collected thing to its goal, and counts it there.
#include <algorithm>
#include <cmath>

#include "board/cells/square.h"
#include "board/level_view.h"
#include "core/sound/sound_base.h"
#include "core/util/chance.h"
#include "match/effects/blast_effects.h"
#include "match/match_engine.h"
#include "platform/animation/clip_player.h"
#include "platform/render/sprite_renderer.h"

namespace Quindle {
namespace {

// A flight runs along its curves from 0 to here.
constexpr float FLIGHT_END = 0.5f;
// A flight lasts FLIGHT_END divided by its speed, so at a speed of 0.5 it takes one second and
// turns the thing by 1000 degrees.
constexpr float SPIN_DEGREES_A_SECOND = -1000;

void Award(int points, const Node& at) { Role<ILevelFlow>::Get()->PopupScore(points, at.Position(), -1); }

}  // namespace

void LevelTargets::CollectCollectable(const Collectable& collectable) {
  // The copy comes first because it takes its picture, size and place from the source, which is
  // hidden just after. A piece in a formation stays visible.
  Node& copy = MakeCopy(collectable);
  const auto piece = collectable.go->Get<Item>();
  if (!piece) {
    if (const auto picture = collectable.go->GetInChildren<SpriteRenderer>()) picture->SetEnabled(false);
  } else if (!piece->IsInFormation()) {
    piece->RendererEnable(false);
  }
  // The routine belongs to the board and moves the copy, so it does not depend on the collected
  // node staying alive.
  m_engine.board.StartRoutine(StartAnimateCollectable(copy, collectable));
}

Node& LevelTargets::MakeCopy(const Collectable& collectable) const {
  const Node& source = *collectable.go;
  Node& copy = Node::Create("Collectable").SetPosition(source.Position());
  // With effect data the copy carries only the effect and no picture, and StartAnimateCollectable
  // then waits in place instead of flying it.
  if (collectable.sded) {
    const EffectParams effect = collectable.sded->GetEffectParams(collectable.layerIndx, collectable.iClr);
    if (effect.effPrefab) effect.effPrefab.Instantiate(&copy);
    SoundBase::PlayOneShot(effect.effSfx, 1);
    return copy;
  }
  // The picture keeps the size that it had on the board, whatever scales lie between it and its object.
  const auto picture = source.GetInChildren<SpriteRenderer>();
  const Node& shown = picture ? picture->GetNode() : source;
  copy.SetSorting(Layer::Flights, m_engine.board.sortingOrderCollectable)
      .SetLocalScale(shown.WorldScale())
      .SetLocalRotation(shown.Rotation());
  auto& renderer = copy.AddChild("Copy").Add<SpriteRenderer>(collectable.sprite);
  // The size on the board fits only the picture it belonged to, so a different goal sprite keeps
  // its own.
  if (picture && picture->sprite == collectable.sprite) renderer.size = picture->size;
  return copy;
}

// Parameters are taken by value because the routine outlives the call that starts it. Every path
// ends in Land, which takes back the counts raised here; a path that left early would keep the
// board waiting for something in flight.
Routine LevelTargets::StartAnimateCollectable(Ref<Node> item, Collectable collectable) {
  LevelView& board = m_engine.board;
  const TargetData goal = board.LC->targets.at(collectable.targetIndx);
  // An ingredient earns points twice: these at the start, and the ones for any target in Land.
  if (LevelView::IsTargetTypeIngredient(goal.type)) {
    ++board.nIngredientsFlying;
    Award(m_engine.scores.scoreForIngredient, *item);
  }
  ++board.nCollectiblesFlying;

  if (collectable.bUseNoEffect) {
    // It counts at once.
  } else if (collectable.sded) {
    co_await Seconds{collectable.sded->GetEffectParams(collectable.layerIndx, collectable.iClr).effDuration};
  } else {
    // An index outside the list, such as -1, means that the copy flies off at once.
    if (goal.indxPreFlyAnim >= 0 && goal.indxPreFlyAnim < std::ssize(targetPreFlyAnimList)) {
      // The clip plays on a root of its own, which flies in the copy's place from then on.
      const Clip& clip = targetPreFlyAnimList[goal.indxPreFlyAnim];
      Node& root = Node::Create("rootCollectable")
                       .SetSorting(Layer::Flights, board.sortingOrderCollectable)
                       .SetPosition(item->Position())
                       .SetLocalRotation(item->Rotation())
                       .SetLocalScale(item->WorldScale());
      item->SetParent(&root);
      // From here on Fly moves the root and Land destroys it, while the clip is free to move the
      // picture below it.
      item = root;
      root.Add<ClipPlayer>().Play(clip);
      co_await Seconds{clip.Length()};
    }
    co_await Fly(item, collectable);
  }
  Land(*item, collectable.targetIndx);
}

Routine LevelTargets::Fly(Ref<Node> item, Collectable collectable) {
  // Without an icon the flight ends where it began, so the thing still lands and is counted.
  const Ref<Node> icon = m_engine.board.LC->targets[collectable.targetIndx].transIcon;
  const Vec2 from = item->Position();
  const Vec2 to = icon ? icon->Position() : from;
  // The path first bends by between 2 down and 0.5 up, and x reaches the icon at 0.4, before y
  // does at 0.5.
  const Curve x{{0, from.x}, {0.4f, to.x}};
  const Curve y{{0, from.y}, {0.2f, from.y + Random::Range(-2.f, 0.5f)}, {FLIGHT_END, to.y}};
  // Must be above zero, or the loop below would never end.
  const float speed = Util::RandomRange(m_engine.board.ingredientCollectSpeedRange);
  // An end scale of 0 means that the size does not change on the way.
  const Vec2 startScale = item->LocalScale();
  // End scales are given as a piece's own, at which its picture fills a cell.
  const Vec2 endScale = collectable.endScale == 0 ? startScale : Vec2(collectable.endScale / Item::SCALE);
  const float startRotation = item->LocalRotation();
  Fx::FlightTrail(*item);
  for (float seconds = 0; seconds * speed < FLIGHT_END; seconds += Time::Delta()) {
    const float d = seconds * speed;
    item->SetPosition({x.Evaluate(d), y.Evaluate(d)})
        .SetLocalScale(Lerp(startScale, endScale, d / FLIGHT_END))
        .SetLocalRotation(collectable.bRotate ? startRotation + SPIN_DEGREES_A_SECOND * seconds
                                              : Lerp(startRotation, 0, d / FLIGHT_END));
    co_await NextFrame{};
  }
  // Shown at the icon itself, since the last step of the loop stops a little short of it.
  ShowEffect(Fx::GoalLanding, to);
}

void LevelTargets::Land(Node& item, int targetIndx) {
  LevelView& board = m_engine.board;
  // The goal is read afresh, because others may have landed on it during this flight.
  TargetData& goal = board.LC->targets[targetIndx];
  // Points are given even if the goal is already met, and before the node is destroyed, as they
  // pop up at its position.
  Award(m_engine.scores.scoreForTarget, item);
  item.SetActive(false).Destroy();
  if (goal.left > 0 && goal.type == TargetType::THRIVING) {
    UpdateThrivingTarget();
  } else if (goal.left > 0) {
    // With 1 left and two things in flight, the first landing brings it to 0 and plays the sound;
    // the second finds nothing left and counts no further.
    if (--goal.left == 0) SoundBase::PlayOneShot(SoundBase::Clips().targetCompleted);
    m_engine.host.OnTargetCollected();
  }
  // Both counts drop before the test below, or this landing would itself pass for something still
  // in flight.
  if (LevelView::IsTargetTypeIngredient(goal.type)) --board.nIngredientsFlying;
  --board.nCollectiblesFlying;

  // A powerup lands in the very call that sets it off, before its cascade has begun.
  const bool still = !board.IsCollectableFlying() && !board.bFallDownInProgress && !board.dragBlocked &&
                     !m_engine.cascade.IsIngredientFalling() && m_engine.cascade.IsAllItemsFallDown() &&
                     m_engine.cascade.AreAllHitsFinished();
  if (board.GameStatus == GameState::Playing && still) m_engine.host.CheckWinLose();
  board.itemGeneratorManager.OnItemCollected(targetIndx);
  SoundBase::PlayTargetCollectSnd(goal.type);
}

}  // namespace Quindle
