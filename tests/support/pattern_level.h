// Level texts for scripted moves: nine by nine, in five colours laid out so that nothing matches and no swap would.
#pragma once

#include <map>
#include <string>

#include "match/grid/coord.h"

namespace Quindle {

struct PatternLevel {
  static constexpr int SIZE = 9;
  static int ColorAt(Coord at) { return (at.col + 2 * at.row) % 5; }

  // Tokens in place of the pattern's pieces and of plain cells.
  std::map<Coord, std::string> pieces{};
  std::map<Coord, std::string> cells{};
  std::string keys{};

  std::string Text() const {
    std::string cellRows;
    std::string pieceRows;
    for (int row = 0; row < SIZE; ++row) {
      for (int col = 0; col < SIZE; ++col) {
        const Coord at{col, row};
        const char end = col + 1 < SIZE ? ' ' : '\n';
        cellRows += (cells.contains(at) ? cells.at(at) : "10") + end;
        pieceRows += (pieces.contains(at) ? pieces.at(at) : "0," + std::to_string(ColorAt(at))) + end;
      }
    }
    return "SIZE 9/9\nLIMIT 0/20\nSTARS 1000/2000/3000\nTARGETS SCORE:9000000\nCOLOR LIMIT 6\n" + keys + "\n" +
           cellRows + pieceRows;
  }
};

}  // namespace Quindle
