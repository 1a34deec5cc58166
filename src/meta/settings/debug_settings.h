// What a development build adds to the settings: the level number, the level set, and this player's offset on the
// backend's clock. An entry that is no whole number changes nothing.
#pragma once

#include <string>

#include "platform/ui/text.h"

namespace Quindle {

class DebugSettings : public Component {
 public:
  void LevelNumberChange(const std::string& text);
  void UseSetA(bool isOn);
  void UseSetB(bool isOn);
  // In minutes.
  void ServerTimeChange(const std::string& text);

  void OnStart() override;

  Ref<Text> levelText;
  Ref<Text> offsetText;
};

}  // namespace Quindle
