// Opens a scene's popups by kind: one at a time, the rest waiting first in, first out, unless a request is forced on
// top. It also answers the back key. Each scene that shows popups has its own, and its popups vanish with it.
#pragma once

#include <deque>
#include <map>
#include <vector>

#include "core/popups/base_popup.h"
#include "core/popups/popup_registry.h"
#include "platform/scene/singleton.h"

namespace Quindle {

struct PopupQueueData {
  eGamePopups Popup = eGamePopups::NONE;
  PopupData AdditionalData;
  bool OnTopFtue = false;
};

class PopupManager : public Singleton<PopupManager> {
 public:
  explicit PopupManager(PopupScenes scene) : m_scene(scene) {}

  // Gives a scene its manager, the two popup layers and the text toast, all under that canvas.
  static PopupManager& AddToScene(Node& canvas, PopupScenes scene);
  // A tutorial's step covers the popups: one opened meanwhile could neither be used nor closed.
  static bool TutorialIsInTheWay();

  // A kind that this scene does not offer is ignored.
  void OpenPopup(eGamePopups popup, PopupData additionalData = {}, bool onTopFtue = false, bool forceOpen = false);
  // Closes the popup in front, without its sound.
  void PopFromStack();
  void CachePopup(eGamePopups popup, Node& popupObj);

  // A popup enters the stack only when its opening has ended, and leaves it when its closing begins.
  Ref<BasePopup> TopPopup() const;
  // Bottom to top.
  std::vector<Ref<BasePopup>> OpenPopups() const;
  // On the stack or waiting in the queue.
  bool IsPopupOpened(eGamePopups popup) const;
  bool IsPopupOpenedOrOpening() const;

  void OnCreate() override;
  void OnUpdate() override;

  Ref<Node> popupParentObj;
  // Above the tutorial's dark layer.
  Ref<Node> ftueParentObj;

 private:
  friend class BasePopup;

  const PopupTemplateTuple* FindTemplate(eGamePopups popup) const;
  Node& ChooseLayer(bool onTopFtue) const;
  void Open(BasePopup& popup, const PopupData& data);
  void Push(BasePopup& popup);
  void EndOpening(const BasePopup& popup);
  // Nothing happens to a popup that is not on the stack.
  void Close(BasePopup& popup);
  void OpenNextQueued();
  bool AnswerBackKey();
  bool AskToQuit(bool forceOpen);

  PopupScenes m_scene;
  std::vector<Ref<BasePopup>> popupStack;
  std::deque<PopupQueueData> queuedPopups;
  // The newly made popup whose opening is under way.
  Ref<BasePopup> popupOpenInProgress;
  // Still true when that popup was destroyed before its opening ended.
  bool m_opening = false;
  std::map<eGamePopups, Ref<Node>> cachedPopups;
};

// Asks the current scene's manager; nothing happens in a scene without one.
void OpenPopup(eGamePopups popup, PopupData additionalData = {}, bool onTopFtue = false, bool forceOpen = false);

}  // namespace Quindle
