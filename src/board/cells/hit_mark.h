// Remembers the (move, combo) of the last hit, so that a thing is hit once in each step of a cascade.
#pragma once

namespace Quindle {

struct HitMark {
  void OnHit();
  bool HadAHitInCurrentFall() const;
  void ClearLastHitMoveID() { moveIDLastHit = -1; }

  int moveIDLastHit = -1;
  int comboIDLastHit = -1;
};

}  // namespace Quindle
