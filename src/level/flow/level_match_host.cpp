/*
 * Hands each call of the match engine to the part of the level that deals with it, such as the
 * score, the goals, the bonus, the report, the boosters or the HUD. It keeps no state and asks the
 * level anew each time.
 */
#include "level/flow/level_match_host.h"

#include "core/sound/sound_base.h"
#include "level/hud/in_game_character_controller.h"
#include "level/level_manager.h"
#include "platform/base/random.h"
#include "platform/ui/button.h"

namespace Quindle {

void LevelMatchHost::SetGameStatus(GameState state) {
  // A reshuffle that was about to begin must not bring back a level that has been given up.
  if (m_level.gameStatus() != GameState::BlockedGame) m_level.SetGameStatus(state);
}

void LevelMatchHost::CheckWinLose() { m_level.CheckWinLose(); }

int LevelMatchHost::LevelScore() const { return m_level.score.Score(); }

// Counts whole units only; half-done ones are left out.
float LevelMatchHost::PercentTargetsCompleted() const { return m_level.goals.GetPercentTargetsCompleted(false); }

bool LevelMatchHost::IsTutorialStepPending() const { return m_level.IsTutorialStepPending(); }

void LevelMatchHost::ShowGratzWord() {
  const LevelObjects& objects = m_level.objects;
  if (objects.gratzWords.empty()) return;
  const int word = Random::Visual().Range(0, static_cast<int>(objects.gratzWords.size()));
  objects.gratzWords[word]->SetActive(true);
  // A word without its own clip is shown in silence.
  if (word < std::ssize(objects.gratzWordsAudio)) SoundBase::PlayOneShot(objects.gratzWordsAudio[word]);
  // The character reacts even to a silent word, but not when the level has no words at all, as the
  // method has returned by then.
  InGameCharacterController::Instance()->SetState(CharacterStates::ComboReaction);
}

void LevelMatchHost::ShowNoMoreMatches() { m_level.objects.noMoreMatches->SetActive(true); }

void LevelMatchHost::OnTargetCollected() {
  InGameCharacterController::Instance()->SetState(CharacterStates::ItemCollectionReaction);
}

void LevelMatchHost::OnBonusItemDestroyed(ItemsTypes type, Square& from) { m_level.bonus.PayFor(type, from); }

// Time spent before the deal is thereby left out of the report.
void LevelMatchHost::OnDealStarted() { m_level.report.RestartClocks(); }

// This also stops the back key from opening the pause menu, as LevelInput asks whether the button
// is interactable.
void LevelMatchHost::OnDealFinished() { m_level.objects.btnPause->SetInteractable(false); }

void LevelMatchHost::StartPreBoosts(float delay) { m_level.StartRoutine(m_level.preBoosts.corSetPreBoosts(delay)); }

void LevelMatchHost::OnBoardReloaded() { LevelManager::Events().OnLevelLoaded.Raise(); }

void LevelMatchHost::OnReshuffleLanded() { m_level.preBoosts.SetPreBoosts(); }

// One vertical stripe, as a subtype above 0 asks for; the dynamic difficulty is not moved, since
// that argument stays at its default of false.
void LevelMatchHost::PlaceFallbackStripes() { m_level.preBoosts.SetBoost(BoostType::Stripes, 1, 1); }

}  // namespace Quindle
