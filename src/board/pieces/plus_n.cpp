#include "board/pieces/plus_n.h"

#include <algorithm>
#include <utility>

#include "board/level_view.h"

namespace Quindle {

void PlusN::OnStart() {
  const int chosen = plusNIndx >= 0 ? plusNIndx : LevelView::inst()->GetIndxForPlusNItem();
  currVal = vals.at(chosen);
  // Only the overlays that stand for a value are this tag's to hide; any others keep what their template gave them.
  const auto shown = std::min(vals.size(), overlays.size());
  for (std::size_t index = 0; index < shown; ++index) overlays[index]->SetActive(std::cmp_equal(index, chosen));
}

}  // namespace Quindle
