// Bitmaps as SDL sees them, and the pixel work that drawing needs. For the sources of src/platform only.
#pragma once

#include <SDL.h>

#include <memory>

#include "platform/render/bitmap.h"

namespace Quindle {

struct SdlDeleter {
  void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
  void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
  void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
  void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
};

template <class T>
using SdlPointer = std::unique_ptr<T, SdlDeleter>;

constexpr int BYTES_PER_PIXEL = 4;

Bitmap BlankBitmap(int width, int height);
// A view of the bitmap's pixels, which must outlive it.
SdlPointer<SDL_Surface> SurfaceOver(const Bitmap& bitmap);

Bitmap Halved(const Bitmap& bitmap);
// `count` rows of the bitmap, from `top`.
Bitmap RowsOf(const Bitmap& bitmap, int top, int count);
Bitmap Greyed(Bitmap bitmap);
// Blending onto a clear target leaves the colours multiplied by their alpha; this undoes that.
void Unpremultiply(Bitmap& bitmap);
bool IsOpaque(const Bitmap& bitmap);

}  // namespace Quindle
