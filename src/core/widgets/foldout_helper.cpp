#include "core/widgets/foldout_helper.h"

#include "platform/data/prefs.h"
#include "platform/ui/button.h"

namespace Quindle {

void FoldoutHelper::OnStart() {
  btnPlus->onClick.Add(*this, &FoldoutHelper::OnBtnPlus);
  btnMinus->onClick.Add(*this, &FoldoutHelper::OnBtnMinus);
  CheckStartMinimised();
}

void FoldoutHelper::CheckStartMinimised() {
  startMinimized = Prefs::GetInt(Key(), startMinimized);
  // A section that is not folded keeps whatever its scene shows.
  if (startMinimized > 0) Show(true);
}

// With nothing stored, a toggle counts the section as folded whatever it started as, and unfolds it.
void FoldoutHelper::Toggle() { SetMinimized(Prefs::GetInt(Key(), 1) <= 0); }

std::string FoldoutHelper::Key() const { return stateSaveKey.empty() ? "foldout." + GetNode().Name() : stateSaveKey; }

void FoldoutHelper::SetMinimized(bool minimized) {
  Prefs::SetInt(Key(), minimized ? 1 : 0);
  Show(minimized);
}

void FoldoutHelper::Show(bool minimized) {
  btnPlus->GetNode().SetActive(minimized);
  btnMinus->GetNode().SetActive(!minimized);
  content->SetActive(!minimized);
}

}  // namespace Quindle
