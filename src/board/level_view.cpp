/*
 * Holds the state of a level and answers lookups about its squares, pictures and effects.
 * Initialize publishes the instance and builds the lookup tables; InitLevelConfig creates LC,
 * which ReadLevel and the square lookups dereference, so it has to come before them. ReadLevel
 * parses the text into LC and then passes the strings found there to the managers. Most lookups
 * give null, an empty sprite or index 0 when nothing fits.
 */
#include "board/level_view.h"

#include <algorithm>

#include "board/cells/square.h"
#include "board/generators/item_generator_prefab.h"
#include "board/obstacles/large_obstacle_prefab.h"
#include "core/sound/sound_base.h"
#include "platform/base/log.h"
#include "platform/base/random.h"

namespace Quindle {
namespace {

// The list is taken by value because the coroutine goes on after the caller has returned; a
// reference would dangle once the delay is over.
Routine SetTypeAfter(std::vector<Ref<Square>> squares, SquareTypes type, float delay) {
  co_await Seconds{delay};
  for (const Ref<Square>& square : squares) square->type = type;
}

}  // namespace

LevelView::LevelView() : BoardTemplates(MakeBoardTemplates()) {}

// Replaces any earlier config, so pointers into the old one end here.
void LevelView::InitLevelConfig(bool inPlayer) { LC = std::make_unique<LevelConfig>(inPlayer); }

void LevelView::Initialize() {
  s_inst = this;
  RegisterBoard();
  InitConveyorPartDirToSpriteDataMap();
  portalGraphicTypeToTexture.clear();
  // On a repeated type the first picture stays, the error is logged and the filling stops there.
  for (const PortalGraphic& graphic : portalTextures) {
    if (!portalGraphicTypeToTexture.emplace(graphic.type, graphic.texture).second) {
      Log::Error("A portal end has two pictures");
      break;
    }
  }
  targetTypeToUIData.clear();
  // Stores positions in TargetUIData, so its order must not change afterwards. For a repeated type
  // the first one counts.
  for (size_t index = 0; index < gameDataAsset.TargetUIData.size(); ++index) {
    targetTypeToUIData.emplace(gameDataAsset.TargetUIData[index].type, index);
  }
}

// Covers all sixteen pairs of directions with two prefabs. The corner is drawn for "Right_Down" at
// 0 degrees; corners that no rotation can give are flipped in x first, such as "Left_Down".
// Reversals such as "Up_Down" use the straight piece.
void LevelView::InitConveyorPartDirToSpriteDataMap() {
  const auto straight = [&](float degrees) { return SpriteData{conveyorDownPrefab, degrees}; };
  const auto corner = [&](float degrees) { return SpriteData{conveyorRightDownPrefab, degrees}; };
  const auto mirrored = [&](float degrees) { return SpriteData{conveyorRightDownPrefab, degrees, {-1, 1}}; };
  conveyorPartDirToSpriteData = {
      {"Up_Up", straight(180)},      {"Up_Down", straight(180)},   {"Up_Left", mirrored(270)},
      {"Up_Right", corner(90)},      {"Down_Up", straight(0)},     {"Down_Down", straight(0)},
      {"Down_Left", corner(270)},    {"Down_Right", mirrored(90)}, {"Left_Up", corner(180)},
      {"Left_Down", mirrored(0)},    {"Left_Left", straight(270)}, {"Left_Right", straight(90)},
      {"Right_Up", mirrored(180)},   {"Right_Down", corner(0)},    {"Right_Left", straight(270)},
      {"Right_Right", straight(90)},
  };
}

// The prefab count is set before the text is parsed, and the managers load after it, since their
// strings come from LC. The two FixSquaresObstacleType calls are last because they need both the
// parsed squares and the loaded obstacles and generators.
void LevelView::ReadLevel(std::string_view text, int levelNumber) {
  LC->specialItemPrefabCount = static_cast<int>(specialItemPrefabs.size());
  LC->ProcessGameDataFromString(text, levelNumber);
  Limit = LC->limit;
  conveyorManager.LoadConveyors(LC->strConveyors);
  partitionManager.LoadPartitionSets(LC->strPartitionSets);
  portalManager.LoadPortals(LC->strPortals);
  hiddenObjectManager.LoadHiddenObjects(LC->strHiddenObjects);
  largeObstacleManager.LoadLargeObstacles(LC->strLargeObstacles);
  itemGeneratorManager.LoadItemGenerators(LC->strItemGenerators);
  largeObstacleManager.FixSquaresObstacleType(*LC);
  itemGeneratorManager.FixSquaresObstacleType(*LC);
}

// An unknown key makes at() throw, so it must be one of the pairs listed in
// InitConveyorPartDirToSpriteDataMap.
const LevelView::SpriteData& LevelView::GetConveyorPartSpriteData(const std::string& key) const {
  return conveyorPartDirToSpriteData.at(key);
}

Sprite LevelView::GetPortalTexture(PortalGraphicType type) const {
  const auto found = portalGraphicTypeToTexture.find(type);
  return found == portalGraphicTypeToTexture.end() ? Sprite() : found->second;
}

Ref<Square> LevelView::GetSquare(int col, int row, bool safe) const {
  // Clamps to the nearest edge: with 9 columns, column 12 becomes 8 and -1 becomes 0. Without
  // safe, a position outside the board gives null.
  if (safe) {
    col = std::max(0, std::min(col, LC->maxCols - 1));
    row = std::max(0, std::min(row, LC->maxRows - 1));
  }
  return LC->Contains(col, row) ? LC->squaresArray[LC->IndexOf(col, row)] : nullptr;
}

bool LevelView::IsSquarePlayable(const Square* square) { return square && !square->IsNone(); }

void LevelView::UpdateTopMostSquareRows() {
  // Rows are walked from the bottom up, so the last write is the topmost playable row: with rows 2
  // to 8 playable the result is 2. A column with no playable square stays at 0, the same as one
  // that starts at row 0.
  topmostSquareRows.assign(LC->maxCols, 0);
  for (int col = 0; col < LC->maxCols; ++col) {
    for (int row = LC->maxRows - 1; row >= 0; --row) {
      if (IsSquarePlayable(GetSquare(col, row))) topmostSquareRows[col] = row;
    }
  }
}

void LevelView::SetSquaresType(std::vector<Ref<Square>> squares, SquareTypes type, float delay) {
  StartRoutine(SetTypeAfter(std::move(squares), type, delay));
}

void LevelView::UpdateBreakablePartition(Partition& part, Square& sq) {
  SoundBase::PlayOneShot(SoundBase::Clips().partitionBreak, 1);
  // A partition that is not the square's left one is taken to be its top one.
  const bool left = sq.partitionLeft == &part;
  // A reference to the square's own slot, so the assignments below update the square itself.
  Ref<Node>& picture = left ? sq.goPartitionLeft : sq.goPartitionTop;
  if (picture) {
    // Played before the node is destroyed, as it needs the node's first child for its place.
    EffectParams{partitionBreakEffect}.PlayAt(picture->Child(0));
    picture->Destroy();
    picture = nullptr;
  }
  if (part.breakStepsLeft < 1) return;
  // With 3 step pictures, 2 steps left shows index 1 and 1 step left index 2. More steps than
  // pictures would make at() throw. breakStepsLeft is only read here, so the caller has to lower
  // it first.
  part.sprite = partitionBreakableSteps.at(partitionBreakableSteps.size() - part.breakStepsLeft);
  picture = AddPartition(sq, part.sprite, left ? prefabPartitionLeft : prefabPartitionTop);
}

// A colour counts when its first weight for the current skill level is above 0; only colours below
// colorLimit are looked at.
std::vector<int> LevelView::GetProbableColors() const {
  std::vector<int> colors;
  for (int color = 0; color < LC->colorLimit; ++color) {
    if (LC->itemGenConfig[static_cast<size_t>(playerSkillLevel)][color][0] > 0) colors.push_back(color);
  }
  // Without any weight, refills draw from all the colours.
  if (colors.empty()) {
    for (int color = 0; color < LC->colorLimit; ++color) colors.push_back(color);
  }
  return colors;
}

// Takes the weights off the draw until it falls below 0. With weights 50, 30 and 20, a draw of 60
// leaves 10, then -20, and gives index 1. If the weights add up to less than the draw, index 0 is
// the answer.
int LevelView::GetIndxForPlusNItem() const {
  int draw = Random::Range(0, 100);
  for (int index = 0; index < std::ssize(LC->plusNProbs); ++index) {
    draw -= LC->plusNProbs[index];
    if (draw < 0) return index;
  }
  return 0;
}

// The pointer leads into blastData and lasts only as long as that is not changed; null means no
// such type.
const BlastData* LevelView::GetBlastDataFromType(eBlastType type) const {
  const auto found = std::ranges::find(blastData, type, &BlastData::type);
  return found == blastData.end() ? nullptr : &*found;
}

namespace {

// Gives 0 both for a match at the front and for no match, so a caller that must tell them apart
// has to test the type itself.
template <class Prefabs>
int FirstMatching(const Prefabs& prefabs, SquareTypes type) {
  const auto found =
      std::ranges::find_if(prefabs, [type](const auto& prefab) { return prefab.MatchesSquareType(type); });
  return found == prefabs.end() ? 0 : static_cast<int>(found - prefabs.begin());
}

}  // namespace

int LevelView::GetLargeObstaclePrefabIndx(SquareTypes type) { return FirstMatching(LargeObstaclePrefabs(), type); }

int LevelView::GetItemGeneratorPrefabIndx(SquareTypes type) { return FirstMatching(ItemGeneratorPrefabs(), type); }

// Gives the first record of that type, or null when the type has none, so callers must check.
const sqDestroyEffectData* LevelView::GetSqDestroyEffectData(SquareTypes type) const {
  const auto found = std::ranges::find(sqDestroyEffects, type, &sqDestroyEffectData::sqType);
  return found == sqDestroyEffects.end() ? nullptr : &*found;
}

}  // namespace Quindle
