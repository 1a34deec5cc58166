/*
 * Takes a piece off the board in a coroutine that runs on the piece itself. DestroyItem writes the
 * blast fields on the piece, then refuses the request or starts DestroyCor, which empties the
 * cell, waits out the blast, breaks the piece, hits the cell and at last tells the refill.
 * DestroyCor and BlastDislodgeCor read the blast fields anew while they wait, so a later request
 * can still change a removal under way.
 */
#include "match/blast/piece_destroyer.h"

#include <cmath>

#include "board/cells/square.h"
#include "board/effects/item_anim_events.h"
#include "board/effects/item_expl_b.h"
#include "board/level_view.h"
#include "board/pieces/plus_n.h"
#include "match/match_engine.h"
#include "platform/animation/animator.h"
#include "platform/animation/clip_player.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/templates.h"

namespace Quindle {
namespace {

void LeaveCell(Item& item) {
  // The cell may already hold another piece, which must stay, so the link is cleared only if it
  // still points here.
  if (item.square && item.square->item == &item) item.square->item = nullptr;
}

void Remove(Item& item) {
  if (item.fpath) std::exchange(item.fpath, nullptr)->Clear();
  item.StopAllRoutines();
  item.SetDestroying(false);
  item.bDestroyed = true;
  item.GetNode().Destroy();
}

Routine Disappear(Ref<Item> item) {
  item->PlayDestroyAnimation("disAppear");
  co_await Seconds{1};
  Remove(*item);
}

void HideBurst(Node& burst) {
  if (const auto pooled = burst.Get<ItemExplB>()) {
    pooled->Reset();
  } else {
    burst.Get<SpriteRenderer>()->SetEnabled(false);
  }
}

}  // namespace

void PieceDestroyer::DestroyItem(Item& item, const DestroyRequest& request) {
  // This must precede the refusal: a piece already waiting in DestroyCor then takes the new delay
  // and the extra impulse, though the request itself is refused.
  UpdateBlastParams(item, request);
  if (IsSpared(item)) return;
  item.dragThis = false;
  item.StartRoutine(DestroyCor(item, request));
}

// Refuses a piece that is already going, one whose cell was hit in this fall (ingredients and
// specials ignore that), and a powerup born in the current operation and combo step. One made at
// operation 7, combo 2, is spared until either counter changes, so the match that made it can't
// set it off.
bool PieceDestroyer::IsSpared(const Item& item) const {
  if (item.Destroying() || item.IsDestroyed()) return true;
  if (!Item::IsIngredientOrSpecial(item.currentType) && item.square->HadAHitInCurrentFall()) return true;
  return Item::IsTypePowerup(item.currentType) && item.createdFromNextTypeAtPlayerOpId == m_engine.board.playerOpID &&
         item.createdFromNextTypeAtCombo == m_engine.board.combo;
}

bool PieceDestroyer::IsDestroyedByNearbyExplosion(const Item& item) const {
  return item.currentType == ItemsTypes::RAINBOW ? bExplosionDestroysRainbow
                                                 : item.currentType != ItemsTypes::INGREDIENT;
}

void PieceDestroyer::UpdateBlastParams(Item& item, const DestroyRequest& request) const {
  // Zeroed first, so a request without a source cell, or whose blast type has no data, leaves no
  // delay and no shake.
  item.blastDislodgeWait = item.blastDelay = item.blastDislodgePeriod = 0;
  const BlastData* blast = request.blastSq ? m_engine.board.GetBlastDataFromType(request.blastType) : nullptr;
  if (!blast) return;
  item.blastDislodgePeriod = blast->dislodgePeriod;
  item.blastDislodgeWait = blast->blastDislodgeWait;
  item.mass = blast->mass;
  item.springK = blast->springK;
  item.dampingK = blast->dampingK;
  const Vec2 away = item.GetNode().LocalPosition() - request.blastSq->LocalPosition();
  const float distance = glm::length(away);
  // The wave travels outwards: at distance 3 and speed 10 the piece waits 0.3 s. With intensity 8
  // and decay 1.5 its push is 8 - 3 * 1.5 = 3.5, timed for the same moment.
  item.blastDelay = distance / blast->speed;
  // At the source itself there is no direction to push in, and the division below would be by
  // zero.
  if (distance == 0) return;
  item.blastImpulses.push_back(
      {away / distance * (blast->intensity - distance * blast->intensityDecay), Time::Now() + item.blastDelay});
}

Routine PieceDestroyer::DestroyCor(Ref<Item> item, DestroyRequest request) {
  const Ref<Square> cell = item->square;
  if (!cell->DestroyWillRemoveItem()) {
    // It stays behind its wire, and must not slide to this match's powerup when it breaks later.
    item->pwrupFormationCoords = {-1, -1};
    if (request.sendBlockHit) {
      cell->DestroyBlock({.byPowerup = request.byPowerup, .blastSq = request.blastSq, .blastType = request.blastType});
    }
    co_return;
  }
  // Both happen before any wait, so that a second request finds the piece destroying and the cell
  // is free at once.
  item->SetDestroying(true);
  LeaveCell(*item);

  // A later blast may change the delay while this one waits.
  const double t0 = Time::Now();
  while (Time::Now() < t0 + item->blastDelay) co_await FixedStep{};
  RoutineHandle shake;
  if (item->blastDislodgePeriod > 0) {
    shake = item->StartRoutine(BlastDislodgeCor(item, t0));
    co_await Seconds{item->blastDislodgeWait};
  }

  const ItemsTypes kind = item->currentType;
  const bool plain = kind == ItemsTypes::NONE;
  const bool powerup = Item::IsTypePowerup(kind);
  Ref<Node> burst;
  if (kind == ItemsTypes::SPECIAL) {
    if (SurvivesHit(*item, request)) co_return shake.Stop();
  } else if (kind == ItemsTypes::INGREDIENT) {
    item->PlayDestroyAnimation(request.anim_name.empty() ? "destroy" : request.anim_name);
  } else if (powerup && kind != ItemsTypes::DIRECT_COLLECT) {
    co_await m_engine.detonations.Opening(item);
  } else {
    burst = Break(*item, request);
  }

  CollectPlusN(*item);
  if (request.showScore) m_engine.Award(m_engine.scores.scoreForItem, *item);
  if (m_engine.targets.CheckCollectedTarget(*item) && burst) HideBurst(*burst);
  if (request.sendBlockHit) {
    // A special has already taken its hit in SurvivesHit, so the cell must not send it another. A
    // plain piece reports its own colour; others pass on the colour in the request.
    cell->DestroyBlock({.bDestroyNeighbours = plain || powerup,
                        .byPowerup = request.byPowerup || powerup,
                        .matchClr = plain ? item->COLOR : request.matchClr,
                        .bSendItemHit = kind != ItemsTypes::SPECIAL});
  }
  // Pieces joined in a pair are marked as processed, because the pair makes its own blast; they
  // break without going off singly.
  if (powerup && !item->powerupProcessed) m_engine.detonations.Detonate(*item, request.showScore);

  while (plain && !item->animationFinished) co_await NextFrame{};
  // The plan is carried over before the old piece is removed, and the refill is told last, when
  // the new piece already stands in the cell.
  if (item->nextType != ItemsTypes::NONE) CreatePlannedPiece(*item);
  Remove(*item);
  m_engine.refill.OnItemDestroyed(item->COLOR, kind, *cell);
}

// Moves the piece on a damped spring about its resting place. Each step applies at most one
// impulse that is due, then updates the speed before the position, which keeps the spring stable.
// With a delay of 0.3 and a period of 0.4 it ends 0.7 s after t0.
Routine PieceDestroyer::BlastDislodgeCor(Ref<Item> item, double t0) {
  Node& node = item->GetNode();
  const Vec2 rest = node.LocalPosition();
  while (item->blastDislodgePeriod > 0 && Time::Now() <= t0 + item->blastDelay + item->blastDislodgePeriod) {
    co_await FixedStep{};
    if (item->indxImpulse < std::ssize(item->blastImpulses) &&
        Time::Now() >= item->blastImpulses[item->indxImpulse].t) {
      item->vel += item->blastImpulses[item->indxImpulse++].force / item->mass;
    }
    // A negative damping selects the critical value, which settles without swinging: stiffness 100
    // and mass 1 give 20.
    const float damping = item->dampingK < 0 ? 2 * std::sqrt(item->springK * item->mass) : item->dampingK;
    item->vel -= Time::FIXED_STEP * (item->springK * (node.LocalPosition() - rest) + damping * item->vel) / item->mass;
    node.SetLocalPosition(node.LocalPosition() + Time::FIXED_STEP * item->vel);
  }
  item->blastImpulses.clear();
  item->indxImpulse = 0;
}

// Undoes DestroyCor's first steps unless the hit used the special up: it goes back into its cell,
// is centred after any shake and forgets its impulses.
bool PieceDestroyer::SurvivesHit(Item& special, const DestroyRequest& request) {
  const Item::SpecialHit hit = special.ProcessSpecialItemHit(request.byPowerup, request.matchClr);
  if (hit.usedUp) return false;
  special.SetDestroying(false);
  special.square->item = special;
  special.SnapToSquare();
  special.blastImpulses.clear();
  special.indxImpulse = 0;
  special.vel = {};
  if (hit.bTookHit && request.sendBlockHit) {
    special.square->DestroyBlock({.byPowerup = request.byPowerup, .matchClr = request.matchClr, .bSendItemHit = false});
  }
  return true;
}

Ref<Node> PieceDestroyer::Break(Item& item, const DestroyRequest& request) const {
  // A piece gathering into a powerup gets no burst; the result is also null when the pool has none
  // to give.
  if (item.IsInFormation()) {
    item.PlayFormationAnimation();
    return nullptr;
  }
  item.PlayDestroyAnimation("destroy");
  const Vec2 position = item.GetNode().Position();
  if (request.explEffect) Instantiate("Prefabs/Effects/Replace", position).Destroy(1);

  Ref<Node> burst;
  if (!m_engine.board.bUsingItemExplB) {
    if (const auto sprite = m_engine.board.GetExplFromPool()) {
      burst = sprite->GetNode();
      burst->Get<Animator>()->SetInteger("color", item.COLOR);
      burst->Get<ItemAnimEvents>()->item = item;
    }
  } else if (const auto pooled = m_engine.board.GetExplBFromPool()) {
    burst = pooled->GetNode();
    pooled->PlayEffect(item.COLOR);
  }
  if (burst) burst->SetPosition(position).SetLocalScale(0.5f);
  return burst;
}

void PieceDestroyer::CollectPlusN(Item& item) const {
  const Ref<Node> overlay = item.GetPlusNOverlay();
  if (!overlay) return;
  // Detached from the piece so that it outlives it and can fly for a second.
  overlay->SetParent(nullptr).SetSorting(Layer::Flights).Destroy(1);
  overlay->Get<ClipPlayer>()->Play(overlay->Name() + "fly");
  if (m_engine.board.GameStatus == GameState::Playing) m_engine.board.Limit += overlay->Get<PlusN>()->currVal;
}

void PieceDestroyer::CreatePlannedPiece(const Item& item) const {
  // It appears in the cell, where its match has gathered: it has no path to fall along from above.
  const Ref<Item> planned = item.square->GenItem(0, Item::GenFrom::ItemGenConfig);
  planned->nextType = item.nextType;
  planned->nextTypeClr = item.nextTypeClr;
  planned->nextTypeSpecialPrefabIndx = item.nextTypeSpecialPrefabIndx;
  planned->nextTypeStartAtLayer = item.nextTypeStartAtLayer;
  planned->SetColor(item.COLOR);
  planned->ChangeType(false, false);
  // In play, these stamps are what IsSpared compares to protect the new powerup.
  if (m_engine.board.GameStatus != GameState::Playing) return;
  planned->createdFromNextTypeAtPlayerOpId = m_engine.board.playerOpID;
  planned->createdFromNextTypeAtCombo = m_engine.board.combo;
}

void PieceDestroyer::DestroyImmediate(Item& item) {
  LeaveCell(item);
  Remove(item);
}

void PieceDestroyer::SmoothDestroy(Item& item, bool bShowDissapearAnim) {
  LeaveCell(item);
  if (bShowDissapearAnim) {
    item.StartRoutine(Disappear(item));
  } else {
    Remove(item);
  }
}

}  // namespace Quindle
