/*
 * Covers text from bytes to editing: UTF-8 conversion, markup parsing, line layout, and input
 * fields driven by keystrokes. Parsing turns a string into styled characters, which layout then
 * breaks into lines. The field tests focus a field, send keys in batches and read back the shown
 * text, the clipboard or the edits reported into heard. Limits and caret moves count characters,
 * not bytes.
 */
#include "platform/device/clipboard.h"
#include "platform/ui/text/text_layout.h"
#include "platform/ui/text/utf8.h"
#include "support/widget_test.h"

namespace Quindle {
namespace {

using TextTest = WidgetTest;
using Input::EditKey;

TEST(Utf8, RoundTripsAndReplacesWhatIsDamaged) {
  EXPECT_EQ(Utf8::Decode("añ€😀"), U"añ€😀");
  EXPECT_EQ(Utf8::Encode(U"añ€😀"), "añ€😀");
  // A stray continuation byte, a sequence cut short, an overlong form, a surrogate, a value beyond
  // U+10FFFF and an impossible byte: each becomes one replacement character, and the z behind it
  // survives.
  for (const char* damaged : {"\x80", "\xC3", "\xC0\xAF", "\xED\xA0\x80", "\xF7\xBF\xBF\xBF", "\xFF"}) {
    EXPECT_EQ(Utf8::Decode(std::string(damaged) + "z"), U"\uFFFDz");
  }
}

TEST(Markup, TagsNestAndWhatIsNoTagIsShown) {
  const auto characters = ParseMarkup("a<size=40><color=#D2877A><i>b</i></color>c</size><sprite=kit/coin>");
  ASSERT_EQ(characters.size(), 4u);
  EXPECT_TRUE(characters[1].rgba == 0xD2877AFFu && characters[1].italic && characters[1].size == 40);
  // Closing the colour brings back the state before it, while the size holds until its own tag
  // closes.
  EXPECT_TRUE(!characters[2].rgba && !characters[2].italic && characters[2].size == 40);
  EXPECT_EQ(characters[3].picture, "kit/coin");
  for (const char* plain : {"1 < 2 > 0", "<color=#12>x", "<size=99999>x", "</i>", "<", "<blink>"}) {
    EXPECT_EQ(StripMarkup(plain), plain);
  }
}

TEST(Markup, APlayersWordsCannotOpenOrCloseTags) {
  // A name that ends with an opening bracket is a hard case: unescaped, it would stand right
  // before the closing tag.
  for (const std::string name : {"<size=300>Big", "</i>", "ends with <", "<<i>"}) {
    const std::string markup = "<i>" + EscapeMarkup(name) + "</i>";
    EXPECT_EQ(StripMarkup(markup), name);
    for (const StyledCharacter& character : ParseMarkup(markup)) EXPECT_TRUE(character.italic && character.size == 0);
  }
}

TEST_F(TextTest, LinesBreakBetweenWordsAndInsideOneOnlyAsALastResort) {
  const float word = LayOutText(ParseLiteral("paws"), {}).width;
  // One word fills the width, so the lines are paws, paws, an empty one and paws.
  const TextLayout wrapped = LayOutText(ParseLiteral("paws paws\n\npaws"), {.wrapWidth = word});
  EXPECT_EQ(wrapped.lines.size(), 4u);
  EXPECT_FLOAT_EQ(wrapped.width, word);
  EXPECT_FALSE(wrapped.splitsWord);

  // Too narrow for even one letter, so the four letters take a line each.
  const TextLayout split = LayOutText(ParseLiteral("paws"), {.wrapWidth = 1});
  EXPECT_EQ(split.lines.size(), 4u);
  EXPECT_TRUE(split.splitsWord);
}

TEST_F(TextTest, ItShrinksToFitAndReportsWhenItCannot) {
  const auto text = Kit::Body(canvas, "Text", {.size = {300, 60}}, Kit::Literal("Spielstand löschen"));
  EXPECT_GT(text->PreferredSize().x, 300);
  EXPECT_FALSE(text->IsClipped());
  // Index 99 is past the 18 characters, so the caret stands at the end; the box reaches 150 from
  // its centre.
  EXPECT_LE(text->CaretRect(99).max.x, 150.5f);

  text->SetText(std::string(200, 'W'));
  EXPECT_TRUE(text->IsClipped());
  text->GetNode().SetSize({1000, 600});
  EXPECT_FALSE(text->IsClipped());
}

TEST_F(TextTest, AFieldEditsByCharacterWithinItsLimit) {
  const auto field = Kit::TextField(canvas, "Field", {}, {}, 5);
  field->onEndEdit.Add(canvas, [this](const std::string& text) { heard += "[" + text + "]"; });
  // The field does not have the focus yet, so these keys must not reach it.
  Type({{"lost"}});
  Tap({0, 0});
  // The tab is dropped and Backspace removes ñ whole, leaving a and b. The limit of 5 then has
  // room for only the first three of the five characters typed between them, and they are shown as
  // plain text.
  Type({{"añ\tb"}, {.key = EditKey::Left}, {.key = EditKey::Backspace}, {"<i>€€"}});
  EXPECT_EQ(field->GetNode().Child("Window/Text").Get<Text>()->PlainText(), "a<i>b");
  Type({{.key = EditKey::Home}, {.key = EditKey::Backspace}, {.key = EditKey::Delete}, {.key = EditKey::Enter}, {"x"}});
  EXPECT_EQ(heard, "[<i>b]");

  field->Focus();
  Tap({0, 600});
  EXPECT_FALSE(field->IsFocused());
  EXPECT_EQ(heard, "[<i>b][<i>b]");
}

TEST_F(TextTest, AFieldSelectsCopiesAndPastesWithinItsLimit) {
  const auto field = Kit::TextField(canvas, "Field", {}, {}, 16);
  const auto shown = [&] { return field->GetNode().Child("Window/Text").Get<Text>()->PlainText(); };
  const auto marked = [&] {
    const Node& text = field->GetNode().Child("Window/Text");
    int lines = 0;
    for (int child = 0; child < text.ChildCount(); ++child) {
      lines += text.Child(child).Name() == "Selection" && text.Child(child).ActiveSelf();
    }
    return lines;
  };
  field->SetText("paws and claws");
  field->Focus();
  const Input::Keystroke selectLeft{.key = EditKey::Left, .extend = true};
  Type({selectLeft, selectLeft, selectLeft, selectLeft, selectLeft});
  EXPECT_EQ(field->SelectedText(), "claws");
  EXPECT_EQ(marked(), 1);

  Type({{.key = EditKey::Cut}, {.key = EditKey::Home}, {.key = EditKey::Paste}});
  EXPECT_EQ(shown(), "clawspaws and ");
  EXPECT_EQ(Clipboard::Text(), "claws");
  EXPECT_EQ(marked(), 0);

  // A pasted line break parts words; the limit cuts what does not fit in place of the selection.
  Clipboard::SetText("a\nb 123456789");
  // Five characters stay before the selection, leaving 11 of 16: a, space, b, space and the digits
  // 1 to 7.
  Type({{.key = EditKey::End, .extend = true}, {.key = EditKey::Paste}});
  EXPECT_EQ(shown(), "clawsa b 1234567");
  // Left drops the selection and puts the caret at its start; the field is full at 16, so the
  // typed character is refused.
  Type({{.key = EditKey::SelectAll}, {.key = EditKey::Copy}, {.key = EditKey::Left}, {"<"}});
  EXPECT_EQ(shown(), "clawsa b 1234567");
  EXPECT_EQ(Clipboard::Text(), "clawsa b 1234567");

  Type({{.key = EditKey::Right, .extend = true},
        {.key = EditKey::Right, .extend = true},
        {.key = EditKey::Backspace},
        {"<"}});
  EXPECT_EQ(shown(), "<awsa b 1234567");
  field->Unfocus();
  EXPECT_EQ(marked(), 0);

  // What a secret field holds stays in it.
  field->secret = true;
  field->Focus();
  // Cut must do neither of its halves here: the clipboard keeps its old text and the field its
  // own.
  Type({{.key = EditKey::SelectAll}, {.key = EditKey::Copy}, {.key = EditKey::Cut}});
  EXPECT_EQ(Clipboard::Text(), "clawsa b 1234567");
  EXPECT_EQ(field->GetText(), "<awsa b 1234567");
}

TEST_F(TextTest, ASelectionOverWrappedLinesIsShadedLineByLine) {
  const auto field = Kit::TextField(canvas, "Field", {.size = {500, 300}});
  const Node& text = field->GetNode().Child("Window/Text");
  field->SetText("paws and claws and tails and whiskers");
  field->Focus();
  Type({{.key = EditKey::SelectAll}});

  std::vector<Rect> shaded;
  for (int child = 0; child < text.ChildCount(); ++child) {
    const Node& mark = text.Child(child);
    if (mark.Name() == "Selection" && mark.ActiveSelf())
      shaded.push_back(Rect::Around(mark.LocalPosition(), mark.Size()));
  }
  // With fewer than two bands the comparison of neighbours below would pass without checking
  // anything.
  ASSERT_GE(shaded.size(), 2u);
  // One band for each line, each below the one before, and none wider than the text.
  for (size_t line = 1; line < shaded.size(); ++line) EXPECT_LT(shaded[line].max.y, shaded[line - 1].min.y + 1);
  for (const Rect& band : shaded) EXPECT_LE(band.Size().x, text.Size().x + 1);
}

TEST_F(TextTest, AFieldMayHideItselfAsItsEditEnds) {
  const auto field = Kit::TextField(canvas, "Field", {});
  // Clears and hides the field from inside its own report; losing the focus that way must not
  // report a second time.
  field->onEndEdit.Add(canvas, [&](const std::string& text) {
    heard += text + ";";
    field->SetText("");
    field->GetNode().SetActive(false);
  });
  field->Focus();
  Type({{"hello"}, {.key = EditKey::Enter}});
  EXPECT_EQ(heard, "hello;");

  // Leaving the screen is not the player's word that the text is ready.
  field->GetNode().SetActive(true);
  field->Focus();
  Type({{"half a thou"}});
  field->GetNode().SetActive(false);
  EXPECT_EQ(heard, "hello;");
  EXPECT_FALSE(InputField::Focused());
}

}  // namespace
}  // namespace Quindle
