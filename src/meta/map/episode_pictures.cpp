/*
 * Finds an episode's scenery and pets by its number, in full size or as thumbnails, and puts them
 * on a pair of images. The two sizes differ only in their folder.
 */
#include "meta/map/episode_pictures.h"

#include "core/config/loaded_game_configurations.h"
#include "core/config/records/episodes_data.h"
#include "core/player/local_data_manager.h"
#include "platform/data/format.h"
#include "platform/ui/image.h"

namespace Quindle {

EpisodePictures EpisodePictures::Full(int episode) {
  return {Sprite::Find(Format("Images/episodes/bg_{0}/pets_bg", episode)),
          Sprite::Find(Format("Images/episodes/bg_{0}/pets_chrctrs", episode))};
}

EpisodePictures EpisodePictures::Thumbnail(int episode) {
  return {Sprite::Find(Format("Images/episodes_thumb/bg_{0}/pets_bg", episode)),
          Sprite::Find(Format("Images/episodes_thumb/bg_{0}/pets_chrctrs", episode))};
}

void EpisodePictures::ShowOn(Image& backgroundImage, Image& charactersImage) const {
  if (background) backgroundImage.SetSprite(background);
  if (characters) charactersImage.SetSprite(characters);
}

// The player's number can exceed the configured episodes: with 50 of them, 51 gives 50. An empty
// configuration gives 0, so callers must check before using the result minus one as an index.
int PicturedEpisode() {
  return std::min(LocalDataManager::Instance().UserData().CurrentEpisodeNumber(),
                  static_cast<int>(LoadedGameConfigurations::Instance().EpisodesConfig()->Data.size()));
}

}  // namespace Quindle
