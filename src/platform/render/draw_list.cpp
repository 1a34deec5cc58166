#include "platform/render/draw_list.h"

#include <algorithm>

#include "platform/base/log.h"
#include "platform/render/camera.h"
#include "platform/render/graphic.h"
#include "platform/render/painter.h"
#include "platform/render/screen.h"
#include "platform/render/texture.h"
#include "platform/render/visible_graphics.h"

namespace Quindle {
namespace {

// Below so many pixels to a texel, bilinear filtering skips texels and edges sparkle.
constexpr float HALF_SIZE_BELOW = 0.36f;

std::uint8_t Byte(float channel) { return static_cast<std::uint8_t>(std::clamp(channel, 0.f, 1.f) * 255 + 0.5f); }

bool IsDrawnSmall(const std::array<Vec2, 4>& corners, Vec2 texels) {
  texels = glm::abs(texels) * HALF_SIZE_BELOW;
  return glm::distance(corners[0], corners[1]) < texels.x && glm::distance(corners[0], corners[3]) < texels.y;
}

class Recorder final : public Painter {
 public:
  explicit Recorder(DrawList& list) : m_list(list) {
    const Rect view = Camera::View();
    const Vec2 scale = list.size / view.Size();
    m_worldToPixels = {{scale.x, 0}, {0, -scale.y}, {-view.min.x * scale.x, view.max.y * scale.y}};
  }

  void Record(const VisibleGraphic& visible) {
    m_toPixels = m_worldToPixels * visible.toWorld;
    const Rect clip = m_worldToPixels.Bounds(visible.clip);
    m_clip = {glm::round(clip.min), glm::round(clip.max)};
    m_alpha = visible.alpha;
    Guarded("drawing", [&] { visible.graphic->Draw(*this); });
  }

  void Quad(const Sprite& sprite, const std::array<Vec2, 4>& corners, const Paint& paint) override {
    if (sprite) Add(sprite.GetData(), corners, paint);
  }

  void Fill(const Rect& rect, Color color) override {
    Add(nullptr, {rect.min, Vec2(rect.max.x, rect.min.y), rect.max, Vec2(rect.min.x, rect.max.y)}, {color});
  }

  float PixelsPerUnit() const override { return std::max(glm::length(m_toPixels.x), glm::length(m_toPixels.y)); }

 private:
  void Add(const Sprite::Data* sprite, std::array<Vec2, 4> corners, const Paint& paint) {
    const std::array color{Byte(paint.color.r), Byte(paint.color.g), Byte(paint.color.b),
                           Byte(paint.color.a * m_alpha)};
    if (color[3] == 0) return;
    for (Vec2& corner : corners) corner = m_toPixels.Point(corner);
    const Rect bounds{glm::min(glm::min(corners[0], corners[1]), glm::min(corners[2], corners[3])),
                      glm::max(glm::max(corners[0], corners[1]), glm::max(corners[2], corners[3]))};
    if (bounds.Intersection(m_clip).Empty()) return;

    DrawList::Style style{.additive = paint.additive, .clip = m_clip};
    Vec2 first(0), last(0);
    if (sprite) {
      first = sprite->region.At({paint.part.min.x, 1 - paint.part.min.y});
      last = sprite->region.At({paint.part.max.x, 1 - paint.part.max.y});
      style.texture = sprite->texture.get();
      style.grey = paint.grey;
      style.halfSize = sprite->texture->HasHalfSize() && IsDrawnSmall(corners, last - first);
      first /= sprite->texture->size;
      last /= sprite->texture->size;
    }

    if (m_list.batches.empty() || m_list.batches.back().style != style) {
      m_list.batches.push_back({style, sprite ? sprite->texture : nullptr, static_cast<int>(m_list.vertices.size())});
    }
    ++m_list.batches.back().quads;
    m_list.batches.back().translucent |= color[3] < 255;
    const std::array uvs{first, Vec2(last.x, first.y), last, Vec2(first.x, last.y)};
    for (int i = 0; i < 4; ++i) m_list.vertices.push_back({corners[i], color, uvs[i]});
  }

  DrawList& m_list;
  Affine m_worldToPixels;
  Affine m_toPixels;
  Rect m_clip;
  float m_alpha = 1;
};

}  // namespace

void DrawList::Record(float scale, const Node* only) {
  size = glm::round(Screen::Size() * scale);
  const Ref<Camera> camera = Camera::Main();
  background = only ? Color::Clear() : camera ? camera->background.WithAlpha(1) : Color::Black();
  vertices.clear();
  batches.clear();

  Recorder recorder(*this);
  for (const VisibleGraphic& visible : VisibleGraphics(only)) recorder.Record(visible);
}

}  // namespace Quindle
