/*
 * Refreshes one HUD text every frame from the level or the player's data, choosing the source by
 * the name of its node. Most values go straight through SetText, which touches the text only when
 * it differs. The limit also changes colour and sounds a warning when it runs low. A goal's count
 * takes a longer way: a change starts a pulse, and the new number appears when the pulse ends.
 */
#include "level/hud/counter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/player/local_data_manager.h"
#include "core/sound/sound_base.h"
#include "core/texts/language_manager.h"
#include "level/level_manager.h"
#include "level/rules/level_rules.h"
#include "platform/data/strings.h"
#include "platform/ui/text.h"

namespace Quindle {
namespace {

constexpr int LOW_SECONDS = 30;

std::string GoalDescription(const LevelManager& level, int index) {
  const TargetData& goal = level.LC->targets.at(index);
  const std::string text = Localized(level.GetTargetUIData(goal.type).description);
  // A score goal carries its amount inside the sentence, in place of "%n"; other goals show their
  // description unchanged.
  return goal.type == TargetType::SCORE ? ReplaceAll(text, "%n", std::to_string(goal.count)) : text;
}

}  // namespace

void Counter_::OnCreate() {
  txt = GetNode().Get<Text>();
  // Read once, so renaming the node later doesn't change what the counter shows.
  cached_name = GetNode().Name();
}

void Counter_::OnEnable() {
  lastTime = 0;
  alert = false;
}

bool Counter_::SetText(const std::string& text) {
  if (txt->GetText() == text) return false;
  txt->SetText(text);
  return true;
}

void Counter_::OnUpdate() {
  const LevelManager* level = LevelManager::THIS();
  if (!level) return;
  const std::string_view name = cached_name;
  if (name == "count") {
    ShowGoal(*level);
  } else if (name == "Limit") {
    level->IsTimed() ? ShowTime(*level) : ShowMoves(*level);
  } else if (name == "Score") {
    ShowNumber(level->score.Score());
  } else if (name == "countBonus") {
    ShowNumber(level->bonus.bonusCount);
  } else if (name == "TargetScore") {
    ShowNumber(level->LC->star1);
  } else if (name == "TargetDescription1") {
    SetText(GoalDescription(*level, targetIndx));
  } else if (name == "Level") {
    // Written only while the game is being prepared; in other states the text stays as it was.
    if (level->gameStatus() == GameState::PrepareGame) SetText(Format("Lvl {0}", LevelManager::FetchCurrentLevel()));
  } else if (name == "BestScore") {
    SetText("Best score:" + std::to_string(level->score.GetCurrLevelScore()));
  } else if (name == "Lifes") {
    ShowNumber(LocalDataManager::Instance().UserData().Lives().LivesCount());
  } else if (name == "Gems") {
    ShowNumber(LocalDataManager::Instance().UserData().CoinsCount());
  } else if (name == "TargetBlocks") {
    ShowNumber(level->TargetBlocks);
  }
}

void Counter_::ShowNumber(int number) { SetText(std::to_string(number)); }

void Counter_::ShowMoves(const LevelManager& level) {
  // An unchanged number ends the call here, so the colours and the alert are dealt with only when
  // the limit moves.
  if (!SetText(std::to_string(level.Limit))) return;
  GetNode().SetLocalScale(1);
  // The animations before a win keep the usual colours, however few moves are left.
  const bool low = level.Limit <= LevelManager::LOW_MOVES && level.gameStatus() != GameState::PreWinAnimations;
  UseColors(low);
  // Sounds on the step into the low range and not on each move within it. Gaining enough moves to
  // leave the range arms it again.
  if (low && !alert) SoundBase::PlayOneShot(SoundBase::Clips().alert);
  alert = low;
}

void Counter_::ShowTime(const LevelManager& level) {
  if (!SetText(ClockText(level.Limit))) return;
  GetNode().SetLocalScale(0.68f);
  const bool low = level.Limit <= LOW_SECONDS && level.gameStatus() == GameState::Playing;
  UseColors(low);
  // After sounding at 30 seconds it needs more than 30 further seconds to sound again, so one
  // plain countdown to zero gives a single warning. Added time can bring another.
  if (low && Time::Now() - lastTime > LOW_SECONDS) {
    lastTime = Time::Now();
    SoundBase::PlayOneShot(SoundBase::Clips().timeOut);
  }
}

void Counter_::UseColors(bool low) {
  txt->color = low ? clrLowLimit : clr;
  txt->format.outlineColor = low ? clrOutlineLowLimit : clrOutline;
}

void Counter_::ShowGoal(const LevelManager& level) {
  const int left = level.goals.Left(level.LC->targets.at(targetIndx));
  if (left == prevCount) return;
  prevCount = left;
  // Two pulses at once would fight over the scale. The new one shows the latest count, so stopping
  // the old one loses nothing.
  m_pulse.Stop();
  m_pulse = StartRoutine(Highlight());
}

Routine Counter_::Highlight() {
  // The parent also holds the icon and the tick, so the whole tile content pulses with the number.
  const Ref<Node> group = GetNode().Parent();
  const double start = Time::Now();
  const float amplitude = tartetHighlightScaleEnd - targetHighlightScaleStart;
  for (;;) {
    const auto t = static_cast<float>(Time::Now() - start) / targetHighlightPeriod;
    // Half a sine wave: with the default settings the scale goes from 1 to 1.2 at 0.15 seconds and
    // back to 1 at 0.3. Capping t at 1 makes the last frame land on the starting scale, even when
    // it comes late.
    group->SetLocalScale(targetHighlightScaleStart +
                         amplitude * std::sin(std::numbers::pi_v<float> * std::min(t, 1.f)));
    if (t > 1) break;
    co_await NextFrame{};
  }
  ShowNumber(prevCount);
  // A finished goal swaps its number for the sibling named "tick", which must exist under the same
  // parent.
  if (prevCount == 0) {
    group->Child("tick").SetActive(true);
    GetNode().SetActive(false);
  }
}

}  // namespace Quindle
