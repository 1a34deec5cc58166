// The timed events' configuration: what the backend last sent, else the embedded default.
#pragma once

#include <memory>
#include <string>

namespace Quindle {

struct GameEventsData;

namespace EventsConfigManager {

// The first record that parses stays for the whole launch. Null when there is none.
std::shared_ptr<const Quindle::GameEventsData> GameEventsData();
std::string GetJSONData();

}  // namespace EventsConfigManager
}  // namespace Quindle
