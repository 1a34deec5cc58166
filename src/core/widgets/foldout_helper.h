// A section that folds away, and remembers that in the device preferences.
#pragma once

#include <string>

#include "platform/scene/node.h"

namespace Quindle {

class Button;

class FoldoutHelper : public Component {
 public:
  void OnBtnPlus() { SetMinimized(false); }
  void OnBtnMinus() { SetMinimized(true); }
  void Toggle();
  void CheckStartMinimised();

  void OnStart() override;

  Ref<Button> btnPlus;
  Ref<Button> btnMinus;
  Ref<Node> content;
  // Above 0: folded, until the player decides otherwise.
  int startMinimized = 1;
  // By default "foldout." and the node's name.
  std::string stateSaveKey;

 private:
  std::string Key() const;
  void SetMinimized(bool minimized);
  void Show(bool minimized);
};

}  // namespace Quindle
