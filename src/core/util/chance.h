// Draws and shuffles on the shared random generator.
#pragma once

#include <span>
#include <utility>
#include <vector>

#include "platform/base/random.h"

namespace Quindle::Util {

// One draw for each element, the last included.
template <class T>
void ShuffleList(std::vector<T>& list) {
  const int count = static_cast<int>(list.size());
  for (int index = 0; index < count; ++index) std::swap(list[index], list[Random::Range(index, count)]);
}

// Between x and y.
inline float RandomRange(Vec2 minMax) { return Random::Range(minMax.x, minMax.y); }
inline float GetRandomFloat(Vec2 minMax) { return RandomRange(minMax); }

// True with that chance, in percent.
bool IsEventProbable(float eventProbability);
// True when a draw from 0 to 100 reaches `probability`: the higher it is, the rarer.
bool CheckProbability(int probability);

// Indices drawn by weight; they may repeat. None is drawn when all weights are 0.
std::vector<int> SelectItemsFromProbabilitiesList(std::span<const int> probabilities, int numOfItemsToSelect);

}  // namespace Quindle::Util
