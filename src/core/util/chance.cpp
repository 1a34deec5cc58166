/*
 * Draws from the shared generator: two percentage tests and a weighted pick.
 */
#include "core/util/chance.h"

#include <numeric>

namespace Quindle::Util {

bool IsEventProbable(float eventProbability) {
  // The first test keeps a draw of exactly 0 from passing at 0 percent.
  return eventProbability > 0 && Random::Value() * 100 <= eventProbability;
}

bool CheckProbability(int probability) { return Random::Range(0, 101) >= probability; }

std::vector<int> SelectItemsFromProbabilitiesList(std::span<const int> probabilities, int numOfItemsToSelect) {
  const int total = std::reduce(probabilities.begin(), probabilities.end());
  std::vector<int> indices;
  for (int round = 0; round < numOfItemsToSelect; ++round) {
    // With weights 1 and 3 the draw is 0 to 3: 0 picks index 0, and 1 to 3 pick index 1, where the
    // remainder first falls below zero.
    int draw = Random::Range(0, total);
    for (std::size_t index = 0; index < probabilities.size(); ++index) {
      draw -= probabilities[index];
      if (draw >= 0) continue;
      indices.push_back(static_cast<int>(index));
      break;
    }
  }
  return indices;
}

}  // namespace Quindle::Util
