/*
 * Fills the popup with the name and thumbnail of the player's episode and, if the home page
 * exists, has it load its scenery.
 */
#include "meta/map/episode_unlock_popup.h"

#include "core/config/loaded_game_configurations.h"
#include "core/config/records/episodes_data.h"
#include "core/texts/language_manager.h"
#include "meta/home/home_screen.h"
#include "meta/map/episode_pictures.h"

namespace Quindle {

void EpisodeUnlockPopup::InitData() {
  const int episode = PicturedEpisode();
  // Episode 1 is at index 0. Zero means that no episodes are configured, and there is no name to
  // read.
  if (episode > 0)
    episodeNameTxt->SetText(
        Localized(LoadedGameConfigurations::Instance().EpisodesConfig()->Data[episode - 1].DisplayName));
  EpisodePictures::Thumbnail(episode).ShowOn(*episodeBg, *episodeFg);
  if (HomeScreen* home = HomeScreen::Instance()) home->LoadEpisodeBG();
}

}  // namespace Quindle
