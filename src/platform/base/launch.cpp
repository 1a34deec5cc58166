/*
 * Tracks the single living launch and runs its registered clean-ups, newest first, when it ends.
 */
#include "platform/base/launch.h"

#include <stdexcept>

#include "platform/base/type_name.h"

namespace Quindle {
namespace {

Launch* current = nullptr;

}  // namespace

Launch::Launch() {
  if (current) throw std::logic_error("The previous launch has not ended");
  current = this;
}

Launch::~Launch() {
  // A destructor may use, and so make, other per-launch state.
  while (!m_cleanUps.empty()) {
    // Taken off the list before it runs, because a clean-up may append to the list.
    auto* cleanUp = m_cleanUps.back();
    m_cleanUps.pop_back();
    cleanUp();
  }
  // Cleared last, so that AtEnd still works for state made during the clean-ups.
  current = nullptr;
}

bool Launch::Exists() { return current != nullptr; }

void Launch::AtEnd(void (*cleanUp)()) {
  if (!current) throw std::logic_error("Per-launch state was used with no Engine or Launch alive");
  current->m_cleanUps.push_back(cleanUp);
}

void Detail::ThrowMissingService(const std::type_info& type) {
  throw std::logic_error("Nothing provides " + TypeName(type));
}

}  // namespace Quindle
