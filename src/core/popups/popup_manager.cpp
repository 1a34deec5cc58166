#include "core/popups/popup_manager.h"

#include <algorithm>

#include "core/player/local_data_manager.h"
#include "core/popups/back_key_roles.h"
#include "core/widgets/text_feedback_manager.h"
#include "platform/base/launch.h"
#include "platform/base/log.h"
#include "platform/input/input.h"
#include "platform/scene/templates.h"

namespace Quindle {

bool PopupManager::TutorialIsInTheWay() {
  auto& local = LocalDataManager::Instance();
  if (local.SkipFtue()) return false;
  const auto& unforced = Role<IUnforcedTutorial>::Get();
  return local.UserData().IsFtueRunning() || (unforced && unforced->UnforceStepRunning());
}

PopupManager& PopupManager::AddToScene(Node& canvas, PopupScenes scene) {
  Node& root = canvas.AddChild("PopupManager").Stretch().SetClock(Clock::Real);
  auto& manager = root.Add<PopupManager>(scene);
  manager.popupParentObj = root.AddChild("Popups").Stretch().SetSorting(Layer::Popups);
  manager.ftueParentObj = root.AddChild("FtuePopups").Stretch().SetSorting(Layer::TopPopups);
  // A level's toasts tell of what happens on the board, so they must not hide it.
  Node::Build("TextFeedback", &canvas,
              [scene](Node& toast) { TextFeedbackLayout(toast, scene == PopupScenes::Level); });
  return manager;
}

void PopupManager::OnCreate() {
  if (const auto older = Instance()) older->GetNode().SetActive(false).Destroy();
  TakeOverInstance();
}

void PopupManager::OpenPopup(eGamePopups popup, PopupData additionalData, bool onTopFtue, bool forceOpen) {
  const PopupTemplateTuple* row = FindTemplate(popup);
  const auto cached = cachedPopups.find(popup);
  // A kept popup that is still showing cannot serve a second request.
  const bool reusable = cached != cachedPopups.end() && cached->second && !cached->second->ActiveSelf();
  if (!row && !reusable) return Log::Error("This scene has no template for the popup {}", EnumName(popup));

  if (!forceOpen && IsPopupOpenedOrOpening()) {
    queuedPopups.push_back({popup, std::move(additionalData), onTopFtue});
    return;
  }

  Node& layer = ChooseLayer(onTopFtue);
  if (reusable) {
    Open(*cached->second->SetParent(&layer, false).SetAsLastSibling().SetActive(true).Get<BasePopup>(), additionalData);
    return;
  }
  const auto layout = [&](Node& root) {
    row->Template(root.Stretch());
    const auto made = root.Get<BasePopup>();
    made->popup = popup;
    made->m_manager = this;
    popupOpenInProgress = made;
    m_opening = true;
  };
  Open(*Instantiate(EnumName(popup), layout, &layer).Get<BasePopup>(), additionalData);
}

void PopupManager::PopFromStack() {
  if (const auto top = TopPopup()) Close(*top);
}

void PopupManager::CachePopup(eGamePopups popup, Node& popupObj) {
  if (!cachedPopups[popup]) cachedPopups[popup] = popupObj;
}

Ref<BasePopup> PopupManager::TopPopup() const {
  const auto open = OpenPopups();
  return open.empty() ? Ref<BasePopup>() : open.back();
}

std::vector<Ref<BasePopup>> PopupManager::OpenPopups() const {
  auto open = popupStack;
  std::erase_if(open, [](const auto& popup) { return !popup; });
  return open;
}

bool PopupManager::IsPopupOpened(eGamePopups popup) const {
  return std::ranges::any_of(popupStack, [&](const auto& open) { return open && open->Popup() == popup; }) ||
         std::ranges::any_of(queuedPopups, [&](const auto& request) { return request.Popup == popup; });
}

bool PopupManager::IsPopupOpenedOrOpening() const { return popupOpenInProgress || TopPopup(); }

void PopupManager::OnUpdate() {
  // A popup that was destroyed without closing, whether open or still opening, must not hold up the queue; while
  // others stay open, the queue keeps its order.
  bool lost = std::erase_if(popupStack, [](const auto& popup) { return !popup; }) > 0;
  if (m_opening && !popupOpenInProgress) {
    m_opening = false;
    lost = true;
  }
  if (lost && !IsPopupOpenedOrOpening()) OpenNextQueued();
  if (Input::BackDown() && AnswerBackKey()) Input::ConsumeBack();
}

const PopupTemplateTuple* PopupManager::FindTemplate(eGamePopups popup) const {
  for (const auto& row : RegisteredPopups()) {
    if (row.Popup == popup && Includes(row.scenes, m_scene)) return &row;
  }
  return nullptr;
}

Node& PopupManager::ChooseLayer(bool onTopFtue) const {
  if (!ftueParentObj || !ftueParentObj->ActiveSelf()) return *popupParentObj;
  // What is forced over a popup of the upper layer has to be drawn over it too.
  const auto top = TopPopup();
  const bool overUpper = top && top->GetNode().IsInside(*ftueParentObj);
  return onTopFtue || overUpper ? *ftueParentObj : *popupParentObj;
}

void PopupManager::Open(BasePopup& popup, const PopupData& data) {
  popup.closeInitiated = false;
  popup.SetTakesInput(true);
  const auto push = [this, opened = Ref(popup)] {
    if (opened) Push(*opened);
  };
  try {
    popup.OnOpen(BoundTo(*this, push), data);
  } catch (...) {
    // Left as it is, a half-opened popup would cover the screen and block the queue for good.
    Log::CurrentException(popup.GetNode().Name());
    EndOpening(popup);
    popup.GetNode().SetActive(false).Destroy();
    if (!IsPopupOpenedOrOpening()) OpenNextQueued();
  }
}

void PopupManager::Push(BasePopup& popup) {
  popupStack.emplace_back(popup);
  EndOpening(popup);
  popup.OnPopupOpenComplete();
  if (popup.closeInitiated) Close(popup);
}

void PopupManager::EndOpening(const BasePopup& popup) {
  if (popupOpenInProgress != &popup) return;
  popupOpenInProgress = nullptr;
  m_opening = false;
}

void PopupManager::Close(BasePopup& popup) {
  if (std::erase_if(popupStack, [&](const auto& open) { return open == &popup; }) == 0) return;
  popup.SetTakesInput(false);
  popup.OnClose(BoundTo(*this, [this] { OpenNextQueued(); }));
}

void PopupManager::OpenNextQueued() {
  if (queuedPopups.empty()) return;
  PopupQueueData request = std::move(queuedPopups.front());
  queuedPopups.pop_front();
  OpenPopup(request.Popup, std::move(request.AdditionalData), request.OnTopFtue);
}

// True when the press is spent, so that no screen under the popups acts on it as well.
bool PopupManager::AnswerBackKey() {
  if (popupOpenInProgress) return true;
  const auto top = TopPopup();
  if (!top) {
    const auto& map = Role<IEpisodeMap>::Get();
    return !(map && map->IsMapOpen()) && AskToQuit(false);
  }
  if (TutorialIsInTheWay()) {
    if (top->Popup() == eGamePopups::QUIT_CONFIRMATION) {
      top->ClosePopup(true);
      return true;
    }
    // Where no confirmation can be shown, as in a level, the key closes the popup as it always does.
    if (AskToQuit(true)) return true;
  }
  // The press is left to a popup that stays, which may have its own use for it.
  if (!top->CloseOnBack()) return false;
  top->ClosePopup(true);
  return true;
}

bool PopupManager::AskToQuit(bool forceOpen) {
  // A level has none: there the back key pauses.
  if (!FindTemplate(eGamePopups::QUIT_CONFIRMATION)) return false;
  OpenPopup(eGamePopups::QUIT_CONFIRMATION, {}, true, forceOpen);
  return true;
}

void OpenPopup(eGamePopups popup, PopupData additionalData, bool onTopFtue, bool forceOpen) {
  if (const auto manager = PopupManager::Instance()) {
    manager->OpenPopup(popup, std::move(additionalData), onTopFtue, forceOpen);
  }
}

}  // namespace Quindle
