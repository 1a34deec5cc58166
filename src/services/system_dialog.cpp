#include "services/system_dialog.h"

#include "platform/input/input.h"
#include "platform/scene/engine.h"
#include "platform/ui/canvas.h"

namespace Quindle {

SystemDialog::SystemDialog(std::function<void(bool)> done) : m_done(std::move(done)) {
  GetNode().KeepAlive();
  GetNode().SetSorting(Layer::System, 5).SetClock(Clock::Real).Add<Canvas>();
}

void SystemDialog::OnCreate() {
  // Ahead of every update, so that the game below does not hear the key.
  Engine::On(Phase::Input).Add(*this, [this] {
    if (!Input::BackDown()) return;
    Input::ConsumeBack();
    Decline();
  });
}

void SystemDialog::Finish(bool accepted) {
  const auto done = std::exchange(m_done, nullptr);
  if (!done) return;
  GetNode().Destroy();
  done(accepted);
}

}  // namespace Quindle
