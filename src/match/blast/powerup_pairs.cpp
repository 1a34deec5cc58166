/*
 * Picks and carries out the blast for a swap. A test that returns false has changed nothing, so
 * the next one can be asked; one that returns true has already started the destruction. Most joint
 * blasts mark both pieces as processed through Join, then destroy cells around the dragged piece,
 * so the board's last dragged piece must be set beforehand. Two TNTs alone work in two stages: one
 * TNT is kept in a field until the board is still, then blasts again.
 */
#include "match/blast/powerup_pairs.h"

#include "board/cells/square.h"
#include "board/level_view.h"
#include "core/sound/sound_base.h"
#include "match/generation/game_field_anim.h"
#include "match/match_engine.h"

namespace Quindle {
namespace {

using enum ItemsTypes;

bool Is(const Item* item, ItemsTypes kind) { return item && item->currentType == kind; }
bool IsStriped(const Item* item) { return item && Item::IsTypeStrippedPowerup(item->currentType); }
// An empty cell counts as no powerup, so a powerup swapped into one still goes off alone.
bool IsNoPowerup(const Item* item) { return !item || !Item::IsTypePowerup(item->currentType); }

const SoundClips& Sounds() { return SoundBase::Clips(); }

// A partner without a pair score, such as a TNT, gives 0.
int RainbowPairScore(const MatchScores& scores, ItemsTypes partner) {
  if (Item::IsTypeStrippedPowerup(partner)) return scores.scoreForStrippedRainbow;
  return partner == EXPLOSIVE     ? scores.scoreForExplosiveRainbow
         : partner == FIRECRACKER ? scores.scoreForFirecrackerRainbow
                                  : 0;
}

}  // namespace

PowerupPairs::PowerupPairs(MatchEngine& engine) : m_engine(engine) { Role<IDetonation>::Take(*this); }

void PowerupPairs::DestroyItem(Item& item, const DestroyRequest& request) {
  m_engine.destroyer.DestroyItem(item, request);
}

Item& PowerupPairs::Dragged() const { return *m_engine.board.lastDraggedItem; }

void PowerupPairs::Join(Item& first, Item& second, const Layout& effect, const AudioClip& sound, int points) {
  Join(first, second, effect, Dragged(), sound, points);
}

// Marking both pieces keeps DestroyCor from detonating each by itself on top of the joint blast.
// Neither is destroyed here; that is left to the blast the caller starts. An empty layout shows
// nothing, and the points appear at the dragged piece wherever the effect is.
void PowerupPairs::Join(Item& first, Item& second, const Layout& effect, const Item& effectAt, const AudioClip& sound,
                        int points) {
  first.powerupProcessed = second.powerupProcessed = true;
  if (effect) ShowEffect(effect, effectAt.GetNode().Position());
  SoundBase::PlayOneShot(sound, 1);
  m_engine.fieldAnim.ShakeGrid(first.currentType, second.currentType);
  m_engine.Award(points, Dragged());
}

void PowerupPairs::BlastAround(const Area::Cells& area, eBlastType blastType) {
  m_engine.detonations.Blast(m_engine.queries.SquaresIn(area), *Dragged().square, blastType);
}

void PowerupPairs::Sweep(const ItemList& pieces, const Item* except) const {
  for (const Ref<Item>& piece : pieces) {
    // The request names no source cell, so the blast delay and shake stay at zero. Ingredients are
    // passed over, and rainbows too if the destroyer's switch says so.
    if (piece != except && m_engine.destroyer.IsDestroyedByNearbyExplosion(*piece))
      piece->DestroyItem({.showScore = true});
  }
}

// The partner may be null, and the rainbow then goes off alone. Ingredients and specials are
// declined, a second rainbow clears the board, and any other partner is handed to the rainbow to
// decide which pieces its rays take.
bool PowerupPairs::CheckChocoRainbow(Item* item1, Item* item2) {
  if (!Is(item1, RAINBOW) || (item2 && Item::IsIngredientOrSpecial(item2->currentType))) return false;
  if (Is(item2, RAINBOW)) {
    DestroyDoubleRainbow(*item1, *item2);
    return true;
  }
  if (Is(item2, NONE)) {
    item2->powerupProcessed = true;
  } else if (item2) {
    // The rainbow must act from the dragged piece's cell, so if the partner was dragged the two
    // trade places. Both the cells' and the pieces' links are swapped, because a piece leaving
    // later clears its cell only if that cell points back to it.
    if (item1 != &Dragged()) {
      std::swap(item1->square->item, item2->square->item);
      std::swap(item1->square, item2->square);
    }
    m_engine.Award(RainbowPairScore(m_engine.scores, item2->currentType), Dragged());
  }
  // Set before the destruction starts, since RainbowRays::Detonate takes the partner from here.
  item1->DestroyColor_ItemSwapped = item2;
  item1->DestroyItem();
  return true;
}

void PowerupPairs::DestroyDoubleRainbow(Item& first, Item& second) {
  Join(first, second, prefabEffectRainbow_rainbowExp, Sounds().CmbRainbowRainbow,
       m_engine.scores.scoreForRainbowRainbow);
  SoundBase::PlayOneShot(m_engine.rainbow.effectRainbow_sndExp);
  const Ref<Square> source = Dragged().square;
  for (const Ref<Square>& cell : m_engine.board.LC->squaresArray) {
    // An ingredient stays, but its cell is hit like an empty one. Here the destroyer's switch for
    // rainbows is not consulted.
    if (cell->item && cell->item->currentType != INGREDIENT) {
      cell->item->DestroyItem({.showScore = true,
                               .explEffect = true,
                               .byPowerup = true,
                               .blastSq = source,
                               .blastType = eBlastType::Rainbow_Rainbow});
    } else {
      cell->DestroyBlock({.byPowerup = true, .blastSq = source, .blastType = eBlastType::Rainbow_Rainbow});
    }
  }
  m_engine.board.StartRoutine(m_engine.cascade.FindMatchesPostAllDestroy(1));
}

bool PowerupPairs::CheckFirecrackerAndFirecracker(Item* item1, Item* item2) {
  if (!Is(item1, FIRECRACKER) || !Is(item2, FIRECRACKER)) return false;
  Join(*item1, *item2, prefabEffect_CmbFirecrackerFirecracker, Sounds().CmbFirecrackerFirecracker,
       m_engine.scores.scoreForFirecrackerFirecracker);
  BlastAround(Area::Disc(CoordOf(*Dragged().square), 2, 4), eBlastType::FireCracker_FireCracker);
  return true;
}

bool PowerupPairs::CheckFirecrackerSwitch(Item* item1, Item* item2) {
  // Other powerups are declined: a firecracker with an explosive or a TNT is handled by the tests
  // for those, which expect that piece as `item1`.
  if (!Is(item1, FIRECRACKER) || !(IsStriped(item2) || IsNoPowerup(item2))) return false;
  IsStriped(item2) ? CheckFirecrackerAndStripped(*item1, *item2) : item1->DestroyItem();
  return true;
}

void PowerupPairs::CheckFirecrackerAndStripped(Item& firecracker, Item& striped) {
  Join(firecracker, striped, prefabEffect_CmbFirecrackerStriped, firecracker, Sounds().CmbFirecrackerStriped,
       m_engine.scores.scoreForFirecrackerStripped);
  const bool horizontal = striped.currentType == HORIZONTAL_STRIPPED;
  const eBlastType blastType = horizontal ? eBlastType::FireCracker_HDest : eBlastType::FireCracker_VDest;
  horizontal ? m_engine.detonations.DestroyHorizontal(Dragged(), 0, blastType)
             : m_engine.detonations.DestroyVertical(Dragged(), 0, blastType);

  const Coord centre = CoordOf(*Dragged().square);
  // The tips lie two steps from the centre along the line: from {4, 4}, a horizontal stripe adds
  // {4, 6} and {4, 2} to the block.
  const Coord tip = horizontal ? Coord{0, 2} : Coord{2, 0};
  Area::Cells area = Area::Block(centre, 1);
  area.insert(area.end(), {centre + tip, centre - tip});
  // Unlike other blasts, this one leaves an ingredient's cell alone.
  std::erase_if(area, [this](Coord at) {
    const Item* piece = m_engine.queries.ItemAt(at);
    // A cell without a piece stays in the area, so that the blast can still hit the cell itself.
    return piece && !m_engine.destroyer.IsDestroyedByNearbyExplosion(*piece);
  });
  BlastAround(area, blastType);
}

bool PowerupPairs::CheckTNTSwitch(Item* item1, Item* item2) {
  if (!Is(item1, TNT)) return false;
  if (IsNoPowerup(item2)) {
    m_engine.detonations.DestroyTNT(*item1);
  } else if (IsStriped(item2)) {
    CheckTNTAndStripped(*item1, *item2);
  } else if (Is(item2, EXPLOSIVE)) {
    m_engine.fieldAnim.ShakeGrid(TNT, EXPLOSIVE);
    // The explosive is marked so that the sweep only removes it. The sweep leaves the TNT out, so
    // it is destroyed separately afterwards and, being unmarked, adds its own blast.
    item2->powerupProcessed = true;
    DetonateTNTAndTNTPhase(*item1);
    item1->DestroyItem();
  } else if (Is(item2, FIRECRACKER)) {
    m_engine.fieldAnim.ShakeGrid(TNT, FIRECRACKER);
    const Area::Cells disc = Area::Disc(CoordOf(*item1->square), 3, 12);
    // Highlighting must come before the sweep, which empties the cells and would leave no piece to
    // pass. Neither powerup is marked as processed here, so each can still go off by itself when
    // swept.
    for (const Ref<Square>& cell : m_engine.queries.SquaresIn(disc)) cell->Highlight(cell->item, false);
    Sweep(m_engine.queries.ItemsIn(disc), nullptr);
  } else {
    return false;
  }
  return true;
}

void PowerupPairs::CheckTNTAndStripped(Item& tnt, Item& striped) {
  Join(tnt, striped, {}, {}, 0);
  Detonations& lines = m_engine.detonations;
  // The wide sweep follows the stripe: a horizontal one clears five rows (its own and two on each
  // side) and a single column, a vertical one the reverse.
  if (striped.currentType == HORIZONTAL_STRIPPED) {
    lines.DestroyVertical(Dragged(), 0, eBlastType::VDestroyer);
    lines.DestroyHorizontal(Dragged(), 2, eBlastType::HDestroyer);
  } else {
    lines.DestroyHorizontal(Dragged(), 0, eBlastType::HDestroyer);
    lines.DestroyVertical(Dragged(), 2, eBlastType::VDestroyer);
  }
}

bool PowerupPairs::CheckTNTAndTNT(Item* item1, Item* item2) {
  if (!Is(item1, TNT) || !Is(item2, TNT)) return false;
  // The second TNT is marked and goes with the first sweep without a blast of its own. The first
  // is left out of that sweep, because it must survive to make the second.
  item2->powerupProcessed = true;
  DetonateTNTAndTNTPhase(*item1);
  TNTPhase1Detonated(*item1);
  m_engine.fieldAnim.ShakeGrid(TNT, TNT);
  SoundBase::PlayOneShot(Sounds().destroyTNT);
  return true;
}

void PowerupPairs::DetonateTNTAndTNTPhase(const Item& tnt) const {
  if (tnt.currentType != TNT) return;
  ShowEffect(prefabEffect_CmbExplosiveExplosive, tnt.GetNode().Position());
  Sweep(m_engine.queries.GetItemsAround(*tnt.square, 3), &tnt);
}

void PowerupPairs::TNTPhase1Detonated(Item& tnt) {
  itemTNTTNTPase2 = tnt;
  m_engine.cascade.RunWhenStill(DetonateTNTTNTPase2());
}

Routine PowerupPairs::DetonateTNTTNTPase2() {
  // Emptied before use, so if two of these routines are queued, the first takes the TNT and the
  // other finds nothing to do.
  const Ref<Item> tnt = std::exchange(itemTNTTNTPase2, nullptr);
  if (tnt && !tnt->Destroying()) DetonateTNTAndTNTPhase2(*tnt);
  co_await NextFrame{};
}

void PowerupPairs::DetonateTNTAndTNTPhase2(Item& tnt) {
  if (tnt.currentType != TNT) return;
  // Unless the refill has matched, the first blast's marks would refuse this one.
  LevelView& board = m_engine.board;
  for (const Ref<Square>& cell : board.LC->squaresArray) cell->OnShovelApply();
  board.largeObstacleManager.OnBoosterUsed();
  board.itemGeneratorManager.OnBoosterUsed();
  DetonateTNTAndTNTPhase(tnt);
  // The sweep spares the TNT itself, so it is removed here.
  tnt.DestroyItem();
}

bool PowerupPairs::CheckStrippedAndStripped(Item* item1, Item* item2) {
  if (!IsStriped(item1) || !IsStriped(item2)) return false;
  Join(*item1, *item2, prefabEffect_CmbStripedStriped, {}, m_engine.scores.scoreForStrippedStripped);
  // One row and one column go whatever the two stripes' directions, so two horizontal ones also
  // make a cross.
  m_engine.detonations.DestroyHorizontal(Dragged(), 0, eBlastType::HDest_VDest);
  m_engine.detonations.DestroyVertical(Dragged(), 0, eBlastType::HDest_VDest);
  return true;
}

bool PowerupPairs::CheckSwitchStripped(Item* item1, Item* item2) {
  if (!IsStriped(item1) || !IsNoPowerup(item2)) return false;
  item1->DestroyItem();
  return true;
}

bool PowerupPairs::CheckExplosiveAndExplosive(Item* item1, Item* item2) {
  if (!Is(item1, EXPLOSIVE) || !Is(item2, EXPLOSIVE)) return false;
  Join(*item1, *item2, prefabEffect_CmbExplosiveExplosive, Sounds().CmbExplosiveExplosive,
       m_engine.scores.scoreForExplosiveExplosive);
  BlastAround(Area::RoundedBlock(CoordOf(*Dragged().square), 3), eBlastType::Explosive_Explosive);
  return true;
}

bool PowerupPairs::CheckSwitchExplosive(Item* item1, Item* item2) {
  if (!Is(item1, EXPLOSIVE)) return false;
  if (IsNoPowerup(item2)) {
    item1->DestroyItem();
  } else if (IsStriped(item2)) {
    CheckExplosiveAndStripped(*item1, *item2);
  } else if (Is(item2, FIRECRACKER)) {
    CheckExplosiveAndFirecracker(*item1, *item2);
  } else {
    return false;
  }
  return true;
}

void PowerupPairs::CheckExplosiveAndStripped(Item& explosive, Item& striped) {
  Join(explosive, striped, prefabEffect_CmbExplosiveStriped, Sounds().CmbExplosiveStriped,
       m_engine.scores.scoreForStrippedExplosive);
  // A depth of 1 makes three rows and three columns, crossing at the dragged piece.
  m_engine.detonations.DestroyHorizontal(Dragged(), 1, eBlastType::Explosive_HDest);
  m_engine.detonations.DestroyVertical(Dragged(), 1, eBlastType::Explosive_VDest);
}

void PowerupPairs::CheckExplosiveAndFirecracker(Item& explosive, Item& firecracker) {
  Join(explosive, firecracker, prefabEffect_CmbExplosiveFirecracker, Sounds().CmbExplosiveFirecracker,
       m_engine.scores.scoreForFirecrackerExplosive);
  BlastAround(Area::Disc(CoordOf(*Dragged().square), 3, 10), eBlastType::FireCracker_Explosive);
}

}  // namespace Quindle
