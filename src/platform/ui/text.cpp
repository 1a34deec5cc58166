/*
 * Takes a string to the screen in stages: markup is parsed into characters, these are laid out in
 * lines, and each placed glyph is drawn as a sprite. The first two results live in a Block, made
 * on demand by const methods. Changed throws it away when the words or the picture mark change;
 * the format and the node's size are public matters that nobody reports, so they are compared at
 * each use. Fitted serves drawing, the caret and IsClipped, while PreferredSize measures apart
 * from it.
 */
#include "platform/ui/text.h"

#include <algorithm>

#include "platform/render/painter.h"
#include "platform/ui/input_field.h"
#include "platform/ui/layout.h"
#include "platform/ui/text/glyph_pages.h"
#include "platform/ui/text/text_layout.h"
#include "platform/ui/text/typeface.h"

namespace Quindle {
namespace {

constexpr float SHRINK_STEP = 0.95f;
constexpr float ITALIC_SLANT = 0.2f;
constexpr float FIT_TOLERANCE = 0.5f;

TextSetting SettingFor(const TextFormat& format, float width) {
  // A quarter of the outline's thickness is added between letters to make room for it.
  return {.size = format.size, .tracking = format.outline * 0.25f, .wrapWidth = format.wrap ? width : 0};
}

void DrawGlyph(Painter& painter, const GlyphPages::Glyph& glyph, Vec2 pen, float size, bool italic,
               const Paint& paint) {
  if (!glyph.sprite) return;
  // The slant grows with the height above the baseline: a corner 0.7 em up moves 0.14 em to the
  // right, one on the baseline stays.
  const auto corner = [&](float x, float y) { return pen + Vec2(italic ? x + y * ITALIC_SLANT : x, y) * size; };
  const auto& [min, max] = glyph.box;
  painter.Quad(glyph.sprite, {corner(min.x, min.y), corner(max.x, min.y), corner(max.x, max.y), corner(min.x, max.y)},
               paint);
}

void DrawInlinePicture(Painter& painter, const Sprite& sprite, Vec2 pen, float size, const Paint& paint) {
  if (!sprite) return;
  const Vec2 centre = pen + Vec2(INLINE_PICTURE_SIZE, Typeface::CAP_HEIGHT) * size / 2.f;
  // The longer side becomes 1 and the proportions stay: 200 by 100 gives 1 by 0.5.
  const Vec2 shape = sprite.Size() / std::max(sprite.Size().x, sprite.Size().y);
  painter.Picture(sprite, Rect::Around(centre, shape * INLINE_PICTURE_SIZE * size), paint);
}

Color Grey(Color color) {
  const float light = 0.3f * color.r + 0.59f * color.g + 0.11f * color.b;
  return {light, light, light, color.a};
}

}  // namespace

// The parsed text, and its lines as last set.
struct Text::Block {
  std::vector<StyledCharacter> characters;

  struct Measure {
    TextFormat format;
    float width;
    Vec2 size;
  };
  // Kept apart from the lines below, so that measuring does not disturb what was set for drawing.
  std::optional<Measure> lastMeasure;

  bool isSet = false;
  TextFormat format;
  Vec2 room{0};
  TextLayout layout;
  bool clipped = false;

  bool Overflows() const {
    // The spare space above and below the letters of the outer lines may overhang.
    const float inkHeight = layout.height - (layout.glyphs.empty() ? 0 : 0.2f * layout.glyphs.front().size);
    // A room of 0 in a direction sets no limit there, which lets a node without a size show its
    // text.
    return (room.x > 0 && layout.width > room.x + FIT_TOLERANCE) || (room.y > 0 && inkHeight > room.y + FIT_TOLERANCE);
  }

