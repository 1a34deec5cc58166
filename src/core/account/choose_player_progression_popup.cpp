/*
 * Puts the question, keeps the continue button in step with the two toggles and hands the answer
 * to the callback given to `Show`. The stored callback doubles as the sign that an answer is
 * awaited, so `Hide` both closes the popup and forgets the question.
 */
#include "core/account/choose_player_progression_popup.h"

#include "core/texts/language_manager.h"
#include "platform/data/format.h"
#include "platform/data/strings.h"
#include "platform/input/input.h"
#include "platform/scene/node.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "platform/ui/toggle.h"

namespace Quindle {
namespace {

std::string CoinsLabel(int coins) { return ReplaceAll(Format("#GEM {0}", coins), "#GEM", "<sprite=kit/coin>"); }

}  // namespace

void ChoosePlayerProgressionPopup::Show(int serverL, int localL, int serverGems, int localGems,
                                        std::function<void(ProgressionType)> callback) {
  m_callback = std::move(callback);
  serverPlayerLevel->SetText(Localized("strProgressPlayerLevel", serverL));
  localPlayerLevel->SetText(Localized("strProgressPlayerLevel", localL));
  serverPlayerCurrency1->SetText(CoinsLabel(serverGems));
  localPlayerCurrency1->SetText(CoinsLabel(localGems));
  // Neither card starts out chosen, so an answer to an earlier question cannot be confirmed by
  // mistake. `OfferContinue` below sets the buttons to match.
  serverToggle->SetOnSilently(false);
  localToggle->SetOnSilently(false);
  GetNode().SetActive(true);
  OfferContinue(false);
}

void ChoosePlayerProgressionPopup::Hide() {
  m_callback = {};
  GetNode().SetActive(false);
}

void ChoosePlayerProgressionPopup::ToggleDelegate() { OfferContinue(serverToggle->IsOn() || localToggle->IsOn()); }

void ChoosePlayerProgressionPopup::ContinueBtnDelegate() {
  if (!m_callback || (!serverToggle->IsOn() && !localToggle->IsOn())) return;
  // The callback is moved out first because `Hide` clears the member. It runs last, so it may call
  // `Show` again without its new question being wiped.
  const auto callback = std::move(m_callback);
  Hide();
  callback(serverToggle->IsOn() ? ProgressionType::Server : ProgressionType::Local);
}

// There is no way round the question, and the screens below must not hear the key.
void ChoosePlayerProgressionPopup::OnUpdate() {
  if (Input::BackDown() || Input::BackUp()) Input::ConsumeBack();
}

void ChoosePlayerProgressionPopup::OfferContinue(bool offered) {
  continueBtn->GetNode().SetActive(offered);
  deactiveBtn->GetNode().SetActive(!offered);
}

}  // namespace Quindle
