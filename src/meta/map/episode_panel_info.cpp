#include "meta/map/episode_panel_info.h"

#include "core/player/local_data_manager.h"
#include "core/texts/language_manager.h"
#include "meta/map/episode_pictures.h"
#include "platform/data/format.h"

namespace Quindle {

void EpisodePanelInfo::UpdateInfo(const EpisodeInfo& info) {
  m_episodeInfo = info;
  episodeNumberTxt->SetText(Format("Episode {0}", info.EpisodeNumber));
  episodeNameTxt->SetText(Localized(info.DisplayName));
  lvlRangerTxt->SetText(Format("Lvl {0}-{1}", info.LevelFrom, info.LevelTo));
  EpisodePictures::Thumbnail(info.EpisodeNumber).ShowOn(*episodeBg, *episodeFg);
}

void EpisodePanelInfo::UpdateLockStatus() {
  const int current = LocalDataManager::Instance().UserData().CurrentEpisodeNumber();
  const bool locked = current < m_episodeInfo.EpisodeNumber;
  episodeFg->GetNode().SetActive(!locked);
  lockIcon->SetActive(locked);
  m_hereMark->SetActive(current == m_episodeInfo.EpisodeNumber);
}

}  // namespace Quindle
