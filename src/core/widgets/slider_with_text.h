// Keeps a label showing a slider's value.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/scene/node.h"

namespace Quindle {

class Slider;
class Text;

class SliderWithText : public Component {
 public:
  void UpdateText();
  void OnSliderChange();
  void SetOnChangeFunc(std::function<void()> callback) { callbackOnChange = std::move(callback); }

  void OnStart() override;

  Ref<Slider> slider;
  // May be none.
  Ref<Text> text;
  std::string unit;
  std::uint8_t decimals = 2;

 private:
  std::function<void()> callbackOnChange;
};

}  // namespace Quindle
