/*
 * Computes the checksum with zlib in one call; empty input gives 0.
 */
#include "platform/data/checksum.h"

#include <zlib.h>

namespace Quindle {

std::uint32_t Crc32(std::string_view bytes) {
  return static_cast<std::uint32_t>(crc32_z(0, reinterpret_cast<const Bytef*>(bytes.data()), bytes.size()));
}

}  // namespace Quindle
