// Draws lists through one SDL renderer, and holds that renderer's copies of the textures: made when first drawn, each
// size of an atlas on its own, and dropped when their Texture is gone, when they have long been out of sight, or when
// they are the longest out of sight and the copies take more than a budget. A Window or a Photographer owns it.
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
  // About what one screen draws. Without a graphics card video memory is the process's own, so pages that the last
  // screen drew go soon after a new one has come.
  static constexpr std::size_t BUDGET_BYTES = std::size_t{40} << 20;

  explicit Renderer(SdlPointer<SDL_Renderer> renderer, std::size_t budgetBytes = BUDGET_BYTES);

  // Onto the current target, with the list's top left corner at `offset`; what lies round it becomes black.
  void Draw(const DrawList& list, Vec2 offset = Vec2(0));
  // Frees video memory. Whatever is drawn again is loaded again.
  void DropTextures() { m_uploads.clear(); }
  // What its copies of the textures take.
  std::size_t TextureBytes() const;

  SDL_Renderer* Sdl() const { return m_renderer.get(); }

 private:
  // A texture as it is drawn: grey or not, and an atlas at full or half size.
  struct Key {
    const Texture* texture = nullptr;
    bool grey = false;
    bool half = false;
    auto operator<=>(const Key&) const = default;
  };

  struct Upload {
    std::weak_ptr<Texture> source;
    int revision = 0;
    SdlPointer<SDL_Texture> texture;
    std::size_t bytes = 0;
    bool opaque = false;
    double lastSeen = 0;
  };

  void Load(const DrawList::Batch& batch);
  void ReadPage(const Key& key, Upload& upload, const std::string& path, glm::ivec2 size) const;
  Bitmap Capture(const DrawList& list);
  Uint32 TextureFormat() const;
  void Allocate(Upload& upload, glm::ivec2 size) const;
  void Fill(const Key& key, Upload& upload, int top, const Bitmap& rows) const;
  void LetGo(const DrawList& coming);
  void Warm();
  void Submit(const DrawList& list, const DrawList::Batch& batch);
  void DrawTriangles(SDL_Texture* texture, std::span<const DrawList::Vertex> quads);

  SdlPointer<SDL_Renderer> m_renderer;
  bool m_isSoftware = false;
  bool m_isWarm = false;
  const std::size_t m_budgetBytes;
  std::map<Key, Upload> m_uploads;
  std::vector<int> m_indices;
};

}  // namespace Quindle
