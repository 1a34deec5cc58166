/*
 * Drives one frame as a fixed sequence of world passes and phase events, and broadcasts
 * application events to components. The world belongs to the Engine object, while the phase
 * events, the fixed-step remainder and the quit request sit in the per-launch Loop, where the
 * static methods reach them. RunStarts is repeated between stages, so components made in one stage
 * can start before the next.
 */
#include "platform/scene/engine.h"

#include <array>

#include "platform/base/main_thread.h"
#include "platform/input/input.h"
#include "platform/scene/scene_changes.h"
#include "platform/scene/world.h"

namespace Quindle {
namespace {

struct Loop {
  std::array<Event<>, 4> phases;
  Event<bool> afterPause;
  Event<> afterQuit;
  double unstepped = 0;
  bool quitRequested = false;
};

}  // namespace

Engine::Engine() : m_world(std::make_unique<World>()) {}

// Members die in reverse order of declaration, so the world goes while m_launch still stands. It
// is defined here because unique_ptr needs the complete World.
Engine::~Engine() = default;

void Engine::Step(double realSeconds) {
  World& world = *m_world;
  Time::Advance(realSeconds);
  Input::BeginFrame();
  On(Phase::Services).Raise();
  MainThread::Drain();
  On(Phase::Input).Raise();
  world.RunStarts();

  double& unstepped = PerLaunch<Loop>().unstepped;
  // The remainder carries over to the next frame: a frame of 2.5 steps runs two and leaves half a
  // step. A short frame may run none.
  for (unstepped += Time::Delta(); unstepped >= Time::FIXED_STEP; unstepped -= Time::FIXED_STEP) {
    world.RunFixedStep();
    world.routines.RunFixedStep();
  }
  world.RunUpdates();
  world.RunStarts();
  world.routines.RunFrame();
  world.RunStarts();
  On(Phase::Animation).Raise();
  world.RunStarts();
  world.RunLateUpdates();
  On(Phase::Layout).Raise();
  world.routines.RunEndOfFrame();
  world.RunStarts();

  Scenes::ApplyChanges();
  world.RunStarts();
  world.DestroyDoomed();
  world.RunStarts();
  world.routines.Sweep();
  On(Phase::Layout).Raise();
}

void Engine::SendPause(bool paused) {
  // Repeating the present state sends nothing, neither to the components nor to AfterPause.
  if (std::exchange(m_paused, paused) == paused) return;
  m_world->Broadcast([paused](Component& component) { component.OnPause(paused); });
  AfterPause().Raise(paused);
}

void Engine::SendFocus(bool focused) {
  m_world->Broadcast([focused](Component& component) { component.OnFocus(focused); });
}

void Engine::SendLowMemory() { m_world->Broadcast(&Component::OnLowMemory); }

void Engine::SendQuit() {
  SendPause(true);
  m_world->Broadcast(&Component::OnQuit);
  AfterQuit().Raise();
}

// The enum's value is the index, so the array in Loop must have as many entries as Phase has
// members.
Event<>& Engine::On(Phase phase) { return PerLaunch<Loop>().phases[static_cast<std::size_t>(phase)]; }

Event<bool>& Engine::AfterPause() { return PerLaunch<Loop>().afterPause; }

Event<>& Engine::AfterQuit() { return PerLaunch<Loop>().afterQuit; }

void Engine::RequestQuit() { PerLaunch<Loop>().quitRequested = true; }

bool Engine::QuitRequested() { return PerLaunch<Loop>().quitRequested; }

}  // namespace Quindle
