// One entry of the save store: a key, its value as text, and whether the backend already holds that value.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace Quindle {

struct DataItem {
  std::string DataKey;
  // The file format can hold a null text, which reads as 0 or as an empty text.
  std::optional<std::string> DataValue;
  bool IsSync = false;

  bool operator==(const DataItem&) const = default;
};

struct DataContainer {
  // In insertion order; a changed key keeps its place.
  std::vector<DataItem> DataItemList;
};

}  // namespace Quindle
