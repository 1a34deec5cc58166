/*
 * Decodes PNG and JPEG bytes into straight RGBA through SDL_image, once the size read from the
 * header is found acceptable, and saves bitmaps as PNG.
 */
#include "platform/render/bitmap.h"

#include <SDL_image.h>

#include <algorithm>

#include "platform/render/surface.h"

namespace Quindle {
namespace {

constexpr std::uint32_t MAX_SIDE = 4096;

// Bytes past the end are left out, so a truncated file gives a smaller number or 0; the marker
// loop below ends on that 0.
std::uint32_t BigEndian(std::string_view bytes, std::size_t offset, std::size_t count) {
  std::uint32_t value = 0;
  for (const unsigned char byte : bytes.substr(std::min(offset, bytes.size()), count)) value = value << 8 | byte;
  return value;
}

// Read from the header, so that a small file cannot make the decoder allocate gigabytes. 0 for any other format.
std::uint32_t LongestSide(std::string_view bytes) {
  if (bytes.starts_with("\x89PNG")) return std::max(BigEndian(bytes, 16, 4), BigEndian(bytes, 20, 4));
  if (!bytes.starts_with("\xff\xd8")) return 0;
  for (std::size_t at = 2; BigEndian(bytes, at, 1) == 0xff;) {
    const std::uint32_t marker = BigEndian(bytes, at + 1, 1);
    if (marker >= 0xc0 && marker <= 0xc2) return std::max(BigEndian(bytes, at + 5, 2), BigEndian(bytes, at + 7, 2));
    // A 0xff here is padding, passed one byte at a time. Otherwise the marker's two bytes and its
    // segment are skipped; the length counts its own two bytes, so 16 moves on by 18.
    at += marker == 0xff ? 1 : 2 + BigEndian(bytes, at + 2, 2);
  }
  return 0;
}

}  // namespace

std::optional<Bitmap> Bitmap::Decode(std::string_view bytes) {
  if (const std::uint32_t side = LongestSide(bytes); side == 0 || side > MAX_SIDE) return {};
  const SdlPointer<SDL_Surface> decoded(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), bytes.size()), 1));
  if (!decoded) return {};

  Bitmap bitmap = BlankBitmap(decoded->w, decoded->h);
  // Copies alpha as it is; blending would mix the picture into the blank pixels.
  SDL_SetSurfaceBlendMode(decoded.get(), SDL_BLENDMODE_NONE);
  if (SDL_BlitSurface(decoded.get(), nullptr, SurfaceOver(bitmap).get(), nullptr) != 0) return {};
  return bitmap;
}

bool Bitmap::SavePng(const std::filesystem::path& file) const {
  return !pixels.empty() && IMG_SavePNG(SurfaceOver(*this).get(), file.c_str()) == 0;
}

}  // namespace Quindle
