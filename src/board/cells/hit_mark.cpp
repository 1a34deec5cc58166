#include "board/cells/hit_mark.h"

#include "board/level_view.h"

namespace Quindle {

void HitMark::OnHit() {
  moveIDLastHit = LevelView::THIS()->moveID;
  comboIDLastHit = LevelView::THIS()->combo;
}

bool HitMark::HadAHitInCurrentFall() const {
  return moveIDLastHit == LevelView::THIS()->moveID && comboIDLastHit == LevelView::THIS()->combo;
}

}  // namespace Quindle
