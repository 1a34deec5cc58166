// The home page's side of the clan chest: it fetches the event, posts the stars that were won offline, and opens the
// chest's popup once a week. The icon itself stays hidden.
#pragma once

#include "platform/scene/component.h"

namespace Quindle {

class ClanChestIcon : public Component {
 public:
  static constexpr int MIN_LEVEL = 16;

  void ClanChestDelegate();

  void OnCreate() override;
  // Whenever the home page comes into view.
  void OnEnable() override;

  Ref<Node> clanChestEventIcon;

 private:
  void OnEventKnown();
  Routine PostOfflineStars();

  RoutineHandle m_offlineStarsRoutine;
};

void AddClanChestIcon(Node& column);

}  // namespace Quindle
