// Reports logged errors and low memory to analytics. It sits beside `OfflineGSManager`.
#pragma once

#include <optional>

#include "platform/base/log.h"
#include "platform/scene/component.h"

namespace Quindle {

class DeviceReports final : public Component {
 public:
  bool LowMemoryWarning() const { return m_lowMemoryWarning; }

  void OnEnable() override;
  void OnDisable() override { m_hook.reset(); }
  void OnLowMemory() override;
  void OnPause(bool paused) override;

 private:
  std::optional<Log::Hook> m_hook;
  bool m_lowMemoryWarning = false;
};

}  // namespace Quindle
