// The part of LevelView that turns the level's model into nodes.
#include <algorithm>

#include "board/cells/outline.h"
#include "board/cells/square.h"
#include "board/layout/depths.h"
#include "board/level_view.h"
#include "platform/animation/animator.h"
#include "platform/scene/physics.h"

namespace Quindle {
namespace {

constexpr float FIELD_OFFSET_DIVISOR = 2.75f;
constexpr float ROOM_FOR_COLLECTORS = 0.3f;

// A built cell has no type for a double block: it is a BLOCK with two entries in `block`, bottom
// first. The lower layer is added even when hidden, so the list still gives the count.
void AddBlockLayers(const LevelView& board, Square& square, bool twoLayers) {
  const auto addLayer = [&]() -> Node& {
    Node& layer = board.blockPrefab.Instantiate(&square.GetNode()).SetLocalDepth(Depths::BLOCK);
    square.block.push_back(layer);
    return layer;
  };
  square.type = SquareTypes::BLOCK;
  addLayer().SetActive(!(twoLayers && board.bDoubleBlockRenderOnlyOneLayer));
  if (twoLayers) addLayer().Get<SpriteRenderer>()->sprite = board.doubleBlock;
}

// `topLayer` counts from zero: 2 on a prefab with five children takes the bottom three, and a
// number past the last child takes them all. Under `showOnlyTop` the lower ones are listed but
// switched off.
void AddObstacleLayers(Square& square, const Prefab& prefab, int topLayer, bool showOnlyTop) {
  Node& stack = prefab.Instantiate(&square.GetNode());
  const int count = std::min(topLayer + 1, stack.ChildCount());
  for (int index = 0; index < count; ++index) {
    // SetParent takes the layer out of the stack, so Child(0) is the next one up on each turn.
    Node& layer = stack.Child(0).SetParent(&square.GetNode(), false).SetLocalDepth(Depths::OBSTACLE);
    layer.SetActive(index == count - 1 || !showOnlyTop);
    square.block.push_back(layer);
  }
  stack.SetActive(false).Destroy();
}

void CreateConveyor(LevelView& board, Square& square) {
  ConveyorPart* part = board.conveyorManager.GetPart(square.col, square.row);
  if (!part) return;
  const auto& placement = board.GetConveyorPartSpriteData(EnumName(part->fromPrev) + "_" + EnumName(part->toNext));
  placement.prefab.Instantiate(&square.GetNode())
      .SetLocalDepth(Depths::BELT)
      .SetLocalRotation(placement.localRotation)
      .SetLocalScale(placement.localScale);
  // Where belts cross, the first is drawn and all of them carry.
  for (Conveyor& conveyor : board.conveyorManager.conveyors) {
    if (ConveyorPart* own = conveyor.GetPart(part->coords)) own->sq = square;
  }
}

// A cell stores just its left and top walls. Square::GetPartitionRight and GetPartitionBottom read
// the other two from the neighbours that own them.
void CreatePartitions(LevelView& board, Square& square) {
  const auto attach = [&](Partition* wall, const Prefab& prefab) -> Node* {
    if (!wall) return nullptr;
    wall->square = square;
    return &board.AddPartition(square, wall->sprite, prefab);
  };
  square.partitionLeft = board.partitionManager.GetSquarePartitionLeft(square.col, square.row);
  square.goPartitionLeft = attach(square.partitionLeft, board.prefabPartitionLeft);
  square.partitionTop = board.partitionManager.GetSquarePartitionTop(square.col, square.row);
  square.goPartitionTop = attach(square.partitionTop, board.prefabPartitionTop);
}

void CreatePortal(const LevelView& board, Square& square) {
  // Set before the return below, so that a hidden entrance is still recorded and only its picture
  // is left out.
  square.portalIn = board.portalManager.GetSquareInPortal(square.col, square.row);
  const Portal* portal = board.portalManager.GetSquarePortal(square.col, square.row);
  if (!portal || portal->bHidden) return;
  const Prefab& picture = square.portalIn ? board.prefabPortalIn : board.prefabPortalOut;
  square.portalAnim = picture.Instantiate(&square.GetNode()).GetInChildren<Animator>();
}

Square& CreateSquare(LevelView& board, int col, int row, bool chessColor) {
  Node& node = board.squarePrefab.Instantiate(board.GameField);
  // Rows run downwards and y upwards, hence the minus: with cells of 1.2, column 2 and row 3 lie
  // at (2.4, -3.6) from the first.
  node.SetLocalPosition(board.firstSquarePosition + Vec2(board.squareWidth * col, -board.squareHeight * row));
  Square& square = *node.Get<Square>();
  if (chessColor) square.sprite->sprite = board.squareSprite1;
  square.col = col;
  square.row = row;
  square.type = SquareTypes::EMPTY;
  board.LC->squaresArray[board.LC->IndexOf(col, row)] = square;

  const SquareBlocks& record = board.LC->levelSquares[board.LC->IndexOf(col, row)];
  switch (record.block) {
    case SquareTypes::NONE:
      // The node stays and only its picture goes, so that squaresArray has a cell in every slot.
      square.sprite->SetEnabled(false);
      square.type = SquareTypes::NONE;
      if (!board.LC->IsInPlayer()) node.Add<BoxCollider>(Vec2(board.squareWidth, board.squareHeight));
      break;
    case SquareTypes::BLOCK:
    case SquareTypes::DOUBLEBLOCK:
      AddBlockLayers(board, square, record.block == SquareTypes::DOUBLEBLOCK);
      [[fallthrough]];
    // An obstacle may lie on a block. It is added second, so its layers follow the block's in the
    // list and its type replaces BLOCK. Passing NONE makes CreateObstacles read the obstacle from
    // the level.
    case SquareTypes::EMPTY: board.CreateObstacles(&record, square, SquareTypes::NONE); break;
    default: break;
  }
  CreateConveyor(board, square);
  CreatePartitions(board, square);
  CreatePortal(board, square);
  return square;
}

void CreateCollectorArrows(LevelView& board) {
  board.collectorSquares.clear();
  for (const auto [col, row] : board.LC->GetCollectors()) {
    const Ref<Square> square = board.GetSquare(col, row);
    board.collectorSquares.push_back(square);
    Instantiate("Prefabs/arrow_ingredients", &square->GetNode()).SetLocalPosition({0, -0.8f});
  }
}

// Bottom up, so that each drawn colour can avoid the pieces to its left and below.
void GenerateLevelItems(const LevelView& board) {
  for (int col = 0; col < board.LC->maxCols; ++col) {
    for (int row = board.LC->maxRows - 1; row >= 0; --row) {
      const Ref<Square> square = board.GetSquare(col, row);
      // A cell that already has a piece is left alone, and GenItem creates none where the level
      // says EMPTY. A raise of 0 puts the piece straight into its cell.
      if (square->CanGoInto() && !square->item) square->GenItem(0, Item::GenFrom::LevelItems);
    }
  }
}

}  // namespace

void LevelView::GenerateLevel() {
  GameField->DestroyChildren();
  GameField->SetPosition(Vec2(-LC->maxCols, LC->maxRows) / FIELD_OFFSET_DIVISOR +
                         Vec2(0, HasIngredientTarget() ? ROOM_FOR_COLLECTORS : 0));

  totalPlayableSquares = 0;
  for (int row = 0; row < LC->maxRows; ++row) {
    for (int col = 0; col < LC->maxCols; ++col) {
      // The last term is 1 for an even width and 0 for an odd one: the top left cell gets
      // squareSprite1 on 8 columns and keeps the prefab's sprite on 9.
      const bool chessColor = (col + row + (LC->maxCols % 2 == 0)) % 2 == 1;
      const Square& square = CreateSquare(*this, col, row, chessColor);
      if (!square.IsNone() && square.type != SquareTypes::UNDESTROYABLE) ++totalPlayableSquares;
    }
  }
  // Waits until every cell exists, since a cell built early would find no neighbour to its right
  // or below.
  for (const Ref<Square>& square : LC->squaresArray) square->UpdateNeighbourRefs();
  trwbThriving.GenerateRegion(LC->squaresArray);
  trwbUndestroyable.GenerateRegion(LC->squaresArray);

  CreateCollectorArrows(*this);
  largeObstacleManager.CreateLargeObstacles();
  itemGeneratorManager.CreateItemGenerators();
  hiddenObjectManager.CreateHiddenObjects();
  // Comes last, because CanGoInto and the test for a piece must see the cells as the obstacles,
  // generators and hidden objects leave them.
  GenerateLevelItems(*this);
}

// With `sqBlock` the cell is being built from the level. With null the obstacle gets one layer at
// most, and a THRIVING one joins its region at once and plays its effect, where the build leaves
// that to GenerateRegion.
void LevelView::CreateObstacles(const SquareBlocks* sqBlock, Square& square, SquareTypes type) {
  if (type == SquareTypes::NONE) type = LC->levelSquares[LC->IndexOf(square.col, square.row)].obstacle;
  const int topLayer = sqBlock ? sqBlock->nLayer : 0;
  switch (type) {
    case SquareTypes::WIREBLOCK:
      AddObstacleLayers(square, wireBlockPrefab, topLayer, bWireBlockRenderOnlyOneLayer);
      break;
    case SquareTypes::SOLIDBLOCK:
      AddObstacleLayers(square, solidBlockPrefab, topLayer, bSolidBlockRenderOnlyOneLayer);
      break;
    case SquareTypes::THRIVING:
      if (const Ref<Item> buried = std::exchange(square.item, nullptr)) {
        buried->bDestroyed = true;
        buried->GetNode().Destroy();
      }
      break;
    case SquareTypes::UNDESTROYABLE: break;
    // No obstacle here: the cell keeps the type it had, such as EMPTY or BLOCK.
    default: return;
  }
  square.type = type;
  if (type == SquareTypes::THRIVING && !sqBlock) {
    trwbThriving.OnBlockCreated(square);
    if (const auto* effects = GetSqDestroyEffectData(type)) effects->GetEffectParams(0, 0).PlayAt(square.GetNode());
  }
}

Node& LevelView::AddPartition(Square& square, Sprite sprite, const Prefab& prefab) {
  Node& picture = prefab.Instantiate(&square.GetNode());
  picture.GetInChildren<SpriteRenderer>()->sprite = std::move(sprite);
  return picture;
}

void LevelView::GenerateOutlineNew() {
  // Cells with obstacles count as inside, so only gaps in the level and the edge of the grid get a
  // line.
  CreateOutline({borderStraight, borderCornerConvex, borderCornerConcave},
                [](const Square& square) { return !square.IsNone(); });
}

}  // namespace Quindle
