// EPISODE_UNLOCK_POPUP: presents the episode that the player has just entered, and changes the home page's scenery
// behind it. It takes no data.
#pragma once

#include "core/popups/base_popup.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace Quindle {

class EpisodeUnlockPopup : public BasePopup {
 public:
  void InitData() override;

  Ref<Text> episodeNameTxt;
  Ref<Image> episodeBg;
  Ref<Image> episodeFg;
};

void EpisodeUnlockLayout(Node& root);

}  // namespace Quindle
