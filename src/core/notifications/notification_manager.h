// Brings the player back: schedules the lives and come-back reminders when the game goes to the background, cancels
// them on its return, and registers the device for push messages. Kept alive from the end of the start-up until an
// account reset.
#pragma once

#include <string>

#include "core/vocabulary/refresh_data.h"
#include "platform/scene/singleton.h"

namespace Quindle {

class NotificationManager : public Singleton<NotificationManager>, public IRefreshData {
 public:
  // The device preference that holds the file time of the last pause.
  static constexpr const char* SESSION_END_KEY = "SessionEndTimeStamp";

  static void Init() { EnsureInstance("NotificationManager"); }

  void AssignNotifications();

  void OnRefreshData() override { GetNode().Destroy(); }

  void OnCreate() override;
  void OnPause(bool paused) override;

 private:
  void OnTokenReceived(const std::string& token);
  void OnMessageReceived(const std::string& sender);
};

}  // namespace Quindle
