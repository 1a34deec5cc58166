#include "meta/tutorial/ftue_steps.h"

#include <cmath>

#include "core/player/local_data_manager.h"
#include "core/popups/popup_manager.h"
#include "core/sound/sound_base.h"
#include "core/texts/language_manager.h"
#include "core/widgets/typing_text_effect.h"
#include "meta/tutorial/ftue_manager.h"
#include "platform/base/frame_time.h"
#include "platform/base/log.h"
#include "platform/base/random.h"
#include "platform/data/numbers.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/render/screen.h"
#include "platform/ui/button.h"
#include "platform/ui/input_field.h"
#include "platform/ui/page_snap_view.h"
#include "platform/ui/pointer.h"
#include "platform/ui/text/markup.h"
#include "platform/ui/toggle.h"

namespace Quindle {
namespace {

constexpr float POPUP_PATIENCE_SECONDS = 2;
// How long a node to click may be missing from the scene before its step is given up.
constexpr float ABSENCE_PATIENCE_SECONDS = 10;

FtueManager& Runner() { return *FtueManager::Instance(); }

const std::string& PlayerName() { return LocalDataManager::Instance().UserData().PlayerName(); }

std::string TextAt(const FTUEStepData& step, std::size_t index) {
  return index < step.Data.size() ? step.Data[index] : "";
}
float SecondsAt(const FTUEStepData& step, std::size_t index) { return ParseFloat(TextAt(step, index)).value_or(0); }
bool FlagAt(const FTUEStepData& step, std::size_t index) { return ParseBool(TextAt(step, index)).value_or(false); }
// The pointer's turn: the flag flips it to point from below; a number of degrees turns it to point from a side.
float TurnAt(const FTUEStepData& step, std::size_t index) {
  return ParseFloat(TextAt(step, index)).value_or(FlagAt(step, index) ? 180 : 0);
}

// Lifting a control out from under a popup would let it be used behind that popup's back. A control in a popup that
// is not on the stack is in one whose closing has begun: it is going, and nothing points at it.
bool IsUncovered(const Node& node) {
  const PopupManager& popups = *PopupManager::Instance();
  if (const BasePopup* top = popups.TopPopup()) return node.IsInside(top->GetNode());
  const auto inLayer = [&node](const Ref<Node>& layer) { return layer && node.IsInside(*layer); };
  return !popups.IsPopupOpenedOrOpening() && !inLayer(popups.popupParentObj) && !inLayer(popups.ftueParentObj);
}

}  // namespace

Lifted::Lifted(Node& node) : m_node(node), m_layer(node.OwnSortingLayer()), m_order(node.OwnSortingOrder()) {
  const Node& layer = *Runner().objectLayer;
  node.SetSorting(layer.SortingLayer(), layer.SortingOrder());
}

Lifted::~Lifted() {
  if (m_node) m_node->SetSortingLayer(m_layer).SetSortingOrder(m_order);
}

void FtueStep::NextStep() {
  Runner().SetDarkLayerActiveOpacity(0);
  if (waitTime <= 0) return Runner().GotoNextStep();
  CallLater(waitTime, [] { Runner().GotoNextStep(); });
}

void FtueNarration::OnStepInit(const FTUEStepData& data) {
  FtueManager& runner = Runner();
  waitTime = SecondsAt(data, 4);
  runner.SetDarkLayerActiveOpacity(data.DarkLayerOpacity);
  if (Node* target = Node::FindActive(TextAt(data, 2))) {
    if (FlagAt(data, 3)) {
      highlightedObject = target->CopyLooks(runner.objectLayer);
    } else {
      objToHighlight.emplace(*target);
    }
  }

  characterPanel = runner.narrationPanel->Child(TextAt(data, 0) == "Top"      ? 0
                                                : TextAt(data, 0) == "Bottom" ? 2
                                                                              : 1)
                       .SetActive(true);
  runner.narrationPanel->SetActive(true).Get<Button>()->onClick.Add(*this, [this] {
    if (m_readBeforePress) OnStepOver();
  });
  const std::string textId = TextAt(data, 1);
  m_typing = characterPanel->GetInChildren<TypingTextEffect>();
  m_typing->SetText(textId == "strFTUEThatSoundsPerfect" ? Localized(textId, EscapeMarkup(PlayerName()))
                                                         : Localized(textId));
}

void FtueNarration::OnLateUpdate() {
  if (!Input::PointerHeld()) m_readBeforePress = m_typing->IsTypingCompleted();
}

void FtueNarration::OnStepOver() {
  SoundBase::PlayClick();
  m_typing->SetText("");
  Runner().narrationPanel->SetActive(false).Get<Button>()->onClick.Remove(*this);
  characterPanel->SetActive(false);
  objToHighlight.reset();
  if (highlightedObject) highlightedObject->Destroy();
  NextStep();
}

void FtueOnButtonClick::OnStepInit(const FTUEStepData& data) {
  waitTime = SecondsAt(data, 1);
  m_name = TextAt(data, 0);
  m_opacity = data.DarkLayerOpacity;
  m_turn = TurnAt(data, 2);
  m_dummy = FlagAt(data, 3);
  m_lastFound = Time::RealNow();
  Runner().LetInputThrough();
  StartRoutine(Guard());
}

// At the end of every frame, once the pages, popups and layouts have moved.
Routine FtueOnButtonClick::Guard() {
  while (true) {
    co_await EndOfFrame{};
    if (m_over) co_return;
    const Ref<Node> target = Node::FindActive(m_name);
    const std::optional<Vec2> at = target ? ReachablePoint(*target) : std::nullopt;
    // Still for a frame, so that a page or a popup is not pointed into as it slides past. A button may pulse.
    const bool resting = at && m_seenAt && target.Get() == m_seen.Get() && glm::distance(*at, *m_seenAt) < 1;
    m_seen = at ? target : nullptr;
    m_seenAt = at;
    // The node pointed at may be gone, its handle reading as none.
    if (m_pointing && (!resting || objToSelect.Get() != target.Get())) StopPointing();
    if (resting && !m_pointing) Point(*target);

    if (target || Node::FindAnywhere(m_name)) {
      m_lastFound = Time::RealNow();
    } else if (Time::RealNow() - m_lastFound > ABSENCE_PATIENCE_SECONDS) {
      co_return GiveUp();
    }
  }
}

std::optional<Vec2> FtueOnButtonClick::ReachablePoint(Node& target) {
  // As the player would find it without the tutorial: in its own place in the sorting, and under no dark layer.
  const bool lifted = m_lifted && objToSelect == &target;
  if (lifted) m_lifted.reset();
  const Vec2 centre = Camera::WorldToScreen(target.WorldRect().Center());
  const bool reachable = Rect{Vec2(0), Screen::Size()}.Contains(centre) && IsUncovered(target) &&
                         IsAtRestInViews(target) && Pointer::Reaches(target, centre, &Runner().GetNode());
  if (lifted) m_lifted.emplace(target);
  return reachable ? std::optional(centre) : std::nullopt;
}

void FtueOnButtonClick::Point(Node& target) {
  objToSelect = target;
  m_pointing = true;
  Runner().SetDarkLayerActiveOpacity(m_opacity);
  Runner().pointerObj->SetLocalRotation(m_turn).SetActive(true);
  PlacePointer();
  m_dummy ? CoverWithDummy(target) : ListenTo(target);
  if (const BasePopup* popup = PopupManager::Instance()->TopPopup(); popup && target.IsInside(popup->GetNode())) {
    if (const Ref<Node> close = popup->GetNode().FindDescendant("Close")) m_liftedClose.emplace(*close);
  }
}

// Until it can point again, the player is left free, to close what covers the node or to find its page.
void FtueOnButtonClick::StopPointing() {
  // A node that is gone took its listeners with it.
  if (Node* target = objToSelect) {
    if (Button* button = target->GetInChildren<Button>()) button->onClick.Remove(*this);
    if (Toggle* toggle = target->GetInChildren<Toggle>()) toggle->onValueChanged.Remove(*this);
  }
  Runner().dummyBtn->onClick.Remove(*this);
  Runner().dummyBtn->GetNode().SetActive(false);
  Runner().pointerObj->SetActive(false);
  m_lifted.reset();
  objToSelect = nullptr;
  m_pointing = false;
  Runner().LetInputThrough();
}

void FtueOnButtonClick::ListenTo(Node& target) {
  m_lifted.emplace(target);
  if (Button* button = target.GetInChildren<Button>())
    return button->onClick.Add(*this, &FtueOnButtonClick::OnStepOver);
  Toggle* toggle = target.GetInChildren<Toggle>();
  if (!toggle || toggle->IsOn()) return OnStepOver();
  toggle->onValueChanged.Add(*this, [this](bool on) {
    if (on) OnStepOver();
  });
}

void FtueOnButtonClick::CoverWithDummy(Node& target) {
  Button& dummy = *Runner().dummyBtn;
  dummy.GetNode().SetActive(true).SetSize(target.Size()).SetPosition(target.WorldRect().Center());
  dummy.onClick.Add(*this, [this] {
    // Its node went in this frame: the end of the frame stops pointing.
    if (!objToSelect) return;
    if (Button* button = objToSelect->GetInChildren<Button>()) {
      button->Click();
    } else if (Toggle* toggle = objToSelect->GetInChildren<Toggle>()) {
      toggle->SetOn(true);
    }
    OnStepOver();
  });
}

void FtueOnButtonClick::OnLateUpdate() {
  if (objToSelect) PlacePointer();
}

void FtueOnButtonClick::PlacePointer() {
  // The tip rests on the edge that faces the arrow, however large the control.
  Node& pointer = *Runner().pointerObj;
  const Rect target = objToSelect->WorldRect();
  const Vec2 toTip = pointer.ToWorld().Vector({0, FtueManager::POINTER_TIP});
  const Vec2 side = Normalized(toTip);
  const float reach = (std::abs(side.x) * target.Size().x + std::abs(side.y) * target.Size().y) / 2;
  pointer.SetPosition(target.Center() + side * reach - toTip);
}

void FtueOnButtonClick::GiveUp() {
  Log::Warning("The tutorial step that taps {} is skipped: it has not been there for {} s", m_name,
               ABSENCE_PATIENCE_SECONDS);
  m_over = true;
  Runner().GotoNextStep();
}

void FtueOnButtonClick::OnStepOver() {
  // The listeners stay until the step's node goes, which may be after its wait.
  if (!objToSelect || std::exchange(m_over, true)) return;
  SoundBase::PlayClick();
  Runner().dummyBtn->GetNode().SetActive(false);
  Runner().pointerObj->SetActive(false);
  m_lifted.reset();
  objToSelect = nullptr;
  m_pointing = false;
  NextStep();
}

void FtueWait::OnStepInit(const FTUEStepData& data) {
  waitTime = SecondsAt(data, 0);
  OnStepOver();
}

void FtueWaitForOpen::OnStepInit(const FTUEStepData& data) {
  waitTime = SecondsAt(data, 1);
  OnStepOver();
}

void FtueWaitForClose::OnStepInit(const FTUEStepData& data) { StartRoutine(AwaitClose(TextAt(data, 0))); }

Routine FtueWaitForClose::AwaitClose(std::string popup) {
  const auto isOnTop = [kind = ParseEnum<eGamePopups>(popup)] {
    const BasePopup* top = PopupManager::Instance()->TopPopup();
    return top && top->Popup() == kind;
  };
  Runner().LetInputThrough();
  if (!isOnTop()) co_await Seconds{POPUP_PATIENCE_SECONDS};
  co_await Until{std::not_fn(isOnTop)};
  OnStepOver();
}

void FtueGetName::OnStepInit(const FTUEStepData& data) {
  FtueManager& runner = Runner();
  runner.SetDarkLayerActiveOpacity(data.DarkLayerOpacity);
  runner.userNamePanel->SetActive(true);
  const auto digits = [] { return Random::Range(10, 99); };
  runner.userNameInputField->SetText(PlayerName().empty() ? Format("Guest{0}{1}{2}", digits(), digits(), digits())
                                                          : PlayerName());
  runner.ActivateInput();
}

void FtueGetName::OnStepOver() {
  Runner().userNamePanel->SetActive(false);
  NextStep();
}

void FtueLevelComplete::OnStepInit(const FTUEStepData&) { Runner().LetInputThrough(); }

}  // namespace Quindle
