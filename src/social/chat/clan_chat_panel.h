// The clan page's chat tab. It draws the clan service's messages, sends texts, stickers and life requests, and pays the
// join bonus the first time that a chat loads.
#pragma once

#include <map>
#include <string>

#include "platform/ui/image.h"
#include "platform/ui/input_field.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/text.h"

namespace Quindle {

class ChatMessageInfo;
class CountDownTimer;

class ClanChatPanel : public Component {
 public:
  // What the options bar grows by.
  static constexpr float STICKERS_HEIGHT = 300;

  // Does nothing without a clan.
  void UpdatePanel();
  void UpdateChatList();
  void DeleteList();
  void DeleteChatItem(const std::string& messageId);

  void ChatBtnDelegate();
  void AskLivesBtnDelegate();
  void StickersBtnDelegate();
  void ToggleStickersMenu();
  void SelectStickerDelegate(const std::string& sticker);
  // For what the player typed or picked: a text that holds a marker is not sent.
  void SendChatMessage(const std::string& msg);
  void AskLifeWaitTimeUp() { OfferToAsk(true); }
  void ShowBonus();

  void OnCreate() override;
  void OnEnable() override { UpdatePanel(); }
  void OnDisable() override;
  void OnUpdate() override;

 private:
  friend ClanChatPanel& AddClanChatPanel(Node& root);

  void OnChatLoaded();
  // None for a notice that is too old to show.
  Ref<Node> AddRow(const ChatMessageInfo& message);
  void OfferToAsk(bool offered);
  void OnEndEdit(const std::string& text);
  Routine ScrollToBottom();
  Routine SlideStickers(bool open);
  void CloseStickersAtOnce();
  void SetStickersExtent(float extent);
  void SetStickersVisible(bool visible);
  void SetChatBottom(float y);

  Ref<Image> clanBadge;
  Ref<Text> clanNameTxt;
  Ref<Text> onlineCountTxt;
  Ref<Node> noMessageObj;
  Ref<ScrollView> chatScroll;
  Ref<Node> stickersOpenIndicator;
  Ref<Node> stickersClosedIndicator;
  Ref<Node> chatOptionsPanel;
  Ref<InputField> chatInputField;
  Ref<Node> askLivesBtn;
  Ref<Node> askLivesDisabledBtn;
  Ref<CountDownTimer> askLivesTimer;

  std::map<std::string, Ref<Node>> m_chatPanelList;
  bool m_keyboardVisible = false;
  Vec2 m_scrollMinOffset{0};
  bool m_stickersVisible = false;
  float m_stickersExtent = 0;
  RoutineHandle m_stickersSlide;
};

ClanChatPanel& AddClanChatPanel(Node& root);

}  // namespace Quindle
