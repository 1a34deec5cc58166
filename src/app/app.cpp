/*
 * Turns launch options into a running game. The constructor checks the options, claims the data
 * folder and fills the scene tables; StartServices, Boot and then repeated calls of Step follow in
 * that order. Preferences are saved on a timer of real seconds, and also on pause and on quit.
 */
#include "app/app.h"

#include <fmt/core.h>

#include <random>
#include <stdexcept>

#include "app/wiring.h"
#include "core/transition/scene_names.h"
#include "platform/base/random.h"
#include "platform/data/files.h"
#include "platform/data/prefs.h"
#include "platform/data/resources.h"
#include "platform/device/device.h"
#include "platform/net/http.h"
#include "platform/scene/scenes.h"

namespace Quindle {
namespace {

// As much as a crash can lose of the preferences.
constexpr double SECONDS_BETWEEN_SAVES = 5;

void Require(bool condition, const std::string& complaint) {
  if (!condition) throw std::runtime_error(complaint);
}

}  // namespace

App::App(AppOptions options) : m_options(std::move(options)) {
  const std::string& folder = m_options.dataFolder;
  Require(m_options.backendUrl.empty() || Http::IsWebAddress(m_options.backendUrl),
          fmt::format("the backend's address \"{}\" does not begin with http:// or https://", m_options.backendUrl));
  Require(Files::SetDataFolder(folder), fmt::format("cannot write to the data folder {}", folder));
  // The lock is taken on the folder set just above, so these two checks cannot change places.
  Require(!m_lock.emplace(Files::DataFolder()).IsHeldByAnother(),
          fmt::format("another copy of the game is using the data folder {}", folder));
  Require(Resources::Open(Resources::DefaultFolder()),
          fmt::format("the game's content is missing from {}", Resources::DefaultFolder()));

  // The optional is tested, not its value, so a seed of 0 is used as given.
  Random::Seed(m_options.seed ? *m_options.seed : std::random_device()());
  Device::Instance().SetReachable(!m_options.offline);
  RegisterGame();
}

void App::StartServices() { ProvideServices(m_options); }

void App::Boot() {
  Engine::AfterPause().Add(m_listener, Prefs::Save);
  Engine::AfterQuit().Add(m_listener, Prefs::Save);
  Scenes::Load(SceneNames::FIRST);
}

void App::Step(double realSeconds) {
  m_engine.Step(realSeconds);
  m_secondsSinceSave += realSeconds;
  // The remainder is dropped: a count of 5.3 goes back to 0, not to 0.3, so timed saves are never
  // less than 5 seconds apart.
  if (m_secondsSinceSave >= SECONDS_BETWEEN_SAVES) {
    m_secondsSinceSave = 0;
    Prefs::Save();
  }
}

}  // namespace Quindle
