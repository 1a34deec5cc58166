// Presents a booster at home, before the level that unlocks it. Its data is one BoosterData.
#pragma once

#include "core/popups/base_popup.h"

namespace Quindle {

class Image;
class TextQuindle;

class BoosterIntroPopup : public BasePopup {
 public:
  void InitData() override;

  Ref<TextQuindle> boosterName;
  Ref<TextQuindle> boosterDesc;
  Ref<Image> boosterIcon;
};

void BoosterIntroPopupLayout(Node& root);

}  // namespace Quindle
