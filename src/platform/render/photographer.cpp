/*
 * Draws the scene into memory with SDL's software renderer and returns it as a bitmap. The
 * surface, the renderer and its textures are kept between pictures, and are replaced together when
 * the recorded size changes.
 */
#include "platform/render/photographer.h"

#include <cstdint>

#include "platform/render/renderer.h"

namespace Quindle {

struct Photographer::Studio {
  Studio(Vec2 size, std::size_t textureBudget)
      : size(size),
        film(SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y, 32, SDL_PIXELFORMAT_RGB888)),
        renderer(SdlPointer<SDL_Renderer>(SDL_CreateSoftwareRenderer(film.get())), textureBudget) {}

  Vec2 size;
  // Declared before the renderer that draws into it, so it is made first and destroyed last.
  SdlPointer<SDL_Surface> film;
  Renderer renderer;
};

Photographer::Photographer(std::optional<std::size_t> textureBudget) : m_textureBudget(textureBudget) {}
Photographer::~Photographer() = default;

Bitmap Photographer::Take() {
  // The software renderer places things on whole pixels, so it draws at twice the size.
  DrawList list;
  list.Record(2);
  if (!m_studio || m_studio->size != list.size) {
    // With SIZE_MAX the budget drops nothing, though age or a dead Texture still can.
    m_studio = std::make_unique<Studio>(list.size, m_textureBudget.value_or(SIZE_MAX));
  }
  m_studio->renderer.Draw(list);

  Bitmap large = BlankBitmap(list.size.x, list.size.y);
  SDL_RenderReadPixels(m_studio->renderer.Sdl(), nullptr, SDL_PIXELFORMAT_RGBA32, large.pixels.data(),
                       large.width * BYTES_PER_PIXEL);
  return Halved(large);
}

std::size_t Photographer::TextureBytes() const { return m_studio ? m_studio->renderer.TextureBytes() : 0; }

}  // namespace Quindle
