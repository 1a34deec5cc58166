// Where a sprite's pixels come from. Sprites share it. It costs no reading and no video memory until a Renderer
// draws it, and the renderer lets its copy go when this is gone.
#pragma once

#include <algorithm>
#include <deque>
#include <memory>
#include <string>
#include <utility>
#include <variant>

#include "platform/base/geometry.h"
#include "platform/render/bitmap.h"

namespace Quindle {

struct DrawList;

class Texture {
 public:
  struct File {
    std::string path;
    bool isAtlas = false;
  };
  // A snapshot: what was on screen, to be rendered if it is ever shown.
  using Recording = std::shared_ptr<const DrawList>;
  using Source = std::variant<File, Bitmap, Recording>;

  Texture(Source source, Vec2 size) : source(std::move(source)), size(size) {}

  // Atlases also exist at half size, for sprites that are drawn much smaller than they were rasterised.
  bool HasHalfSize() const {
    const File* file = std::get_if<File>(&source);
    return file && file->isAtlas;
  }

  // Whoever changes a Bitmap source, which keeps its size, tells which rows: from `top`, `count` of them.
  void Changed(int top, int count) {
    ++revision;
    m_changes.emplace_back(top, top + count);
    if (m_changes.size() > REMEMBERED_CHANGES) m_changes.pop_front();
  }
  // The rows that have changed since the given revision, from the first to past the last; all of them if that
  // revision is too old to tell.
  std::pair<int, int> RowsChangedSince(int since) const {
    const int count = revision - since;
    if (count > static_cast<int>(m_changes.size())) return {0, static_cast<int>(size.y)};
    std::pair<int, int> rows{static_cast<int>(size.y), 0};
    for (auto change = m_changes.end() - count; change != m_changes.end(); ++change) {
      rows = {std::min(rows.first, change->first), std::max(rows.second, change->second)};
    }
    return rows;
  }

  Source source;
  const Vec2 size;
  int revision = 0;

 private:
  static constexpr std::size_t REMEMBERED_CHANGES = 256;
  // The change that made each of the last revisions, oldest first.
  std::deque<std::pair<int, int>> m_changes;
};

}  // namespace Quindle
