/*
 * Fills the chat's rows from their messages and carries out what their buttons ask. FillDetail
 * sets a row up once, while UpdatePanel replaces its message and refreshes what changes with time
 * or gifts. Gifts of lives are limited per hour by a count in the custom data store, which
 * outlives the rows.
 */
#include "social/chat/chat_rows.h"

#include <cmath>

#include "core/account/server_time.h"
#include "core/player/local_data_manager.h"
#include "core/save/custom_data_manager.h"
#include "core/texts/language_manager.h"
#include "core/timers/count_up_timer.h"
#include "core/widgets/text_feedback_manager.h"
#include "economy/top_bar/top_hud_manager.h"
#include "platform/animation/animator.h"
#include "social/chat/clan_chat_panel.h"
#include "social/clans/clan_manager.h"
#include "social/clans/clan_reports.h"

namespace Quindle {
namespace {

constexpr float TEXT_ROW_HEIGHT = 130;
constexpr float HEIGHT_PER_LINE = 30;

std::string HourKey(DateTime utc) { return Format("{0}{1}{2}{3}", utc.Year(), utc.Month(), utc.Day(), utc.Hour()); }

// The count belongs to the hour saved beside it. Under another hour it reads as 0, so a new hour
// needs no reset.
int GiftsInHour(const std::string& hour) {
  const CustomDataManager& store = *CustomDataManager::Instance();
  return store.GetString("HelpCurrentHr") == hour ? store.GetInt("HelpCount") : 0;
}

void CountGifts(const std::string& hour, int change) {
  const int count = std::max(0, GiftsInHour(hour) + change);
  CustomDataManager::Instance()->SetString("HelpCurrentHr", hour);
  CustomDataManager::Instance()->SetInt("HelpCount", count);
}

}  // namespace

void ChatRow::FillDetail(const ChatMessageInfo& msg, ClanChatPanel& chatPanel) {
  m_chatPanel = chatPanel;
  // Stores the message that Fill reads, so it has to come first; Refresh therefore runs before the
  // first Fill.
  UpdatePanel(msg);
  Fill();
}

void ChatRow::UpdatePanel(const ChatMessageInfo& msg) {
  m_msgInfo = msg;
  Refresh();
}

void ChatMessagePanel::Fill() {
  const std::string& text = m_msgInfo->Message();
  nameTxt->SetLiteral(m_msgInfo->SenderName());
  // A text that starts with "#" but matches no sticker falls through and is shown as plain text.
  if (text.starts_with('#')) stickerImg->SetSprite(Sprite::Find(STICKER_FOLDER + text));
  if (stickerImg->sprite) return;

  // One letter gives the height of a single line; the wrapped text's height divided by it gives
  // the number of lines. Three lines make a row of 130 + 30 * 3 = 220.
  messageTxt->SetLiteral("X");
  const float lineHeight = messageTxt->PreferredSize().y;
  messageTxt->SetLiteral(text);
  const float lines = std::round(messageTxt->PreferredSize(messageTxt->GetNode().Size().x).y / lineHeight);
  GetNode().SetSize({GetNode().Size().x, TEXT_ROW_HEIGHT + HEIGHT_PER_LINE * lines});
}

void ChatMessagePanel::Refresh() { timer->SetTime(m_msgInfo->AgeInSeconds(), Localized("strChatMessageTimer")); }

void RequestLifePanel::Fill() {
  const ClanManager& clans = ClanManager::Instance();
  nameTxt->SetLiteral(m_msgInfo->SenderName());
  // The player's own request gets neither button, as the layout leaves both hidden.
  if (m_msgInfo->SenderId() != clans.PlayerId()) OfferHelp(!clans.HasAnswered(*m_msgInfo));
}

void RequestLifePanel::Refresh() {
  const int gifts = static_cast<int>(m_msgInfo->LifeReceivedMsgIdList().size());
  // With a limit of 5, two gifts fill the bar to 0.4 and read "2/5". Without the cast the integer
  // division would give 0 until the request is full.
  giftBar->SetValue(static_cast<float>(gifts) / ClanManager::ASK_LIVES_LIMIT);
  giftCountTxt->SetText(Format("{0}/{1}", gifts, ClanManager::ASK_LIVES_LIMIT));
}

void RequestLifePanel::OfferHelp(bool offered) {
  helpBtn->SetActive(offered);
  helpDisabledBtn->SetActive(!offered);
}

void RequestLifePanel::HelpBtnDelegate() {
  const DateTime now = ServerTime::Instance()->GetServerUTCTime();
  const std::string hour = HourKey(now);
  // The toast is given the minutes left in the hour: at 14:45 that is 15.
  if (GiftsInHour(hour) >= ClanManager::MAX_HELP_PER_HR) return ShowToast("strHelpWaitTime", {60 - now.Minute()});
  ClanManager& clans = ClanManager::Instance();
  if (!clans.MyClan() || !ClanManager::CanSend()) return ShowToast("strNoInternet");

  OfferHelp(false);
  // Counted at once, so that quick taps cannot pass the limit.
  CountGifts(hour, +1);
  // The fifth gift ends its request, so the row may be gone by the time of the answer.
  const auto onAnswer = [row = Ref(this), hour, team = TeamParameters(*clans.MyClan()),
                         age = m_msgInfo->AgeInSeconds()](bool given) {
    if (!given) {
      // If gifts have since been counted under a later hour, this hour reads as 0 and nothing is
      // taken back; writing here would overwrite the newer count.
      if (GiftsInHour(hour) > 0) CountGifts(hour, -1);
      if (row) row->OfferHelp(true);
      return;
    }
    // The coins are owed whether or not the row still exists; what needs the row is the animation.
    LocalDataManager::Instance().UserData().AddCoins(ClanManager::LIVES_HELP_REWARD, row != nullptr, true);
    if (row) row->ShowReward();
    LogClanEvent("life_sent", team, {{"response_duration", age}, {"gems_earned", ClanManager::LIVES_HELP_REWARD}});
  };
  // The request's id follows the marker, where Subject() finds it when the gift is applied to its
  // request.
  clans.SendMessage(ClanMessageConstants::SEND_LIFE + m_msgInfo->MessageID(), onAnswer);
}

void RequestLifePanel::ShowReward() {
  rewardTxt->SetText(Format("+{0}", ClanManager::LIVES_HELP_REWARD));
  GetNode().Get<Animator>()->SetTrigger("Help");
  TopHudManager::Instance()->PlayCoinsAnimation(*coinObj, {}, ClanManager::LIVES_HELP_REWARD);
}

void JoinRequestPanel::Fill() { nameTxt->SetLiteral(m_msgInfo->SenderName()); }

void JoinRequestPanel::Answer(bool accepted) {
  ClanManager& clans = ClanManager::Instance();
  if (!clans.MyClan() || !ClanManager::CanSend()) return ShowToast("strNoInternet");
  if (accepted) {
    clans.AcceptJoinClanRequest(m_msgInfo->ApplicantId(), m_msgInfo->MessageID());
  } else {
    // A refusal has no message of its own: the application is simply deleted.
    clans.DeleteMessage(m_msgInfo->MessageID(), true);
  }
  m_chatPanel->DeleteChatItem(m_msgInfo->MessageID());
  RefreshClanBadge();
  LogClanEvent(accepted ? "join_request_accepeted" : "join_request_rejected", TeamParameters(*clans.MyClan()),
               {{"response_duration", m_msgInfo->AgeInSeconds()}});
}

void ClanAnnouncementPanel::Fill() {
  // In an announcement the subject is the new leader's name.
  announcementTxt->SetLiteral(Localized("strLeaderChangeMsg", m_msgInfo->Subject()));
}

}  // namespace Quindle
