/*
 * Reads and decodes picture bytes and wraps the bitmap in a sprite. A failed read and a failed
 * decode end in the same empty result, so callers cannot tell them apart.
 */
#include "core/util/pictures.h"

#include "platform/data/files.h"

namespace Quindle::Util {

std::optional<Bitmap> GetTex2dFromPath(std::string_view filePath) {
  const std::optional<std::string> bytes = Files::Read(filePath);
  return bytes ? Bitmap::Decode(*bytes) : std::nullopt;
}

Sprite GetSprFromPath(std::string_view path) {
  std::optional<Bitmap> bitmap = GetTex2dFromPath(path);
  return bitmap ? Sprite::FromBitmap(std::move(*bitmap), std::string(path)) : Sprite();
}

Sprite GetSprFromBytes(std::string_view bytes) {
  std::optional<Bitmap> bitmap = Bitmap::Decode(bytes);
  return bitmap ? Sprite::FromBitmap(std::move(*bitmap)) : Sprite();
}

}  // namespace Quindle::Util
