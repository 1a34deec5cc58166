// The rectangle of cells that a large obstacle, a generator or a hidden object lies on, and the rest of what those
// three have in common.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string_view>
#include <vector>

#include "core/vocabulary/square_types.h"
#include "platform/scene/node.h"

namespace Quindle {

class LevelConfig;
class Square;

class Footprint {
 public:
  // The anchor is the top left cell. Throws LevelFormatError when it is off the grid; what overhangs is left out.
  Footprint(int col, int row, int colSpan, int rowSpan);

  // Before the board is built: no cell obstacle is to be made under it.
  void FixSquaresObstacleType(LevelConfig& LC) const;
  // On the built board: finds the cells that it covers, leaving out what overhangs.
  void UpdateSquaresList();
  // Puts the object in the middle of the rectangle, under the anchor cell. Needs the cells.
  Node& Place(Node& object, float depth) const;
  // Lets a booster's tap on the placed object reach the anchor cell, which `GetSqHit` narrows to the cell under it.
  void MakeTappable(Node& object) const;
  void SetType(SquareTypes type) const;

  // Column by column.
  const std::vector<Ref<Square>>& Squares() const { return squares; }
  bool Covers(const Square& sq) const;
  // The covered cell under a point of the screen, if there is one, replaces `sq`.
  void GetSqHit(Vec2 mousePos, Ref<Square>& sq) const;

 private:
  void ForEachPosition(const std::function<void(int col, int row)>& visit) const;

  int col;
  int row;
  int colSpan;
  int rowSpan;
  std::vector<Ref<Square>> squares;
};

struct SquareHit {
  bool byPowerup = false;
  int matchClr = -1;
};

// The cells that have been hit since the last pass over the large objects.
class SquaresHit {
 public:
  // Once by a powerup, the cell stays hit by one for the pass; a colour replaces the first only when it is one.
  void Add(const Square& sq, bool byPowerup, int matchClr);
  // None for a cell that has not been hit.
  std::optional<SquareHit> Find(const Square& sq) const;
  void Clear();

 private:
  std::map<const Square*, bool> mapSqToByPowerup;
  std::map<const Square*, int> mapSqToMatchClr;
};

// Calls back with the numbers of each entry of "[1,2,3] [4,5,6]". Throws LevelFormatError at the first bad one.
void ReadEntries(std::string_view entries, std::size_t leastNumbers,
                 const std::function<void(const std::vector<int>&)>& add);

// How near the unfinished objects of a goal are to their end, given the steps that each has left. 0 with none.
float PartialCompletion(const std::vector<int>& stepsLeft);

}  // namespace Quindle
