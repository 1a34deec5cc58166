/*
 * Shows one episode on the map and decides what a tap on it does. UpdateInfo stores the episode
 * and must run before UpdateLockStatus and OnCardTapped, which compare its number with the
 * player's current episode.
 */
#include "meta/map/episode_panel_info.h"

#include "core/player/local_data_manager.h"
#include "core/shell/shell_roles.h"
#include "core/texts/language_manager.h"
#include "core/widgets/text_feedback_manager.h"
#include "meta/map/episode_pictures.h"
#include "meta/map/map_screen.h"
#include "platform/base/launch.h"
#include "platform/data/format.h"
#include "platform/kit/effects.h"

namespace Quindle {

void EpisodePanelInfo::UpdateInfo(const EpisodeInfo& info) {
  m_episodeInfo = info;
  episodeNumberTxt->SetText(Format("Episode {0}", info.EpisodeNumber));
  episodeNameTxt->SetText(Localized(info.DisplayName));
  lvlRangerTxt->SetText(Format("Lvl {0}-{1}", info.LevelFrom, info.LevelTo));
  EpisodePictures::Thumbnail(info.EpisodeNumber).ShowOn(*episodeBg, *episodeFg);
}

// Locked cards keep their scenery but hide the pets. With the player in episode 5, card 7 is
// locked, card 3 is open and card 5 alone carries the mark.
void EpisodePanelInfo::UpdateLockStatus() {
  const int current = LocalDataManager::Instance().UserData().CurrentEpisodeNumber();
  const bool locked = current < m_episodeInfo.EpisodeNumber;
  episodeFg->GetNode().SetActive(!locked);
  lockIcon->SetActive(locked);
  m_hereMark->SetActive(current == m_episodeInfo.EpisodeNumber);
}

// With the player in episode 5, card 7 shakes its lock and names the level it starts at, card 3
// reports the player's current level, and card 5 closes the map and starts play.
void EpisodePanelInfo::OnCardTapped() {
  const UserData& player = LocalDataManager::Instance().UserData();
  const int current = player.CurrentEpisodeNumber();
  if (m_episodeInfo.EpisodeNumber > current) {
    Kit::Punch(lockIcon);
    return ShowToast("strMapEpisodeLocked", {m_episodeInfo.LevelFrom});
  }
  if (m_episodeInfo.EpisodeNumber < current) return ShowToast("strMapEpisodeDone", {player.CurrentMatchThreeLevel()});
  MapScreen::Instance()->OnClose();
  if (const auto& home = Role<IHomePage>::Get()) home->Play();
}

}  // namespace Quindle
