#include "platform/render/renderer.h"

#include <fstream>

#include "platform/base/log.h"
#include "platform/render/software_quad.h"
#include "platform/render/texture.h"

namespace Quindle {
namespace {

constexpr int KEEP_UNSEEN_FRAMES = 60 * 60;
// Even, so that halving the strips is halving the page.
constexpr int STRIP_ROWS = 64;

SDL_Rect ToSdl(const Rect& rect) {
  const glm::ivec2 corner(rect.min), size(rect.Size());
  return {corner.x, corner.y, size.x, size.y};
}

}  // namespace

Renderer::Renderer(SdlPointer<SDL_Renderer> renderer) : m_renderer(std::move(renderer)) {
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(Sdl(), &info);
  m_isSoftware = info.flags & SDL_RENDERER_SOFTWARE;
}

void Renderer::Draw(const DrawList& list, Vec2 offset) {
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

  if (SDL_GetRenderTarget(Sdl())) return;
  ++m_frame;
  std::erase_if(m_uploads, [this](const auto& entry) {
    return entry.second.source.expired() || m_frame - entry.second.lastFrame > KEEP_UNSEEN_FRAMES;
  });
}

void Renderer::Load(const DrawList::Batch& batch) {
  if (!batch.texture) return;
  const Texture& texture = *batch.texture;
  Upload& upload = m_uploads[{&texture, batch.style.grey}];
  upload.lastFrame = m_frame;
  // An expired source means that a dead texture had this address.
  if (!upload.source.expired() && upload.revision == texture.revision) return;

  const bool isNew = upload.source.expired();
  upload.source = batch.texture;
  upload.revision = texture.revision;
  upload.grey = batch.style.grey;
  upload.opaque = true;
  if (const auto* file = std::get_if<Texture::File>(&texture.source)) {
    Allocate(upload, texture.size, texture.HasHalfSize());
    ReadPage(upload, file->path, texture.size);
  } else if (const auto* bitmap = std::get_if<Bitmap>(&texture.source)) {
    // A page of glyphs changes often, and a driver is slow to free what it has drawn from.
    if (isNew) Allocate(upload, texture.size, false);
    Fill(upload, 0, *bitmap);
  } else {
    Bitmap captured = Capture(*std::get<Texture::Recording>(texture.source));
    while (captured.width > 1.5f * texture.size.x) captured = Halved(captured);
    Unpremultiply(captured);
    Allocate(upload, {captured.width, captured.height}, false);
    Fill(upload, 0, captured);
  }
}

// A page of the content build is plain RGBA. It goes through in strips, and is never whole in our own memory.
void Renderer::ReadPage(Upload& upload, const std::string& path, glm::ivec2 size) const {
  std::ifstream file(path, std::ios::binary);
  for (int top = 0; top < size.y; top += STRIP_ROWS) {
    Bitmap strip = BlankBitmap(size.x, std::min(STRIP_ROWS, size.y - top));
    file.read(reinterpret_cast<char*>(strip.pixels.data()), strip.pixels.size());
    Fill(upload, top, strip);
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

void Renderer::Allocate(Upload& upload, glm::ivec2 size, bool withHalf) const {
  const auto create = [this](glm::ivec2 sides) {
    SdlPointer<SDL_Texture> made(SDL_CreateTexture(Sdl(), TextureFormat(), SDL_TEXTUREACCESS_STATIC, sides.x, sides.y));
    if (!made) Log::Error("Cannot make a texture of {} x {}: {}", sides.x, sides.y, SDL_GetError());
    SDL_SetTextureScaleMode(made.get(), SDL_ScaleModeLinear);
    return made;
  };
  upload.full = create(size);
  upload.half = withHalf ? create(size / 2) : nullptr;
}

void Renderer::Fill(Upload& upload, int top, const Bitmap& rows) const {
  const auto update = [this](SDL_Texture* texture, int y, const Bitmap& bitmap) {
    SdlPointer<SDL_Surface> pixels = SurfaceOver(bitmap);
    if (m_isSoftware) pixels.reset(SDL_ConvertSurfaceFormat(pixels.get(), TextureFormat(), 0));
    const SDL_Rect area{0, y, bitmap.width, bitmap.height};
    if (pixels) SDL_UpdateTexture(texture, &area, pixels->pixels, pixels->pitch);
  };
  const Bitmap greyed = upload.grey ? Greyed(rows) : Bitmap();
  const Bitmap& shown = upload.grey ? greyed : rows;
  upload.opaque = upload.opaque && IsOpaque(shown);
  if (upload.full) update(upload.full.get(), top, shown);
  if (upload.half) update(upload.half.get(), top / 2, Halved(shown));
}

void Renderer::Submit(const DrawList& list, const DrawList::Batch& batch) {
  const DrawList::Style& style = batch.style;
  SDL_BlendMode blend = style.additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
  SDL_Texture* texture = nullptr;
  if (style.texture) {
    const Upload& upload = m_uploads.at({style.texture, style.grey});
    texture = (style.halfSize ? upload.half : upload.full).get();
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
