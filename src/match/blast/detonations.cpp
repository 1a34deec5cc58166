/*
 * Sets off powerups in two halves: Opening is the routine that plays a powerup's animation, effect
 * and grid shake over time, and Detonate destroys the cells it reaches and awards its points.
 * Detonate chooses by kind, the methods it calls gather their squares, and Blast deals the blow to
 * each square. The halves share the item's powerupProcessed, which Opening reads to cut its part
 * short, and TakeSpotlight, which rations the full effects. MakeBlastData stands apart as a table
 * of settings for each kind of blast.
 */
#include "match/blast/detonations.h"

#include <algorithm>

#include "board/cells/square.h"
#include "board/level_view.h"
#include "core/sound/sound_base.h"
#include "match/effects/blast_effects.h"
#include "match/effects/effect_parts.h"
#include "match/generation/game_field_anim.h"
#include "match/match_engine.h"

namespace Quindle {
namespace {

constexpr float SWELL_SECONDS = 0.1f;

void Sound(const AudioClip& clip) { SoundBase::PlayOneShot(clip, 2); }

}  // namespace

std::vector<BlastData> MakeBlastData() {
  using enum eBlastType;
  std::vector<BlastData> records;
  const auto add = [&records](std::initializer_list<eBlastType> kinds, float speed, float intensity, float wait) {
    for (const eBlastType kind : kinds) {
      // Each kind gets a record of its own, and the decay is a sixteenth of the intensity: 7 gives
      // 0.4375 and 2.5 gives 0.15625.
      records.push_back({.type = kind,
                         .springK = 110,
                         .dampingK = 9,
                         .speed = speed,
                         .intensity = intensity,
                         .intensityDecay = intensity / 16,
                         .dislodgePeriod = 0.4f,
                         .blastDislodgeWait = wait});
    }
  };
  add({VDestroyer, HDestroyer, HDest_VDest, Explosive_VDest, Explosive_HDest, FireCracker_VDest, FireCracker_HDest},
      Fx::ROCKET_SPEED, 2.5f, 0.02f);
  add({FireCracker, FireCracker_FireCracker}, 24, 5, 0.08f);
  add({Explosive, TNT, FireCracker_Explosive, Explosive_Explosive}, 22, 7, 0.1f);
  add({Rainbow_Rainbow}, 11, 7, 0.12f);
  return records;
}

Node& ShowEffect(const Layout& effect, Vec2 position, float seconds) {
  Node& node = Node::Build("Effect", nullptr, [&](Node& root) {
    root.SetSorting(Layer::Effects).SetPosition(position);
    // A level scene may leave an effect out: an empty node stands in, so that callers need not ask.
    if (effect) effect(root);
  });
  if (seconds != 0) node.Destroy(seconds);
  return node;
}

Routine Detonations::Opening(Ref<Item> powerup) {
  const ItemsTypes kind = powerup->currentType;
  if (kind == ItemsTypes::RAINBOW) {
    if (!powerup->powerupProcessed) co_await m_engine.rainbow.Detonate(powerup);
    co_return;
  }
  powerup->PlayDestroyAnimation("destroy");
  if (powerup->powerupProcessed) co_return;
  // No effect is shown here for stripes: DestroyLines shows one for each line that has cells.
  if (Item::IsTypeStrippedPowerup(kind)) co_return m_engine.fieldAnim.ShakeGrid(kind);

  const bool explosive = kind == ItemsTypes::EXPLOSIVE, tnt = kind == ItemsTypes::TNT;
  co_await Seconds{SWELL_SECONDS};
  const Layout& effect = explosive ? prefabEffectExplosive : tnt ? prefabEffectTNT : prefabEffectFirecracker;
  ShowEffect(TakeSpotlight() ? effect : Fx::CrowdedBlast, powerup->GetNode().Position());
  m_engine.fieldAnim.ShakeGrid(kind);
  co_await Seconds{explosive ? delayEffectExplosive : tnt ? delayEffectTNT : delayEffectFirecracker};
}

void Detonations::Detonate(Item& powerup, bool showScore) {
  const MatchScores& scores = m_engine.scores;
  int points = 0;
  switch (powerup.currentType) {
    case ItemsTypes::VERTICAL_STRIPPED:
      DestroyVertical(powerup, 0, eBlastType::VDestroyer);
      points = scores.scoreForStripped;
      break;
    case ItemsTypes::HORIZONTAL_STRIPPED:
      DestroyHorizontal(powerup, 0, eBlastType::HDestroyer);
      points = scores.scoreForStripped;
      break;
    case ItemsTypes::EXPLOSIVE:
      DestroyExplosive(powerup);
      points = scores.scoreForExplosive;
      break;
    case ItemsTypes::FIRECRACKER:
      DestroyFirecracker(powerup);
      points = scores.scoreForFirecracker;
      break;
    // No points are added here for TNT; DestroyTNT asks DestroyItem to show a score instead.
    case ItemsTypes::TNT: DestroyTNT(powerup); break;
    case ItemsTypes::RAINBOW:
      // A rainbow scores here only during the pre-win animations; otherwise Award is still called
      // when a score is wanted, with 0.
      if (m_engine.board.GameStatus == GameState::PreWinAnimations) points = scores.scoreForRainbow;
      break;
    default: break;
  }
  if (showScore) m_engine.Award(points, powerup);
}

void Detonations::Blast(const SquareList& cells, Square& source, eBlastType forPieces, eBlastType forCells) {
  for (const Ref<Square>& cell : cells) {
    // The piece is held before the blow, since destroying it may empty the cell and Highlight
    // still needs it.
    const Ref<Item> piece = cell->item;
    // Each cell takes one blow: a piece that nearby explosions destroy takes it, otherwise, as in
    // an empty cell, the cell's own block does.
    if (piece && m_engine.destroyer.IsDestroyedByNearbyExplosion(*piece)) {
      piece->DestroyItem({.showScore = true, .byPowerup = true, .blastSq = source, .blastType = forPieces});
    } else {
      cell->DestroyBlock({.byPowerup = true, .blastSq = source, .blastType = forCells});
    }
    cell->Highlight(piece, false);
  }
}

void Detonations::DestroyHorizontal(const Item& item, int plusNeighbourDepth, eBlastType blastType) {
  DestroyLines(item, true, plusNeighbourDepth, blastType);
}

void Detonations::DestroyVertical(const Item& item, int plusNeighbourDepth, eBlastType blastType) {
  DestroyLines(item, false, plusNeighbourDepth, blastType);
}

void Detonations::DestroyLines(const Item& item, bool horizontal, int depth, eBlastType blastType) {
  Sound(SoundBase::Clips().strippedExplosion);
  Square& source = *item.square;
  const Vec2 across = horizontal ? Vec2(0, -m_engine.board.squareHeight) : Vec2(m_engine.board.squareWidth, 0);
  const auto clearLine = [&](int offset) {
    const SquareList line = horizontal ? m_engine.queries.GetRowSquares(source.row + offset)
                                       : m_engine.queries.GetColumnSquares(source.col + offset);
    if (!line.empty()) StrippedShow(source.Position() + across * static_cast<float>(offset), horizontal);
    Blast(line, source, blastType);
  };
  // The nearest lines go first: with row 4 and depth 2 the rows are 4, 5, 3, 6, 2. Rows count
  // downwards, so offset 1 puts the stripes one squareHeight lower.
  clearLine(0);
  for (int offset = 1; offset <= depth; ++offset) {
    clearLine(offset);
    clearLine(-offset);
  }
}

bool Detonations::TakeSpotlight() {
  constexpr double SPOTLIGHT_SECONDS = 0.35;
  // The slot that frees first decides. With two slots free at 10.0 and 10.2, a blast at 10.1 takes
  // the first and holds it until 10.45; another at 10.15 finds 10.2 the earliest and gets the
  // crowded effect.
  double& freeAt = *std::ranges::min_element(m_spotlightsFreeAt);
  if (Time::Now() < freeAt) return false;
  freeAt = Time::Now() + SPOTLIGHT_SECONDS;
  return true;
}

void Detonations::StrippedShow(Vec2 position, bool horrizontal) {
  ShowEffect(TakeSpotlight() ? Fx::Stripes : Fx::CrowdedStripes, position).SetLocalRotation(horrizontal ? 0 : 90);
}

void Detonations::DestroyExplosive(Item& item) {
  Sound(SoundBase::Clips().destroyExplosive);
  Blast(m_engine.queries.GetSquaresAround(*item.square, 2), *item.square, eBlastType::Explosive);
  Sound(SoundBase::Clips().explosion);
  item.powerupProcessed = true;
  // The blast may already have begun to destroy the item, so this is asked first to avoid doing it
  // twice.
  if (!item.Destroying()) item.DestroyItem();
}

void Detonations::DestroyFirecracker(Item& item) {
  Sound(SoundBase::Clips().destroyFirecracker);
  // Marked before the blast, because the firecracker's own square joins the list and Blast can hit
  // it too.
  item.powerupProcessed = true;
  SquareList cells = m_engine.queries.GetSquaresCross(*item.square);
  cells.push_back(item.square);
  Blast(cells, *item.square, eBlastType::FireCracker);
  Sound(SoundBase::Clips().explosion);
}

void Detonations::DestroyTNT(Item& item) {
  Sound(SoundBase::Clips().destroyTNT);
  // Pieces are hit with the blast type none, and only the cells' own blocks with TNT.
  Blast(m_engine.queries.GetSquaresAround(*item.square, 2), *item.square, eBlastType::none, eBlastType::TNT);
  Sound(SoundBase::Clips().explosion);
  item.powerupProcessed = true;
  item.DestroyItem({.showScore = true});
}

}  // namespace Quindle
