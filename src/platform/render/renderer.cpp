#include "platform/render/renderer.h"

#include <malloc.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <numeric>
#include <set>

#include "platform/base/frame_time.h"
#include "platform/base/log.h"
#include "platform/render/software_quad.h"
#include "platform/render/texture.h"

namespace Quindle {
namespace {

// In seconds of real time: what has been out of sight so long goes, and what was seen so lately stays.
constexpr double KEEP_UNSEEN = 60;
constexpr double KEEP_RECENT = 2;
// Even, so that halving the strips is halving the page.
constexpr int STRIP_ROWS = 64;
// Textures, which come and go with the screens, are held in the process's own memory where there is no graphics card.
// Left to itself the allocator would take such blocks from its heap once one had been freed, and could not give the
// heap back for the live blocks between them; from this size on, each has pages of its own that go back when freed.
constexpr int OWN_PAGES_FROM_BYTES = 1 << 20;

SDL_Rect ToSdl(const Rect& rect) {
  const glm::ivec2 corner(rect.min), size(rect.Size());
  return {corner.x, corner.y, size.x, size.y};
}

}  // namespace

Renderer::Renderer(SdlPointer<SDL_Renderer> renderer, std::size_t budgetBytes)
    : m_renderer(std::move(renderer)), m_budgetBytes(budgetBytes) {
  mallopt(M_MMAP_THRESHOLD, OWN_PAGES_FROM_BYTES);
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(Sdl(), &info);
  m_isSoftware = info.flags & SDL_RENDERER_SOFTWARE;
}

void Renderer::Draw(const DrawList& list, Vec2 offset) {
  if (!std::exchange(m_isWarm, true) && !m_isSoftware) Warm();
  // Room is made before the new picture's textures come, so that the old and the new are never held together.
  if (!SDL_GetRenderTarget(Sdl())) LetGo(list);
  // Loading a snapshot draws, so it all comes before this picture is begun.
  for (const auto& batch : list.batches) Load(batch);

  const bool hasMargins = offset != Vec2(0);
  const auto setColor = [this](Color c) { SDL_SetRenderDrawColor(Sdl(), c.r * 255, c.g * 255, c.b * 255, c.a * 255); };
  SDL_RenderSetClipRect(Sdl(), nullptr);
  setColor(hasMargins ? Color::Black() : list.background);
  SDL_RenderClear(Sdl());
  const SDL_Rect viewport = ToSdl({offset, offset + list.size});
  SDL_RenderSetViewport(Sdl(), &viewport);
  if (hasMargins) {
    setColor(list.background);
    SDL_SetRenderDrawBlendMode(Sdl(), SDL_BLENDMODE_NONE);
    SDL_RenderFillRect(Sdl(), nullptr);
  }
  for (const auto& batch : list.batches) Submit(list, batch);
}

// A driver that draws on the processor compiles its code for each way of drawing when it is first used, which can
// take longer than a frame. So the first picture, which the player waits for anyway, uses each way once: each blend,
// with no texture and with textures whose sides are and are not powers of two. What it draws is cleared.
void Renderer::Warm() {
  std::vector<SdlPointer<SDL_Texture>> textures;
  for (const int side : {3, 4}) {
    const Bitmap pixels = BlankBitmap(side, side);
    Upload upload;
    Allocate(upload, {side, side});
    Fill({}, upload, 0, pixels);
    textures.push_back(std::move(upload.texture));
  }
  textures.emplace_back();
  const std::array<DrawList::Vertex, 4> quad{{{{0, 0}, {255, 255, 255, 255}, {0, 0}},
                                              {{1, 0}, {255, 255, 255, 255}, {1, 0}},
                                              {{1, 1}, {255, 255, 255, 255}, {1, 1}},
                                              {{0, 1}, {255, 255, 255, 255}, {0, 1}}}};
  for (const SDL_BlendMode blend : {SDL_BLENDMODE_NONE, SDL_BLENDMODE_BLEND, SDL_BLENDMODE_ADD}) {
    SDL_SetRenderDrawBlendMode(Sdl(), blend);
    for (const auto& texture : textures) {
      if (texture) SDL_SetTextureBlendMode(texture.get(), blend);
      DrawTriangles(texture.get(), quad);
    }
  }
  SDL_RenderFlush(Sdl());
}

std::size_t Renderer::TextureBytes() const {
  return std::transform_reduce(m_uploads.begin(), m_uploads.end(), std::size_t{0}, std::plus(),
                               [](const auto& entry) { return entry.second.bytes; });
}

// What the coming picture shows stays, and so does what was seen a moment ago, so that a blinking sprite is not
// loaded again each time it comes back. What the picture has yet to load counts against the budget already.
void Renderer::LetGo(const DrawList& coming) {
  const double now = Time::RealNow();
  std::erase_if(m_uploads, [now](const auto& entry) {
    return entry.second.source.expired() || now - entry.second.lastSeen > KEEP_UNSEEN;
  });
  std::size_t bytes = TextureBytes();
  std::set<Key> toLoad;
  for (const auto& batch : coming.batches) {
    if (!batch.texture) continue;
    const Key key{batch.style.texture, batch.style.grey, batch.style.halfSize};
    if (const auto found = m_uploads.find(key); found != m_uploads.end()) {
      found->second.lastSeen = now;
    } else if (toLoad.insert(key).second) {
      const glm::ivec2 size(batch.texture->size);
      bytes += std::size_t{BYTES_PER_PIXEL} * size.x * size.y / (key.half ? 4 : 1);
    }
  }

  std::vector<std::map<Key, Upload>::iterator> unseen;
  for (auto entry = m_uploads.begin(); entry != m_uploads.end(); ++entry) {
    if (now - entry->second.lastSeen > KEEP_RECENT) unseen.push_back(entry);
  }
  std::ranges::sort(unseen, {}, [](const auto& entry) { return entry->second.lastSeen; });
  for (const auto& entry : unseen) {
    if (bytes <= m_budgetBytes) break;
    bytes -= entry->second.bytes;
    m_uploads.erase(entry);
  }
}

void Renderer::Load(const DrawList::Batch& batch) {
  if (!batch.texture) return;
  const Texture& texture = *batch.texture;
  const Key key{&texture, batch.style.grey, batch.style.halfSize};
  Upload& upload = m_uploads[key];
  upload.lastSeen = Time::RealNow();
  // An expired source means that a dead texture had this address.
  if (!upload.source.expired() && upload.revision == texture.revision) return;

  const bool isNew = upload.source.expired();
  const int since = std::exchange(upload.revision, texture.revision);
  upload.source = batch.texture;
  if (const auto* file = std::get_if<Texture::File>(&texture.source)) {
    const glm::ivec2 size(texture.size);
    upload.opaque = true;
    Allocate(upload, key.half ? size / 2 : size);
    ReadPage(key, upload, file->path, texture.size);
  } else if (const auto* bitmap = std::get_if<Bitmap>(&texture.source)) {
    // A page of glyphs changes often, and a driver is slow to free what it has drawn from; so only the rows that
    // changed go again.
    if (isNew) {
      upload.opaque = true;
      Allocate(upload, texture.size);
      Fill(key, upload, 0, *bitmap);
    } else {
      const auto [top, bottom] = texture.RowsChangedSince(since);
      if (top < bottom) Fill(key, upload, top, RowsOf(*bitmap, top, bottom - top));
    }
  } else {
    upload.opaque = true;
    Bitmap captured = Capture(*std::get<Texture::Recording>(texture.source));
    while (captured.width > 1.5f * texture.size.x) captured = Halved(captured);
    Unpremultiply(captured);
    Allocate(upload, {captured.width, captured.height});
    Fill(key, upload, 0, captured);
  }
}

// A page of the content build is plain RGBA. It goes through in strips, and is never whole in our own memory.
void Renderer::ReadPage(const Key& key, Upload& upload, const std::string& path, glm::ivec2 size) const {
  std::ifstream file(path, std::ios::binary);
  for (int top = 0; top < size.y; top += STRIP_ROWS) {
    Bitmap strip = BlankBitmap(size.x, std::min(STRIP_ROWS, size.y - top));
    file.read(reinterpret_cast<char*>(strip.pixels.data()), strip.pixels.size());
    if (key.half) strip = Halved(strip);
    Fill(key, upload, key.half ? top / 2 : top, strip);
  }
  if (!file) Log::Error("Cannot read the picture {}", path);
}

Bitmap Renderer::Capture(const DrawList& list) {
  for (const auto& batch : list.batches) Load(batch);
  Bitmap bitmap = BlankBitmap(list.size.x, list.size.y);
  const SdlPointer<SDL_Texture> target(
      SDL_CreateTexture(Sdl(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, bitmap.width, bitmap.height));
  if (!target || SDL_SetRenderTarget(Sdl(), target.get()) != 0) return bitmap;
  Draw(list);
  SDL_RenderReadPixels(Sdl(), nullptr, SDL_PIXELFORMAT_RGBA32, bitmap.pixels.data(), bitmap.width * BYTES_PER_PIXEL);
  SDL_SetRenderTarget(Sdl(), nullptr);
  return bitmap;
}

// A graphics driver takes the pixels as they are; SDL's own drawing is fast only in the byte order of its target.
Uint32 Renderer::TextureFormat() const { return m_isSoftware ? SDL_PIXELFORMAT_ARGB8888 : SDL_PIXELFORMAT_RGBA32; }

void Renderer::Allocate(Upload& upload, glm::ivec2 size) const {
  upload.texture.reset(SDL_CreateTexture(Sdl(), TextureFormat(), SDL_TEXTUREACCESS_STATIC, size.x, size.y));
  upload.bytes = upload.texture ? std::size_t{BYTES_PER_PIXEL} * size.x * size.y : 0;
  if (!upload.texture) return Log::Error("Cannot make a texture of {} x {}: {}", size.x, size.y, SDL_GetError());
  SDL_SetTextureScaleMode(upload.texture.get(), SDL_ScaleModeLinear);
}

void Renderer::Fill(const Key& key, Upload& upload, int top, const Bitmap& rows) const {
  const Bitmap greyed = key.grey ? Greyed(rows) : Bitmap();
  const Bitmap& shown = key.grey ? greyed : rows;
  upload.opaque = upload.opaque && IsOpaque(shown);
  SdlPointer<SDL_Surface> pixels = SurfaceOver(shown);
  if (m_isSoftware) pixels.reset(SDL_ConvertSurfaceFormat(pixels.get(), TextureFormat(), 0));
  const SDL_Rect area{0, top, shown.width, shown.height};
  if (pixels && upload.texture) SDL_UpdateTexture(upload.texture.get(), &area, pixels->pixels, pixels->pitch);
}

void Renderer::Submit(const DrawList& list, const DrawList::Batch& batch) {
  const DrawList::Style& style = batch.style;
  SDL_BlendMode blend = style.additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
  SDL_Texture* texture = nullptr;
  if (style.texture) {
    const Upload& upload = m_uploads.at({style.texture, style.grey, style.halfSize});
    texture = upload.texture.get();
    if (!texture) return;
    if (upload.opaque && !batch.translucent && !style.additive) blend = SDL_BLENDMODE_NONE;
    SDL_SetTextureBlendMode(texture, blend);
  }
  SDL_SetRenderDrawBlendMode(Sdl(), blend);
  const SDL_Rect clip = ToSdl(style.clip);
  SDL_RenderSetClipRect(Sdl(), style.clip.Size() == list.size ? nullptr : &clip);

  const auto vertices = std::span(list.vertices).subspan(batch.firstVertex, batch.quads * 4);
  if (!m_isSoftware) return DrawTriangles(texture, vertices);
  for (std::size_t first = 0; first < vertices.size(); first += 4) {
    const auto quad = vertices.subspan(first).first<4>();
    if (!CopyQuad(Sdl(), texture, quad)) DrawTriangles(texture, quad);
  }
}

void Renderer::DrawTriangles(SDL_Texture* texture, std::span<const DrawList::Vertex> quads) {
  const int count = static_cast<int>(quads.size());
  for (int first = m_indices.size() / 6 * 4; first < count; first += 4) {
    m_indices.insert(m_indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
  }
  constexpr int STRIDE = sizeof(DrawList::Vertex);
  SDL_RenderGeometryRaw(Sdl(), texture, &quads[0].position.x, STRIDE,
                        reinterpret_cast<const SDL_Color*>(quads[0].color.data()), STRIDE, &quads[0].uv.x, STRIDE,
                        count, m_indices.data(), count / 4 * 6, sizeof(int));
}

}  // namespace Quindle
