#include "social/chat/chat_listener.h"

#include "core/shell/shell_roles.h"
#include "economy/lives/lives_manager.h"
#include "platform/base/main_thread.h"
#include "platform/data/json.h"
#include "platform/data/strings.h"
#include "platform/outside/backend_client.h"
#include "social/chat/clan_chat_panel.h"
#include "social/clans/clan_manager.h"
#include "social/clans/clan_reports.h"
#include "social/clans/page/clan_screen.h"

namespace Quindle {
namespace {

using enum eClanMessageType;

ClanManager& Clans() { return ClanManager::Instance(); }
bool IsMine(const ChatMessageInfo& message) { return message.SenderId() == Clans().PlayerId(); }

// What the pushes of a frame leave to be done once, whatever their number: the views are drawn again, and the clan is
// reloaded, one load at a time.
struct ChatUpkeep {
  bool due = false;
  bool reloadWanted = false;
  bool reloading = false;
};

ChatUpkeep& Upkeep() { return PerLaunch<ChatUpkeep>(); }

Ref<ClanScreen> ShownPage() {
  const Ref<ClanScreen> page = ClanScreen::Instance();
  return page && page->GetNode().ActiveInHierarchy() ? page : nullptr;
}

void DoUpkeep();

void ScheduleUpkeep() {
  if (!std::exchange(Upkeep().due, true)) MainThread::Post(DoUpkeep);
}

void ReloadClan() {
  Upkeep().reloadWanted = true;
  ScheduleUpkeep();
}

void DoUpkeep() {
  ChatUpkeep& upkeep = Upkeep();
  upkeep.due = false;
  if (upkeep.reloadWanted && !upkeep.reloading) {
    upkeep.reloadWanted = false;
    upkeep.reloading = true;
    Clans().LoadMyClanDetail([](bool) {
      Upkeep().reloading = false;
      if (const auto page = ShownPage()) page->EnableClanPanel(false);
      RefreshClanBadge();
      // Pushes that wanted it while it was under way may have come after its answer was made.
      if (Upkeep().reloadWanted) ScheduleUpkeep();
    });
  }
  RefreshChatViews();
}

template <class Test>
ChatMessageInfo* FindListed(Test test) {
  ChatMessageList& list = Clans().MessageList();
  const auto found = std::ranges::find_if(list, test);
  return found == list.end() ? nullptr : &*found;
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

void NoteAnswered(const std::string& requestId) {
  // A load holds only the player's gifts among the chat's newest messages.
  std::vector<std::string>& answered = Clans().LifeSendToList();
  answered.push_back(requestId);
  if (answered.size() > ChatMessageList::LENGTH) answered.erase(answered.begin());
}

void ApplyGift(const ChatMessageInfo& gift) {
  Clans().MessageList().Pass(gift.MessageID());
  if (ChatMessageInfo* request = Clans().MessageList().Find(gift.Subject())) {
    std::vector<std::string>& gifts = request->LifeReceivedMsgIdList();
    // A gift that the list already held came again after a gap in the connection. A full request that could not be
    // deleted, while signed out, takes no more.
    if (std::ranges::count(gifts, gift.MessageID()) > 0 || std::ssize(gifts) >= ClanManager::ASK_LIVES_LIMIT) return;
    gifts.push_back(gift.MessageID());
    if (IsMine(*request)) CountGiftedLife();
    if (std::ssize(gifts) >= ClanManager::ASK_LIVES_LIMIT) Clans().DeleteMessage(*request);
  }
  if (IsMine(gift)) NoteAnswered(gift.Subject());
  ReloadClan();
}

void ApplyApplication(ChatMessageInfo application) {
  if (!Clans().IsLeader()) return;
  const ChatMessageInfo* earlier =
      FindListed([&](const ChatMessageInfo& listed) { return listed.Message() == application.Message(); });
  if (earlier) Clans().DeleteMessage(earlier->MessageID(), true);
  application.SetSenderName(application.Subject());
  Clans().MessageList().Add(std::move(application));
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
  Clans().MessageList().Add(std::move(message));
  if (membersChanged) ReloadClan();
}

}  // namespace

void ClanChatMessageListner(const Json& record) {
  ChatMessageInfo message(record);
  const ClanInfo* clan = Clans().MyClan();
  if (!clan) {
    // A player in no clan has no chat to keep; the notice of their own admission makes them a member.
    if (message.MessageType() == JoinedClan && message.SenderId() == Service<IBackendClient>().UserId()) ReloadClan();
    return;
  }
  // Pushes travel apart from answers: one can follow a switch of clans, or a list that already held it.
  if (record.Has("teamId") && record["teamId"] != clan->ClanId()) return;
  if (Clans().MessageList().Find(message.MessageID())) return;

  Apply(std::move(message));
  ScheduleUpkeep();
}

void RefreshChatViews() {
  if (const auto page = ShownPage(); page && page->chatPanel->ActiveAndEnabled()) page->chatPanel->UpdatePanel();
  RefreshClanBadge();
}

}  // namespace Quindle
