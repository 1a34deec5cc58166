/*
 * Owns the level's large obstacles and runs the hits on them in shared passes. LoadLargeObstacles
 * comes first, then FixSquaresObstacleType, then CreateLargeObstacles on the built board. In play,
 * OnSquareHit gathers hits in squaresHit and restarts ProcessSquaresHit, which gives the whole set
 * to each standing obstacle. Once the board is at rest, the pass looks for matches if an obstacle
 * was collected.
 */
#include "board/obstacles/large_obstacle_manager.h"

#include "board/board_roles.h"
#include "board/level_view.h"
#include "board/model/level_text.h"
#include "board/obstacles/large_obstacle.h"
#include "core/util/chance.h"
#include "platform/base/launch.h"
#include "platform/base/log.h"

namespace Quindle {

LargeObstacleManager::LargeObstacleManager() = default;

// Defined here, where LargeObstacle is complete; the header only declares it, and unique_ptr needs
// the full type to delete it.
LargeObstacleManager::~LargeObstacleManager() = default;

// LO_MULTILAYER itself takes the fallback, which is also 0, so the result is the same. Two kinds
// further on gives ColorChanging.
LargeObstacleType LargeObstacleManager::SquareTypeToLOType(int sqType) {
  constexpr int FIRST_CELL_KIND = static_cast<int>(SquareTypes::LO_MULTILAYER);
  return static_cast<LargeObstacleType>(sqType > FIRST_CELL_KIND &&
                                                sqType <= static_cast<int>(SquareTypes::LO_MULTISTAGE_COLORED)
                                            ? sqType - FIRST_CELL_KIND
                                            : 0);
}

void LargeObstacleManager::LoadLargeObstacles(std::string_view strLargeObstacles) {
  // A running pass walks the obstacle list, so it is stopped before the list is cleared. It can
  // then no longer lower its flags, which is why they are reset by hand.
  corProcessSquaresHit.Stop();
  corsRunning.clear();
  bProcessing = bInProcessingSquaresHit = false;
  largeObstacles.clear();
  levelClrs = LevelView::inst()->GetProbableColors();
  const std::string_view text = LevelText::Trim(strLargeObstacles);
  if (text.empty()) return;
  try {
    // The bar is required even when no settings stand before it.
    const LevelText::Fields halves = LevelText::Split(text, '|', 2);
    // In "[0,0,6,6,5,0]" the numbers are column 0, row 0, template 6, kind 6 (MultiStageHidden),
    // start layer 5 and start colour 0. The colour may be left out.
    ReadEntries(halves[1], 5, [this](const std::vector<int>& n) {
      largeObstacles.push_back(std::make_unique<LargeObstacle>(n[0], n[1], n[2], n[3], n[4], n.size() > 5 ? n[5] : 0));
    });
    nHidden = -1;
    hiddenAtArr.clear();
    ReadSettings(LevelText::Trim(halves[0]));
  } catch (const LevelFormatError& error) {
    // The error ends here, and obstacles added before it stay in the list.
    Log::Error(
        "Invalid LargeObstacle format: {0}. Expected for e.g.: hidden=3,hiddenAt=[0-1]|[0,0,6,6,5,0] [1,1,6,6,5,0] "
        "[2,2,6,6,5,0]\n{1}",
        text, error.what());
  }
}

void LargeObstacleManager::ReadSettings(std::string_view settings) {
  for (const std::string_view setting : LevelText::SplitNonEmpty(settings, ',')) {
    const LevelText::Fields pair = LevelText::Split(setting, '=', 2);
    const std::string_view key = LevelText::Trim(pair[0]);
    if (key == "hidden") nHidden = LevelText::ParseInt(pair[1]);
    if (key != "hiddenAt") continue;
    // Commas already part the settings, so the indices are joined by dashes: "[0-1]" gives 0 and
    // 1.
    for (const std::string_view index : LevelText::SplitNonEmpty(LevelText::Unwrap(pair[1]), '-'))
      hiddenAtArr.push_back(LevelText::ParseInt(index));
  }
}

void LargeObstacleManager::FixSquaresObstacleType(LevelConfig& LC) const {
  for (const auto& obstacle : largeObstacles) obstacle->footprint.FixSquaresObstacleType(LC);
}

void LargeObstacleManager::CreateLargeObstacles() {
  for (const auto& obstacle : largeObstacles) obstacle->CreateInstance();
  if (nHidden != -1) DealHiddenPrizes();
}

void LargeObstacleManager::DealHiddenPrizes() {
  std::vector<LargeObstacle*> undecided;
  int index = 0;
  for (const auto& obstacle : largeObstacles) {
    if (obstacle->type != LargeObstacleType::MultiStageHidden) continue;
    // The index counts only obstacles of the hidden kind, in the order of the text.
    if (std::ranges::count(hiddenAtArr, index++) == 0) undecided.push_back(obstacle.get());
  }
  Util::ShuffleList(undecided);
  // With hidden=3, hiddenAt=[0-1] and five hidden obstacles, one prize is left for three undecided
  // ones: the first after the shuffle keeps its prize, the other two lose theirs. Zero or less
  // leaves none of them a prize.
  auto prizes = nHidden - std::ssize(hiddenAtArr);
  for (LargeObstacle* obstacle : undecided) {
    if (prizes-- <= 0) obstacle->RemoveCollectable();
  }
}

void LargeObstacleManager::OnSquareHit(Square& sq, bool byPowerup, int matchClr) {
  if (largeObstacles.empty()) return;
  squaresHit.Add(sq, byPowerup, matchClr);
  bProcessing = true;
  // Each new hit starts the wait over, so hits that come close together share one pass.
  corProcessSquaresHit.Stop();
  corProcessSquaresHit = LevelView::inst()->StartRoutine(ProcessSquaresHit());
}

Routine LargeObstacleManager::ProcessSquaresHit() {
  LevelView& board = *LevelView::inst();
  bInProcessingSquaresHit = true;
  co_await EndOfFrame{};
  co_await EndOfFrame{};
  for (const auto& obstacle : largeObstacles) {
    if (obstacle->IsFullyCollected()) continue;
    const RoutineHandle running = corsRunning.emplace_back(board.StartRoutine(obstacle->ProcessSquaresHit(squaresHit)));
    // Waiting here makes the obstacles go one after another; otherwise they all run side by side.
    if (board.largeObstacleCollectOneAtATime) co_await running;
  }
  while (std::ranges::any_of(corsRunning, &RoutineHandle::Running)) co_await EndOfFrame{};
  // Handles from a pass that a new hit stopped are still in this list, so their runs have ended
  // too by now.
  corsRunning.clear();
  squaresHit.Clear();
  // The hits are done, but bInProcessingSquaresHit stays up until the board has settled.
  bProcessing = false;

  co_await Until{
      [&board] { return !board.bFallDownInProgress && !board.IsCollectableFlying() && board.IsAllDestoyFinished(); }};
  // The exchange uses up the count, so one collection leads to one search. If a new hit stops the
  // pass earlier, the count carries over to the next.
  if (std::exchange(nCollected, 0) > 0 && !board.bBoostAnimationActive) Role<ICascade>::Get()->FindMatches();
  bInProcessingSquaresHit = false;
}

void LargeObstacleManager::OnBoosterUsed() {
  for (const auto& obstacle : largeObstacles) obstacle->OnBoosterUsed();
}

void LargeObstacleManager::UpdateColorChangerLayers() {
  for (const auto& obstacle : largeObstacles) {
    if (obstacle->type == LargeObstacleType::ColorChanging) obstacle->UpdateColorChangerLayers(true);
  }
}

bool LargeObstacleManager::IsLevelColor(int color) const { return std::ranges::count(levelClrs, color) > 0; }

// With a limit of 5 and level colours 1 and 3, colour 3 tries 4, 0 and then 1, which it returns.
// The number of tries is bounded by the limit, so the search ends even when no colour fits.
int LargeObstacleManager::NextLevelColor(int color) const {
  const int limit = LevelView::inst()->LC->colorLimit;
  for (int next = color, tries = 0; tries < limit; ++tries) {
    next = next + 1 < limit ? next + 1 : 0;
    if (IsLevelColor(next)) return next;
  }
  return color;
}

const LargeObstacle* LargeObstacleManager::At(const Square& sq) const {
  const auto found =
      std::ranges::find_if(largeObstacles, [&sq](const auto& obstacle) { return obstacle->SpansSquare(sq); });
  return found == largeObstacles.end() ? nullptr : found->get();
}

// sq must hold a cell, as it is dereferenced at once.
void LargeObstacleManager::GetSqHit(Vec2 mousePos, Ref<Square>& sq) const {
  if (const LargeObstacle* obstacle = At(*sq)) obstacle->GetSqHit(mousePos, sq);
}

float LargeObstacleManager::GetPartialCompletion(TargetType type) const {
  std::vector<int> layersLeft;
  for (const auto& obstacle : largeObstacles) {
    if (!obstacle->IsFullyCollected() && obstacle->MatchesTargetType(type))
      layersLeft.push_back(obstacle->LayersLeft());
  }
  return PartialCompletion(layersLeft);
}

}  // namespace Quindle
