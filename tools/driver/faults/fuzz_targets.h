// The places where outside data enters, as functions of any bytes: for quindle-fuzz and for the driver's `replay`.
// A target may refuse its input. A crash, a sanitizer's report or an exception that leaves it is a fault.
// No launch may exist while one runs.
#pragma once

#include <map>
#include <string>
#include <string_view>

namespace Quindle {

using FuzzTarget = void (*)(std::string_view bytes);
using FuzzTargets = std::map<std::string, FuzzTarget, std::less<>>;

// A reader alone: thousands of inputs a second.
void AddReaderTargets(FuzzTargets& targets);
// The backend behind its HTTP front.
void AddServerTargets(FuzzTargets& targets);
// The whole game, launched and played on the data: a few a second.
void AddGameTargets(FuzzTargets& targets);

inline FuzzTargets AllFuzzTargets() {
  FuzzTargets targets;
  AddReaderTargets(targets);
  AddServerTargets(targets);
  AddGameTargets(targets);
  return targets;
}

}  // namespace Quindle
