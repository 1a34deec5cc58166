/*
 * Makes sprites from the content's table or from bitmaps. Table rows that name the same page share
 * one texture; bitmaps with both sides up to 128 pixels are packed on shared pages, and larger
 * ones get a texture of their own. Either way the sprite holds constant, shared Data that keeps
 * its texture alive.
 */
#include "platform/render/sprite.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <sstream>

#include "platform/base/launch.h"
#include "platform/base/log.h"
#include "platform/device/content_folder.h"
#include "platform/render/surface.h"
#include "platform/render/texture.h"

namespace Quindle {
namespace {

class SpriteTable {
 public:
  SpriteTable() {
    std::map<std::string, std::shared_ptr<Texture>> pages;
    for (const auto& row : ReadContentTable("sprites.txt")) {
      Sprite::Data data{row.at(0)};
      Vec2 pageSize, pixels;
      auto& [left, top, right, bottom] = data.borders;
      // Twelve numbers, in this order: page size, region corner, region size, art size, borders.
      std::istringstream(row.at(2)) >> pageSize.x >> pageSize.y >> data.region.min.x >> data.region.min.y >> pixels.x >>
          pixels.y >> data.size.x >> data.size.y >> left >> top >> right >> bottom;
      data.region.max = data.region.min + pixels;

      auto& page = pages[row.at(1)];
      // The first row to name a page fixes its size and flag for the later ones; the flag is true
      // when that row's region differs in size from the page.
      if (!page) page = std::make_shared<Texture>(Texture::File{ContentFile(row[1]), pixels != pageSize}, pageSize);
      data.texture = page;
      // Of two rows with the same name, emplace keeps the first.
      m_sprites.emplace(row[0], std::make_shared<const Sprite::Data>(std::move(data)));
    }
  }

  Sprite Find(std::string_view name) const {
    const auto found = m_sprites.find(name);
    return found == m_sprites.end() ? Sprite() : found->second;
  }

 private:
  std::map<std::string, Sprite, std::less<>> m_sprites;
};

// Gathers small bitmaps, mostly glyphs, on shared pages, so that a text is drawn in one call. A full page is left to
// the sprites that use it.
class BitmapPacker {
 public:
  static constexpr int MAX_SIDE = 128;

  // Fills shelves from left to right, each as high as its tallest bitmap with the rim. data.size
  // must already be set, in pixels, since the region is built from it.
  void Place(const Bitmap& bitmap, Sprite::Data& data) {
    const int width = bitmap.width + 2, height = bitmap.height + 2;
    // At m_x 750 a bitmap 20 wide needs 22 with its rim; 772 is over 768, so a new shelf begins.
    // This comes before the page test, which needs the new m_y.
    if (m_x + width > PAGE_SIDE) {
      m_x = 0;
      m_y += std::exchange(m_shelfHeight, 0);
    }
    if (!m_page || m_y + height > PAGE_SIDE) {
      m_page = std::make_shared<Texture>(BlankBitmap(PAGE_SIDE, PAGE_SIDE), Vec2(PAGE_SIDE));
      m_x = m_y = m_shelfHeight = 0;
    }
    CopyWithRim(bitmap);
    // Renderer sends again only the changed rows of a page that it already holds.
    m_page->Changed(m_y, height);
    data.texture = m_page;
    data.region = {Vec2(m_x + 1, m_y + 1), Vec2(m_x + 1, m_y + 1) + data.size};
    m_x += width;
    m_shelfHeight = std::max(m_shelfHeight, height);
  }

 private:
  static constexpr int PAGE_SIDE = 768;

  // The outermost pixels are repeated once, so that filtering never reaches a neighbour.
  void CopyWithRim(const Bitmap& bitmap) {
    const int rowBytes = bitmap.width * BYTES_PER_PIXEL;
    for (int y = 0; y < bitmap.height + 2; ++y) {
      // Clamping repeats the edge rows: a bitmap 3 high is copied as rows 0, 0, 1, 2, 2.
      const auto* from = &bitmap.pixels[std::clamp(y - 1, 0, bitmap.height - 1) * rowBytes];
      auto* to = &std::get<Bitmap>(m_page->source).pixels[((m_y + y) * PAGE_SIDE + m_x) * BYTES_PER_PIXEL];
      std::memcpy(to, from, BYTES_PER_PIXEL);
      std::memcpy(to + BYTES_PER_PIXEL, from, rowBytes);
      std::memcpy(to + BYTES_PER_PIXEL + rowBytes, from + rowBytes - BYTES_PER_PIXEL, BYTES_PER_PIXEL);
    }
  }

  std::shared_ptr<Texture> m_page;
  int m_x = 0;
  int m_y = 0;
  int m_shelfHeight = 0;
};

}  // namespace

Sprite Sprite::Named(std::string_view name) {
  Sprite sprite = Find(name);
  if (!sprite) Log::Error("Missing sprite \"{}\"", name);
  return sprite;
}

Sprite Sprite::Find(std::string_view name) { return PerLaunch<SpriteTable>().Find(name); }

Sprite Sprite::FromBitmap(Bitmap bitmap, std::string name) {
  if (bitmap.pixels.empty()) return {};
  const Vec2 size(bitmap.width, bitmap.height);
  Data data{.name = std::move(name), .region = {Vec2(0), size}, .size = size};
  if (std::max(bitmap.width, bitmap.height) <= BitmapPacker::MAX_SIDE) {
    PerLaunch<BitmapPacker>().Place(bitmap, data);
  } else {
    data.texture = std::make_shared<Texture>(std::move(bitmap), size);
  }
  return Sprite(std::make_shared<const Data>(std::move(data)));
}

}  // namespace Quindle
