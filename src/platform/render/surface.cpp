/*
 * Works on bitmaps of four bytes per pixel whose rows lie end to end. BlankBitmap supplies zeroed
 * pixels and SurfaceOver lets SDL read or write a bitmap in place; Halved joins the two to scale.
 * The other routines touch the bytes directly, with alpha as the fourth byte of a pixel.
 */
#include "platform/render/surface.h"

#include <algorithm>

namespace Quindle {

Bitmap BlankBitmap(int width, int height) {
  return {width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height * BYTES_PER_PIXEL)};
}

SdlPointer<SDL_Surface> SurfaceOver(const Bitmap& bitmap) {
  return SdlPointer<SDL_Surface>(
      SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(bitmap.pixels.data()), bitmap.width, bitmap.height,
                                         32, bitmap.width * BYTES_PER_PIXEL, SDL_PIXELFORMAT_RGBA32));
}

Bitmap Halved(const Bitmap& bitmap) {
  // Odd sides round down, but none falls below one pixel: 5 by 1 becomes 2 by 1.
  Bitmap half = BlankBitmap(std::max(1, bitmap.width / 2), std::max(1, bitmap.height / 2));
  // Both views last until the end of this statement, and SDL writes straight into half's pixels.
  SDL_SoftStretchLinear(SurfaceOver(bitmap).get(), nullptr, SurfaceOver(half).get(), nullptr);
  return half;
}

Bitmap RowsOf(const Bitmap& bitmap, int top, int count) {
  const auto rowBytes = static_cast<std::ptrdiff_t>(bitmap.width) * BYTES_PER_PIXEL;
  const auto first = bitmap.pixels.begin() + top * rowBytes;
  return {bitmap.width, count, std::vector<std::uint8_t>(first, first + count * rowBytes)};
}

Bitmap Greyed(Bitmap bitmap) {
  for (auto *pixel = bitmap.pixels.data(), *end = pixel + bitmap.pixels.size(); pixel < end; pixel += BYTES_PER_PIXEL) {
    // The weights add up to 256, so white stays 255 after the shift. The sum is complete before a
    // channel is overwritten.
    pixel[0] = pixel[1] = pixel[2] = (77 * pixel[0] + 151 * pixel[1] + 28 * pixel[2]) >> 8;
  }
  return bitmap;
}

void Unpremultiply(Bitmap& bitmap) {
  for (auto *pixel = bitmap.pixels.data(), *end = pixel + bitmap.pixels.size(); pixel < end; pixel += BYTES_PER_PIXEL) {
    // Alpha 0 would divide by zero, and 255 would change nothing.
    if (pixel[3] == 0 || pixel[3] == 255) continue;
    // A channel of 64 at alpha 128 becomes 127. The cap holds a channel that exceeds its alpha to
    // 255.
    for (int channel = 0; channel < 3; ++channel) pixel[channel] = std::min(255, pixel[channel] * 255 / pixel[3]);
  }
}

bool IsOpaque(const Bitmap& bitmap) {
  for (auto *pixel = bitmap.pixels.data(), *end = pixel + bitmap.pixels.size(); pixel < end; pixel += BYTES_PER_PIXEL) {
    if (pixel[3] != 255) return false;
  }
  return true;
}

}  // namespace Quindle
