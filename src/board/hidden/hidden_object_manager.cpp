#include "board/hidden/hidden_object_manager.h"

namespace Quindle {

void HiddenObjectManager::LoadHiddenObjects(std::string_view) {}
void HiddenObjectManager::CreateHiddenObjects() {}
bool HiddenObjectManager::CheckIfHiddenObjectsRevealed() { return false; }
bool HiddenObjectManager::HasHiddenObjectBelow(const Square&) const { return false; }
float HiddenObjectManager::GetPartialCompletion(TargetType) const { return 0; }

}  // namespace Quindle
