// The base of every popup, on the root of its template. The scene's PopupManager makes it and calls, in this order:
// OnOpen (InitData, then the opening animation), OnPopupOpenComplete, and after a close request OnClose.
//
// With an Animator on the root, the default state must end with OpenPopupEventComplete, and the state that the trigger
// "ClosePopup" enters with FadeOut; AddPopupFrame (popup_frame.h) sets that up. Without one, the popup slides.
// An override of OnOpen or OnClose must run its callback, or the queue stands still.
//
// Animations and CallLater run on real time, since popups open over a paused level; routines choose RealSeconds.
#pragma once

#include "core/popups/game_popups.h"
#include "core/popups/popup_data.h"
#include "platform/scene/node.h"

namespace Quindle {

class PopupManager;

class BasePopup : public Component {
 public:
  // An override calls this one too.
  void OnCreate() override;
  // Closes this popup, wherever it is in the stack; while it is still opening, as soon as it is open. Only the first
  // request counts, and from then on the popup takes no input.
  virtual void ClosePopup(bool playSound = true);
  // Closes with sound, without going through an override of ClosePopup.
  virtual void OnDarkLayerClicked();
  virtual void OnClose(Action callback);
  virtual void OnOpen(Action callback, const PopupData& data);
  virtual void OnPopupCloseComplete();
  // Reads additionalData and fills the widgets.
  virtual void InitData() {}
  virtual void OnPopupOpenComplete() {}

  void OpenPopupEventComplete();
  void FadeOut();

  eGamePopups Popup() const { return popup; }
  bool CloseOnBack() const { return closeOnBack; }
  bool DontDestroyOnClose() const { return dontDestroyOnClose; }
  const Action& OpenPopupCallback() const { return openPopupCallback; }

  bool closeOnBack = true;
  // The closed popup is kept inactive, and the same object opens the next time.
  bool dontDestroyOnClose = false;

 protected:
  void OnSettingParent();
  // Deactivates and caches the popup, or destroys it.
  void Dismiss();

  // Set by the manager before OnOpen.
  eGamePopups popup = eGamePopups::NONE;
  PopupData additionalData;
  Ref<Node> canvas;
  Action openPopupCallback;
  Action closePopupCallback;
  bool closeInitiated = false;

 private:
  friend class PopupManager;

  void SetTakesInput(bool takesInput);
  float SlideDistance() const;
  void RunCloseCallback();

  Ref<PopupManager> m_manager;
};

}  // namespace Quindle
