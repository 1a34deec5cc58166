/*
 * A routine shows a longer prefix at each frame until `count` reaches the text's length; SetText
 * starts it, or leaves the text for OnEnable to start.
 */
#include "core/widgets/typing_text_effect.h"

#include "platform/data/strings.h"
#include "platform/input/input.h"
#include "platform/ui/text.h"

namespace Quindle {

void TypingTextEffect::SetText(std::string txt) {
  StopAllRoutines();
  count = 1;
  m_typingCompleted = false;
  if (ActiveAndEnabled()) {
    StartRoutine(Type(std::move(txt)));
  } else {
    m_txt = std::move(txt);
  }
}

void TypingTextEffect::OnEnable() {
  if (!m_txt.empty()) StartRoutine(Type(std::exchange(m_txt, {})));
}

void TypingTextEffect::OnUpdate() {
  // The loop's own ++count then takes it past the length, so the loop ends and the whole text is
  // set.
  if (Input::PointerDown() && !m_tempTxt.empty()) count = Utf8Length(m_tempTxt);
}

Routine TypingTextEffect::Type(std::string text) {
  m_tempTxt = text;
  const Ref<Text> textComp = GetNode().Get<Text>();
  for (const std::size_t length = Utf8Length(text); count < length; ++count) {
    textComp->SetText(Utf8Prefix(text, count));
    co_await EndOfFrame{};
  }
  textComp->SetText(text);
  co_await Seconds{0.1f};
  m_typingCompleted = true;
  m_tempTxt.clear();
}

}  // namespace Quindle
