/*
 * Fills in the toast's text and drives its Animator by two triggers, "ShowText" to appear and
 * "HideText" to leave early.
 */
#include "core/widgets/text_feedback_manager.h"

#include "core/texts/text_quindle.h"
#include "platform/animation/animator.h"
#include "platform/input/input.h"

namespace Quindle {

void TextFeedbackManager::OnCreate() {
  if (!ClaimInstance()) return;
  m_animator = feedbackItem->Get<Animator>();
  m_text = feedbackItem->GetInChildren<TextQuindle>();
}

void TextFeedbackManager::Init(std::string textId, const std::vector<FormatArgument>& param) {
  m_text->SetStringId(std::move(textId));
  m_text->LoadFormattedString(param);
  // A press just before may have left this trigger set, and it would end the new toast early.
  m_animator->ResetTrigger("HideText");
  m_animator->SetTrigger("ShowText");
}

void TextFeedbackManager::OnUpdate() {
  const bool pressed = Input::PointerDown() || Input::BackDown() || !Input::Typed().empty();
  // Outside this state the trigger could stay set and act later.
  if (pressed && m_animator->IsIn("ShowText")) m_animator->SetTrigger("HideText");
}

void ShowToast(std::string textId, const std::vector<FormatArgument>& param) {
  if (const auto toast = TextFeedbackManager::Instance()) toast->Init(std::move(textId), param);
}

}  // namespace Quindle
