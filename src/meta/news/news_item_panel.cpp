/*
 * Shows one news topic: its title, its age, its texts and pictures and, if it has one, its reward.
 * FillDetail builds all of this once, and later showings call only UpdatePanel for the age.
 * Pictures come from a local file or are downloaded first. Collecting hides the button at once,
 * fades the reward and only then grants it and refreshes the badges.
 */
#include "meta/news/news_item_panel.h"

#include "core/shell/shell_roles.h"
#include "core/sound/sound_base.h"
#include "core/texts/language_manager.h"
#include "core/util/pictures.h"
#include "core/util/utility.h"
#include "core/web/file_downloader.h"
#include "meta/inbox/inbox_popup.h"
#include "platform/animation/tween.h"
#include "platform/data/files.h"
#include "platform/time/wall_clock.h"
#include "platform/ui/button.h"

namespace Quindle {
namespace {

constexpr float FADE_SECONDS = 1;
// About two thirds larger by the end.
constexpr float FADE_GROWTH = 1.65f;
constexpr float WIDEST_PICTURE = 880;

// FNV-1a: the same name for an address in every run.
std::string CacheFileOf(std::string_view address) {
  // The bytes are read as unsigned, so characters above 127 aren't sign-extended, and the product
  // wraps at 32 bits. The signed result can give a name with a minus: 4294967295 becomes "-1".
  // Changing any of this would orphan the pictures already stored.
  std::uint32_t hash = 2166136261u;
  for (const unsigned char byte : address) hash = (hash ^ byte) * 16777619u;
  return std::to_string(static_cast<std::int32_t>(hash));
}

}  // namespace

void NewsItemPanel::FillDetail(const NewsTopic& topic, InboxPopup& inboxPopup) {
  m_newsTopic = topic;
  m_inboxPopup = inboxPopup;
  headingTxt->SetLiteral(topic.TopicTitle);
  descriptionTxt->SetLiteral(topic.TopicSubTitle);
  UpdatePanel();
  AddItems();
}

void NewsItemPanel::UpdatePanel() {
  // A device clock behind the topic's creation time would give a negative age, which is shown as
  // zero.
  const auto age = static_cast<std::int64_t>((WallClock::UtcNow() - m_newsTopic.CreatedOn).TotalSeconds());
  timerTxt->SetText(Localized("strNewsAge", Utility::FormatTime(std::max<std::int64_t>(age, 0), false)));
}

// Appends to the contents without clearing them, so it may run only once for a panel.
void NewsItemPanel::AddItems() {
  for (const NewsItem& item : m_newsTopic.ItemList) {
    if (item.Category == eNewsItemCategory::imageURL) {
      LoadImage(AddNewsPicture(*newsContents, item), item.ItemValue);
    } else {
      AddNewsElement(*newsContents, item);
    }
  }
  const bool rewarded = !m_newsTopic.RewardList.empty();
  giftIconObj->SetSprite(Sprite::Named(rewarded ? "emoji/gift" : "emoji/news"));
  giftIconObj->GetNode().Child(0).SetActive(false);
  // Without a reward the strip stays unset, and ShowCollected, which uses it, must not be called.
  if (!rewarded) return;

  m_rewardStrip = AddNewsRewardStrip(*newsContents, m_newsTopic.Reward());
  m_rewardsCollectedObj = m_rewardStrip->Child("RewardsCollectedPanel");
  m_rewardStrip->Child("CollectBtn").Get<Button>()->onClick.Add(*this, &NewsItemPanel::OnCollect);
  ShowCollected(m_newsTopic.IsCollected());
}

void NewsItemPanel::LoadImage(Image& image, const std::string& address) {
  if (address.empty()) return;
  const std::string file = CacheFileOf(address);
  // Serves both paths below: at once for a stored picture, or after the download. It reads the
  // file in either case, so a failed download ends in the warning.
  const std::function<void()> show = BoundTo(image, [&image, file, address] {
    image.sprite = Util::GetSprFromPath(file);
    if (!image.sprite) return Log::Warning("Unable to loaded {}", address);
    // Only shrinks, and by the same factor both ways: a picture 1760 wide is halved to 880, while
    // one 440 wide keeps its size.
    image.GetNode().SetSize(image.sprite.Size() * std::min(1.f, WIDEST_PICTURE / image.sprite.Size().x));
  });
  Files::Exists(file) ? show() : FileDownloader::InitDownload(address, file, show);
}

void NewsItemPanel::ShowCollected(bool collected) {
  giftIconObj->GetNode().Child(0).SetActive(collected);
  m_rewardStrip->Child("RewardsPanel").SetActive(!collected);
  m_rewardStrip->Child("CollectBtn").SetActive(!collected);
  m_rewardsCollectedObj->SetActive(collected);
}

void NewsItemPanel::OnCollect() {
  SoundBase::PlayOneShot(SoundBase::Clips().cardsCollected);
  // A copy grows while it fades, over the original that fades in place. The original keeps its
  // size and can be reused.
  FadeRewardPanel(m_rewardStrip->Child("RewardsPanel").CopyLooks(m_rewardStrip));
  // Hidden before the fade, so the reward can't be collected a second time during that second.
  m_rewardStrip->Child("CollectBtn").SetActive(false);
  giftIconObj->GetNode().Child(0).SetActive(true);
  HideRewardPanel();
}

void NewsItemPanel::FadeRewardPanel(Node& copy) {
  Tween::Scale(copy, FADE_GROWTH, FADE_SECONDS);
  Tween::Alpha(copy, 0, FADE_SECONDS).OnComplete([&copy] { copy.Destroy(); });
}

void NewsItemPanel::HideRewardPanel() {
  Node& rewards = m_rewardStrip->Child("RewardsPanel");
  // The reward is granted when the strip has faded, also on a page left meanwhile. A panel destroyed before then grants
  // and marks nothing, so the reward waits for the next visit.
  Tween::Alpha(rewards, 0, FADE_SECONDS).OnComplete(*this, [this, &rewards] {
    // Hides the faded rewards first, so restoring their alpha on the next line doesn't make them
    // flash up.
    ShowCollected(true);
    rewards.SetAlpha(1);
    Tween::Alpha(m_rewardsCollectedObj->SetAlpha(0), 1, FADE_SECONDS / 2);
    // Has to come before the two updates, which count the rewards still waiting.
    m_newsTopic.Collect();
    if (m_inboxPopup) m_inboxPopup->UpdateNewsIndicator();
    Role<IMetaShell>::Get()->UpdateInboxLivesIndicator();
  });
}

}  // namespace Quindle
