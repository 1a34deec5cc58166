// Colours incoming pieces so that a powerup comes within reach: a ready-made shape, which the cascade then matches, or
// a pattern that one swap completes. The level caps each, by move, by board and by kind.
#pragma once

#include <map>
#include <optional>
#include <vector>

#include "board/board_roles.h"
#include "board/model/level_records.h"
#include "match/grid/board_queries.h"
#include "match/refill/seed_templates.h"

namespace Quindle {

class MatchEngine;

class PowerupSeeding : public Object, public IPowerupSeeding {
 public:
  explicit PowerupSeeding(MatchEngine& engine);

  void OnMove() { nPowupGeneratedInCurrMove = nPowupPatternsGeneratedInCurrMove = 0; }
  // Counts only the kinds that could be seeded when patterns were last set up.
  void UpdatePowerupPatternCounts();
  bool HasRoomForPowerups() const;
  bool HasRoomForPatterns() const;
  void BeginFall(bool bGenPowerups, bool bGenPowerupPatterns);

  std::optional<int> TryGenPowerupPattern(Item& item) override;
  std::optional<int> TryGenPowerup(Item& item) override;

 private:
  using Counts = std::map<ItemsTypes, int>;

  void SetupPowerupTypesList();
  void SetupPowerupPatternTypesList();
  std::vector<ItemsTypes> KindsWithinLimit(const Counts& counts, const PerKindAndSkill& caps) const;
  void OnAutoPowerupGenerated(ItemsTypes type);
  void OnAutoPowerupPatternGenerated(ItemsTypes type);

  std::optional<int> TryFormMatch(Coord at, const SeedTemplate& seed);
  std::optional<int> TryFormPattern(Item& item, const SeedTemplate& seed);
  // -1 when no piece of the shape has a colour yet; none when the shape does not fit.
  std::optional<int> SharedColor(Coord at, const SeedTemplate& seed) const;
  // False, changing nothing, when a cell that must differ has the colour. `odd` must differ too.
  bool Paint(Coord at, const SeedTemplate& seed, int color, Item* odd = nullptr);
  int Skill() const;

  MatchEngine& m_engine;
  int nPowupGeneratedInCurrMove = 0;
  int nPowupPatternsGeneratedInCurrMove = 0;
  bool bCurrFallGenPowerups = false;
  bool bCurrFallGenPowerupPatterns = false;
  Counts powupPatternTypeToCountOnGrid;
  std::vector<ItemsTypes> powupTypesList;
  std::vector<ItemsTypes> powupPatternTypesList;
  std::vector<ItemsTypes> powupPatternTypesList_Ordered;
};

}  // namespace Quindle
