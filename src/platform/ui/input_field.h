// A text that the player edits. A tap gives it the keyboard; Enter or a press elsewhere ends the edit.
// Hiding it takes the keyboard away without raising onEndEdit.
#pragma once

#include <string>

#include "platform/base/event.h"
#include "platform/input/input.h"
#include "platform/ui/pointer.h"

namespace Quindle {

class Text;

class InputField : public PointerTarget {
 public:
  // The text fills a masked parent, and the caret is its child. The placeholder shows while the field is empty.
  InputField(Ref<Text> text, Ref<Node> caret, Ref<Node> placeholder);

  // The field that has the keyboard, or none.
  static Ref<InputField> Focused();

  std::string GetText() const;
  // Cut to the limit. A change raises onValueChanged.
  void SetText(std::string_view text);

  bool IsFocused() const { return Focused() == this; }
  // Puts the caret at the end. On a hidden field it takes effect when the field is shown.
  void Focus();
  void Unfocus();

  bool AnswersPointer() const override { return interactable && PointerTarget::AnswersPointer(); }
  void OnTap(Vec2 point) override;
  void OnEnable() override;
  void OnDisable() override { ReleaseKeyboard(); }
  void OnUpdate() override;

  bool interactable = true;
  // In characters; 0 leaves a generous built-in one.
  int characterLimit = 0;
  bool digitsOnly = false;
  // Shows a dot for each character.
  bool secret = false;
  Event<std::string> onValueChanged;
  Event<std::string> onEndEdit;
  // Enter; raised after onEndEdit.
  Event<std::string> onSubmit;

 private:
  void ReleaseKeyboard();
  void Type(const Input::Keystroke& keystroke);
  std::u32string Accepted(std::string_view text, size_t taken) const;
  void Change(std::u32string value, size_t caret);
  void ShowCaret();

  Ref<Text> m_text;
  Ref<Node> m_caret;
  Ref<Node> m_placeholder;
  std::u32string m_value;
  size_t m_caretIndex = 0;
  double m_lastEdit = 0;
  bool m_focusWhenShown = false;
};

}  // namespace Quindle
