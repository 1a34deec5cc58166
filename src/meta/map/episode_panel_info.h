// One episode on the map.
#pragma once

#include "core/config/records/episodes_data.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace Quindle {

class EpisodePanelInfo : public Component {
 public:
  void UpdateInfo(const EpisodeInfo& info);
  void UpdateLockStatus();
  // The player's own episode leads into the current level; another one says where the player stands.
  void OnCardTapped();

 private:
  friend void EpisodePanelLayout(Node& root);

  Ref<Text> episodeNumberTxt;
  Ref<Text> episodeNameTxt;
  Ref<Text> lvlRangerTxt;
  Ref<Image> episodeBg;
  Ref<Image> episodeFg;
  Ref<Node> lockIcon;
  Ref<Node> m_hereMark;
  EpisodeInfo m_episodeInfo;
};

void EpisodePanelLayout(Node& root);

}  // namespace Quindle
