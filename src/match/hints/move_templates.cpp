/*
 * Holds one constant table for each match shape and hands it out as a span. Each entry places the
 * target cell at (0, 0), names the neighbour that the moving piece comes from, and lists the cells
 * that must already hold its colour. The move search takes the first entry that fits, so the order
 * within a table settles which source a hint shows. The tables live as long as the program, so the
 * spans never dangle.
 */
#include "match/hints/move_templates.h"

namespace Quindle {
namespace {

using namespace Step;

// The gap is in the middle in all four entries: anywhere else, three of the waiting pieces would
// already stand in a row.
constexpr MoveTemplate LINE_OF_FIVE[] = {
    {DOWN, {{-1, 0}, {-2, 0}, {1, 0}, {2, 0}}},
    {UP, {{-1, 0}, {-2, 0}, {1, 0}, {2, 0}}},
    {LEFT, {{0, -1}, {0, -2}, {0, 1}, {0, 2}}},
    {RIGHT, {{0, -1}, {0, -2}, {0, 1}, {0, 2}}},
};

// A corner leaves two sides open for the moving piece, so the four corners take eight entries; a T
// leaves one, which adds four.
constexpr MoveTemplate L_OR_T[] = {
    {RIGHT, {{-1, 0}, {-2, 0}, {0, 1}, {0, 2}}},  {UP, {{-1, 0}, {-2, 0}, {0, 1}, {0, 2}}},
    {LEFT, {{1, 0}, {2, 0}, {0, 1}, {0, 2}}},     {UP, {{1, 0}, {2, 0}, {0, 1}, {0, 2}}},
    {DOWN, {{1, 0}, {2, 0}, {0, -1}, {0, -2}}},   {LEFT, {{1, 0}, {2, 0}, {0, -1}, {0, -2}}},
    {DOWN, {{-1, 0}, {-2, 0}, {0, -1}, {0, -2}}}, {RIGHT, {{-1, 0}, {-2, 0}, {0, -1}, {0, -2}}},
    {DOWN, {{-1, 0}, {1, 0}, {0, -1}, {0, -2}}},  {UP, {{-1, 0}, {1, 0}, {0, 1}, {0, 2}}},
    {LEFT, {{0, -1}, {0, 1}, {1, 0}, {2, 0}}},    {RIGHT, {{0, -1}, {0, 1}, {-1, 0}, {-2, 0}}},
};

constexpr MoveTemplate LINE_OF_FOUR[] = {
    {DOWN, {{-1, 0}, {-2, 0}, {1, 0}}}, {DOWN, {{-1, 0}, {1, 0}, {2, 0}}},  {UP, {{-1, 0}, {-2, 0}, {1, 0}}},
    {UP, {{-1, 0}, {1, 0}, {2, 0}}},    {RIGHT, {{0, -1}, {0, 1}, {0, 2}}}, {RIGHT, {{0, -1}, {0, -2}, {0, 1}}},
    {LEFT, {{0, -1}, {0, 1}, {0, 2}}},  {LEFT, {{0, -1}, {0, -2}, {0, 1}}},
};

// The target is one corner of the square, and the piece comes from either of the two sides that
// face away from it.
constexpr MoveTemplate BLOCK[] = {
    {RIGHT, {{-1, 0}, {0, 1}, {-1, 1}}},   {UP, {{-1, 0}, {0, 1}, {-1, 1}}},     {UP, {{1, 0}, {0, 1}, {1, 1}}},
    {LEFT, {{1, 0}, {0, 1}, {1, 1}}},      {DOWN, {{1, 0}, {0, -1}, {1, -1}}},   {LEFT, {{1, 0}, {0, -1}, {1, -1}}},
    {RIGHT, {{-1, 0}, {0, -1}, {-1, -1}}}, {DOWN, {{-1, 0}, {0, -1}, {-1, -1}}},
};

constexpr MoveTemplate LINE_OF_THREE[] = {
    {DOWN, {{-1, 0}, {-2, 0}}},  {UP, {{-1, 0}, {-2, 0}}},    {DOWN, {{1, 0}, {2, 0}}},   {UP, {{1, 0}, {2, 0}}},
    {RIGHT, {{0, -1}, {0, -2}}}, {RIGHT, {{0, 1}, {0, 2}}},   {LEFT, {{0, -1}, {0, -2}}}, {LEFT, {{0, 1}, {0, 2}}},
    {LEFT, {{1, 0}, {2, 0}}},    {RIGHT, {{-1, 0}, {-2, 0}}}, {UP, {{0, 1}, {0, 2}}},     {DOWN, {{0, -1}, {0, -2}}},
    {DOWN, {{-1, 0}, {1, 0}}},   {UP, {{-1, 0}, {1, 0}}},     {RIGHT, {{0, -1}, {0, 1}}}, {LEFT, {{0, -1}, {0, 1}}},
};

}  // namespace

std::span<const MoveTemplate> MoveTemplatesOf(MoveShape shape) {
  switch (shape) {
    case MoveShape::LineOfFive: return LINE_OF_FIVE;
    case MoveShape::LOrT: return L_OR_T;
    case MoveShape::LineOfFour: return LINE_OF_FOUR;
    case MoveShape::Block: return BLOCK;
    case MoveShape::LineOfThree: return LINE_OF_THREE;
  }
  // Reached only by a value outside the enumerators; an empty span makes the caller's loop find
  // nothing.
  return {};
}

}  // namespace Quindle