  // Where a glyph's origin goes on its baseline. The alignments count 0, 1, 2 in the order of
  // their enums, so halving them gives the share of spare room put before the text: a centred line
  // of 200 in a rectangle of 300 starts at 50.
  Vec2 Pen(const Rect& rect, size_t line, float x) const {
    const float across = static_cast<float>(format.align) / 2;
    const float down = static_cast<float>(format.verticalAlign) / 2;
    return {rect.min.x + (rect.Size().x - layout.lines[line].width) * across + x,
            rect.max.y - (rect.Size().y - layout.height) * down - layout.lines[line].baseline};
  }
};

Text::Text(std::string text, TextFormat format) : format(format), m_text(std::move(text)) {}
Text::~Text() = default;

void Text::Assign(std::string text, bool literal) {
  if (text == m_text && literal == m_literal) return;
  m_text = std::move(text);
  m_literal = literal;
  Changed();
}

void Text::SetPictureMark(char32_t mark, std::string spriteName) {
  m_pictureMark = mark;
  m_markedPicture = std::move(spriteName);
  Changed();
}

void Text::Changed() {
  m_block.reset();
  // Only a node that is sized by its text needs a new layout; otherwise the lines are simply set
  // again at the next use.
  if (GetNode().Get<FitToText>()) Node::InvalidateLayout();
}

std::string Text::PlainText() const { return m_literal ? m_text : StripMarkup(m_text); }

Text::Block& Text::Parsed() const {
  if (!m_block) {
    m_block = std::make_unique<Block>(m_literal ? ParseLiteral(m_text) : ParseMarkup(m_text));
    for (StyledCharacter& character : m_block->characters) {
      if (character.code == m_pictureMark) character.picture = m_markedPicture;
    }
  }
  return *m_block;
}

const Text::Block& Text::Fitted() const {
  Block& block = Parsed();
  const Vec2 room = GetNode().Size();
  // A new block has no lines yet, though its room and format may happen to match, hence isSet.
  if (block.isSet && block.room == room && block.format == format) return block;
  block.isSet = true;
  block.room = room;
  block.format = format;

  // Shrinks step by step until the lines fit and no word is split. From a scale of 1 with a
  // minScale of 0.9 it tries 1, 0.95 and 0.9025, and keeps the last even if it does not fit, as
  // 0.857 would be too small. The floor of 0.05 ends the loop when minScale is 0.
  for (TextSetting setting = SettingFor(format, room.x);; setting.scale *= SHRINK_STEP) {
    block.layout = LayOutText(block.characters, setting);
    block.clipped = block.Overflows();
    const bool fits = !block.clipped && !block.layout.splitsWord;
    if (fits || setting.scale * SHRINK_STEP < std::max(format.minScale, 0.05f)) return block;
  }
}

Vec2 Text::PreferredSize(float width) const {
  std::optional<Block::Measure>& last = Parsed().lastMeasure;
  if (!last || last->width != width || last->format != format) {
    const TextLayout layout = LayOutText(Parsed().characters, SettingFor(format, width));
    last = {format, width, {layout.width, layout.height}};
  }
  return last->size;
}

bool Text::IsClipped() const { return Fitted().clipped && !GetNode().GetInParents<InputField>(); }

Rect Text::CaretRect(size_t character) const {
  const Block& block = Fitted();
  const Rect rect = GetNode().LocalRect();
  const std::vector<TextLayout::Glyph>& glyphs = block.layout.glyphs;
  // Without glyphs there is no line to ask, so one line of full size is aligned in the rectangle
  // as a text would be.
  if (glyphs.empty()) {
    const Vec2 line(0, format.size * Typeface::LINE_HEIGHT);
    const Vec2 fraction(static_cast<float>(format.align) / 2, 1 - static_cast<float>(format.verticalAlign) / 2);
    const Vec2 bottom = rect.At(fraction) - line * fraction;
    return {bottom, bottom + line};
  }
  const TextLayout::Glyph& glyph = glyphs[std::min(character, glyphs.size() - 1)];
  // Past the end, the caret stands after the last glyph, by the advance of the last character.
  const float past = character < glyphs.size() ? 0 : Typeface::Instance().Advance(block.characters.back().code);
  const Vec2 pen = block.Pen(rect, glyph.line, glyph.x + past * glyph.size);
  return Rect::Around(pen + Vec2(0, Typeface::CAP_HEIGHT / 2 * glyph.size), {0, Typeface::LINE_HEIGHT * glyph.size});
}

void Text::Draw(Painter& painter) const {
  if (m_text.empty()) return;
  const Block& block = Fitted();
  const Rect rect = GetNode().LocalRect();
  const float pixelsPerUnit = painter.PixelsPerUnit();
  GlyphPages& pages = GlyphPages::Instance();
  const auto paintOf = [this](Color tint) { return Paint{.color = grey ? Grey(tint) : tint, .additive = additive}; };

  // Every outline goes under every letter.
  if (format.outline > 0) {
    // The outline fades with the text's alpha but keeps its own colour.
    const Paint paint = paintOf(format.outlineColor.WithAlpha(format.outlineColor.a * color.a));
    for (const TextLayout::Glyph& placed : block.layout.glyphs) {
      const StyledCharacter& character = block.characters[placed.character];
      // Spaces and control characters have nothing to draw, and pictures get no outline.
      if (character.code <= ' ' || !character.picture.empty()) continue;
      // The sprite is chosen by its size in screen pixels, so it stays sharp when the node is
      // scaled, while the quad is drawn in the node's units.
      const GlyphPages::Glyph glyph = pages.Find(character.code, placed.size * pixelsPerUnit, format.outline);
      const Vec2 pen = block.Pen(rect, placed.line, placed.x);
      DrawGlyph(painter, glyph, pen, placed.size, character.italic, paint);
      if (format.drop > 0)
        DrawGlyph(painter, glyph, pen - Vec2(0, format.drop * placed.size), placed.size, character.italic, paint);
    }
  }
  for (const TextLayout::Glyph& placed : block.layout.glyphs) {
    const StyledCharacter& character = block.characters[placed.character];
    const Vec2 pen = block.Pen(rect, placed.line, placed.x);
    if (!character.picture.empty()) {
      // A picture takes the text's alpha and greyness, not its colour.
      DrawInlinePicture(painter, Sprite::Find(character.picture), pen, placed.size,
                        {.color = Color().WithAlpha(color.a), .grey = grey});
    } else if (character.code > ' ') {
      // The upper 24 bits are the colour and the low 8 its alpha: 0xff000080 is red at 128 / 255,
      // multiplied by the text's own alpha.
      const Color tint =
          character.rgba ? Color::Hex(*character.rgba >> 8, (*character.rgba & 0xff) / 255.f * color.a) : color;
      DrawGlyph(painter, pages.Find(character.code, placed.size * pixelsPerUnit, 0), pen, placed.size, character.italic,
                paintOf(tint));
    }
  }
}

void Text::CopyLooksTo(Node& copy) const {
  Text& text = copy.Add<Text>(m_text, format);
  // Set before anything is parsed, so that literal words are not read as markup in the copy.
  text.m_literal = m_literal;
  text.SetPictureMark(m_pictureMark, m_markedPicture);
  text.color = color;
  text.grey = grey;
  text.additive = additive;
  text.SetEnabled(Enabled());
}

}  // namespace Quindle
