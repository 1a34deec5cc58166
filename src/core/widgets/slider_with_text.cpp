/*
 * Rewrites the label at the start and at each change of the slider, then tells the listener.
 */
#include "core/widgets/slider_with_text.h"

#include "platform/data/format.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"

namespace Quindle {

void SliderWithText::OnStart() {
  slider->onValueChanged.Add(*this, &SliderWithText::OnSliderChange);
  UpdateText();
}

void SliderWithText::UpdateText() {
  if (!text) return;
  // Two decimals make the format "n2".
  const std::string number = FormatArgument(slider->Value()).Write("n" + std::to_string(decimals));
  text->SetText(unit.empty() ? number : number + " " + unit);
}

void SliderWithText::OnSliderChange() {
  UpdateText();
  // Runs last, so the listener finds the label up to date.
  if (callbackOnChange) callbackOnChange();
}

}  // namespace Quindle
