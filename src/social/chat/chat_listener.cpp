#include "social/chat/chat_listener.h"

#include "core/shell/shell_roles.h"
#include "economy/lives/lives_manager.h"
#include "platform/data/json.h"
#include "platform/data/strings.h"
#include "social/chat/clan_chat_panel.h"
#include "social/clans/clan_manager.h"
#include "social/clans/clan_reports.h"
#include "social/clans/page/clan_screen.h"

namespace Quindle {
namespace {

using enum eClanMessageType;

ClanManager& Clans() { return ClanManager::Instance(); }
bool IsMine(const ChatMessageInfo& message) { return message.SenderId() == Clans().PlayerId(); }

template <class Test>
ChatMessageInfo* FindListed(Test test) {
  std::vector<ChatMessageInfo>& list = Clans().MessageList();
  const auto found = std::ranges::find_if(list, test);
  return found == list.end() ? nullptr : &*found;
}

ChatMessageInfo* ListedAs(const std::string& id) {
  return FindListed([&](const ChatMessageInfo& listed) { return listed.MessageID() == id; });
}

Ref<ClanScreen> ShownPage() {
  const Ref<ClanScreen> page = ClanScreen::Instance();
  return page && page->GetNode().ActiveInHierarchy() ? page : nullptr;
}

void ReloadClan() {
  Clans().LoadMyClanDetail([](bool) {
    if (const auto page = ShownPage()) page->EnableClanPanel(false);
    RefreshClanBadge();
  });
}

void DeleteLifeRequestOf(const std::string& senderId) {
  const ChatMessageInfo* request = FindListed(
      [&](const ChatMessageInfo& listed) { return listed.MessageType() == AskLives && listed.SenderId() == senderId; });
  if (request) Clans().DeleteMessage(*request);
}

void CountGiftedLife() {
  // Before the first meta scene there is no count yet; it will be the backend's.
  const Ref<LivesManager> lives = LivesManager::Instance();
  if (!lives) return;
  lives->SetInventoryLivesCount(lives->InventoryLivesCount() + 1);
  if (const auto& shell = Role<IMetaShell>::Get()) shell->UpdateInboxLivesIndicator();
}

void ApplyGift(const ChatMessageInfo& gift) {
  if (ChatMessageInfo* request = ListedAs(gift.Subject())) {
    std::vector<std::string>& gifts = request->LifeReceivedMsgIdList();
    // A gift that the list already held came again after a gap in the connection.
    if (std::ranges::count(gifts, gift.MessageID()) > 0) return;
    gifts.push_back(gift.MessageID());
    if (IsMine(*request)) CountGiftedLife();
    if (std::ssize(gifts) >= ClanManager::ASK_LIVES_LIMIT) Clans().DeleteMessage(*request);
  }
  if (IsMine(gift)) Clans().LifeSendToList().push_back(gift.Subject());
  ReloadClan();
}

void ApplyApplication(ChatMessageInfo application) {
  if (!Clans().IsLeader()) return;
  const ChatMessageInfo* earlier =
      FindListed([&](const ChatMessageInfo& listed) { return listed.Message() == application.Message(); });
  if (earlier) Clans().DeleteMessage(earlier->MessageID(), true);
  application.SetSenderName(application.Subject());
  Clans().MessageList().push_back(std::move(application));
}

void Apply(ChatMessageInfo message) {
  const eClanMessageType kind = message.MessageType();
  if (kind == SendLife) return ApplyGift(message);
  if (kind == JoinRequest) return ApplyApplication(std::move(message));
  if (IsMine(message) && Contains(message.Message(), ClanMessageConstants::KICKED_CLAN_MEMBER)) {
    Clans().KickedByLeader();
    if (const auto page = ShownPage()) page->DisableClanPanel();
    return;
  }
  if (kind == AskLives || kind == LeftClan) DeleteLifeRequestOf(message.SenderId());
  const bool membersChanged = kind == JoinedClan || (kind == LeftClan && !IsMine(message));
  Clans().MessageList().push_back(std::move(message));
  if (membersChanged) ReloadClan();
}

}  // namespace

void ClanChatMessageListner(const Json& record) {
  // Pushes travel apart from answers: one can follow a switch of clans, or a list that already held it.
  const ClanInfo* clan = Clans().MyClan();
  if (clan && record.Has("teamId") && record["teamId"] != clan->ClanId()) return;
  ChatMessageInfo message(record);
  if (ListedAs(message.MessageID())) return;

  Apply(std::move(message));
  RefreshChatViews();
}

void RefreshChatViews() {
  if (const auto page = ShownPage(); page && page->chatPanel->ActiveAndEnabled()) page->chatPanel->UpdatePanel();
  RefreshClanBadge();
}

}  // namespace Quindle
