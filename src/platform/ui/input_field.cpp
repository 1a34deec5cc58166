/*
 * Edits a text from the frame's keystrokes and the pointer. One keyboard record is shared by the
 * fields, and the field that holds it feeds keystrokes to Type, which inserts, erases or moves the
 * caret. Those edits, like SetText and Focus, go through Change, which stores value, caret and
 * anchor together and then refreshes what is shown. The value is kept as UTF-32, so that caret
 * positions count code points, and becomes UTF-8 when it leaves the field.
 */
#include "platform/ui/input_field.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/base/launch.h"
#include "platform/device/clipboard.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/text/utf8.h"

namespace Quindle {
namespace {

constexpr size_t BUILT_IN_LIMIT = 1000;
constexpr double BLINK_PERIOD = 1;

struct Keyboard {
  Ref<InputField> holder;
  // When Enter moves the keyboard on, the next field gets only the rest of that frame's keystrokes.
  std::int64_t frame = 0;
  // An index into the frame's typed keystrokes, shared by the fields so that none is handled
  // twice.
  std::size_t keystrokesTaken = 0;
};

}  // namespace

InputField::InputField(Ref<Text> text, Ref<Node> caret, Ref<Node> placeholder)
    : m_text(std::move(text)), m_caret(std::move(caret)), m_placeholder(std::move(placeholder)) {
  m_caret->SetAlpha(0);
}

Ref<InputField> InputField::Focused() { return PerLaunch<Keyboard>().holder; }

std::string InputField::GetText() const { return Utf8::Encode(m_value); }

std::string InputField::SelectedText() const {
  const auto [from, to] = Selection();
  return Utf8::Encode(m_value.substr(from, to - from));
}

// Nothing of the old value stays, so none of the limit counts as taken. The caret goes to the end,
// and an equal text raises no event.
void InputField::SetText(std::string_view text) {
  const std::u32string value = Accepted(text, 0);
  Change(value, value.size(), value.size());
}

void InputField::Focus() {
  m_focusWhenShown = !ActiveAndEnabled();
  if (m_focusWhenShown) return;
  // The old holder has to end its edit before the keyboard changes hands, because Unfocus does
  // nothing more for a field that is no longer the holder.
  if (Focused() && !IsFocused()) Focused()->Unfocus();
  PerLaunch<Keyboard>().holder = this;
  Change(m_value, m_value.size(), m_value.size());
}

void InputField::Unfocus() {
  m_focusWhenShown = false;
  if (!IsFocused()) return;
  // The keyboard is let go before the event, so a handler finds the field unfocused and can focus
  // another one.
  ReleaseKeyboard();
  onEndEdit.Raise(GetText());
}

void InputField::ReleaseKeyboard() {
  if (IsFocused()) PerLaunch<Keyboard>().holder = {};
  if (m_caret) m_caret->SetAlpha(0);
  for (const Ref<Node>& mark : m_marks) {
    if (mark) mark->SetActive(false);
  }
}

void InputField::OnEnable() {
  PointerTarget::OnEnable();
  if (m_focusWhenShown) Focus();
}

void InputField::OnTap(Vec2 point) {
  const Vec2 local = m_text->GetNode().WorldToLocal(point);
  // Focus puts the caret at the end, so it has to come before the search that places it at the
  // tap.
  Focus();
  float nearest = std::numeric_limits<float>::max();
  // A text of n characters has n + 1 gaps, the last one after its end. With the weight below, a
  // gap 200 away on the tapped line beats one that is 30 above the point, which counts as 3000.
  for (size_t gap = 0; gap <= m_value.size(); ++gap) {
    // Being on the right line matters most.
    const float distance = glm::length((m_text->CaretRect(gap).Center() - local) * Vec2(1, 100));
    if (distance < nearest) {
      nearest = distance;
      m_caretIndex = m_anchorIndex = gap;
    }
  }
  ShowSelection();
}

void InputField::OnUpdate() {
  if (!IsFocused()) return;
  Keyboard& keyboard = PerLaunch<Keyboard>();
  if (std::exchange(keyboard.frame, Time::FrameCount()) != Time::FrameCount()) keyboard.keystrokesTaken = 0;
  // Focus is checked again for each keystroke, since Enter or an event handler can give the
  // keyboard away. The count goes up before Type runs, so an Enter that moves the focus is not
  // handled again by the next field.
  while (IsFocused() && keyboard.keystrokesTaken < Input::Typed().size())
    Type(Input::Typed()[keyboard.keystrokesTaken++]);
  if (Input::PointerDown() && Pointer::HitTest(Input::PointerPosition()) != this) Unfocus();
  if (IsFocused()) ShowCaret();
}

void InputField::Type(const Input::Keystroke& keystroke) {
  if (!keystroke.text.empty()) return Insert(keystroke.text);
  const auto [from, to] = Selection();
  const bool selected = from != to;
  switch (keystroke.key) {
    case Input::EditKey::Backspace:
      // With nothing selected, the character before the caret is selected and then erased: a caret
      // at 3 selects from 2 to 3. Subtracting the comparison keeps an index of 0 from wrapping
      // around.
      if (!selected) MoveCaret(m_caretIndex - (m_caretIndex > 0), true);
      return EraseSelection();
    case Input::EditKey::Delete:
      if (!selected) MoveCaret(m_caretIndex + (m_caretIndex < m_value.size()), true);
      return EraseSelection();
    // Without shift, an arrow first lets go of the selection at its own side.
    case Input::EditKey::Left:
      return MoveCaret(selected && !keystroke.extend ? from : m_caretIndex - (m_caretIndex > 0), keystroke.extend);
    case Input::EditKey::Right:
      return MoveCaret(selected && !keystroke.extend ? to : m_caretIndex + (m_caretIndex < m_value.size()),
                       keystroke.extend);
    case Input::EditKey::Home: return MoveCaret(0, keystroke.extend);
    case Input::EditKey::End: return MoveCaret(m_value.size(), keystroke.extend);
    case Input::EditKey::SelectAll: return Change(m_value, m_value.size(), 0);
    case Input::EditKey::Copy:
      if (selected && !secret) Clipboard::SetText(SelectedText());
      return;
    case Input::EditKey::Cut:
      // A secret field refuses the whole cut, so that no text is erased without having been
      // copied.
      if (!selected || secret) return;
      Clipboard::SetText(SelectedText());
      return EraseSelection();
    case Input::EditKey::Paste: {
      // A pasted text keeps its words apart where it had line breaks or tabs.
      std::string pasted = Clipboard::Text();
      // This has to precede Insert, which drops control characters and would join the words. The
      // unsigned type keeps the bytes of longer UTF-8 sequences, which may be negative as char,
      // from counting as below a blank.
      std::ranges::replace_if(pasted, [](unsigned char c) { return c < ' '; }, ' ');
      return Insert(pasted);
    }
    case Input::EditKey::Enter: {
      // What was sent, even if the end of the edit empties the field.
      const std::string sent = GetText();
      Unfocus();
      return onSubmit.Raise(sent);
    }
  }
}

// std::minmax returns references to the two indices; the return type copies them, so callers keep
// their bounds while Change moves the caret.
std::pair<size_t, size_t> InputField::Selection() const { return std::minmax(m_caretIndex, m_anchorIndex); }

void InputField::Insert(std::string_view text) {
  const auto [from, to] = Selection();
  std::u32string value = m_value;
  // The selection is about to go, so its length is free again: with a limit of 10, 10 characters
  // and 3 of them selected, 7 are taken and 3 more fit.
  const std::u32string typed = Accepted(text, value.size() - (to - from));
  // What the field refuses leaves the selection alone.
  if (typed.empty()) return;
  value.replace(from, to - from, typed);
  Change(std::move(value), from + typed.size(), from + typed.size());
}

void InputField::EraseSelection() {
  const auto [from, to] = Selection();
  Change(std::u32string(m_value).erase(from, to - from), from, from);
}

void InputField::MoveCaret(size_t caret, bool extend) { Change(m_value, caret, extend ? m_anchorIndex : caret); }

// Filters first and cuts afterwards, so refused characters use up no room. The inner min yields no
// room, rather than an unsigned wrap, when the field already holds more than the limit.
std::u32string InputField::Accepted(std::string_view text, size_t taken) const {
  std::u32string codes = Utf8::Decode(text);
  std::erase_if(codes,
                [this](char32_t code) { return digitsOnly ? code < '0' || code > '9' : code < ' ' || code == 0x7f; });
  const size_t limit = characterLimit > 0 ? characterLimit : BUILT_IN_LIMIT;
  return codes.substr(0, limit - std::min(limit, taken));
}

// The caret and anchor must lie within the new value. They are stored before onValueChanged, so a
// handler that edits the field again starts from a consistent state, and the selection is drawn
// last from whatever that leaves.
void InputField::Change(std::u32string value, size_t caret, size_t anchor) {
  m_caretIndex = caret;
  m_anchorIndex = anchor;
  m_lastEdit = Time::RealNow();
  if (value != m_value) {
    m_value = std::move(value);
    // One dot for each code point keeps the gaps of the shown text in step with the indices into
    // m_value.
    m_text->SetLiteral(secret ? Utf8::Encode(std::u32string(m_value.size(), U'•')) : GetText());
    m_text->GetNode().SetAnchoredPosition({0, 0});
    m_placeholder->SetActive(m_value.empty());
    onValueChanged.Raise(GetText());
  }
  ShowSelection();
}

void InputField::ShowCaret() {
  const Rect caret = m_text->CaretRect(m_caretIndex);
  // Each edit or caret move through Change restarts the period, so the caret is lit for the first
  // 0.6 seconds after it.
  const bool lit = std::fmod(Time::RealNow() - m_lastEdit, BLINK_PERIOD) < BLINK_PERIOD * 0.6;
  m_caret->SetLocalPosition(caret.Center()).SetAlpha(lit);

  // A text that outgrows the field slides so that the caret stays in view.
  Node& text = m_text->GetNode();
  const Rect room = text.LocalRect();
  // If the room ends at 200 and the caret at 230, the text slides by -30; a caret that fits gives
  // 0. Both are in the text's own space, so the present slide does not affect the result.
  text.SetAnchoredPosition({std::min(0.f, room.max.x - caret.max.x), std::max(0.f, room.min.y - caret.min.y)});
}

void InputField::ShowSelection() {
  std::vector<Rect> lines;
  // Without the keyboard the range is empty, which hides the marks below.
  const auto [from, to] = IsFocused() ? Selection() : std::pair<size_t, size_t>();
  for (size_t character = from; character < to; ++character) {
    const Rect gap = m_text->CaretRect(character);
    const Rect next = m_text->CaretRect(character + 1);
    // The last character of a wrapped line has no gap after it on that line; a wrap falls after a blank.
    const float right = next.min.y == gap.min.y ? next.min.x : gap.min.x + gap.Size().y / 4;
    // Characters whose gaps share a height extend the same rectangle; a new height starts the next
    // line.
    if (!lines.empty() && lines.back().min.y == gap.min.y) {
      lines.back().max.x = right;
    } else {
      lines.push_back({gap.min, {right, gap.max.y}});
    }
  }

  Node& text = m_text->GetNode();
  while (m_marks.size() < lines.size()) {
    // In line order, and all of them under the caret.
    Node& mark = text.AddChild("Selection");
    mark.SetSiblingIndex(static_cast<int>(m_marks.size()));
    m_marks.push_back(mark.Add<Image>(selectionColor).GetNode());
  }
  // Marks are kept for reuse, and those beyond the present number of lines are hidden.
  for (size_t line = 0; line < m_marks.size(); ++line) {
    if (!m_marks[line]) continue;
    m_marks[line]->SetActive(line < lines.size());
    if (line < lines.size()) m_marks[line]->SetLocalPosition(lines[line].Center()).SetSize(lines[line].Size());
  }
}

}  // namespace Quindle
