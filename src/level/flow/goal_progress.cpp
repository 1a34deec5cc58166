/*
 * Works out how much of each goal is left and turns that into one weighted percentage. On request
 * it also credits the half-done unit of each open goal: generators may add to it for any kind, and
 * then pieces, cells, hidden objects or large obstacles by the goal's type. Nothing is cached, so
 * each call walks the board as it stands.
 */
#include "level/flow/goal_progress.h"

#include <algorithm>
#include <cmath>

#include "board/cells/square.h"
#include "board/pieces/special_item_prefab.h"
#include "level/level_manager.h"
#include "level/rules/level_rules.h"
#include "match/match_engine.h"

namespace Quindle {
namespace {

using enum TargetType;

bool Within(TargetType type, TargetType first, TargetType last) { return type >= first && type <= last; }

// Halves with every layer that the things have left on average.
float ByLayersLeft(int things, int layers) { return things == 0 ? 0 : std::exp2(-static_cast<float>(layers) / things); }

}  // namespace

int GoalProgress::Left(const TargetData& goal) const {
  // A score of 1200 against a goal of 1000 gives -200, which becomes 0.
  return std::max(0, goal.type == SCORE ? goal.count - m_level.score.Score() : goal.left);
}

float GoalProgress::GetPercentTargetsCompleted(bool bIncludePartial) const {
  float done = 0;
  float total = 0;
  for (const TargetData& goal : m_level.LC->targets) {
    auto left = static_cast<float>(Left(goal));
    // Only an open goal gets partial credit, so a finished one does not count beyond its full
    // amount.
    if (bIncludePartial && left > 0) left -= GetPartialCompletion(goal.type);
    const auto scale = targetTypeCompletionScales.find(goal.type);
    const float weight = scale == targetTypeCompletionScales.end() ? 0 : scale->second;
    // Goals of 10 and 20 with weights 1 and 3, of which 5 and 20 are left, give 5 done out of 70.
    done += weight * (goal.count - left);
    total += weight * goal.count;
  }
  return PercentOf(done, total);
}

float GoalProgress::GetPartialCompletion(TargetType type) const {
  float partial = m_level.itemGeneratorManager.GetPartialCompletion(type);
  // These tests rely on the order of the enum: a kind inserted between two bounds joins that
  // group.
  if (Within(type, INGREDIENT1, INGREDIENT2) || Within(type, SI_SINGLESTAGE, SI_MULTISTAGE_COLORED)) {
    partial += PartialOfPieces(type);
  } else if (Within(type, SOLID_BLOCK, DOUBLE_BLOCK)) {
    partial += PartialOfCells(type);
  } else if (type == HIDDEN_OBJECT) {
    partial += m_level.hiddenObjectManager.GetPartialCompletion(type);
  } else if (type == LO_MULTISTAGE || type == LO_MULTISTAGE_PINATA || type == LO_MULTISTAGE_HIDDEN ||
             type == LO_MULTISTAGE_COLORED) {
    partial += m_level.largeObstacleManager.GetPartialCompletion(type);
  }
  return partial;
}

float GoalProgress::PartialOfPieces(TargetType type) const {
  int pieces = 0;
  int layers = 0;
  for (const Ref<Item>& item : m_level.match->queries.GetItems()) {
    if (!LevelTargets::ItemTypeMatchesTargetType(*item, type)) continue;
    ++pieces;
    // A piece without layers of its own counts as one layer.
    layers += item->siInst ? static_cast<int>(item->siInst->layers.size()) : 1;
  }
  // Two pieces with four layers between them give 0.002 + 0.25.
  return pieces / 1000.f + ByLayersLeft(pieces, layers);
}

float GoalProgress::PartialOfCells(TargetType type) const {
  int cells = 0;
  int layers = 0;
  for (const Ref<Square>& square : m_level.GetSquaresArray()) {
    if (!LevelTargets::SquareTypeMatchesTargetType(square->type, type)) continue;
    ++cells;
    layers += static_cast<int>(square->block.size());
  }
  // Four cells with six layers give 2 to the power of -1.5, about 0.35; no cells give 0.
  return ByLayersLeft(cells, layers);
}

}  // namespace Quindle
