/*
 * Builds the field and starts its slide, then deals pieces and mends the deal before play opens.
 * The mending runs as a routine that alternates between looking for matches and changing pieces,
 * with frames in between for the changes to take hold. A deal with ready matches is recoloured in
 * place, and one without a move is dealt anew. After that the first settling runs on the board as
 * a routine of its own, while the start goes on to the timed effect and the boosts.
 */
#include "match/generation/board_generator.h"

#include "board/cells/square.h"
#include "board/level_view.h"
#include "core/sound/sound_base.h"
#include "match/generation/game_field_anim.h"
#include "match/hints/ai.h"
#include "match/match_engine.h"
#include "platform/animation/clip_player.h"
#include "platform/base/log.h"
#include "platform/scene/templates.h"

namespace Quindle {
namespace {

Routine TwoFrames() {
  co_await EndOfFrame{};
  co_await EndOfFrame{};
}

}  // namespace

void BoardGenerator::GenerateLevelAndAnimateField() {
  LevelView& board = m_engine.board;
  board.GameField->SetActive(true);
  board.GenerateLevel();

  // The builder has put the field where it is to rest.
  m_engine.fieldAnim.AnimateField(board.GameField->Position());

  m_engine.targets.UpdateThrivingTarget();
  m_engine.refill.UpdateColorOccuranceMaximums();
  board.UpdateTopMostSquareRows();
  m_engine.fallPlanner.SetSquarePortalOutReferences();
}

Routine BoardGenerator::LevelStartGenLevel() {
  LevelView& board = m_engine.board;
  IMatchHost& host = m_engine.host;
  host.OnDealStarted();
  board.dragBlocked = true;
  m_engine.refill.GenerateNewItems();
  co_await TwoFrames();
  co_await MendDeal();
  // The mending can give up with no move on the board, and this is the way out.
  if (!IsMovePossible()) host.PlaceFallbackStripes();
  co_await EndOfFrame{};

  host.OnDealFinished();
  board.onlyFalling = false;
  board.StartRoutine(CheckFallingAtStart());
  // Drags are opened here just for a waiting tutorial step; otherwise they stay blocked when this
  // routine ends.
  if (host.IsTutorialStepPending()) board.dragBlocked = false;

  float preBoostDelay = 0;
  if (board.LC->limitType == LIMIT::TIME) {
    co_await Seconds{levelStartTimeBasedEffectDelay};
    const float shownFor = PlayTimeLevelStart();
    // Boosts wait until the effect has been seen, so a clip of 1.2 seconds delays them by 1.2. A
    // pending tutorial step leaves the delay at 0.
    if (!host.IsTutorialStepPending()) preBoostDelay = shownFor;
  }
  host.StartPreBoosts(preBoostDelay);
}

Routine BoardGenerator::MendDeal() {
  // Squares are kept rather than pieces, because a redeal destroys the pieces and the list must
  // serve every attempt. Powerups and pieces set by the level are left out, so a redeal does not
  // touch them.
  SquareList candidates;
  for (const Ref<Item>& item : m_engine.queries.GetItems()) {
    if (item->currentType == ItemsTypes::NONE && !item->bGeneratdFromLevelItems) candidates.push_back(item->square);
  }
  for (int attempts = 0;; ++attempts) {
    const std::vector<ItemList> groups = m_engine.combineManager.GetMatches();
    if (groups.empty() && IsMovePossible()) co_return;
    // Tested after the look at the board, so the result of the last mend still counts: up to 50
    // mends and 51 looks.
    if (attempts == MAX_ATTEMPTS) break;
    if (groups.empty()) {
      Redeal(candidates);
    } else {
      Recolor(groups);
    }
    co_await TwoFrames();
  }
  Log::Error(
      "Failed to generate level: {0} in {1} iterations without automatch and with move possible. Possibly a match is "
      "forced by Level Saved Items. Or too few items to work with and too many item colors",
      m_engine.board.LC->levelNumber, MAX_ATTEMPTS);
}

void BoardGenerator::Recolor(const std::vector<ItemList>& groups) {
  for (const ItemList& group : groups) {
    int index = 0;
    for (const Ref<Item>& item : group) {
      // A piece of a block can be listed twice, and may have become an ingredient the first time.
      if (item->currentType != ItemsTypes::NONE) continue;
      // The withdrawal must come first, while the piece still has the colour being given back;
      // GenColor replaces it.
      m_engine.refill.OnItemWithdrawn(item->COLOR, item->currentType);
      // The growing index pulls equal pieces apart: three of colour 2 ask for 2, 3 and 4. Skipped
      // pieces do not advance it.
      item->GenColor(item->COLOR + index++, false, true);
    }
  }
}

void BoardGenerator::Redeal(const SquareList& candidates) {
  for (const Ref<Square>& square : candidates) {
    if (const Ref<Item> item = square->item) {
      m_engine.refill.OnItemWithdrawn(item->COLOR, item->currentType);
      m_engine.destroyer.DestroyImmediate(*item);
    }
  }
  m_engine.refill.GenerateNewItems();
}

Routine BoardGenerator::CheckFallingAtStart() {
  // The intro brings the board to rest at 0.8 seconds, and looking for matches earlier would start
  // the cascade on a moving board.
  co_await Seconds{0.8f};
  while (!m_engine.cascade.IsAllItemsFallDown()) co_await Seconds{0.1f};
  m_engine.cascade.FindMatches();
}

bool BoardGenerator::IsMovePossible() const { return m_engine.ai.IsMovePossible(false); }

// Gives 0 when there is no layout, no player or no clip of the effect's name, and the effect is
// then destroyed without a delay. The sound plays in each case.
float BoardGenerator::PlayTimeLevelStart() {
  float shownFor = 0;
  if (prefabLevelStartTimeBased) {
    Node& effect = Instantiate("LevelStartTimeBased", prefabLevelStartTimeBased);
    const Ref<ClipPlayer> player = effect.Get<ClipPlayer>();
    const Clip* clip = player ? player->FindClip(effect.Name()) : nullptr;
    if (clip) shownFor = clip->Length();
    effect.Destroy(shownFor);
  }
  SoundBase::PlayOneShot(levelStartTimeBased, 1);
  return shownFor;
}

}  // namespace Quindle
