#include "platform/render/renderer.h"

#include "platform/base/log.h"
#include "platform/data/files.h"
#include "platform/render/software_quad.h"
#include "platform/render/texture.h"

namespace Quindle {
namespace {

constexpr int KEEP_UNSEEN_FRAMES = 60 * 60;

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

  const Bitmap pixels = batch.style.grey ? Greyed(Pixels(texture)) : Pixels(texture);
  upload.source = batch.texture;
  upload.revision = texture.revision;
  upload.opaque = IsOpaque(pixels);
  upload.full = Create(pixels);
  upload.half = texture.HasHalfSize() ? Create(Halved(pixels)) : nullptr;
}

Bitmap Renderer::Pixels(const Texture& texture) {
  if (const auto* bitmap = std::get_if<Bitmap>(&texture.source)) return *bitmap;
  if (const auto* file = std::get_if<Texture::File>(&texture.source)) {
    if (auto decoded = Bitmap::Decode(ReadWholeFile(file->path).value_or(""))) return std::move(*decoded);
    Log::Error("Cannot read the picture {}", file->path);
    return BlankBitmap(1, 1);
  }
  Bitmap captured = Capture(*std::get<Texture::Recording>(texture.source));
  while (captured.width > 1.5f * texture.size.x) captured = Halved(captured);
  Unpremultiply(captured);
  return captured;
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

SdlPointer<SDL_Texture> Renderer::Create(const Bitmap& bitmap) const {
  // A graphics driver takes the pixels as they are; SDL's own drawing is fast only in the byte order of its target.
  const Uint32 format = m_isSoftware ? SDL_PIXELFORMAT_ARGB8888 : SDL_PIXELFORMAT_RGBA32;
  SdlPointer<SDL_Texture> texture(
      SDL_CreateTexture(Sdl(), format, SDL_TEXTUREACCESS_STATIC, bitmap.width, bitmap.height));
  SdlPointer<SDL_Surface> pixels = SurfaceOver(bitmap);
  if (m_isSoftware) pixels.reset(SDL_ConvertSurfaceFormat(pixels.get(), format, 0));
  if (!texture || !pixels) {
    Log::Error("Cannot make a texture of {} x {}: {}", bitmap.width, bitmap.height, SDL_GetError());
    return nullptr;
  }
  SDL_UpdateTexture(texture.get(), nullptr, pixels->pixels, pixels->pitch);
  SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
  return texture;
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
