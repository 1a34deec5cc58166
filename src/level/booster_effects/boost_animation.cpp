/*
 * Carries a booster from its first hit to the cascade. A sweep or a shower begins with its start
 * call, which places the effect and records where it works; clip events or the shower's routine
 * then hit cells through Strike and BreakWall. OnFinished ends them all: it does the work of the
 * shovel and the recolouring, lifts the hit marks and hands over to the level. Those two read
 * `square`, so it must be set before their clip ends.
 */
#include "level/booster_effects/boost_animation.h"

#include <algorithm>

#include "core/util/chance.h"
#include "level/booster_effects/booster_effects.h"
#include "level/current_level.h"
#include "match/generation/game_field_anim.h"
#include "match/match_engine.h"
#include "platform/animation/clip_player.h"
#include "platform/render/camera.h"
#include "platform/render/screen.h"
#include "platform/scene/templates.h"

namespace Quindle {
namespace {

// In seconds. A meteor whose cell is gone never lowers the count of active ones, so the wait for
// landings needs this bound to end at all.
constexpr float LANDING_PATIENCE = 10;
constexpr float LANDING_POLL = 0.1f;

bool IsWon() { return Level().gameStatus() == GameState::PreWinAnimations || Level().gameStatus() == GameState::Win; }

// An ingredient is never destroyed by a booster: the hit goes to the cell's block instead, as it
// does where there is no item.
void Strike(Square& square) {
  if (square.item && square.item->currentType != ItemsTypes::INGREDIENT) {
    square.item->DestroyItem({.byPowerup = true});
  } else {
    square.DestroyBlock({.byPowerup = true});
  }
}

// Large obstacles and generators take one hit a move, unless they are told of a booster.
void AllowAnotherHit() {
  Level().largeObstacleManager.OnBoosterUsed();
  Level().itemGeneratorManager.OnBoosterUsed();
}

Routine CascadeAfterGenerators() {
  co_await Until{[] { return Level().itemGeneratorManager.IsProcessingFullyCompleted(); }};
  co_await Level().match->cascade.FindMatchDelay();
}

}  // namespace

void BoostAnimation::OnCreate() {
  Level().bBoostAnimationActive = true;
  ++Level().playerOpID;
}

void BoostAnimation::ShowEffect() {
  const Vec2 here = GetNode().Position();
  Instantiate(BoosterEffects::DUST, here).Destroy(1);
  if (GetNode().Name().find("random_color_item") != std::string::npos) {
    Instantiate(BoosterEffects::CIRCLE, here).Destroy(0.4f);
  }
}

// Starts from the outermost playable cell on the side that the sweep comes from. With playable
// columns 1 to 7, LeftToRight starts at 1 and steps by 1, and RightToLeft starts at 7 and steps by
// -1.
void BoostAnimation::OnClearLineStart(Square& sq) {
  LevelManager& level = Level();
  level.OnMove(false);
  const bool forward = clearLineType == eClearLine::LeftToRight || clearLineType == eClearLine::TopToBottom;
  if (IsHorizontal(clearLineType)) {
    const auto cols = level.match->queries.GetFirstLastPlayableSqInRow(sq.row);
    cLStartSq = level.GetSquare(forward ? cols.hLineMin : cols.hLineMax, sq.row);
    cLDeltaC = forward ? 1 : -1;
  } else {
    const auto rows = level.match->queries.GetFirstLastPlayableSqInCol(sq.col);
    cLStartSq = level.GetSquare(sq.col, forward ? rows.vLineMin : rows.vLineMax);
    cLDeltaR = forward ? 1 : -1;
  }
  GetNode().SetPosition(cLStartSq->Position());
  AllowAnotherHit();
}

void BoostAnimation::DestroySquare() {
  // The count advances even where there is no cell, which keeps the hits level with the runner.
  // From column 7 with a step of -1, the third call has n = 2 and hits column 5.
  const int n = cLNProcessed++;
  const Ref<Square> sq = Level().GetSquare(cLStartSq->col + n * cLDeltaC, cLStartSq->row + n * cLDeltaR);
  if (!sq) return;
  if (!sq->IsNone()) Strike(*sq);
  BreakWall(IsHorizontal(clearLineType) ? sq->partitionLeft : sq->partitionTop);
  sqsHit.push_back(sq);
}

void BoostAnimation::BreakWall(Ref<Partition> wall) {
  if (!wall) return;
  partitionsHit.push_back(wall);
  Level().partitionManager.BreakPartition(wall);
}

void BoostAnimation::OnMeteorShowerStart(Square& sq) {
  Level().OnMove(false);
  square = sq;
  GetNode().SetPosition(sq.Position());
  StartRoutine(Shower());
  AllowAnotherHit();
}

Routine BoostAnimation::Shower() {
  const Ref<Node> region = MSS.prefabRegionVFX ? &Instantiate("RegionVFX", MSS.prefabRegionVFX, &GetNode()) : nullptr;
  co_await Seconds{Util::GetRandomFloat(MSS.delayShowerStart)};

  std::vector<Ref<Square>> area = ShowerArea();
  // Without this test the batches would go on for ever once the chance is 0 and the area holds
  // nothing but spared cells.
  const auto canTakeACell = [&] {
    return std::ranges::any_of(
        area, [this](const Ref<Square>& sq) { return MSS.probForSqsWithTarget > 0 || !IsSpared(*sq); });
  };
  // A batch takes a cell at most once, but the next may take it again. With 21 hits and 10 cells,
  // none passed over, the batches launch 10, 10 and 1.
  for (int hitsLeft = MSS.nSquaresToHit; hitsLeft > 0 && !IsWon() && canTakeACell();) {
    partitionsHit.clear();
    Util::ShuffleList(area);
    for (const Ref<Square>& sq : area) {
      if (IsWon()) break;
      if (IsSpared(*sq) && !Util::IsEventProbable(static_cast<float>(MSS.probForSqsWithTarget))) continue;
      Launch(*sq);
      if (--hitsLeft == 0) break;
      if (const float gap = Util::GetRandomFloat(MSS.delayBetwMeteors); gap > 0) co_await Seconds{gap};
    }
    co_await Seconds{Util::GetRandomFloat(MSS.delayBetwBatches)};
  }

  for (float waited = 0; nMeteorsActive > 0 && waited < LANDING_PATIENCE; waited += LANDING_POLL) {
    co_await Seconds{LANDING_POLL};
  }
  if (region) region->Get<ClipPlayer>()->Play("regionVFX_destroy");
  // The region is a child of this effect and goes with it, so the delay must outlast the region's
  // closing clip: 0.25 seconds against 0.2 in MeteorShower.
  co_await Seconds{MSS.delayEnd};
  OnFinished(BoostType::MeteorShower);
}

std::vector<Ref<Square>> BoostAnimation::ShowerArea() const {
  std::vector<Ref<Square>> area;
  if (MSS.aoe.empty()) area = Level().match->queries.GetSquaresAround(*square, MSS.radius);
  for (const Coord offset : MSS.aoe)
    area.push_back(Level().GetSquare(square->col + offset.col, square->row + offset.row));
  // Offsets may point off the board. Dropping those and the blank cells lets Shower dereference
  // whatever is left.
  std::erase_if(area, [](const Ref<Square>& sq) { return !sq || sq->IsNone(); });
  return area;
}

// The tapped cell is never spared, even if a goal wants it.
bool BoostAnimation::IsSpared(const Square& sq) const {
  return &sq != square.Get() && Level().match->targets.HasTarget(sq);
}

void BoostAnimation::Launch(Square& sq) {
  const Vec2 half = Screen::Size() / 2.f;
  const Vec2 fromCentre = (Camera::WorldToScreen(sq.Position()) - half) / half;
  Node& node = Instantiate("Meteor", MSS.prefabMeteor);
  node.SetSorting(Layer::Effects, GetNode().SortingOrder()).SetPosition(sq.Position());
  // The offset from the centre runs from -1 to 1 across the screen. With a factor of {25, 10} and
  // a base of {-30, 0}, a cell at (1, 0.5) gets a tilt of (-25, 25).
  node.SetLocalTilt(MSS.MeteorRotOff + Vec2(MSS.MeteorRotF.y * fromCentre.y, MSS.MeteorRotF.x * fromCentre.x));
  Meteor& meteor = *node.GetInChildren<Meteor>();
  meteor.BA = this;
  meteor.sq = sq;
  ++nMeteorsActive;
}

void BoostAnimation::DestroySquareMeteor(Square* sq) {
  if (!sq) return;
  Strike(*sq);
  BreakWall(sq->partitionLeft);
  BreakWall(sq->partitionTop);
  sq->OnShovelApply();
  // Done at each landing, so that the next meteor can hurt the same large obstacle within this
  // move.
  AllowAnotherHit();
  sq->Highlight(nullptr, false);
  --nMeteorsActive;
  if (MSS.gridShake) Level().match->fieldAnim.ShakeGrid(*MSS.gridShake);
}

void BoostAnimation::Recolor() const {
  for (const Ref<Item>& item : Level().match->queries.GetItemsAround(*square, 1)) {
    if (item->currentType == ItemsTypes::NONE) item->GenColor(-1, true, false);
  }
}

void BoostAnimation::OnFinished(BoostType boostType) {
  LevelManager& level = Level();
  level.bBoostAnimationActive = false;
  if (boostType == BoostType::Random_color) {
    Recolor();
  } else {
    level.report.CountBoosterUse(boostType);
  }
  if (boostType == BoostType::Shovel) {
    square->OnShovelApply();
    // An ingredient is only ever dug at under a wire, which then takes the hit.
    Strike(*square);
  }

  AllowAnotherHit();
  for (const Ref<Square>& sq : std::exchange(sqsHit, {})) sq->OnShovelApply();
  for (const Ref<Partition>& wall : std::exchange(partitionsHit, {})) {
    if (wall) wall->ClearLastHitMoveComboID();
  }
  // Run by the level, because this effect is destroyed on the next line and could not carry the
  // wait through.
  level.StartRoutine(CascadeAfterGenerators());
  Destroy();
}

}  // namespace Quindle
