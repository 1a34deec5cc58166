// One position of the board's grid, also where there is no cell (type NONE). It lives as long as the board, owns its
// layers and wall pictures as child nodes, and only refers to its piece, walls and portals.
#pragma once

#include <map>
#include <vector>

#include "board/blast.h"
#include "board/cells/hit_mark.h"
#include "board/pieces/item.h"
#include "core/vocabulary/square_types.h"
#include "platform/animation/tween.h"

namespace Quindle {

class Partition;

// Which shapes a match search looks for; NONE is all of them.
enum class FindSeparating { NONE, HORIZONTAL, VERTICAL, BLOCK };

class Square : public Component, public HitMark {
 public:
  // Kind

  bool IsNone() const { return type == SquareTypes::NONE; }
  bool CanGoInto() const {
    return type == SquareTypes::EMPTY || type == SquareTypes::BLOCK || type == SquareTypes::WIREBLOCK ||
           type == SquareTypes::DOUBLEBLOCK;
  }
  bool CanGoOut() const { return type != SquareTypes::WIREBLOCK; }
  bool CanConveyorMove() const { return IsNone() || (CanGoInto() && CanGoOut()); }
  bool IsHaveDestroybleObstacle() const {
    return !IsNone() && type != SquareTypes::EMPTY && type != SquareTypes::UNDESTROYABLE;
  }
  static bool IsLargeObstacle(SquareTypes type) {
    return type >= SquareTypes::LO_MULTILAYER && type <= SquareTypes::LO_MULTISTAGE_COLORED;
  }
  static bool IsItemGenerator(SquareTypes type) { return type >= SquareTypes::ItemGen_01; }

  // Neighbours and walls

  // Needs every cell and every wall to exist.
  void UpdateNeighbourRefs();
  void UpdateFallSqReferences();
  Ref<Square> GetNeighbor(int deltaCol, int deltaRow) const;
  // Those that exist: above, below, left, right; then right above, right below, left above, left below.
  std::vector<Ref<Square>> GetAll4Neighbours() const;
  std::vector<Ref<Square>> GetAll8Neighbours() const;
  Ref<Partition> GetPartitionBottom() const;
  Ref<Partition> GetPartitionRight() const;
  bool NoPartitionHinderingMovementFromAbove() const { return !partitionTop; }
  bool NoPartitionHinderingMovementToBelow() const { return !GetPartitionBottom(); }
  bool NoPartitionHinderingMovementFromAboveLeft() const;
  bool NoPartitionHinderingMovementFromAboveRight() const;
  bool NoPartitionHinderingMovementToBelowLeft() const;
  bool NoPartitionHinderingMovementToBelowRight() const;
  void OnPartitionDestroyed(const Partition& p);

  // Falling

  bool CanGoToBelowSq() const;
  bool CanGoToBelowLeftSq() const;
  bool CanGoToBelowRightSq() const;
  static bool FallPossibleFromAboveSq(const Square& sq);
  // Where this cell's piece falls next, or none. Taking the preferred diagonal changes the preference.
  Ref<Square> CheckIfCanFall();
  // Moves the piece's links one cell down, or through the portal.
  bool FallOut();
  bool HasSolidOrPartitionAbove() const;

  // Pieces and looks

  // None on a NONE cell, and where a level places no piece. It does not check that the cell is free.
  Ref<Item> GenItem(float raiseToHieght, Item::GenFrom genFrom, float fallDelay = 0, int specifiedCol = -1);
  void Highlight(const Item* itm, bool bCreatedPowerup);
  void ClearForSqReuse();
  Vec2 Position() const { return GetNode().Position(); }
  Vec2 LocalPosition() const { return GetNode().LocalPosition(); }

  // Hits

  // Without a blast delay the hit is over when this returns.
  void DestroyBlock(const CellHit& hit);
  void UpdateBlastParams(const Square* blastSq, eBlastType blastType);
  bool DestroyWillRemoveItem() const { return type != SquareTypes::WIREBLOCK || block.empty(); }
  // Also clears the mark of a special piece on the cell.
  void ClearLastHitMoveID();
  void OnShovelApply();

  // Matches

  // The first of the column run, the row run and the 2 x 2 blocks through this cell that has `matches` pieces; else
  // empty. Every piece looked at is added to the board's countedSquares.
  std::vector<Ref<Item>> FindMatchesAround(FindSeparating separating = FindSeparating::NONE, int matches = 3) const;
  void FindMoreMatches(int spr_COLOR, std::vector<Ref<Item>>& countedSquares, FindSeparating separating) const;
  bool MatchesColor(int spr_COLOR) const;

  Ref<Item> item;
  int row = 0;
  int col = 0;
  SquareTypes type = SquareTypes::NONE;
  std::vector<Ref<Node>> block;  // the top layer is last
  Ref<SpriteRenderer> sprite;
  Ref<SpriteRenderer> sprHighlight;
  std::map<SquareTypes, std::vector<Ref<Node>>> mapTiledRegionNametoToPieces;

  // The bottom and right walls belong to the neighbours.
  Ref<Partition> partitionTop;
  Ref<Partition> partitionLeft;
  Ref<Node> goPartitionTop;
  Ref<Node> goPartitionLeft;
  // The portals whose entry, and whose exit, this cell is.
  const Portal* portalIn = nullptr;
  const Portal* portalOut = nullptr;
  Ref<Animator> portalAnim;

  Ref<Square> sqAbove, sqBelow, sqLeft, sqRight, sqLeftAbove, sqRightAbove, sqLeftBelow, sqRightBelow;
  // The neighbours that a piece may fall from, or into.
  Ref<Square> sqFallAbove, sqFallAboveLeft, sqFallAboveRight, sqFallBelow, sqFallBelowLeft, sqFallBelowRight;
  bool bTryFallLeft = true;
  bool bCanGenNewItem = false;

  float blastDelay = 0;
  float blastDislodgeWait = 0;

 private:
  Routine corDestroyBlock(CellHit hit);
  Routine corHighlight(float delay, Color flash);

  RoutineHandle objCorHighlight;
  Tween m_highlightFade;
};

}  // namespace Quindle

using Quindle::Square;
