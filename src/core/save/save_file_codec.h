// Turns the save store's entries into the bytes of "data.bin" and back. The file is an MS-NRBF stream whose root is a
// generic list of DataItem. Both directions are pure; the reader trusts nothing in its input.
#pragma once

#include "core/save/data_item.h"

#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Quindle {

struct SaveFileError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

std::string EncodeSaveFile(std::span<const DataItem> items);

// Throws SaveFileError unless the bytes are one whole stream of the expected shape.
std::vector<DataItem> DecodeSaveFile(std::string_view bytes);

}  // namespace Quindle
