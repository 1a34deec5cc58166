// An episode's two pictures: its scenery, and the pets that stand in it. One that does not exist is empty.
#pragma once

#include "platform/render/sprite.h"

namespace Quindle {

class Image;

struct EpisodePictures {
  static EpisodePictures Full(int episode);
  static EpisodePictures Thumbnail(int episode);

  // A missing picture leaves its image as it was.
  void ShowOn(Image& backgroundImage, Image& charactersImage) const;

  Sprite background;
  Sprite characters;
};

// The player's episode; past the last one, the last.
int PicturedEpisode();

}  // namespace Quindle
