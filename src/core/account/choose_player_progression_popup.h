// Asks which progress to keep, the cloud's or this device's. It lives for the whole launch on a canvas of its own,
// above every scene and outside the popup stack, and stays until the player answers.
#pragma once

#include <functional>

#include "platform/scene/component.h"

namespace Quindle {

class Button;
class Text;
class Toggle;

class ChoosePlayerProgressionPopup final : public Component {
 public:
  enum class ProgressionType { Server, Local };

  // The callback runs once, unless `Hide` or another `Show` comes first.
  void Show(int serverL, int localL, int serverGems, int localGems, std::function<void(ProgressionType)> callback);
  void Hide();
  bool IsWaiting() const { return static_cast<bool>(m_callback); }

  void ToggleDelegate();
  void ContinueBtnDelegate();

  void OnCreate() override { Hide(); }
  void OnUpdate() override;

  Ref<Toggle> serverToggle;
  Ref<Toggle> localToggle;
  Ref<Text> serverPlayerLevel;
  Ref<Text> localPlayerLevel;
  Ref<Text> serverPlayerCurrency1;
  Ref<Text> localPlayerCurrency1;
  Ref<Button> continueBtn;
  Ref<Button> deactiveBtn;

 private:
  void OfferContinue(bool offered);

  std::function<void(ProgressionType)> m_callback;
};

ChoosePlayerProgressionPopup& LayOutChoosePlayerProgressionPopup(Node& root);

}  // namespace Quindle
