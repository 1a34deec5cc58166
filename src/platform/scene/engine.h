// One launch of the engine. It owns the world and all per-launch state; at most one exists at a time. It knows no
// window: whoever owns it feeds Input, calls Step, and then draws or not.
#pragma once

#include <memory>

#include "platform/base/event.h"
#include "platform/base/launch.h"

namespace Quindle {

class World;

// The points of a frame at which the engine's own systems work. A frame is: Services, queued answers, Input, start
// hooks, fixed steps, updates, routines, Animation, late updates, Layout, end-of-frame routines, scene changes,
// destruction, and Layout once more for what those changed.
enum class Phase { Services, Input, Animation, Layout };

class Engine {
 public:
  Engine();
  // Disables and destroys every node, then the per-launch state. It does not send pause or quit.
  ~Engine();

  // Runs one frame that took so many real seconds.
  void Step(double realSeconds = 1.0 / 60);

  void SendPause(bool paused);
  void SendFocus(bool focused);
  void SendLowMemory();
  // Pause (unless paused already), then quit.
  void SendQuit();

  static Event<>& On(Phase phase);
  // Raised after every component has heard: the place to write files.
  static Event<bool>& AfterPause();
  static Event<>& AfterQuit();

  // Asks whoever runs the frames to send quit and stop.
  static void RequestQuit();
  static bool QuitRequested();

 private:
  Launch m_launch;
  std::unique_ptr<World> m_world;
  bool m_paused = false;
};

}  // namespace Quindle
