// What a swap with a powerup does: two powerups join in one larger blast, and one alone goes off. The swap asks the
// tests in a fixed order until one takes the pair; in each, `item1` is the piece that the test is about.
#pragma once

#include "board/board_roles.h"
#include "match/effects/blast_effects.h"
#include "match/grid/board_queries.h"
#include "platform/audio/audio_clip.h"
#include "platform/scene/node.h"

namespace Quindle {

class MatchEngine;

class PowerupPairs : public Object, public IDetonation {
 public:
  explicit PowerupPairs(MatchEngine& engine);

  void DestroyItem(Item& item, const DestroyRequest& request) override;

  bool CheckChocoRainbow(Item* item1, Item* item2) override;
  bool CheckFirecrackerAndFirecracker(Item* item1, Item* item2) override;
  bool CheckFirecrackerSwitch(Item* item1, Item* item2) override;
  bool CheckTNTSwitch(Item* item1, Item* item2) override;
  bool CheckTNTAndTNT(Item* item1, Item* item2) override;
  bool CheckStrippedAndStripped(Item* item1, Item* item2) override;
  bool CheckSwitchStripped(Item* item1, Item* item2) override;
  bool CheckExplosiveAndExplosive(Item* item1, Item* item2) override;
  bool CheckSwitchExplosive(Item* item1, Item* item2) override;

  // The second blast of two TNTs waits for the board to be still, around the cell that the dragged one has fallen to.
  void TNTPhase1Detonated(Item& tnt);
  Routine DetonateTNTTNTPase2();

  // Each is shown for a second, at the dragged piece unless said otherwise.
  Layout prefabEffect_CmbStripedStriped = Fx::StripedStriped;
  Layout prefabEffect_CmbExplosiveStriped = Fx::ExplosiveStriped;
  Layout prefabEffect_CmbExplosiveFirecracker = Fx::ExplosiveFirecracker;
  Layout prefabEffect_CmbExplosiveExplosive = Fx::ExplosiveExplosive;
  Layout prefabEffect_CmbFirecrackerFirecracker = Fx::FirecrackerFirecracker;
  // At the firecracker.
  Layout prefabEffect_CmbFirecrackerStriped = Fx::FirecrackerStriped;
  Layout prefabEffectRainbow_rainbowExp = Fx::RainbowRainbow;

 private:
  // Pairs act from the cell that the dragged piece was moved into.
  Item& Dragged() const;
  // Takes both detonations over, and shows the effect at `effectAt`, sounds and scores the pair.
  void Join(Item& first, Item& second, const Layout& effect, const AudioClip& sound, int points);
  void Join(Item& first, Item& second, const Layout& effect, const Item& effectAt, const AudioClip& sound, int points);
  void BlastAround(const Area::Cells& area, eBlastType blastType);
  // At once and unshaken.
  void Sweep(const ItemList& pieces, const Item* except) const;

  void DestroyDoubleRainbow(Item& first, Item& second);
  void CheckFirecrackerAndStripped(Item& firecracker, Item& striped);
  void CheckTNTAndStripped(Item& tnt, Item& striped);
  void CheckExplosiveAndStripped(Item& explosive, Item& striped);
  void CheckExplosiveAndFirecracker(Item& explosive, Item& firecracker);
  // Sweeps the pieces of the 7×7 block round the TNT; only while it is one.
  void DetonateTNTAndTNTPhase(const Item& tnt) const;
  void DetonateTNTAndTNTPhase2(Item& tnt);

  MatchEngine& m_engine;
  // A new pair of TNTs takes the place of one still pending.
  Ref<Item> itemTNTTNTPase2;
};

}  // namespace Quindle
