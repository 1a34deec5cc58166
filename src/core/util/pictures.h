// Pictures that were downloaded into the data folder. Embedded ones come from Sprite::Find, and pictures of the screen
// from SnapshotScreen.
#pragma once

#include <optional>
#include <string_view>

#include "platform/render/bitmap.h"
#include "platform/render/sprite.h"

namespace Quindle::Util {

// None, or the empty sprite, when the file is missing or is no picture.
std::optional<Bitmap> GetTex2dFromPath(std::string_view filePath);
Sprite GetSprFromPath(std::string_view path);
// The same for a download that is not kept.
Sprite GetSprFromBytes(std::string_view bytes);

}  // namespace Quindle::Util
