/*
 * Keeps one row per shown message in m_chatPanelList and moves the list's lower edge to make room
 * for the keyboard or the sticker tray. UpdatePanel fills the banner and asks for the messages;
 * once they have loaded, OnChatLoaded has UpdateChatList match the rows to them and then pays the
 * join bonus if it is still due. Typed texts and stickers leave through SendChatMessage, while a
 * life request goes straight to ClanManager. Keyboard and tray both work from one resting height,
 * m_scrollMinOffset.y.
 */
#include "social/chat/clan_chat_panel.h"

#include "core/account/server_time.h"
#include "core/player/local_data_manager.h"
#include "core/player/user_data_booleans.h"
#include "core/popups/popup_manager.h"
#include "core/sound/sound_base.h"
#include "core/texts/language_manager.h"
#include "core/timers/count_down_timer.h"
#include "core/widgets/text_feedback_manager.h"
#include "economy/lives/lives_manager.h"
#include "platform/data/strings.h"
#include "platform/device/soft_keyboard.h"
#include "platform/render/screen.h"
#include "social/chat/chat_rows.h"
#include "social/clans/clan_badges.h"
#include "social/clans/clan_manager.h"
#include "social/clans/clan_reports.h"

namespace Quindle {
namespace {

constexpr float STICKERS_SPEED = 6000;
constexpr float REFERENCE_HEIGHT = 1920;
constexpr double NOTICE_MINUTES = 60;

DateTime ServerNow() { return ServerTime::Instance()->GetServerUTCTime(); }

}  // namespace

void ClanChatPanel::OnCreate() {
  // AddClanChatPanel fills in both references, so this has to run after the layout is built and
  // before the keyboard or the tray has moved the list.
  m_scrollMinOffset = chatScroll->GetNode().OffsetMin();
  chatInputField->onEndEdit.Add(*this, &ClanChatPanel::OnEndEdit);
}

void ClanChatPanel::OnDisable() {
  CloseStickersAtOnce();
  chatInputField->GetNode().SetActive(false);
}

void ClanChatPanel::OnUpdate() {
  const SoftKeyboard& keyboard = SoftKeyboard::Instance();
  if (keyboard.IsVisible() && chatInputField->ActiveAndEnabled()) {
    // The keyboard's height is scaled from the screen to a page 1920 high: 800 on a screen 2400
    // high gives 800 / 2400 * 1920 = 640.
    SetChatBottom(keyboard.height / Screen::Size().y * REFERENCE_HEIGHT);
    m_keyboardVisible = true;
  } else if (!keyboard.IsVisible() && std::exchange(m_keyboardVisible, false)) {
    // The exchange clears the flag, so the resting height is set once, when the keyboard goes.
    // Setting it in every frame would undo the sticker tray's slide.
    SetChatBottom(m_scrollMinOffset.y);
  }
}

void ClanChatPanel::UpdatePanel() {
  const ClanInfo* clan = ClanManager::Instance().MyClan();
  if (!clan) return;
  clanBadge->SetSprite(ClanBadgeSprite(clan->ClanBadge()));
  clanNameTxt->SetLiteral(clan->ClanName());
  const int online = static_cast<int>(std::ranges::count_if(clan->Members(), &ClanMemberInfo::IsOnline));
  onlineCountTxt->SetText(Localized("strOnlinePlayerCount", online, ClanManager::MAX_MEMBER_COUNT));
  OfferToAsk(false);
  ClanManager::Instance().GetChatMessages(BoundTo(*this, [this](bool loaded) {
    if (loaded) OnChatLoaded();
  }));
}

void ClanChatPanel::OnChatLoaded() {
  UpdateChatList();
  UserData& player = LocalDataManager::Instance().UserData();
  if (!player.UserDataBooleans().JoinClanBonusGiven()) {
    // The flag is set before the coins are added, and it keeps a later load from paying again. A
    // hidden panel pays too, since only UpdateChatList returns early for it.
    player.JoinClanBonusGiven();
    player.AddCoins(ClanManager::JOIN_BOUNS, true, true);
    CallLater(1, [this] { ShowBonus(); });
  }
  RefreshClanBadge();
}

void ClanChatPanel::ShowBonus() {
  OpenPopup(eGamePopups::GENERIC_PREMIUM_REWARD, {ClanManager::JOIN_BOUNS, Localized("strJoiningReward")});
}

void ClanChatPanel::UpdateChatList() {
  SetStickersVisible(m_stickersVisible);
  if (!GetNode().ActiveInHierarchy()) return;
  const ChatMessageList& listed = ClanManager::Instance().MessageList();
  // Pushed together, messages may share a time; they keep the order in which they came.
  std::list<ChatMessageInfo> messages(listed.begin(), listed.end());
  messages.sort(
      [](const ChatMessageInfo& one, const ChatMessageInfo& other) { return one.SendTime() < other.SendTime(); });

  bool changed = false;
  // Walks a copy, because DeleteChatItem takes the entry out of m_chatPanelList and would
  // invalidate the iterator in use. The id passed on belongs to the copy, so it outlives the
  // removal.
  for (const auto& [id, row] : std::map(m_chatPanelList)) {
    if (std::ranges::count(messages, id, &ChatMessageInfo::MessageID) > 0) continue;
    DeleteChatItem(id);
    changed = true;
  }
  for (const ChatMessageInfo& message : messages) {
    if (const auto shown = m_chatPanelList.find(message.MessageID()); shown != m_chatPanelList.end()) {
      if (const auto row = shown->second->Get<ChatRow>()) row->UpdatePanel(message);
    } else if (const Ref<Node> row = AddRow(message)) {
      // An empty row is not stored, so a notice too old to show is turned down again at each
      // refresh and does not count as a change.
      m_chatPanelList[message.MessageID()] = row;
      changed = true;
    }
  }
  if (changed) StartRoutine(ScrollToBottom());
  noMessageObj->SetActive(m_chatPanelList.empty());

  const std::int64_t wait = ClanManager::Instance().SecondsUntilNextLifeRequest();
  OfferToAsk(wait == 0);
  if (wait == 0) return;
  askLivesTimer->AddListner([this] { AskLifeWaitTimeUp(); });
  askLivesTimer->SetTime(wait);
}

Ref<Node> ClanChatPanel::AddRow(const ChatMessageInfo& message) {
  using enum eClanMessageType;
  const auto add = [&](const char* name, const Layout& layout) {
    Node& row = Node::Build(name, &chatScroll->Content(), layout);
    if (const auto behaviour = row.Get<ChatRow>()) behaviour->FillDetail(message, *this);
    return Ref(row);
  };
  switch (message.MessageType()) {
    case AskLives: return add("LifeRequest", RequestLifeLayout);
    case JoinRequest: return add("JoinRequest", JoinRequestLayout);
    case Announcement: return add("Announcement", ClanAnnouncementLayout);
    case JoinedClan:
    case LeftClan: {
      // The age is tested only when a row is built: at 59 minutes the notice is added, at 60 it is
      // refused, and one already shown is not removed for its age.
      if ((ServerNow() - message.SendTime()).TotalMinutes() >= NOTICE_MINUTES) return {};
      const Ref<Node> row = add("Notice", JoinLeaveNoticeLayout);
      const char* textId = message.MessageType() == JoinedClan ? "strJoinedClanMessage" : "strLeftClanMessage";
      row->Child("bg/JoinLeaveClanMessage").Get<Text>()->SetLiteral(Localized(textId, message.SenderName()));
      return row;
    }
    default: {
      const bool own = message.SenderId() == ClanManager::Instance().PlayerId();
      return add(own ? "OwnMessage" : "Message", [own](Node& row) { ChatMessageLayout(row, own); });
    }
  }
}

void ClanChatPanel::DeleteChatItem(const std::string& messageId) {
  if (const auto row = m_chatPanelList.extract(messageId)) row.mapped()->SetActive(false).Destroy();
  noMessageObj->SetActive(m_chatPanelList.empty());
}

void ClanChatPanel::DeleteList() {
  m_chatPanelList.clear();
  chatScroll->Content().DestroyChildren();
}

Routine ClanChatPanel::ScrollToBottom() {
  co_await EndOfFrame{};
  chatScroll->SetVerticalPosition(0);
}

void ClanChatPanel::OfferToAsk(bool offered) {
  askLivesBtn->SetActive(offered);
  askLivesDisabledBtn->SetActive(!offered);
}

void ClanChatPanel::AskLivesBtnDelegate() {
  SoundBase::PlayClick();
  if (LivesManager::Init().InventoryLivesCount() >= ClanManager::ASK_LIVES_LIMIT)
    return ShowToast("strInboxFull", {ClanManager::ASK_LIVES_LIMIT});
  ClanInfo* clan = ClanManager::Instance().MyClan();
  if (!clan || !ClanManager::CanSend()) return ShowToast("strNoInternet");

  // The buttons are swapped before the send, so that a second press cannot ask again. The
  // countdown itself is set in UpdateChatList.
  OfferToAsk(false);
  ClanManager::Instance().SendMessage(ClanMessageConstants::ASK_LIVES);
  clan->SetLastAskLivesTime(ServerNow());
  if (m_stickersVisible) ToggleStickersMenu();
  RefreshClanBadge();
  LogClanEvent("lives_request_sent", TeamParameters(*clan));
}

void ClanChatPanel::ChatBtnDelegate() {
  SoundBase::PlayClick();
  CloseStickersAtOnce();
  chatInputField->GetNode().SetActive(true);
  chatInputField->Focus();
}

void ClanChatPanel::OnEndEdit(const std::string& text) {
  SendChatMessage(Trim(text));
  chatInputField->SetText("");
  chatInputField->GetNode().SetActive(false);
}

// Empty texts and those with a marker are dropped without telling the player; a missing connection
// shows a toast. A sticker's name must therefore hold no marker, or its press would send nothing.
void ClanChatPanel::SendChatMessage(const std::string& msg) {
  if (msg.empty() || ClanMessageConstants::HoldsMarker(msg)) return;
  if (!ClanManager::CanSend()) return ShowToast("strNoInternet");
  ClanManager::Instance().SendMessage(msg);
}

void ClanChatPanel::StickersBtnDelegate() {
  SoundBase::PlayClick();
  ToggleStickersMenu();
}

void ClanChatPanel::SelectStickerDelegate(const std::string& sticker) {
  SoundBase::PlayClick();
  SendChatMessage(sticker);
  ToggleStickersMenu();
}

void ClanChatPanel::ToggleStickersMenu() {
  m_stickersSlide.Stop();
  m_stickersSlide = StartRoutine(SlideStickers(!m_stickersVisible));
}

// Each frame moves the extent by speed times frame time: at 1/60 s that is 100, so the 300 take
// about three steps. The clamp lands exactly on 0 or 300, which the loop's test for inequality
// needs in order to end. m_stickersVisible changes only after the last step.
Routine ClanChatPanel::SlideStickers(bool open) {
  while (m_stickersExtent != (open ? STICKERS_HEIGHT : 0)) {
    const float step = STICKERS_SPEED * Time::Delta();
    SetStickersExtent(std::clamp(m_stickersExtent + (open ? step : -step), 0.f, STICKERS_HEIGHT));
    co_await NextFrame{};
  }
  SetStickersVisible(open);
}

void ClanChatPanel::CloseStickersAtOnce() {
  // The slide is stopped first, since its next step would otherwise move the tray again. A tray
  // that is already closed leaves the list's edge and scroll position alone.
  m_stickersSlide.Stop();
  if (m_stickersExtent > 0) SetStickersExtent(0);
  SetStickersVisible(false);
}

// Puts the options bar's top edge and the list's bottom edge at the same height, so the two stay
// joined. From a resting height of 204, an extent of 300 gives 504.
void ClanChatPanel::SetStickersExtent(float extent) {
  m_stickersExtent = extent;
  const float height = m_scrollMinOffset.y + extent;
  chatOptionsPanel->SetOffsets(chatOptionsPanel->OffsetMin(), {chatOptionsPanel->OffsetMax().x, height});
  SetChatBottom(height);
}

void ClanChatPanel::SetStickersVisible(bool visible) {
  m_stickersVisible = visible;
  stickersOpenIndicator->SetActive(visible);
  stickersClosedIndicator->SetActive(!visible);
}

void ClanChatPanel::SetChatBottom(float y) {
  Node& chat = chatScroll->GetNode();
  chat.SetOffsets({0, y}, chat.OffsetMax());
  chatScroll->SetVerticalPosition(0);
}

}  // namespace Quindle
