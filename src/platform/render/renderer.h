// Draws lists through one SDL renderer, and holds that renderer's copies of the textures: made when first drawn, and
// dropped when their Texture is gone or has long been out of sight. A Window or a Photographer owns it.
#pragma once

#include <map>
#include <memory>
#include <span>
#include <vector>

#include "platform/render/draw_list.h"
#include "platform/render/surface.h"

namespace Quindle {

class Renderer {
 public:
  explicit Renderer(SdlPointer<SDL_Renderer> renderer);

  // Onto the current target, with the list's top left corner at `offset`; what lies round it becomes black.
  void Draw(const DrawList& list, Vec2 offset = Vec2(0));
  // Frees video memory. Whatever is drawn again is loaded again.
  void DropTextures() { m_uploads.clear(); }

  SDL_Renderer* Sdl() const { return m_renderer.get(); }

 private:
  struct Upload {
    std::weak_ptr<Texture> source;
    int revision = 0;
    SdlPointer<SDL_Texture> full;
    SdlPointer<SDL_Texture> half;
    bool grey = false;
    bool opaque = false;
    int lastFrame = 0;
  };

  void Load(const DrawList::Batch& batch);
  void ReadPage(Upload& upload, const std::string& path, glm::ivec2 size) const;
  Bitmap Capture(const DrawList& list);
  Uint32 TextureFormat() const;
  void Allocate(Upload& upload, glm::ivec2 size, bool withHalf) const;
  void Fill(Upload& upload, int top, const Bitmap& rows) const;
  void Submit(const DrawList& list, const DrawList::Batch& batch);
  void DrawTriangles(SDL_Texture* texture, std::span<const DrawList::Vertex> quads);

  SdlPointer<SDL_Renderer> m_renderer;
  bool m_isSoftware = false;
  // By texture and greyness.
  std::map<std::pair<const Texture*, bool>, Upload> m_uploads;
  std::vector<int> m_indices;
  int m_frame = 0;
};

}  // namespace Quindle
