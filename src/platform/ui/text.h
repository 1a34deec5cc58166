// Shows UTF-8 text in its node's rectangle; a node without a size shows it unwrapped round its pivot.
// The markup is described in text/markup.h. Lines are set only when they are drawn or measured.
#pragma once

#include <memory>
#include <string>

#include "platform/render/graphic.h"
#include "platform/ui/text/markup.h"

namespace Quindle {

enum class TextAlign { Left, Centre, Right };
enum class VerticalAlign { Top, Middle, Bottom };

struct TextFormat {
  float size = 48;
  // It shrinks as far as this fraction of its size to fit the rectangle; 1 never shrinks.
  float minScale = 0.45f;
  TextAlign align = TextAlign::Centre;
  VerticalAlign verticalAlign = VerticalAlign::Middle;
  bool wrap = true;
  // The outline's thickness, and how far it hangs below as a shadow, in ems.
  float outline = 0;
  float drop = 0;
  Color outlineColor = Color::Black();

  bool operator==(const TextFormat&) const = default;
};

class Text : public Graphic {
 public:
  explicit Text(std::string text = {}, TextFormat format = {});
  ~Text() override;

  // As it was given.
  const std::string& GetText() const { return m_text; }
  void SetText(std::string text) { Assign(std::move(text), false); }
  // For players' own words: nothing in them is markup.
  void SetLiteral(std::string text) { Assign(std::move(text), true); }
  // As it is read: without tags.
  std::string PlainText() const;

  // Shows the sprite wherever that character stands.
  void SetPictureMark(char32_t mark, std::string spriteName);

  // At full size, wrapped to that width; 0 does not wrap.
  Vec2 PreferredSize(float width = 0) const;
  // Whether it overflows its rectangle even at its smallest. The text of an input field slides instead.
  bool IsClipped() const;
  // The gap before a character, from the top of its line to the bottom, in the node's space.
  Rect CaretRect(size_t character) const;

  void Draw(Painter& painter) const override;
  void CopyLooksTo(Node& copy) const override;

  TextFormat format;

 private:
  struct Block;

  void Assign(std::string text, bool literal);
  void Changed();
  Block& Parsed() const;
  const Block& Fitted() const;

  std::string m_text;
  bool m_literal = false;
  char32_t m_pictureMark = 0;
  std::string m_markedPicture;
  mutable std::unique_ptr<Block> m_block;
};

}  // namespace Quindle
