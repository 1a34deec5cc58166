#include "board/generators/item_generator_manager.h"

#include "board/board_roles.h"
#include "board/generators/item_generator.h"
#include "board/level_view.h"
#include "board/model/level_text.h"
#include "platform/base/launch.h"
#include "platform/base/log.h"

namespace Quindle {

ItemGeneratorManager::ItemGeneratorManager() = default;

ItemGeneratorManager::~ItemGeneratorManager() = default;

void ItemGeneratorManager::LoadItemGenerators(std::string_view strItemGenerators) {
  ItemGenerators.clear();
  const std::string_view text = LevelText::Trim(strItemGenerators);
  if (text.empty()) return;
  try {
    ReadEntries(LevelText::Split(text, '|', 2)[1], 4, [this](const std::vector<int>& n) {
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
  for (const auto& generator : ItemGenerators) generator->CreateInstance();
}

std::vector<ItemGenerator*> ItemGeneratorManager::Standing() const {
  std::vector<ItemGenerator*> standing;
  for (const auto& generator : ItemGenerators) {
    if (!generator->IsFullyCollected()) standing.push_back(generator.get());
  }
  return standing;
}

void ItemGeneratorManager::OnSquareHit(Square& sq, bool byPowerup, int matchClr) {
  LevelView& board = *LevelView::THIS();
  if (ItemGenerators.empty() || board.GameStatus == GameState::PreWinAnimations) return;
  squaresHit.Add(sq, byPowerup, matchClr);
  bProcessing = true;
  corProcessSquaresHit.Stop();
  corProcessSquaresHit = board.StartRoutine(ProcessSquaresHit());
}

Routine ItemGeneratorManager::ProcessSquaresHit() {
  LevelView& board = *LevelView::THIS();
  co_await EndOfFrame{};
  co_await EndOfFrame{};
  for (ItemGenerator* generator : Standing()) {
    if (generator->ProcessSquaresHit(squaresHit)) corsRunning.push_back(board.StartRoutine(SeeHitThrough(generator)));
  }
  squaresHit.Clear();
  while (std::ranges::any_of(corsRunning, &RoutineHandle::Running)) co_await EndOfFrame{};
  corsRunning.clear();
  bProcessing = false;

  co_await Until{[this] { return !IsBoardBusy(); }};
  for (ItemGenerator* generator : Standing()) nCollected += generator->ClearIfDestroyed(0);
  if (std::exchange(nCollected, 0) > 0 && !board.bBoostAnimationActive) Role<ICascade>::Get()->FindMatches();
}

Routine ItemGeneratorManager::SeeHitThrough(ItemGenerator* generator) {
  const float refillDelay = generator->igInst->refillDelay;
  co_await Until{[generator] { return !generator->igInst || !generator->igInst->IsProcessing(); }};
  if (generator->ClearIfDestroyed(refillDelay)) {
    ++nCollected;
    co_await Seconds{refillDelay};
  }
  co_await NextFrame{};
}

bool ItemGeneratorManager::IsBoardBusy() const {
  const LevelView& board = *LevelView::THIS();
  return board.bFallDownInProgress || board.IsCollectableFlying() || !board.IsAllDestoyFinished() ||
         std::ranges::any_of(Standing(), [](const ItemGenerator* generator) {
           return generator->igInst->IsPlaceOnBoardInProgress() || generator->igInst->IsDestructionUnderWay();
         });
}

void ItemGeneratorManager::OnBoosterUsed() {
  for (ItemGenerator* generator : Standing()) generator->OnBoosterUsed();
}

void ItemGeneratorManager::OnFallComplete() {
  if (LevelView::THIS()->playerOpID <= 0) return;
  for (const ItemGenerator* generator : Standing()) {
    if (!generator->igInst->autoTransiOnlyIfNotHit || !generator->WasHitInCurrentPlayerOp())
      generator->igInst->DoAutoTransition();
  }
}

void ItemGeneratorManager::OnItemCollected(int targetIndx) {
  for (const ItemGenerator* generator : Standing()) {
    generator->igInst->UpdateTargetReachedFlags(targetIndx);
    generator->igInst->DestructIfTargetReached();
  }
}

const ItemGenerator* ItemGeneratorManager::GetItemGeneratorAt(const Square& sq) const {
  const auto found =
      std::ranges::find_if(ItemGenerators, [&sq](const auto& generator) { return generator->SpansSquare(sq); });
  return found == ItemGenerators.end() ? nullptr : found->get();
}

bool ItemGeneratorManager::HasPendingTargetAt(int col, int row, TargetType type) const {
  const ItemGenerator* generator = GetItemGeneratorAt(*LevelView::THIS()->GetSquare(col, row));
  return generator && generator->HasPendingTarget(type);
}

void ItemGeneratorManager::GetSqHit(Vec2 mousePos, Ref<Square>& sq) const {
  if (const ItemGenerator* generator = GetItemGeneratorAt(*sq)) generator->footprint.GetSqHit(mousePos, sq);
}

float ItemGeneratorManager::GetPartialCompletion(TargetType type) const {
  std::vector<int> stepsLeft;
  for (const ItemGenerator* generator : Standing()) {
    if (const auto matches = generator->HasPendingTarget(type))
      stepsLeft.push_back(generator->igInst->StagesLeftToCollect() + *matches);
  }
  return PartialCompletion(stepsLeft);
}

}  // namespace Quindle
