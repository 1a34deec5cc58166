// A picture in memory: RGBA with straight alpha, rows from the top.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

namespace Quindle {

struct Bitmap {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> pixels;

  // From the bytes of a PNG or JPEG file; none when they are damaged or the picture is absurdly large.
  static std::optional<Bitmap> Decode(std::string_view bytes);
  bool SavePng(const std::filesystem::path& file) const;
};

}  // namespace Quindle
