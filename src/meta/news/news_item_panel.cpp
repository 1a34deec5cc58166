#include "meta/news/news_item_panel.h"

#include "core/shell/shell_roles.h"
#include "core/sound/sound_base.h"
#include "core/texts/language_manager.h"
#include "core/util/pictures.h"
#include "core/util/utility.h"
#include "core/web/file_downloader.h"
#include "platform/animation/tween.h"
#include "platform/data/files.h"
#include "platform/time/wall_clock.h"

namespace Quindle {
namespace {

constexpr float FADE_SECONDS = 1;
constexpr float WIDEST_PICTURE = 880;

// FNV-1a: the same name for an address in every run.
std::string CacheFileOf(std::string_view address) {
  std::uint32_t hash = 2166136261u;
  for (const unsigned char byte : address) hash = (hash ^ byte) * 16777619u;
  return std::to_string(static_cast<std::int32_t>(hash));
}

}  // namespace

void NewsItemPanel::UpdatePanel() {
  const auto age = static_cast<std::int64_t>((WallClock::UtcNow() - m_newsTopic.CreatedOn).TotalSeconds());
  timerTxt->SetText(Localized("strNewsAge", Utility::FormatTime(std::max<std::int64_t>(age, 0), false)));
}

void NewsItemPanel::LoadImage(Image& image, const std::string& address) {
  if (address.empty()) return;
  const std::string file = CacheFileOf(address);
  const std::function<void()> show = BoundTo(image, [&image, file, address] {
    image.sprite = Util::GetSprFromPath(file);
    if (!image.sprite) return Log::Warning("Unable to loaded {}", address);
    image.GetNode().SetSize(image.sprite.Size() * std::min(1.f, WIDEST_PICTURE / image.sprite.Size().x));
  });
  Files::Exists(file) ? show() : FileDownloader::InitDownload(address, file, show);
}

void NewsItemPanel::ShowCollected(bool collected) {
  giftIconObj->Child(0).SetActive(collected);
  m_rewardStrip->Child("RewardsPanel").SetActive(!collected);
  m_rewardStrip->Child("CollectBtn").SetActive(!collected);
  m_rewardStrip->Child("RewardsCollectedPanel").SetActive(collected);
}

// The grant does not wait for the fade, which leaving the page would cut short.
void NewsItemPanel::OnCollect() {
  m_newsTopic.Collect();
  Role<IMetaShell>::Get()->UpdateInboxLivesIndicator();
  SoundBase::PlayOneShot(SoundBase::Clips().cardsCollected);

  Node& copy = m_rewardStrip->Child("RewardsPanel").CopyLooks(m_rewardStrip);
  Tween::Scale(copy, 1.65f, FADE_SECONDS);
  Tween::Alpha(copy, 0, FADE_SECONDS).OnComplete([&copy] { copy.Destroy(); });
  ShowCollected(true);
  Tween::Alpha(m_rewardStrip->Child("RewardsCollectedPanel").SetAlpha(0), 1, FADE_SECONDS / 2)
      .SetDelay(FADE_SECONDS / 2);
}

}  // namespace Quindle
