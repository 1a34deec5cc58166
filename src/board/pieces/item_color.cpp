// The part of Item that chooses its kind and colour.
#include <algorithm>

#include "board/board_roles.h"
#include "board/cells/square.h"
#include "board/level_view.h"
#include "board/pieces/piece_art.h"
#include "board/pieces/special_item_prefab.h"
#include "core/util/util.h"
#include "platform/base/random.h"

namespace Quindle {
namespace {

using GenFrom = Item::GenFrom;

// (column, row); rows grow downward.
constexpr glm::ivec2 neighbourCoordDeltas_MakeEasy[] = {{-2, 0}, {-1, 0}, {0, 1},  {0, 2},
                                                        {1, 0},  {2, 0},  {-1, 1}, {1, 1}};
constexpr glm::ivec2 neighbourCoordDeltas_MakeHard[] = {{-1, 0}, {0, 1}, {1, 0}};
constexpr const auto& neighbourCoordDeltas_ProbBased = neighbourCoordDeltas_MakeHard;

// Makes the choice for one piece and writes the result straight into it. It holds references to
// the piece, the board and the refill role, so it must not outlive them; GenColor keeps it as a
// local.
class ColorChoice {
 public:
  ColorChoice(Item& item, int exceptColor) : m_item(item), m_exceptColor(exceptColor) {}

  void TakePendingKind();
  void TakeLevelPiece();
  bool TryIngredient();
  bool TrySpecial();
  void TakeRefillColor(GenFrom mode);

 private:
  std::optional<int> SeededColor() const;
  int RefillColor(GenFrom mode) const;
  std::vector<int> Excluded(std::span<const glm::ivec2> neighbours) const;
  std::vector<int> HardCandidates() const;
  int PickAmong(std::vector<int> candidates) const;
  int WeightedDraw() const;
  void ShowColored(ItemsTypes type, int color);
  void ShowIngredient(int number);
  void ShowSpecial(int prefabIndx, int startAtLayer, int configKey);

