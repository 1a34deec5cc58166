#include "board/pieces/plus_n.h"

#include "board/level_view.h"

namespace Quindle {

void PlusN::OnStart() {
  const int chosen = plusNIndx >= 0 ? plusNIndx : LevelView::inst()->GetIndxForPlusNItem();
  currVal = vals.at(chosen);
  for (int index = 0; index < std::ssize(overlays); ++index) overlays[index]->SetActive(index == chosen);
}

}  // namespace Quindle
