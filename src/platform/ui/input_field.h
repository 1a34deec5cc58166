// A text that the player edits. A tap gives it the keyboard and puts the caret; Enter or a press elsewhere ends the
// edit. Hiding it takes the keyboard away without raising onEndEdit. Shift with the arrows, Home or End selects, as
// does SelectAll; typing, pasting or deleting replaces the selection. A secret field is never copied.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/base/color.h"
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
  // The selected part of the text, which may be empty.
  std::string SelectedText() const;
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
  // Laid over the selected characters.
  Color selectionColor = {0.3f, 0.55f, 1, 0.35f};
  Event<std::string> onValueChanged;
  Event<std::string> onEndEdit;
  // Enter; raised after onEndEdit.
  Event<std::string> onSubmit;

 private:
  void ReleaseKeyboard();
  void Type(const Input::Keystroke& keystroke);
  // The selection's first and last gap.
  std::pair<size_t, size_t> Selection() const;
  // Replaces the selection with what of `text` the field accepts.
  void Insert(std::string_view text);
  void EraseSelection();
  // Moves the caret; with `extend` the anchor stays, else the selection goes.
  void MoveCaret(size_t caret, bool extend);
  std::u32string Accepted(std::string_view text, size_t taken) const;
  void Change(std::u32string value, size_t caret, size_t anchor);
  void ShowCaret();
  void ShowSelection();

  Ref<Text> m_text;
  Ref<Node> m_caret;
  Ref<Node> m_placeholder;
  // One rectangle for each line of the selection, under the caret.
  std::vector<Ref<Node>> m_marks;
  std::u32string m_value;
  size_t m_caretIndex = 0;
  // Where the selection began; the caret is its other end.
  size_t m_anchorIndex = 0;
  double m_lastEdit = 0;
  bool m_focusWhenShown = false;
};

}  // namespace Quindle
