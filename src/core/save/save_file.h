// "data.bin" in the data folder. A write is whole or absent, and a file that cannot be read is never written over: it
// moves aside to "data.bin.damaged-<n>" first.
#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "core/save/data_item.h"

namespace Quindle {

class SaveFile {
 public:
  static constexpr std::string_view NAME = "data.bin";

  // No entries when the file is missing, empty or unreadable.
  std::vector<DataItem> Read();
  // False when the file is as it was.
  bool Write(std::span<const DataItem> items);
  void Remove();

 private:
  bool MakeRoom();

  bool m_holdsUnreadableFile = false;
};

}  // namespace Quindle
