// CRC-32, as zip files use it: for finding damage and for short stable names, not for secrets.
#pragma once

#include <cstdint>
#include <string_view>

namespace Quindle {

std::uint32_t Crc32(std::string_view bytes);

}  // namespace Quindle
