/*
 * Plays out a won level, from the last move to the Win status. Start runs PreWinAnimationsCor,
 * which waits for the board to rest, returns the life, turns the spare limit into powerups,
 * detonates them pass by pass and ends in OnPreWinEnd. SkipPreWin cuts this short and goes to the
 * same end. Coins and trails run on the level outside that routine, so they ask bSkipPreWin
 * themselves. m_passCombo carries the combo from one cascade to the next, and bonusCount gathers
 * the coins.
 */
#include "level/bonus/bonus_phase.h"

#include <algorithm>
#include <numeric>

#include "board/cells/square.h"
#include "core/config/loaded_game_configurations.h"
#include "core/config/records/rewards_data.h"
#include "core/sound/sound_base.h"
#include "core/util/paths.h"
#include "economy/lives/lives_manager.h"
#include "level/bonus/gift_effects.h"
#include "level/hud/hud_layout.h"
#include "level/level_manager.h"
#include "level/rules/level_rules.h"
#include "level/scene/scene_components.h"
#include "match/match_engine.h"
#include "platform/animation/clip_player.h"
#include "platform/base/random.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/image.h"

namespace Quindle {
namespace {

constexpr float WELL_DONE_SECONDS = 3;
constexpr float COIN_SIZE = 0.9f;

// The life that the level's start took, unless infinite lives ran then.
void ReturnLifeForWin() {
  const auto lives = LivesManager::Instance();
  if (!lives) return;
  if (lives->IsInfiniteActiveCached()) {
    lives->SetIsInfiniteActiveCached(false);
  } else {
    lives->AddSingleLife();
  }
}

std::size_t Index(ItemsTypes type) { return static_cast<std::size_t>(type); }

// Lists of items are gathered before the waits, so by its turn an item may be gone or already on
// its way out through another detonation.
bool CanDetonate(const Ref<Item>& item) { return item && !item->Destroying() && !item->IsDestroyed(); }

// Returns the clip's length.
float Play(ClipPlayer& player, const char* clip) {
  player.Play(clip);
  return player.FindClip(clip)->Length();
}

float Draw(Vec2 range) { return Random::Visual().Range(range.x, range.y); }

}  // namespace

BonusPhase::BonusPhase(LevelManager& level) : m_level(level) {
  // The first level turns its spare moves into powerups and coins too, as the loading screen's tips promise.
  bonusGameActivationLevel = 1;
  using enum ItemsTypes;
  // Relative weights, here adding up to 100: each stripe 35, firecracker 20, explosive 10.
  // GetBonusPowerType draws against the sum, so they need not total 100.
  bonusPowerupProb[Index(VERTICAL_STRIPPED)] = bonusPowerupProb[Index(HORIZONTAL_STRIPPED)] = 35;
  bonusPowerupProb[Index(FIRECRACKER)] = 20;
  bonusPowerupProb[Index(EXPLOSIVE)] = 10;
  for (const ItemsTypes type : {VERTICAL_STRIPPED, HORIZONTAL_STRIPPED, FIRECRACKER, EXPLOSIVE}) {
    bonusPowerupReward[Index(type)] = 1;
  }
  bonusPowerupReward[Index(TNT)] = 2;
  bonusPowerupReward[Index(RAINBOW)] = 3;
}

void BonusPhase::InitBonusCount() {
  const auto rewards = LoadedGameConfigurations::Instance().RewardConfig();
  const auto row =
      std::ranges::find(rewards->LevelEndRewards, m_level.GetLevelDifficulty(), &LevelRewardData::Difficulty);
  // Without a row for the difficulty, bonusCount keeps the value it had.
  if (row == rewards->LevelEndRewards.end()) {
    Log::Warning("No level-end reward for the difficulty {}", EnumName(m_level.GetLevelDifficulty()));
    return;
  }
  bonusCount = std::max(0, row->Reward.CoinReward);
}

bool BonusPhase::BonusGameAvailable() const { return m_level.currentLevel >= bonusGameActivationLevel; }

ItemsTypes BonusPhase::GetBonusPowerType() const {
  const float total = std::accumulate(bonusPowerupProb.begin(), bonusPowerupProb.end(), 0.f);
  const auto index = WeightedIndex(bonusPowerupProb, Random::Range(0.f, total));
  return index ? static_cast<ItemsTypes>(*index) : ItemsTypes::VERTICAL_STRIPPED;
}

void BonusPhase::Start() { corPreWin = m_level.StartRoutine(PreWinAnimationsCor()); }

Routine BonusPhase::PreWinAnimationsCor() {
  co_await Until{[this] {
    return m_level.match->cascade.AreAllHitsFinished() && !m_level.bFallDownInProgress &&
           m_level.largeObstacleManager.IsProcessingFullyCompleted() &&
           m_level.itemGeneratorManager.IsProcessingFullyCompleted();
  }};
  // Done before the skip text is shown, and SkipPreWin does nothing until then, so a skip can't
  // cost the player the life.
  if (!InitScript::Instance()->losingLifeEveryGame) ReturnLifeForWin();
  co_await Announce();
  ShowPreWinAnimSkipText(true);
  if (BonusGameAvailable()) co_await ConvertLimit();
  co_await DetonateAll();

  co_await Seconds{1};
  co_await SettleReadyMatches();
  m_level.objects.completeLabel->SetActive(false);
  SoundBase::PlayOneShot(SoundBase::Clips().complete.front());
  m_level.objects.preCompleteBanner->SetActive(true);
  co_await Seconds{WELL_DONE_SECONDS};
  OnPreWinEnd();
}

Routine BonusPhase::Announce() {
  while (IsGratzWordActive()) co_await Seconds{0.1f};
  co_await Seconds{bonusGameLevelCompletedTextDelay};
  SoundBase::PlayOneShot(SoundBase::Clips().levelCompleted);
  m_level.objects.completeLabel->SetActive(true);
  co_await Seconds{bonusGamePowerpFormationStartDelay};

  for (const Ref<Item>& item : m_level.match->queries.GetItems()) item->RemovePlusNOverlay();
  co_await Seconds{Play(*m_level.objects.animTargetRoot, HudClips::cTargetHide)};
  m_level.targetsRoot->SetActive(false);
  m_level.objects.bonusRoot->SetActive(true);
  co_await Seconds{Play(*m_level.objects.animBonusRoot, HudClips::cBonusShow)};
}

Routine BonusPhase::ConvertLimit() {
  const int price = m_level.IsTimed() ? bonusGameSecsToPowerup : 1;
  // Rounded up, so a rest still buys one: 32 seconds at 5 each give 6 + 1 = 7 powerups, and the
  // limit then falls to 27, 22 and so on to 2 and 0.
  const int affordable = m_level.Limit / price + (m_level.Limit % price > 0);
  const std::vector<Ref<Item>> picked = m_level.preBoosts.GetRandomItems(affordable);
  nItemConversionRemaining = static_cast<int>(picked.size());
  // What a skip pays at least: one coin for each planned conversion and each powerup already on
  // the board, on top of the coins so far. With 7, 2 and 10 that is 19.
  totalBonusCountOnSkip =
      nItemConversionRemaining + bonusCount + static_cast<int>(m_level.preBoosts.GetAllExtaItems().size());
  for (const Ref<Item>& item : picked) {
    if (bSkipPreWin) co_return;
    m_level.Limit = std::max(0, m_level.Limit - price);
    // A pick may be null; it is still counted as arrived, or the wait below would not end.
    item ? SendTrail(*item) : OnTrailArrived(nullptr);
    co_await Seconds{BonusTrailDelay};
  }
  while (nItemConversionRemaining > 0 && !bSkipPreWin) co_await Seconds{0.1f};
  co_await Seconds{1};
}

void BonusPhase::SendTrail(Item& item) {
  const Vec2 from = m_level.objects.LimitObject->Position();
  const Vec2 divider = m_level.objects.DiagonalEndPoint->Position() - from;
  const Vec2 way = item.GetNode().Position() - from;
  // The sign of the cross product tells on which side of the line to DiagonalEndPoint the item
  // lies. With a divider of (4, -8), a way of (-3, -6) gives 24 + 24 = 48 and sets `right`, while
  // (6, -3) gives -48 + 12 = -36 and does not.
  const bool right = way.x * divider.y - way.y * divider.x >= 0;
  Node& trail = BonusTrail().Instantiate().SetPosition(from);
  SoundBase::PlayOneShot(SoundBase::Clips().coinVFXRay);
  Util::GetBezierPathOnesideCurve(from, from + way, TrailCurvature, right)
      .Fly(trail, glm::length(way) / BounsTrailSpeed)
      .SetEase(Ease::InOutQuad)
      .OnComplete(m_level, [this, &trail, target = Ref(item)] {
        trail.Destroy();
        OnTrailArrived(target);
      });
}

void BonusPhase::OnTrailArrived(Item* item) {
  // Trails still in flight after a skip change nothing: SkipPreWin has already scored them.
  if (bSkipPreWin) return;
  --nItemConversionRemaining;
  if (!item) return;
  item->nextType = GetBonusPowerType();
  item->ChangeType(true, false);
  item->PlayEffect(PowerupFormingEffect());
  m_level.PopupScore(scoreForLeftoverLimit, item->GetNode().Position(), -1);
}

Routine BonusPhase::DetonateAll() {
  // A cascade can make new powerups for ever on a board of one or two colours.
  constexpr int MAX_PASSES = 20;
  for (int pass = 0; pass < MAX_PASSES && !bSkipPreWin && !m_level.preBoosts.GetAllExtaItems().empty(); ++pass) {
    m_level.combo = m_passCombo;
    if (!bPreWinAnimDetonateAllAtOnce) co_await DetonateRainbows();
    // Asked for afresh, since the rainbows may have made or used up powerups.
    co_await Detonate(m_level.preBoosts.GetAllExtaItems());
    m_level.dragBlocked = true;
    co_await Seconds{0.1f};
    co_await RunCascade();
  }
}

Routine BonusPhase::DetonateRainbows() {
  for (const Ref<Item>& item : m_level.preBoosts.GetAllExtaItems()) {
    if (!CanDetonate(item) || item->currentType != ItemsTypes::RAINBOW) continue;
    co_await Detonate({item});
    co_await Until{
        [this] { return !m_level.dragBlocked && !m_level.bFallDownInProgress && m_level.IsAllDestoyFinished(); }};
    co_await RunCascade();
    m_level.combo = m_passCombo;
  }
}

// Takes the list by value: the routine needs it across its waits, after the expression that made
// it is gone.
Routine BonusPhase::Detonate(std::vector<Ref<Item>> powerups) {
  for (const Ref<Item>& item : powerups) {
    if (bSkipPreWin) co_return;
    if (!CanDetonate(item)) continue;
    item->DestroyItem();
    co_await Seconds{bonusGameNextPowerupDetonationDelay};
  }
}

Routine BonusPhase::RunCascade() {
  if (bSkipPreWin) co_return;
  ++m_passCombo;
  m_level.match->cascade.FindMatches();
  co_await Until{[this] { return !m_level.dragBlocked && m_level.IsAllDestoyFinished(); }};
}

Routine BonusPhase::SettleReadyMatches() {
  // A match that no cascade is left to take, such as one that fell into place as the last pass ended, is taken here;
  // a board of one colour could match for ever, so the passes are counted.
  constexpr int MAX_CASCADES = 5;
  // Only turns that find a match are counted, so waiting for the board costs nothing; the sixth
  // find ends the loop.
  for (int cascades = 0; !bSkipPreWin;) {
    if (m_level.dragBlocked || !m_level.IsAllDestoyFinished()) {
      co_await Seconds{0.2f};
    } else if (!m_level.match->combineManager.GetMatches().empty() && cascades++ < MAX_CASCADES) {
      m_level.combo = m_passCombo;
      m_level.dragBlocked = true;
      co_await RunCascade();
    } else {
      break;
    }
  }
}

void BonusPhase::PayFor(ItemsTypes type, const Square& from) {
  // Each coin flies in its own routine, so the caller does not wait; a rainbow sends 3 at once.
  for (int coin = 0; coin < bonusPowerupReward.at(Index(type)); ++coin)
    m_level.StartRoutine(CollectBonus(from.Position()));
}

Routine BonusPhase::CollectBonus(Vec2 from) {
  if (bonusCollectEffect) {
    co_await Seconds{bonusCollectEffectDelay};
    const Ref<Node> coin = Node::Create("BonusCoin").SetSorting(Layer::Flights, m_level.sortingOrderCollectable);
    coin->SetPosition(from).Add<SpriteRenderer>(m_level.objects.bonusIcon->Get<Image>()->sprite).size = Vec2(COIN_SIZE);
    ++m_level.nCollectiblesFlying;

    const Vec2 to = m_level.objects.bonusIcon->Position();
    // The curves run over t from 0 to 0.5: across, the coin arrives at 0.4, while its height first
    // swings by -2 to 0.5 and arrives at 0.5. At a speed of 1 this takes half a second.
    const Curve x{{0, from.x}, {0.4f, to.x}};
    const Curve y{{0, from.y}, {0.2f, from.y + Draw({-2, 0.5f})}, {0.5f, to.y}};
    const float speed = Draw(bonusCollectSpeedRange);
    const float spin = bonusCollectRotate ? Draw(bonusCollectRotSpeedRange) : 0;
    for (float seconds = 0; seconds * speed < 0.5f; seconds += Time::Delta()) {
      const float t = seconds * speed;
      coin->SetPosition({x.Evaluate(t), y.Evaluate(t)})
          .SetLocalScale(Lerp(1, bonusCollectScale, 2 * t))
          .SetLocalRotation(-spin * seconds);
      co_await NextFrame{};
    }

    SoundBase::PlayOneShot(SoundBase::Clips().collectCoin, 1);
    coin->Destroy();
    Play(*m_level.objects.animBonusRoot, HudClips::cBonusCollect);
    --m_level.nCollectiblesFlying;
  }
  // After a skip the coin is not added, because SkipPreWin has already settled the count.
  if (!bSkipPreWin) ++bonusCount;
}

void BonusPhase::SkipPreWin() {
  // The text doubles as the permission: it is up from after the announcement until OnPreWinEnd, so
  // a second tap does nothing.
  if (!m_level.objects.goPreWinAnimSkipText->ActiveSelf()) return;
  bSkipPreWin = true;
  m_level.PopupScore(scoreForLeftoverLimit * nItemConversionRemaining, m_level.GetNode().Position(), -1);
  // Keeps the higher of the two, since coins collected so far can exceed the estimate.
  bonusCount = std::max(bonusCount, totalBonusCountOnSkip);
  corPreWin.Stop();
  OnPreWinEnd();
}

void BonusPhase::OnPreWinEnd() {
  ShowPreWinAnimSkipText(false);
  m_level.objects.preCompleteBanner->SetActive(false);
  LevelScore& score = m_level.score;
  score.StoreBestStars();
  // Read before the new score is stored: a best of 0 marks a first win, the one that earns skill
  // points.
  const int best = score.GetCurrLevelScore();
  if (score.Score() > best) score.SetCurrLevelScore(score.Score());
  if (best == 0) m_level.skill.AddSkillPoints(m_level.LC->spDeltaWin);
  // Comes last, so that score and skill are settled by the time the level counts as won.
  m_level.SetGameStatus(GameState::Win);
}

void BonusPhase::ShowPreWinAnimSkipText(bool show) const { m_level.objects.goPreWinAnimSkipText->SetActive(show); }

bool BonusPhase::IsGratzWordActive() const {
  return std::ranges::any_of(m_level.objects.gratzWords, [](const Ref<Node>& word) { return word->ActiveSelf(); });
}

}  // namespace Quindle
