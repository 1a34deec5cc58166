#include "board/obstacles/large_obstacle_manager.h"

#include "board/level_view.h"

namespace Quindle {

void LargeObstacleManager::LoadLargeObstacles(std::string_view) {
  bProcessing = bInProcessingSquaresHit = false;
  levelClrs = LevelView::THIS()->GetProbableColors();
}

void LargeObstacleManager::FixSquaresObstacleType(LevelConfig&) const {}
void LargeObstacleManager::CreateLargeObstacles() {}
void LargeObstacleManager::OnSquareHit(Square&, bool, int) {}
void LargeObstacleManager::OnBoosterUsed() {}
void LargeObstacleManager::UpdateColorChangerLayers() {}
bool LargeObstacleManager::HasLargeObstacle(const Square&) const { return false; }
void LargeObstacleManager::GetSqHit(Vec2, Ref<Square>&) const {}
float LargeObstacleManager::GetPartialCompletion(TargetType) const { return 0; }

}  // namespace Quindle
