/*
 * Stamps the board's moveID and combo at a hit; once either changes, the mark no longer counts.
 */
#include "board/cells/hit_mark.h"

#include "board/level_view.h"

namespace Quindle {

void HitMark::OnHit() {
  moveIDLastHit = LevelView::inst()->moveID;
  comboIDLastHit = LevelView::inst()->combo;
}

bool HitMark::HadAHitInCurrentFall() const {
  return moveIDLastHit == LevelView::inst()->moveID && comboIDLastHit == LevelView::inst()->combo;
}

}  // namespace Quindle
