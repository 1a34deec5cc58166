// The rectangle of cells that a large obstacle, a generator or a hidden object lies on, and the rest of what those
// three have in common.
#pragma once

#include <functional>
#include <map>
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
  // On the built board: finds the cells, and makes a node in the middle of the rectangle, under the anchor cell.
  Node& Place(std::string name, float depth);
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
  void Add(const Square& sq, bool byPowerup, int matchClr);
  // Null for a cell that has not been hit.
  const SquareHit* Find(const Square& sq) const;
  void Clear() { m_hits.clear(); }

 private:
  std::map<const Square*, SquareHit> m_hits;
};

// Calls back with the numbers of each entry of "[1,2,3] [4,5,6]". Throws LevelFormatError at the first bad one.
void ReadEntries(std::string_view entries, std::size_t leastNumbers,
                 const std::function<void(const std::vector<int>&)>& add);

// How near the unfinished objects of a goal are to their end, given the steps that each has left. 0 with none.
float PartialCompletion(const std::vector<int>& stepsLeft);

}  // namespace Quindle
