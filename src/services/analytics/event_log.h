// A file of JSON lines in the data folder, each stamped with the time. When it is full it becomes "<file>.1", replacing
// the one before, so the two never hold much more than twice the capacity.
#pragma once

#include <string>

#include "platform/data/json.h"

namespace Quindle {

class EventLog {
 public:
  explicit EventLog(std::string file, std::size_t capacityBytes = 512 << 10);

  void Append(Json entry);

 private:
  std::string m_file;
  std::size_t m_capacityBytes;
  std::size_t m_bytes;
};

}  // namespace Quindle
