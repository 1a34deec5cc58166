// What the count-down and count-up labels share. A label runs only while its node is active, and activation does not
// restart it: call SetTime again.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/scene/node.h"
#include "platform/time/date_time.h"

namespace Quindle {

class Text;

class TimeLabel : public Component {
 public:
  // The text widget on the same node, unless another is set.
  Ref<Text> timerTxt;

  void OnPause(bool paused) override;

 protected:
  // +1 counts up, -1 down.
  explicit TimeLabel(int direction) : m_direction(direction) {}

  void Write(const std::string& text);

  std::int64_t m_timeInSeconds = 0;

 private:
  int m_direction;
  // When the app was paused.
  std::optional<DateTime> m_dt;
};

}  // namespace Quindle