  Item& m_item;
  int m_exceptColor;
  LevelView& m_board = *LevelView::inst();
  const Ref<IRefillColors>& m_refill = Role<IRefillColors>::Get();
};

// Prepares the look only: nextType stays set and currentType stays as it was until OnStart or
// ChangeTypeCor makes the switch. nextTypeClr is the number of an ingredient, but the config key
// of a special piece.
void ColorChoice::TakePendingKind() {
  if (m_item.nextType == ItemsTypes::INGREDIENT) {
    ShowIngredient(m_item.nextTypeClr);
  } else if (m_item.nextType == ItemsTypes::SPECIAL) {
    ShowSpecial(m_item.nextTypeSpecialPrefabIndx, m_item.nextTypeStartAtLayer, m_item.nextTypeClr);
  } else {
    ShowColored(m_item.nextType, m_item.COLOR);
  }
}

void ColorChoice::TakeLevelPiece() {
  const ItemEditor& record = m_board.GetLevelItem(m_item.square->col, m_item.square->row);
  const bool drawn = record.type == ItemsTypes::ANY;
  if (drawn && !m_board.LC->IsInPlayer()) {
    m_item.sprRenderer->sprite = PieceArt::Instance().itemAny;
    return;
  }
  m_item.startAtClr = record.startAtClr;
  m_item.currentType = drawn ? ItemsTypes::NONE : record.type;
  m_item.bGeneratdFromLevelItems = !drawn;
  if (record.type == ItemsTypes::INGREDIENT) {
    ShowIngredient(record.color);
  } else if (record.type == ItemsTypes::SPECIAL) {
    // For a special piece record.color serves three times: as prefab index, as config key and as
    // COLOR.
    ShowSpecial(record.color, record.nLayer, record.color);
    m_item.COLOR = record.color;
  } else {
    ShowColored(m_item.currentType, drawn ? WeightedDraw() : record.color);
  }
}

bool ColorChoice::TryIngredient() {
  const Square& square = *m_item.square;
  // No ingredient is made in the bottom row: with 9 rows, row 8 is refused.
  if (square.row + 1 >= m_board.LC->maxRows) return false;
  for (int number = 0; number < INGREDIENT_KINDS; ++number) {
    const TargetData* goal = m_board.GetTarget(number == 0 ? TargetType::INGREDIENT1 : TargetType::INGREDIENT2);
    if (goal && goal->left > 0 && m_refill->CanGenerateIngredientAtCol(*goal, square.col)) {
      m_item.currentType = ItemsTypes::INGREDIENT;
      ShowIngredient(number);
      m_item.GetNode().SetName("ingredient_" + std::to_string(m_item.COLOR));
      return true;
    }
  }
  return false;
}

bool ColorChoice::TrySpecial() {
  const auto below = [](int count, int most) { return most == 0 || count < most; };
  for (const auto& config : m_board.LC->lstSpecialItemConfigs) {
    // Configs are tried in list order and the first to pass wins. A maximum of 0 means no limit.
    // The chance is tested ahead of the columns, so it is also drawn for a piece whose column is
    // then refused.
    if (config->genProb == 0 || !below(config->totalGen, config->maxTotal) ||
        !below(config->totalOnGrid, config->maxOnGrid) || !Util::IsEventProbable(config->genProb)) {
      continue;
    }
    if (config->genColsList && std::ranges::count(*config->genColsList, m_item.square->col) == 0) continue;
    m_item.currentType = ItemsTypes::SPECIAL;
    m_item.startAtClr = config->startAtClr;
    m_item.CreateSpecialItem(config->prefabIndx, config->startAtLayer);
    m_item.GetNode().SetName("special_" + EnumName(config->type));
    // CreateSpecialItem is called directly here, so the counts that ShowSpecial would keep are
    // raised in place.
    ++config->totalGen;
    ++config->totalOnGrid;
    return true;
  }
  return false;
}

void ColorChoice::TakeRefillColor(GenFrom mode) {
  // These two have no colour to choose again.
  if (!Item::IsIngredientOrSpecial(m_item.currentType)) ShowColored(m_item.currentType, RefillColor(mode));
}

std::optional<int> ColorChoice::SeededColor() const {
  const Ref<IPowerupSeeding>& seeding = Role<IPowerupSeeding>::Get();
  if (!seeding) return std::nullopt;
  const std::optional<int> color = seeding->TryGenPowerupPattern(m_item);
  return color ? color : seeding->TryGenPowerup(m_item);
}

int ColorChoice::RefillColor(GenFrom mode) const {
  // A seeded colour takes the place of the one the mode would give, a specified colour included;
  // AutoSpecified alone skips the seeding.
  if (mode != GenFrom::AutoSpecified) {
    if (const std::optional<int> seeded = SeededColor()) return *seeded;
  }
  switch (mode) {
    case GenFrom::MakeEasy: {
      // A colour is listed once for each neighbour that has it.
      std::vector<int> candidates;
      // Neighbours of colours 2, 2 and 4 give the list {2, 2, 4}, so 2 comes up twice as often as
      // 4 unless the threshold removes one of them.
      m_item.GetNeighborColors(candidates, neighbourCoordDeltas_MakeEasy);
      return PickAmong(std::move(candidates));
    }
    case GenFrom::MakeHard: return PickAmong(HardCandidates());
    case GenFrom::Specified:
    case GenFrom::AutoSpecified: return m_item.specifiedCol >= 0 ? m_item.specifiedCol : WeightedDraw();
    default: return WeightedDraw();
  }
}

std::vector<int> ColorChoice::Excluded(std::span<const glm::ivec2> neighbours) const {
  std::vector<int> excludeColors;
  if (m_exceptColor != -1) excludeColors.push_back(m_exceptColor);
  m_item.GetNeighborColors(excludeColors, neighbours);
  return excludeColors;
}

std::vector<int> ColorChoice::HardCandidates() const {
  std::vector<int> excluded = Excluded(neighbourCoordDeltas_MakeHard);
  // specifiedCol may be -1, which excludes nothing because the loop below starts at 0.
  if (m_board.makeHardExcludeTargetCol) excluded.push_back(m_item.specifiedCol);
  std::vector<int> candidates;
  // With a limit of 5 and neighbours of colours 0 and 3, the candidates are 1, 2 and 4, less those
  // whose probability is 0.
  for (int color = 0; color < m_board.LC->colorLimit; ++color) {
    if (std::ranges::count(excluded, color) == 0 && m_refill->GetColProbBasedOnItemGenConfig(color) != 0) {
      candidates.push_back(color);
    }
  }
  return candidates;
}

int ColorChoice::PickAmong(std::vector<int> candidates) const {
  // The list is a copy, so it can be thinned here. If nothing is left, the draw is made with no
  // exclusions, which may bring back a colour that the caller had ruled out.
  m_refill->RemoveColorsAboveOccuranceThreshold(candidates);
  return m_board.lastRandColor = candidates.empty() ? m_refill->GetColBasedOnItemGenConfig({})
                                                    : candidates[Random::Range(0, static_cast<int>(candidates.size()))];
}

int ColorChoice::WeightedDraw() const {
  return m_board.lastRandColor = m_refill->GetColBasedOnItemGenConfig(Excluded(neighbourCoordDeltas_ProbBased));
}

void ColorChoice::ShowColored(ItemsTypes type, int color) {
  // The plain sprite goes on first and a powerup's replaces it; for other kinds GetSprite is empty
  // and the plain one stays.
  m_item.SetColor(color);
  if (Sprite powerup = Item::GetSprite(color, type)) m_item.sprRenderer->sprite = std::move(powerup);
  m_item.SetItemVFX(type);
}

void ColorChoice::ShowIngredient(int number) {
  // A number without art makes at() throw. currentType is left to the caller, as a pending
  // ingredient must not change its kind yet.
  m_item.sprRenderer->sprite = PieceArt::Instance().ingredientItems.at(number);
  m_item.COLOR = Item::FIRST_INGREDIENT_COLOR + number;
  m_item.GetNode().SetName("ingredient_" + std::to_string(number));
}

void ColorChoice::ShowSpecial(int prefabIndx, int startAtLayer, int configKey) {
  m_item.CreateSpecialItem(prefabIndx, startAtLayer);
  // Pieces from the level or from a pending kind count towards the maxima that TrySpecial checks,
  // too.
  if (SpecialItemConfig* config = m_board.LC->FindSpecialItemConfig(m_item.siInst->type, configKey)) {
    ++config->totalGen;
    ++config->totalOnGrid;
  }
}

}  // namespace

void Item::GenColor(int exceptColor, bool onlyNONEType, bool bRegenAfterAutoMatch) {
  // Clearing bGenColorOnStart keeps the start hook from choosing again. The sources then have a
  // fixed order: a pending kind, the level's record, an ingredient, a special piece, a colour.
  // onlyNONEType skips the middle three, but not a pending kind.
  bGenColorOnStart = bGeneratdFromLevelItems = false;
  const GenFrom mode = bRegenAfterAutoMatch ? GenFrom::ItemGenConfig : genFrom;
  ColorChoice choice(*this, exceptColor);
  if (nextType != ItemsTypes::NONE) {
    choice.TakePendingKind();
  } else if (mode == GenFrom::LevelItems && !onlyNONEType) {
    choice.TakeLevelPiece();
  } else {
    // A special piece comes only where the piece has entered from above. A specified colour rules
    // out an ingredient, but not a special piece.
    const bool chosen = !onlyNONEType && ((mode != GenFrom::Specified && choice.TryIngredient()) ||
                                          (justCreatedItem && choice.TrySpecial()));
    if (!chosen) choice.TakeRefillColor(mode);
  }
  if (!LevelView::inst()->LC->IsInPlayer()) return;

  if (currentType != ItemsTypes::NONE) RemovePlusNOverlay();
  // The specified colour is good for one choice; the next falls back to a weighted draw unless it
  // is set again.
  specifiedCol = -1;
  // A pending kind is reported ahead of currentType, which still holds the old one.
  Role<IRefillColors>::Get()->OnItemGenerated(COLOR, nextType != ItemsTypes::NONE ? nextType : currentType);
}

void Item::GetNeighborColors(std::vector<int>& neighbourColors, std::span<const glm::ivec2> neighborCoordDeltas) const {
  for (const glm::ivec2 delta : neighborCoordDeltas) {
    const Ref<Item> other = ItemAt(delta.x, delta.y);
    if (other && other->COLOR != -1 && !IsIngredientOrSpecial(other->currentType) &&
        !IsTypePowerup(other->currentType)) {
      neighbourColors.push_back(other->COLOR);
    }
  }
}

}  // namespace Quindle
