// The part of Item that swaps it with a neighbour.
#include "board/board_roles.h"
#include "board/cells/square.h"
#include "board/level_view.h"
#include "board/pieces/piece_art.h"
#include "core/sound/sound_base.h"
#include "core/util/util.h"

namespace Quindle {
namespace {

// Added for the piece in front and taken away for the one behind: an order of 5 becomes 15 or -5.
constexpr int ORDER_SHIFT = 10;

// Draws a piece above the rest of the board for as long as it exists.
class Lift {
 public:
  Lift(Item* item, int orderShift) : m_node(item ? &item->GetNode() : nullptr) {
    if (!m_node) return;
    // The node's own values are optional, so one that had no layer or order of its own gets that
    // state back at the end.
    m_layer = m_node->OwnSortingLayer();
    m_order = m_node->OwnSortingOrder();
    m_node->SetSorting(Layer::Effects, m_node->SortingOrder() + orderShift);
  }
  // A copy would put the old sorting back a second time, when it went out of scope.
  Lift(const Lift&) = delete;
  Lift& operator=(const Lift&) = delete;
  ~Lift() {
    if (m_node) m_node->SetSortingLayer(m_layer).SetSortingOrder(m_order);
  }

 private:
  Ref<Node> m_node;
  std::optional<Layer> m_layer;
  std::optional<int> m_order;
};

// Calls `pose` each frame with the progress of one leg, the last time with 1.
Routine RunLeg(std::function<void(float)> pose) {
  const double start = Time::Now();
  for (float t = 0; t < 1;) {
    co_await NextFrame{};
    // Measured from the start of the leg, not summed by frame, so slow frames do not stretch it.
    // At a speed of 4, 0.1 s gives 0.4, and the leg ends once 0.25 s have passed; the cap makes
    // the last value exactly 1.
    t = std::min(1.f, static_cast<float>(Time::Now() - start) * LevelView::inst()->itemSwapSpeed);
    pose(t);
  }
}

// `front` swings from `from` to `to` and swells, while `back` passes behind it the other way. Either may be none.
Routine Swing(Ref<Item> front, Ref<Item> back, Vec2 from, Vec2 to) {
  const BoardTuning& tuning = *LevelView::inst();
  // Both lifts live in the coroutine's frame, so the old sorting returns only when the leg is
  // over.
  const Lift frontLift(front, ORDER_SHIFT);
  const Lift backLift(back, -ORDER_SHIFT);
  const auto place = [](Item* item, Vec2 start, Vec2 end, float peakScale, float t) {
    if (!item) return;
    // The last frame sets `end` itself, so the piece lands exactly on its cell.
    item->GetNode().SetLocalPosition(t < 1 ? Util::SlerpC(start, end, t) : end);
    item->GetNode().SetLocalScale(Item::SCALE * Util::Lerp(1, peakScale, 1, t));
  };
  co_await RunLeg([=, &tuning](float t) {
    place(front, from, to, tuning.itemSwapScale1, t);
    place(back, to, from, tuning.itemSwapScale2, t);
  });
}

Routine Merge(Ref<Item> dragged, Ref<Item> partner, Vec2 from, Vec2 to) {
  SoundBase::PlayOneShot(SoundBase::Clips().consume, 1);
  const Lift draggedLift(dragged, ORDER_SHIFT);
  const Lift partnerLift(partner, -ORDER_SHIFT);
  // Only the partner moves: after the swing it stands at `from`, and it slides onto the dragged
  // piece waiting at `to`.
  co_await RunLeg([=](float t) {
    if (partner) partner->GetNode().SetLocalPosition(Lerp(from, to, t));
  });
  Role<ILevelFlow>::Get()->OnPowerupComboDetonated();
}

// Judges a swap whose pieces have already taken each other's place on the cells.
bool IsValidSwap(const Item& dragged, const Item* partner, const Square& home, const Square& target, bool byHand) {
  const ItemsTypes currType = dragged.currentType;
  const ItemsTypes switchType = partner ? partner->currentType : ItemsTypes::EMPTY;
  const auto either = [&](auto test) { return test(currType) || test(switchType); };
  const bool rainbow = either([](ItemsTypes type) { return type == ItemsTypes::RAINBOW; });
  const bool plain = either([](ItemsTypes type) { return type == ItemsTypes::NONE; });
  const bool colourless = either(Item::IsIngredientOrSpecial);

  auto matchesHere = target.FindMatchesAround().size();
  const auto matchesInNeithborItem = home.FindMatchesAround().size();
  // A score, not a pure match count: one point for a rainbow with no ingredient or special piece,
  // and one when neither piece is plain. Two plain pieces that match nothing score 0 and are
  // refused below unless swapped by hand.
  matchesHere += matchesInNeithborItem + (rainbow && !colourless) + !plain;
  // Two such pieces cancel whatever has been counted so far.
  if (Item::IsIngredientOrSpecial(currType) && Item::IsIngredientOrSpecial(switchType)) matchesHere = 0;
  matchesHere += either(Item::IsTypePowerup);

  if (matchesHere == 0 && matchesInNeithborItem == 0 && !byHand) return false;
  // Applies to hand swaps too. A rainbow against an ingredient with no matches scores at most 2,
  // one for no plain piece and one for a powerup, so it is refused.
  if (rainbow && colourless && matchesHere + matchesInNeithborItem < 3) return false;
  // A missing partner counts as `EMPTY`, so `rainbow && plain` means that both pieces exist by the
  // time the partner's colour is read.
  return LevelView::inst()->alwaysDetonateRainbowOnSwitch || !(rainbow && plain) || dragged.COLOR == partner->COLOR;
}

// The first test that takes the pair ends the search.
bool DetonatePair(Item* dragged, Item* partner) {
  IDetonation& pairs = *Role<IDetonation>::Get();
  // Tests for mixed pairs are asked both ways round, since either piece may be the one dragged;
  // tests for two of a kind are asked once.
  return pairs.CheckChocoRainbow(dragged, partner) || pairs.CheckChocoRainbow(partner, dragged) ||
         pairs.CheckFirecrackerAndFirecracker(dragged, partner) || pairs.CheckFirecrackerSwitch(dragged, partner) ||
         pairs.CheckFirecrackerSwitch(partner, dragged) || pairs.CheckTNTSwitch(dragged, partner) ||
         pairs.CheckTNTSwitch(partner, dragged) || pairs.CheckTNTAndTNT(dragged, partner) ||
         pairs.CheckStrippedAndStripped(dragged, partner) || pairs.CheckSwitchStripped(dragged, partner) ||
         pairs.CheckSwitchStripped(partner, dragged) || pairs.CheckExplosiveAndExplosive(partner, dragged) ||
         pairs.CheckSwitchExplosive(dragged, partner) || pairs.CheckSwitchExplosive(partner, dragged);
}

// Leaves dragBlocked set: the cascade clears it.
Routine Commit(Ref<Item> dragged, Ref<Item> partner, Ref<Square> target, bool byHand) {
  LevelView& board = *LevelView::inst();
  const Ref<Square> home = dragged->square;
  // Read now, before the cascade and the pair tests can change either piece.
  const bool twoRainbows =
      partner && dragged->currentType == ItemsTypes::RAINBOW && partner->currentType == ItemsTypes::RAINBOW;
  Role<ILevelFlow>::Get()->OnMove(!byHand);
  if (byHand) Role<IBoardBoosters>::Get()->SpendActivatedBoost();

  // The cells already hold the swapped pieces; here the pieces' own `square` catches up.
  dragged->square = target;
  // Both pieces get the vector from target to home: home at x 0 and target at x 1 give (-1, 0).
  dragged->moveDirection = home->LocalPosition() - target->LocalPosition();
  if (partner) {
    partner->square = home;
    partner->moveDirection = dragged->moveDirection;
  }
  board.lastDraggedItem = dragged;
  board.lastSwitchedItem = partner;
  Role<ICascade>::Get()->CombineAndDestroy();

  // A swap by hand only moves the pieces and never sets off the pair.
  if (!byHand) {
    if (partner && Item::IsTypePowerup(dragged->currentType) && Item::IsTypePowerup(partner->currentType)) {
      co_await Merge(dragged, partner, home->LocalPosition(), target->LocalPosition());
    }
    DetonatePair(dragged, partner);
  }
  // Two rainbows start their own cascade.
  if (byHand || !twoRainbows) Role<ICascade>::Get()->FindMatches();
}

}  // namespace

// The cells trade items first, so that the swap can be judged on the board as it would become;
// then the pieces swing, whatever the verdict. A valid swap goes on to `Commit`, and any other is
// undone and swung back.
Routine Item::Switching() {
  LevelView& board = *LevelView::inst();
  const SoundClips& sounds = SoundBase::Clips();
  const Ref<IBoardBoosters>& boosters = Role<IBoardBoosters>::Get();
  const bool bBoostTypeHand = boosters && boosters->IsHandActive();
  // Local copies, since the routine pauses several times and `Commit` changes `square` on the way.
  const Ref<Square> home = square;
  const Ref<Square> target = neighborSquare;
  const Ref<Item> partner = switchItem;

  if (switchDirection == Vec2(0) || !target) co_return ResetDrag();
  if (!board.partitionManager.CanItemMove(*home, *target, true) || !FTUEAllowsSwap(*home, *target)) {
    SoundBase::PlayOneShot(sounds.hitPartition, 1);
    co_return ResetDrag();
  }

  // Set before the first pause, so it covers the whole swap. A refused swap clears it below.
  board.dragBlocked = true;
  std::swap(home->item, target->item);
  const bool valid = IsValidSwap(*this, partner, *home, *target, bBoostTypeHand);
  if (const Ref<IBoardTutorial>& tutorial = Role<IBoardTutorial>::Get()) tutorial->OnItemSwaped();

  if (bBoostTypeHand) {
    ++board.playerOpID;
    boosters->BeginHandSwap(*this);
    co_await Seconds{board.boostHandSwapDelay};
    board.largeObstacleManager.OnBoosterUsed();
  }

  SoundBase::PlayOneShot(sounds.move, 1);
  // Two legs of `Swing`, out and back, take 2 / speed: 0.5 s at a speed of 4.
  PlayEffect(PieceArt::Instance().prefabVfxSwap, (home->Position() + target->Position()) / 2.f,
             2 / board.itemSwapSpeed);
  co_await Swing(this, partner, home->LocalPosition(), target->LocalPosition());

  if (valid) {
    co_await Commit(this, partner, target, bBoostTypeHand);
  } else {
    // Only the cells need undoing: the pieces' own `square` is not touched before `Commit`.
    std::swap(home->item, target->item);
    SoundBase::PlayOneShot(sounds.wrongMatch, 1);
    // The partner now stands at home and takes the front on the way back, while this piece returns
    // behind it.
    co_await Swing(partner, this, home->LocalPosition(), target->LocalPosition());
    board.dragBlocked = false;
  }
  ResetDrag();
}

}  // namespace Quindle
