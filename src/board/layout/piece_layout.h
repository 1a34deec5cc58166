// The piece, its bonus tags and its break effects.
#pragma once

#include <vector>

#include "board/prefab.h"

namespace Quindle {

Prefab MakeItemPrefab();
// In the order of docs/levels.md.
std::vector<Prefab> MakeSpecialItemPrefabs();
void RegisterPieceTemplates();

}  // namespace Quindle
