// The home page's icon that trades a rewarded video for coins, within the day's cap.
#pragma once

#include "platform/scene/node.h"

namespace Quindle {

class FreeCoinsIcon : public Component {
 public:
  // Each second, until a video is ready or the cap is reached.
  void FreeGemsUpdate();
  void OnFreeCoinsClick();

  void OnStart() override;

  Ref<Node> freeGemsIconObj;

 private:
  void WatchForVideo();
  void SuccessFreeGems(bool error);

  bool m_isFreeGemsIconClicked = false;
};

void AddFreeCoinsIcon(Node& column);

}  // namespace Quindle
