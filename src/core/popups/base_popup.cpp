/*
 * Takes a popup through opening and closing, either with the root's Animator or with a slide.
 * OnOpen and OnClose store the manager's callbacks, and the end of the animation runs them; only
 * then does the manager put the popup on its stack or turn to the queue. ClosePopup merely asks,
 * and the manager starts OnClose. Dismiss comes last and caches or destroys the node.
 */
#include "core/popups/base_popup.h"

#include "core/popups/popup_manager.h"
#include "core/sound/sound_base.h"
#include "platform/animation/animator.h"
#include "platform/animation/tween.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"

namespace Quindle {

namespace {

constexpr float SLIDE_SECONDS = 0.4f;
constexpr float SLIDE_OVERSHOOT = -150;
constexpr float SETTLE_SECONDS = 0.2f;
// Keeps a sliver of the scene from showing along the screen's edges.
constexpr float BLEED = 5;

}  // namespace

void BasePopup::OnCreate() {
  if (const auto root = GetNode().GetInParents<Canvas>()) canvas = root->GetNode();
}

// A popup that is still opening is not on the stack yet, so the manager's Close does nothing. The
// flag stays set, and the manager reads it right after the push and closes the popup then.
void BasePopup::ClosePopup(bool playSound) {
  if (closeInitiated) return;
  if (playSound) SoundBase::PlayOneShot(SoundBase::Clips().popupClose);
  closeInitiated = true;
  SetTakesInput(false);
  if (m_manager) m_manager->Close(*this);
}

void BasePopup::OnDarkLayerClicked() { BasePopup::ClosePopup(true); }

void BasePopup::OnOpen(Action callback, const PopupData& data) {
  additionalData = data;
  InitData();
  openPopupCallback = std::move(callback);

  Node& node = GetNode();
  if (node.Get<Animator>()) {
    OnSettingParent();
    return;
  }
  node.SetLocalScale(1).SetLocalPosition({0, SlideDistance()});
  Tween::MoveLocalY(node, SLIDE_OVERSHOOT, SLIDE_SECONDS).SetEase(Ease::OutQuad).OnComplete(*this, [this] {
    Tween::MoveLocalY(GetNode(), 0, SETTLE_SECONDS).SetEase(Ease::InOutQuad).OnComplete(*this, [this] {
      OpenPopupEventComplete();
    });
  });
}

void BasePopup::OnClose(Action callback) {
  closePopupCallback = std::move(callback);
  if (const auto animator = GetNode().Get<Animator>()) {
    animator->SetTrigger("ClosePopup");
    return;
  }
  Tween::MoveLocalY(GetNode(), -SlideDistance(), SLIDE_SECONDS).SetEase(Ease::InQuad).OnComplete(*this, [this] {
    OnPopupCloseComplete();
    Dismiss();
    RunCloseCallback();
  });
}

void BasePopup::OnPopupCloseComplete() {
  if (dontDestroyOnClose) closeInitiated = false;
}

void BasePopup::OpenPopupEventComplete() {
  // Emptied before the call, so that a second end event from the animation runs nothing.
  if (const Action callback = std::exchange(openPopupCallback, nullptr)) callback();
}

void BasePopup::FadeOut() {
  RunCloseCallback();
  OnPopupCloseComplete();
  Dismiss();
}

void BasePopup::OnSettingParent() { GetNode().SetLocalScale(1).Stretch(-BLEED); }

void BasePopup::Dismiss() {
  Node& node = GetNode();
  if (dontDestroyOnClose && m_manager) {
    m_manager->CachePopup(popup, node);
    // The cache holds one object for a kind and does not replace a live one. A second popup of the
    // kind, forced open over the first, fails this test and is destroyed.
    if (m_manager->cachedPopups[popup] == &node) {
      node.SetActive(false);
      return;
    }
  }
  node.Destroy();
}

void BasePopup::SetTakesInput(bool takesInput) { GetNode().GetOrAdd<CanvasGroup>().interactable = takesInput; }

float BasePopup::SlideDistance() const {
  // With a canvas 1920 high and a popup 1200 high this is 3120: the popup starts at 3120, runs to
  // -150, settles at 0, and leaves towards -3120.
  return (canvas ? canvas->Size().y : Canvas::REFERENCE_SIZE.y) + GetNode().Size().y;
}

void BasePopup::RunCloseCallback() {
  if (const Action callback = std::exchange(closePopupCallback, nullptr)) callback();
}

}  // namespace Quindle
