#include "platform/ui/input_field.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/base/launch.h"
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
  std::size_t keystrokesTaken = 0;
};

}  // namespace

InputField::InputField(Ref<Text> text, Ref<Node> caret, Ref<Node> placeholder)
    : m_text(std::move(text)), m_caret(std::move(caret)), m_placeholder(std::move(placeholder)) {
  m_caret->SetAlpha(0);
}

Ref<InputField> InputField::Focused() { return PerLaunch<Keyboard>().holder; }

std::string InputField::GetText() const { return Utf8::Encode(m_value); }

void InputField::SetText(std::string_view text) {
  const std::u32string value = Accepted(text, 0);
  Change(value, value.size());
}

void InputField::Focus() {
  m_focusWhenShown = !ActiveAndEnabled();
  if (m_focusWhenShown) return;
  if (Focused() && !IsFocused()) Focused()->Unfocus();
  PerLaunch<Keyboard>().holder = this;
  Change(m_value, m_value.size());
}

void InputField::Unfocus() {
  m_focusWhenShown = false;
  if (!IsFocused()) return;
  ReleaseKeyboard();
  onEndEdit.Raise(GetText());
}

void InputField::ReleaseKeyboard() {
  if (IsFocused()) PerLaunch<Keyboard>().holder = {};
  if (m_caret) m_caret->SetAlpha(0);
}

void InputField::OnEnable() {
  if (m_focusWhenShown) Focus();
}

void InputField::OnTap(Vec2 point) {
  const Vec2 local = m_text->GetNode().WorldToLocal(point);
  Focus();
  float nearest = std::numeric_limits<float>::max();
  for (size_t gap = 0; gap <= m_value.size(); ++gap) {
    // Being on the right line matters most.
    const float distance = glm::length((m_text->CaretRect(gap).Center() - local) * Vec2(1, 100));
    if (distance < nearest) {
      nearest = distance;
      m_caretIndex = gap;
    }
  }
}

void InputField::OnUpdate() {
  if (!IsFocused()) return;
  Keyboard& keyboard = PerLaunch<Keyboard>();
  if (std::exchange(keyboard.frame, Time::FrameCount()) != Time::FrameCount()) keyboard.keystrokesTaken = 0;
  while (IsFocused() && keyboard.keystrokesTaken < Input::Typed().size())
    Type(Input::Typed()[keyboard.keystrokesTaken++]);
  if (Input::PointerDown() && Pointer::HitTest(Input::PointerPosition()) != this) Unfocus();
  if (IsFocused()) ShowCaret();
}

void InputField::Type(const Input::Keystroke& keystroke) {
  std::u32string value = m_value;
  size_t caret = m_caretIndex;
  if (!keystroke.text.empty()) {
    const std::u32string typed = Accepted(keystroke.text, value.size());
    value.insert(caret, typed);
    return Change(std::move(value), caret + typed.size());
  }
  switch (keystroke.key) {
    case Input::EditKey::Backspace:
      if (caret > 0) value.erase(--caret, 1);
      break;
    case Input::EditKey::Delete: value.erase(caret, 1); break;
    case Input::EditKey::Left: caret -= caret > 0; break;
    case Input::EditKey::Right: caret += caret < value.size(); break;
    case Input::EditKey::Home: caret = 0; break;
    case Input::EditKey::End: caret = value.size(); break;
    case Input::EditKey::Enter: Unfocus(); return onSubmit.Raise(Utf8::Encode(value));
  }
  Change(std::move(value), caret);
}

std::u32string InputField::Accepted(std::string_view text, size_t taken) const {
  std::u32string codes = Utf8::Decode(text);
  std::erase_if(codes,
                [this](char32_t code) { return digitsOnly ? code < '0' || code > '9' : code < ' ' || code == 0x7f; });
  const size_t limit = characterLimit > 0 ? characterLimit : BUILT_IN_LIMIT;
  return codes.substr(0, limit - std::min(limit, taken));
}

void InputField::Change(std::u32string value, size_t caret) {
  m_caretIndex = caret;
  m_lastEdit = Time::RealNow();
  if (value == m_value) return;
  m_value = std::move(value);
  m_text->SetLiteral(secret ? Utf8::Encode(std::u32string(m_value.size(), U'•')) : GetText());
  m_text->GetNode().SetAnchoredPosition({0, 0});
  m_placeholder->SetActive(m_value.empty());
  onValueChanged.Raise(GetText());
}

void InputField::ShowCaret() {
  const Rect caret = m_text->CaretRect(m_caretIndex);
  const bool lit = std::fmod(Time::RealNow() - m_lastEdit, BLINK_PERIOD) < BLINK_PERIOD * 0.6;
  m_caret->SetLocalPosition(caret.Center()).SetAlpha(lit);

  // A text that outgrows the field slides so that the caret stays in view.
  Node& text = m_text->GetNode();
  const Rect room = text.LocalRect();
  text.SetAnchoredPosition({std::min(0.f, room.max.x - caret.max.x), std::max(0.f, room.min.y - caret.min.y)});
}

}  // namespace Quindle
