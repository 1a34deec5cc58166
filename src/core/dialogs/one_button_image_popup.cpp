#include "core/dialogs/one_button_image_popup.h"

#include "platform/ui/image.h"

namespace Quindle {

void OneButtonImagePopup::InitData() {
  image->SetSprite(additionalData.Get<Sprite>(3));
  // A downloaded picture can be of any size: one that is too large is fitted all the same.
  if (additionalData.Get<bool>(4))
    image->GetNode().SetSize(glm::min(image->sprite.Size(), image->GetNode().Parent()->Size()));
  OnButtonClickCb = additionalData.Get<Action>(5);
  OnCloseClickCb = additionalData.Get<Action>(6);
  ShowTexts(7);
}

void OneButtonImagePopup::ClosePopup(bool playSound) { CloseThen(playSound, OnCloseClickCb); }

void OneButtonImagePopup::OnButtonClick() { CloseThen(true, OnButtonClickCb); }

void OneButtonImagePopup::CloseThen(bool playSound, const Action& action) {
  if (closeInitiated) return;
  BasePopup::ClosePopup(playSound);
  if (action) action();
}

}  // namespace Quindle
