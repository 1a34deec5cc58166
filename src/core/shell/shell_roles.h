// What the folders below `meta` ask of the meta scene. Nobody holds these roles during a level:
//
//   if (const auto& shell = Role<IMetaShell>::Get()) shell->RiderctToScreen(eGameScreens::SHOP);
#pragma once

#include <functional>

#include "core/vocabulary/game_screens.h"
#include "platform/base/launch.h"
#include "platform/scene/node.h"

namespace Quindle {

class BaseScreen;

// Taken by MainUI.
class IMetaShell {
 public:
  // The action runs at once, before the page has finished sliding in.
  virtual void RiderctToScreen(eGameScreens screen, const std::function<void()>& onRidrectAction = {}) = 0;
  virtual Ref<BaseScreen> CurrentScreen() const = 0;
  virtual void UpdateInboxLivesIndicator() = 0;
  virtual void UpdateClanNotificationIndicator() = 0;
  virtual void OnAddLivesBtn() = 0;
  // Of the pages and bars; popups stay as they are.
  virtual void SetInteractable(bool interactable) = 0;

 protected:
  ~IMetaShell() = default;
};

// Taken by HomeScreen.
class IHomePage {
 public:
  // Leads into the current level, or to whatever stands in its way.
  virtual void Play() = 0;
  // Where flying boosters land.
  virtual Node& ItemCollectionObj() const = 0;
  virtual void UpdatePowerRushIcon() = 0;
  virtual void HideStarTournamentIcon() = 0;

 protected:
  ~IHomePage() = default;
};

}  // namespace Quindle
