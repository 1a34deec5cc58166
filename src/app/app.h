// One launch of the game. It owns the Engine, and through it all state: destroying an App and making another is a
// fresh launch in the same process. It knows no window, so the game, the driver and the tests all run the same App.
#pragma once

#include <optional>

#include "app/app_options.h"
#include "platform/device/data_folder_lock.h"
#include "platform/scene/engine.h"

namespace Quindle {

class App {
 public:
  // Takes the data folder and registers every scene, template and popup; nothing runs yet. Throws std::runtime_error,
  // with one line for the person, when the folder cannot be written or is in use, or the content is missing.
  explicit App(AppOptions options);

  // Starts the outside services. What they read as they start (clock, preferences, resources) can be set before.
  void StartServices();
  // Asks for the first scene.
  void Boot();
  void Step(double realSeconds);

  Engine& GetEngine() { return m_engine; }

 private:
  AppOptions m_options;
  // Before the engine, so that it is held until the last file has been written.
  std::optional<DataFolderLock> m_lock;
  Engine m_engine;
  Object m_listener;
  double m_secondsSinceSave = 0;
};

}  // namespace Quindle
