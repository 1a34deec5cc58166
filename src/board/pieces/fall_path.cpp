/*
 * Keeps a path as three parallel lists that must grow and empty together.
 */
#include "board/pieces/fall_path.h"

#include <algorithm>

#include "board/cells/square.h"

namespace Quindle {

void FallPath::Add(Square& sq, int stepId, const Portal* processingPortal) {
  squares.emplace_back(sq);
  stepIds.push_back(stepId);
  processingPortals.push_back(processingPortal);
}

void FallPath::Clear() {
  squares.clear();
  stepIds.clear();
  processingPortals.clear();
  item = nullptr;
  lastProcessedIndx = -1;
}

// The binary search needs ascending ids, so Add must be called in step order. An id not on the
// path counts as finished.
bool FallPath::HasFinishedProcessingStepId(int id) const {
  return !item || id <= GetLastProcessedStepId() || !std::ranges::binary_search(stepIds, id);
}

}  // namespace Quindle
