// Installs our own implementations of the outside services for this launch, and has the engine's frames drive them.
#pragma once

#include <memory>

namespace Quindle {

class BackendTransport;

// Once a launch, after the data folder is set.
void ProvideLocalServices(std::unique_ptr<BackendTransport> transport);

// Whether the game waits for an answer of the backend.
bool IsBackendBusy();

}  // namespace Quindle
