// A picture to draw: a region of a texture. It is a value, cheap to copy; the empty sprite draws nothing.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/base/geometry.h"

namespace Quindle {

struct Bitmap;
class Texture;

// The fixed edges of a nine-slice picture.
struct Borders {
  float left = 0;
  float top = 0;
  float right = 0;
  float bottom = 0;
};

class Sprite {
 public:
  struct Data {
    std::string name;
    std::shared_ptr<Texture> texture;
    // In the texture's pixels, from its top left.
    Rect region;
    // In art units (the drawing's viewBox), as are the borders.
    Vec2 size{0};
    Borders borders;
  };

  Sprite() = default;
  explicit Sprite(std::shared_ptr<const Data> data) : m_data(std::move(data)) {}

  // From the content's table. An unknown name is logged as an error and gives the empty sprite.
  static Sprite Named(std::string_view name);
  // For names that come from outside: an unknown one quietly gives the empty sprite.
  static Sprite Find(std::string_view name);
  static Sprite FromBitmap(Bitmap bitmap, std::string name = {});

  explicit operator bool() const { return m_data != nullptr; }
  bool operator==(const Sprite&) const = default;
  std::string_view Name() const { return m_data ? std::string_view(m_data->name) : std::string_view(); }
  Vec2 Size() const { return m_data ? m_data->size : Vec2(0); }
  const Data* GetData() const { return m_data.get(); }

 private:
  std::shared_ptr<const Data> m_data;
};

}  // namespace Quindle
