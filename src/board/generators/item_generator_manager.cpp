#include "board/generators/item_generator_manager.h"

namespace Quindle {

void ItemGeneratorManager::LoadItemGenerators(std::string_view) { bProcessing = bInProcessingSquaresHit = false; }
void ItemGeneratorManager::FixSquaresObstacleType(LevelConfig&) const {}
void ItemGeneratorManager::CreateItemGenerators() {}
void ItemGeneratorManager::OnSquareHit(Square&, bool, int) {}
void ItemGeneratorManager::OnBoosterUsed() {}
void ItemGeneratorManager::OnFallComplete() {}
void ItemGeneratorManager::OnItemCollected(int) {}
bool ItemGeneratorManager::HasItemGenerator(const Square&) const { return false; }
bool ItemGeneratorManager::HasPendingTargetAt(int, int, TargetType) const { return false; }
void ItemGeneratorManager::GetSqHit(Vec2, Ref<Square>&) const {}
float ItemGeneratorManager::GetPartialCompletion(TargetType) const { return 0; }

}  // namespace Quindle
