/*
 * Reads a level's generators from text, puts them on the board and carries hits to them in passes.
 * Loading comes first, then the obstacle fix and CreateItemGenerators, which also fills the lookup
 * by cell. OnSquareHit adds to squaresHit and restarts the pass; the pass hands the hits out,
 * waits for the generators and the board, and looks for new matches if a generator has left. Goals
 * reported through OnItemCollected can start the same pass without a hit. Collected generators
 * stay in the list until the next load, so queries skip them.
 */
#include "board/generators/item_generator_manager.h"

#include <fmt/core.h>

#include "board/board_roles.h"
#include "board/cells/square.h"
#include "board/generators/item_generator.h"
#include "board/level_view.h"
#include "board/model/level_text.h"
#include "platform/base/launch.h"
#include "platform/base/log.h"

namespace Quindle {
namespace {

std::string CoordsKey(int col, int row) { return fmt::format("[{0},{1}]", col, row); }

}  // namespace

ItemGeneratorManager::ItemGeneratorManager() = default;

ItemGeneratorManager::~ItemGeneratorManager() = default;

Ref<ItemGeneratorPrefab> ItemGeneratorManager::CreateInstance(const ItemGeneratorTemplate& prefab, int startAtStage) {
  Node& node = Node::Build("ItemGenerator_" + EnumName(prefab.type), nullptr, prefab.layout);
  Ref<ItemGeneratorPrefab> instance = node.Get<ItemGeneratorPrefab>();
  instance->type = prefab.type;
  instance->InitAtStage(startAtStage);
  return instance;
}

ItemGeneratorType ItemGeneratorManager::SquareTypeToLOType(int sqType) {
  constexpr int FIRST_CELL_KIND = static_cast<int>(SquareTypes::ItemGen_01);
  // The kind two after ItemGen_01 gives 3. ItemGen_01 itself fails the strict comparison, but the
  // fallback of 1 is its answer too.
  return static_cast<ItemGeneratorType>(sqType > FIRST_CELL_KIND && sqType <= static_cast<int>(SquareTypes::ItemGen_20)
                                            ? sqType - FIRST_CELL_KIND + 1
                                            : 1);
}

void ItemGeneratorManager::LoadItemGenerators(std::string_view strItemGenerators) {
  // The pass stops first, since it works on the generators that are about to be deleted.
  corProcessSquaresHit.Stop();
  corsRunning.clear();
  bProcessing = bInProcessingSquaresHit = false;
  ItemGenerators.clear();
  sqCoordsToItemGeneratorMap.clear();
  const std::string_view text = LevelText::Trim(strItemGenerators);
  if (text.empty()) return;
  try {
    // The line's own number for the kind is read and ignored: the template's kind holds.
    ReadEntries(LevelText::Split(text, '|', 2)[1], 4, [this](const std::vector<int>& n) {
      // In [2,3,6,6,1] these are column 2, row 3, template 6 and start stage 1; an entry of four
      // numbers starts at stage 0.
      ItemGenerators.push_back(std::make_unique<ItemGenerator>(n[0], n[1], n[2], n.size() > 4 ? n[4] : 0));
    });
  } catch (const LevelFormatError& error) {
    Log::Error("Invalid ItemGenerator format: {0}. Expected for e.g.: configCSV|[0,0,6,6] [1,1,6,6] [2,2,6,6]\n{1}",
               text, error.what());
  }
}

void ItemGeneratorManager::FixSquaresObstacleType(LevelConfig& LC) const {
  for (const auto& generator : ItemGenerators) generator->footprint.FixSquaresObstacleType(LC);
}

void ItemGeneratorManager::CreateItemGenerators() {
  for (const auto& generator : ItemGenerators) {
    // CreateInstance finds the cells that the loop below then enters in the lookup.
    generator->CreateInstance();
    for (const Square* square : generator->footprint.Squares())
      sqCoordsToItemGeneratorMap[CoordsKey(square->col, square->row)] = generator.get();
  }
}

std::vector<ItemGenerator*> ItemGeneratorManager::Standing() const {
  // The result is a fresh list, so a generator may be collected while a caller walks it.
  std::vector<ItemGenerator*> standing;
  for (const auto& generator : ItemGenerators) {
    if (!generator->IsFullyCollected()) standing.push_back(generator.get());
  }
  return standing;
}

void ItemGeneratorManager::OnSquareHit(Square& sq, bool byPowerup, int matchClr) {
  LevelView& board = *LevelView::inst();
  if (ItemGenerators.empty() || board.GameStatus == GameState::PreWinAnimations) return;
  squaresHit.Add(sq, byPowerup, matchClr);
  bProcessing = true;
  // Each hit starts the wait anew, so hits that follow closely share a pass. Generators already at
  // work keep their own routines in corsRunning, and the new pass waits for them too.
  corProcessSquaresHit.Stop();
  corProcessSquaresHit = board.StartRoutine(ProcessSquaresHit());
}

Routine ItemGeneratorManager::ProcessSquaresHit() {
  LevelView& board = *LevelView::inst();
  bInProcessingSquaresHit = true;
  co_await EndOfFrame{};
  co_await EndOfFrame{};
  for (ItemGenerator* generator : Standing())
    corsRunning.push_back(board.StartRoutine(generator->ProcessSquaresHit(squaresHit)));
  // Each generator has read the hits before its first wait, so they can go; hits that come later
  // belong to the next pass.
  squaresHit.Clear();
  while (std::ranges::any_of(corsRunning, &RoutineHandle::Running)) co_await EndOfFrame{};
  corsRunning.clear();
  // IsProcessing turns false here, while IsProcessingFullyCompleted stays false until the board is
  // at rest and the search for matches is behind.
  bProcessing = false;

  co_await Until{[this] { return !IsBoardBusy(); }};
  // Done before the count is read, as every generator cleared here adds to it. Two that left still
  // make one search.
  ClearAnyDestroyedItemGenerators();
  if (std::exchange(nCollected, 0) > 0 && !board.bBoostAnimationActive) Role<ICascade>::Get()->FindMatches();
  bInProcessingSquaresHit = false;
}

bool ItemGeneratorManager::IsBoardBusy() const {
  const LevelView& board = *LevelView::inst();
  return board.bFallDownInProgress || board.IsCollectableFlying() || !board.IsAllDestoyFinished() ||
         PlaceOnBoardInProgress() || IGDestroyInProgress();
}

// Also one that is about to be, so that a pass finishes what it waits for.
bool ItemGeneratorManager::IGDestroyInProgress() const {
  return std::ranges::any_of(Standing(),
                             [](const ItemGenerator* generator) { return generator->igInst->IsDestructionUnderWay(); });
}

bool ItemGeneratorManager::PlaceOnBoardInProgress() const {
  return std::ranges::any_of(
      Standing(), [](const ItemGenerator* generator) { return generator->igInst->IsPlaceOnBoardInProgress(); });
}

void ItemGeneratorManager::ClearAnyDestroyedItemGenerators() {
  for (ItemGenerator* generator : Standing()) generator->ClearIfDestroyed();
}

void ItemGeneratorManager::OnBoosterUsed() {
  for (ItemGenerator* generator : Standing()) generator->OnBoosterUsed();
}

void ItemGeneratorManager::OnFallComplete() {
  if (LevelView::inst()->playerOpID > 0) DoAutoTransitions();
}

void ItemGeneratorManager::DoAutoTransitions() {
  for (const ItemGenerator* generator : Standing()) {
    // With false, a hit still holds the transition back after a booster has reset the other mark.
    if (!generator->igInst->autoTransiOnlyIfNotHit || !generator->WasHitInCurrentPlayerOp(false))
      generator->igInst->DoAutoTransition();
  }
}

void ItemGeneratorManager::OnItemCollected(int targetIndx) {
  for (const ItemGenerator* generator : Standing()) generator->igInst->UpdateTargetReachedFlags(targetIndx);
  for (const ItemGenerator* generator : Standing()) generator->igInst->DestructIfTargetReached();
  // A generator whose goal was met elsewhere must still leave the board, though no hit starts a pass.
  if (IGDestroyInProgress() && !corProcessSquaresHit.Running())
    corProcessSquaresHit = LevelView::inst()->StartRoutine(ProcessSquaresHit());
}

void ItemGeneratorManager::OnIGStageAnimCompleted(ItemGenerator& aIG, bool /*bAllTargetsReached*/) {
  // The last flag may have been set by a collection during the clip. StartDestruct ignores a
  // repeated request.
  aIG.igInst->DestructIfTargetReached();
}

bool ItemGeneratorManager::HasItemGenerator(const Square& sq) const {
  return std::ranges::any_of(ItemGenerators, [&sq](const auto& generator) { return generator->SpansSquare(sq); });
}

const ItemGenerator* ItemGeneratorManager::GetItemGeneratorAt(int col, int row) const {
  const auto found = sqCoordsToItemGeneratorMap.find(CoordsKey(col, row));
  // The lookup keeps collected generators, hence the second test.
  return found == sqCoordsToItemGeneratorMap.end() || found->second->IsFullyCollected() ? nullptr : found->second;
}

bool ItemGeneratorManager::HasPendingTargetAt(int col, int row, TargetType type) const {
  const ItemGenerator* generator = GetItemGeneratorAt(col, row);
  return generator && generator->HasPendingTarget(type);
}

void ItemGeneratorManager::GetSqHit(Vec2 mousePos, Ref<Square>& sq) const {
  // The square must be set when there are generators, for it is dereferenced.
  const auto spanning =
      std::ranges::find_if(ItemGenerators, [&sq](const auto& generator) { return generator->SpansSquare(*sq); });
  if (spanning != ItemGenerators.end()) (*spanning)->GetSqHit(mousePos, sq);
}

float ItemGeneratorManager::GetPartialCompletion(TargetType type) const {
  std::vector<int> stepsLeft;
  for (const ItemGenerator* generator : Standing()) {
    // With 3 stages left and an itemLayer of 1, the entry is 3 + 2 = 5.
    if (const auto matches = generator->HasPendingTarget(type))
      stepsLeft.push_back(generator->igInst->StagesLeftToCollect() + *matches);
  }
  return PartialCompletion(stepsLeft);
}

}  // namespace Quindle
