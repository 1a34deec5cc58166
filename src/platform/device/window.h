// The game's window on the desktop: it feeds Input, sets Screen, draws, and tells the Engine of pause, focus and quit.
// It must not outlive the Engine. A window that is wider than 3:4 or narrower than 9:22 gets black margins.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/base/geometry.h"

namespace Quindle {

class Engine;

class Window {
 public:
  struct Options {
    std::string title;
    // The default is the tallest 9:16 that fits the screen.
    std::optional<Vec2> size;
    bool vsync = true;
  };

  // Throws std::runtime_error, with one line for the person, when there is no display.
  Window(Engine& engine, const Options& options);
  // The same test alone, so that a program can refuse before it changes anything.
  static void RequireDisplay();
  ~Window();

  // Calls `step` with each frame's seconds and draws, until the window is closed, the process is told to end or the
  // game asks to quit; then sends quit. While the window is minimised it sleeps until the next event, and that time
  // belongs to no frame.
  void Run(const std::function<void(double)>& step);
  // Shows the world as it is now, and returns the number of draw calls.
  int Draw();
  // What the textures take in video memory.
  std::size_t TextureBytes() const;

 private:
  struct State;
  std::unique_ptr<State> m_state;
};

}  // namespace Quindle
