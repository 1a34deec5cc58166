// What the popup manager asks of the meta screens before it answers the back key.
#pragma once

namespace Quindle {

// Taken by the episode map, which answers the key itself while it is open.
class IEpisodeMap {
 public:
  virtual bool IsMapOpen() const = 0;

 protected:
  ~IEpisodeMap() = default;
};

// Taken by the meta tutorial: the key closes no popup under one of its steps.
class IUnforcedTutorial {
 public:
  virtual bool UnforceStepRunning() const = 0;

 protected:
  ~IUnforcedTutorial() = default;
};

}  // namespace Quindle
