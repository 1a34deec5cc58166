// Small operations on lists and dotted versions.
#pragma once

#include <algorithm>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Quindle::Util {

// `result` becomes the distinct elements of `list`, in order of first occurrence.
template <class T>
void RemoveDuplicates(const std::vector<T>& list, std::vector<T>& result) {
  std::vector<T> distinct;
  for (const T& element : list) {
    if (std::find(distinct.begin(), distinct.end(), element) == distinct.end()) distinct.push_back(element);
  }
  result = std::move(distinct);
}

// Throws std::invalid_argument at a text that is no int.
std::vector<int> StringToIntArray(std::span<const std::string> strArr);

// 1 when v1 is the later version, -1 when it is the earlier, else 0. A missing part is 0, and a position where either
// part is no number is skipped.
int IsVersionLater(std::string_view v1, std::string_view v2);

}  // namespace Quindle::Util
