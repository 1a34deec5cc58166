/*
 * Turns the visible graphics into vertices and batches. `Record` sizes and clears the list, then
 * hands each graphic to a recorder, which gets its quads back through `Quad` and `Fill`. `Add`
 * converts them to pixels, drops what cannot be seen and picks a batch by style; overlap decides
 * whether an older batch may still take the quad. Each batch gathers its own vertices until
 * `Finish` strings them together, so `Finish` has to follow the last graphic.
 */
#include "platform/render/draw_list.h"

#include <algorithm>

#include "platform/base/log.h"
#include "platform/render/camera.h"
#include "platform/render/graphic.h"
#include "platform/render/painter.h"
#include "platform/render/screen.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/texture.h"
#include "platform/render/visible_graphics.h"

namespace Quindle {
namespace {

// Below so many pixels to a texel, bilinear filtering skips texels and edges sparkle.
constexpr float HALF_SIZE_BELOW = 0.36f;
constexpr std::size_t LOOK_BACK_BATCHES = 12;

std::uint8_t Byte(float channel) { return static_cast<std::uint8_t>(std::clamp(channel, 0.f, 1.f) * 255 + 0.5f); }

bool IsDrawnSmall(const std::array<Vec2, 4>& corners, Vec2 texels) {
  // The texel height arrives negative, as texture rows run downwards, so without `abs` the test
  // would fail for every ordinary sprite. An edge of 100 texels counts as small below 36 pixels.
  texels = glm::abs(texels) * HALF_SIZE_BELOW;
  return glm::distance(corners[0], corners[1]) < texels.x && glm::distance(corners[0], corners[3]) < texels.y;
}

class Recorder final : public Painter {
 public:
  explicit Recorder(DrawList& list) : m_list(list) {
    const Rect view = Camera::View();
    const Vec2 scale = list.size / view.Size();
    // Flips y, since the world counts upwards and pixels downwards: with a view from -9.6 to 9.6
    // and a list 1920 high, y = 9.6 lands on 0 and -9.6 on 1920.
    m_worldToPixels = {{scale.x, 0}, {0, -scale.y}, {-view.min.x * scale.x, view.max.y * scale.y}};
  }

  void Record(const VisibleGraphic& visible) {
    m_toPixels = m_worldToPixels * visible.toWorld;
    const Rect clip = m_worldToPixels.Bounds(visible.clip);
    // The clip is part of the style, so rounding to whole pixels can let clips that differ by a
    // fraction share a batch.
    m_clip = {glm::round(clip.min), glm::round(clip.max)};
    m_alpha = visible.alpha;
    m_layer = visible.layer;
    Guarded("drawing", [&] { visible.graphic->Draw(*this); });
  }

  void Quad(const Sprite& sprite, const std::array<Vec2, 4>& corners, const Paint& paint) override {
    if (sprite) Add(sprite.GetData(), corners, paint);
  }

  void Fill(const Rect& rect, Color color) override {
    Add(nullptr, {rect.min, Vec2(rect.max.x, rect.min.y), rect.max, Vec2(rect.min.x, rect.max.y)}, {color});
  }

  float PixelsPerUnit() const override { return std::max(glm::length(m_toPixels.x), glm::length(m_toPixels.y)); }

  void Finish() {
    for (std::size_t index = 0; index < m_runs.size(); ++index) {
      // With batches of 3 and 5 quads, the first starts at vertex 0 and the second at 12.
      m_list.batches[index].firstVertex = static_cast<int>(m_list.vertices.size());
      m_list.vertices.insert(m_list.vertices.end(), m_runs[index].vertices.begin(), m_runs[index].vertices.end());
    }
  }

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
      // `part` counts from the bottom and the region from the top, hence the 1 - y.
      first = sprite->region.At({paint.part.min.x, 1 - paint.part.min.y});
      last = sprite->region.At({paint.part.max.x, 1 - paint.part.max.y});
      style.texture = sprite->texture.get();
      style.grey = paint.grey;
      // Needs the distance in texels, so it comes before the division by the texture's size.
      style.halfSize = sprite->texture->HasHalfSize() && WantsHalfSize(corners, last - first);
      first /= sprite->texture->size;
      last /= sprite->texture->size;
    }

    const std::size_t index = BatchFor(style, bounds.Intersection(m_clip));
    DrawList::Batch& batch = m_list.batches[index];
    if (batch.quads++ == 0 && sprite) batch.texture = sprite->texture;
    batch.translucent |= color[3] < 255;
    const std::array uvs{first, Vec2(last.x, first.y), last, Vec2(first.x, last.y)};
    for (int i = 0; i < 4; ++i) m_runs[index].vertices.push_back({corners[i], color, uvs[i]});
  }

  // Mixed sizes break a batch at every step. So the board goes by its cells' size as a whole, and what flies, which
  // nobody sees sparkle, stays at full size.
  bool WantsHalfSize(const std::array<Vec2, 4>& corners, Vec2 texels) const {
    if (m_layer == Layer::Effects || m_layer == Layer::Flights) return false;
    if (m_layer == Layer::Default) return m_worldToPixels.x.x * SpriteRenderer::UNITS_PER_ART_UNIT < HALF_SIZE_BELOW;
    return IsDrawnSmall(corners, texels);
  }

  // A quad may join an earlier batch of its style, as long as it touches nothing that was recorded since.
  std::size_t BatchFor(const DrawList::Style& style, const Rect& bounds) {
    for (std::size_t index = m_runs.size(); index-- > 0 && m_runs.size() - index <= LOOK_BACK_BATCHES;) {
      Rect& covered = m_runs[index].covered;
      // Style is tested before overlap: quads keep their order within a batch, so one may overlap
      // others of the batch it joins.
      if (m_list.batches[index].style == style) {
        covered = {glm::min(covered.min, bounds.min), glm::max(covered.max, bounds.max)};
        return index;
      }
      // Joining a batch older than this one would draw the quad underneath it. `covered` is one
      // box around all the batch's quads, so the search may stop although no single quad is
      // touched.
      if (!covered.Intersection(bounds).Empty()) break;
    }
    m_list.batches.emplace_back().style = style;
    m_runs.push_back({bounds, {}});
    return m_runs.size() - 1;
  }

  // One for each batch.
  struct Run {
    Rect covered;
    std::vector<DrawList::Vertex> vertices;
  };

  std::vector<Run> m_runs;
  DrawList& m_list;
  Affine m_worldToPixels;
  Affine m_toPixels;
  Rect m_clip;
  float m_alpha = 1;
  Layer m_layer = Layer::Default;
};

}  // namespace

void DrawList::Record(float scale, const Node* only) {
  size = glm::round(Screen::Size() * scale);
  const Ref<Camera> camera = Camera::Main();
  // Transparent for a single node, so that nothing else shows; a full frame is opaque whatever the
  // alpha of the camera's colour.
  background = only ? Color::Clear() : camera ? camera->background.WithAlpha(1) : Color::Black();
  vertices.clear();
  batches.clear();

  // The batches must be empty by now: the recorder uses one index for both its runs and the list's
  // batches.
  Recorder recorder(*this);
  for (const VisibleGraphic& visible : VisibleGraphics(only)) recorder.Record(visible);
  recorder.Finish();
}

}  // namespace Quindle
