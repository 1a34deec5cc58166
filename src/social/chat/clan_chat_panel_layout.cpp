/*
 * Builds the chat page under a root node, wires its buttons to ClanChatPanel and fills in the
 * references that the panel works with. The message list ends where the options bar begins, at
 * BAR_HEIGHT. The sticker tray is built once inside the options bar and is uncovered when the
 * panel raises the bar's top edge.
 */
#include "core/timers/count_down_timer.h"
#include "platform/kit/kit.h"
#include "platform/outside/clan_protocol.h"
#include "social/chat/chat_rows.h"
#include "social/chat/clan_chat_panel.h"
#include "social/clans/clan_widgets.h"

namespace Quindle {
namespace {

constexpr float BUTTONS_HEIGHT = 164;
// The bottom bar's chosen tab rises into the page.
constexpr float TAB_CLEARANCE = 40;
constexpr float BAR_HEIGHT = BUTTONS_HEIGHT + TAB_CLEARANCE;
constexpr const char* STICKERS[] = {"#hello", "#love", "#hooray", "#yes", "#sing", "#what", "#phew", "#sleepy"};

void AddStickers(ClanChatPanel& chat, Node& options) {
  // At rest this group has no height: 204 less 164 for the buttons and 40 for the tab leaves 0,
  // and the clip hides the tray. Raising the options bar by 300 opens it to 300.
  const auto opening = Kit::Group(options, "Opening", Kit::Fill(0, BUTTONS_HEIGHT, 0, TAB_CLEARANCE));
  opening->Add<ClipRect>();
  const auto tray = Kit::Well(opening, "Stickers", Kit::TopBand(ClanChatPanel::STICKERS_HEIGHT - 6, 0, 24));
  const auto grid = Kit::Grid(tray, "Grid", {}, 4, {220, 138}, {20, 0});
  for (const std::string sticker : STICKERS) {
    // The name is captured by value, because the loop's string is gone before a press comes.
    Kit::PictureButton(grid, sticker, STICKER_FOLDER + sticker)->onClickBuiltIn.Add(chat, [&chat, sticker] {
      chat.SelectStickerDelegate(sticker);
    });
  }
}

}  // namespace

ClanChatPanel& AddClanChatPanel(Node& root) {
  auto& chat = root.Add<ClanChatPanel>();
  chat.chatScroll = Kit::ScrollList(root, "Messages", Kit::Fill(0, ClanBanner::HEIGHT, 0, BAR_HEIGHT), 12);
  chat.noMessageObj = Kit::EmptyState(chat.chatScroll, "NoMessages", "emoji/speech", "strChatEmpty");
  chat.noMessageObj->SetActive(false);
  const ClanBanner banner = AddClanBanner(root);
  chat.clanBadge = banner.badge;
  chat.clanNameTxt = banner.name;
  chat.onlineCountTxt = banner.count;

  Node& options = *Kit::Group(root, "ChatOptions", Kit::BottomBand(BAR_HEIGHT));
  chat.chatOptionsPanel = options;
  Kit::Panel(options, "Back", Kit::Blue, Kit::Fill(-40, 0, -40, -80));
  AddStickers(chat, options);
  const auto bar = Kit::Group(options, "Bar", Kit::TopBand(BUTTONS_HEIGHT));

  const Kit::Place askPlace{.at = {-290, -4}, .size = {450, 124}};
  const auto ask = Kit::Button(bar, "AskLives", Kit::Green, askPlace, "strAskLives", "kit/heart");
  ask->onClickBuiltIn.Add(chat, &ClanChatPanel::AskLivesBtnDelegate);
  chat.askLivesBtn = ask->GetNode();
  // Takes the same place as the ask button, and OfferToAsk shows one of the two. Its label starts
  // empty because the countdown is attached to it.
  const auto waiting = Kit::Button(bar, "AskLivesWait", Kit::Grey, askPlace, {}, "kit/heart");
  waiting->SetInteractable(false);
  chat.askLivesDisabledBtn = waiting->GetNode();
  chat.askLivesTimer = Kit::LabelOf(waiting)->GetNode().Add<CountDownTimer>();

  Kit::Button(bar, "Write", Kit::Gold, {.at = {145, -4}, .size = {380, 124}}, "strChatWrite", "emoji/speech")
      ->onClickBuiltIn.Add(chat, &ClanChatPanel::ChatBtnDelegate);
  const auto stickers =
      Kit::IconButton(bar, "StickersButton", Kit::Purple, {.at = {435, -4}, .size = {150, 124}}, "emoji/smile");
  stickers->onClickBuiltIn.Add(chat, &ClanChatPanel::StickersBtnDelegate);
  chat.stickersClosedIndicator = Kit::IconOf(stickers)->GetNode();
  chat.stickersOpenIndicator = Kit::Picture(stickers, "Fold", "kit/down", {.at = {0, 4}, .size = {76, 76}})->GetNode();
  chat.stickersOpenIndicator->SetActive(false);

  // At 1044 wide the field covers the whole row of buttons, which reaches from -515 to 510. It
  // stays hidden until ChatBtnDelegate shows it.
  chat.chatInputField = Kit::TextField(bar, "ChatInput", {.at = {0, -4}, .size = {1044, 136}}, "strChatPlaceholder",
                                       ClanRules::MAX_MESSAGE_LENGTH);
  chat.chatInputField->GetNode().SetActive(false);
  return chat;
}

}  // namespace Quindle
