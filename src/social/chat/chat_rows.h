// The rows of the clan chat. The chat panel makes and destroys them; each keeps a copy of its message.
#pragma once

#include <optional>

#include "platform/ui/image.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "social/chat/chat_message_info.h"

namespace Quindle {

class ClanChatPanel;
class CountUpTimer;

// A sticker's name is the message that shows it.
inline constexpr const char* STICKER_FOLDER = "Images/Stickers/";

class ChatRow : public Component {
 public:
  void FillDetail(const ChatMessageInfo& msg, ClanChatPanel& chatPanel);
  // At every redraw of the chat.
  void UpdatePanel(const ChatMessageInfo& msg);

 protected:
  virtual void Fill() = 0;
  virtual void Refresh() {}

  std::optional<ChatMessageInfo> m_msgInfo;
  Ref<ClanChatPanel> m_chatPanel;
};

class ChatMessagePanel : public ChatRow {
 private:
  friend void ChatMessageLayout(Node& row, bool own);

  void Fill() override;
  void Refresh() override;

  Ref<Text> nameTxt;
  Ref<Text> messageTxt;
  Ref<Image> stickerImg;
  Ref<CountUpTimer> timer;
};

class RequestLifePanel : public ChatRow {
 public:
  void HelpBtnDelegate();

 private:
  friend void RequestLifeLayout(Node& row);

  void Fill() override;
  void Refresh() override;
  void OfferHelp(bool offered);
  void ShowReward();

  Ref<Text> nameTxt;
  Ref<Slider> giftBar;
  Ref<Text> giftCountTxt;
  Ref<Node> helpBtn;
  Ref<Node> helpDisabledBtn;
  Ref<Text> rewardTxt;
  Ref<Node> coinObj;
};

class JoinRequestPanel : public ChatRow {
 public:
  void YesBtnDelegate() { Answer(true); }
  void NoBtnDelegate() { Answer(false); }

 private:
  friend void JoinRequestLayout(Node& row);

  void Fill() override;
  void Answer(bool accepted);

  Ref<Text> nameTxt;
};

class ClanAnnouncementPanel : public ChatRow {
 private:
  friend void ClanAnnouncementLayout(Node& row);

  void Fill() override;

  Ref<Text> announcementTxt;
};

void ChatMessageLayout(Node& row, bool own);
void RequestLifeLayout(Node& row);
void JoinRequestLayout(Node& row);
void ClanAnnouncementLayout(Node& row);
// Has no behaviour: its text is "bg/JoinLeaveClanMessage".
void JoinLeaveNoticeLayout(Node& row);

}  // namespace Quindle
