// Levels, stars, chests, tutorials and quests.
#include <algorithm>

#include "core/config/loaded_game_configurations.h"
#include "core/config/records/ftue_script_data.h"
#include "core/config/records/rewards_data.h"
#include "core/player/user_data_values.h"

namespace Quindle {
namespace {

// What a level is taken to have earned before the lifetime totals were kept.
constexpr int ESTIMATED_STARS_PER_LEVEL = 3;
// In 64 bits, so that the product with the level number is too.
constexpr std::int64_t ESTIMATED_SCORE_PER_LEVEL = 1000;

}  // namespace

int UserData::CurrentMatchThreeLevel() const { return m_values->currentMatchThreeLevel.Get(); }
int UserData::CurrentEpisodeNumber() const { return m_values->currentEpisodeNumber.Get(); }
int UserData::StarsCollected() const { return m_values->starsCollected.Get(); }
int UserData::StackedStarBoxes() const { return m_values->stackedStarBoxes.Get(); }
int UserData::LevelsCompleted() const { return m_values->levelsCompleted.Get(); }
int UserData::StackedLevelChest() const { return m_values->stackedLevelChest.Get(); }
int UserData::TotalStars() const { return m_values->totalStars.Get(); }
int UserData::FtueStagesCompleted() const { return m_values->ftueStagesCompleted.Get(); }
int UserData::APFtueStagesCompleted() const { return m_values->apFtueStagesCompleted.Get(); }
std::int64_t UserData::TotalScore() const { return m_values->totalScore.Get(); }
UnforcedFtueSaveData& UserData::FtueUnforced() { return m_values->ftueUnforced; }
const QuestsFeature& UserData::QuestsFeature() const { return m_values->questsFeature; }

void UserData::SetCurrentMatchThreeLevel(int level) { m_values->currentMatchThreeLevel.Set(level); }

void UserData::SetCurrentEpisodeNumber(int episode) { m_values->currentEpisodeNumber.Set(episode); }

// Moves the level number and nothing else; stars, the level chest and the score have calls of
// their own.
void UserData::OnLevelComplete() {
  SetCurrentMatchThreeLevel(CurrentMatchThreeLevel() + 1);
  OnLevelCompletion.Raise();
}

void UserData::AddStars(int count) {
  // The stars are credited to the level before the current one, so this expects OnLevelComplete to
  // have moved the number on already.
  AddToTotalStars(CurrentMatchThreeLevel() - 1, count);
  const int starsPerBox = LoadedGameConfigurations::Instance().RewardConfig()->StarBoxStarCount;
  int stars = StarsCollected() + count;
  // With 20 stars a box, 18 + 3 makes one box and leaves 1 star. A configured count of 0 turns the
  // boxes off; without that test each call that leaves the stars at 0 or more would earn one.
  if (starsPerBox > 0 && stars >= starsPerBox) {
    stars -= starsPerBox;
    // AddStarBox raises the UI event before the remaining stars are stored. The raise at the end
    // of this method is what brings listeners the final number.
    AddStarBox();
  }
  m_values->starsCollected.Set(stars);
  MainUIUpdateCallback.Raise();
}

void UserData::AddStarBox() {
  m_values->stackedStarBoxes.Set(StackedStarBoxes() + 1);
  MainUIUpdateCallback.Raise();
}

void UserData::ConsumeStarBox() {
  // Keeps the stack from going below zero, and spares listeners an event when nothing was opened.
  if (StackedStarBoxes() <= 0) return;
  m_values->stackedStarBoxes.Set(StackedStarBoxes() - 1);
  MainUIUpdateCallback.Raise();
}

void UserData::AddLevel() {
  const int levelsPerChest = LoadedGameConfigurations::Instance().RewardConfig()->LevelChestLevelCount;
  int levels = LevelsCompleted() + 1;
  // The same carry as for stars: with 10 levels a chest, the tenth win stacks a chest and puts the
  // count back to 0.
  if (levelsPerChest > 0 && levels >= levelsPerChest) {
    levels -= levelsPerChest;
    AddLevelChest();
  }
  m_values->levelsCompleted.Set(levels);
  MainUIUpdateCallback.Raise();
}

void UserData::AddLevelChest() {
  m_values->stackedLevelChest.Set(StackedLevelChest() + 1);
  MainUIUpdateCallback.Raise();
}

void UserData::ConsumeLevelChest() {
  if (StackedLevelChest() <= 0) return;
  m_values->stackedLevelChest.Set(StackedLevelChest() - 1);
  MainUIUpdateCallback.Raise();
}

void UserData::AddToTotalStars(int levelId, int stars) {
  // A total of 0 is read as not kept yet. For level 10 the nine levels before it are taken at 3
  // stars, so 27, and the new stars go on top. Once the total is above 0 the estimate no longer
  // applies.
  const int before = TotalStars() == 0 && levelId >= 2 ? ESTIMATED_STARS_PER_LEVEL * (levelId - 1) : TotalStars();
  m_values->totalStars.Set(before + stars);
}

void UserData::AddLevelScore(std::int64_t score) {
  const int level = CurrentMatchThreeLevel();
  // Estimates the levels below the current one: 9000 at level 10. The score therefore has to be
  // added while its level is still the current one; after OnLevelComplete the estimate would
  // already include that level.
  const std::int64_t before = TotalScore() == 0 && level >= 2 ? ESTIMATED_SCORE_PER_LEVEL * (level - 1) : TotalScore();
  m_values->totalScore.Set(before + score);
}

bool UserData::IsFtueRunning() {
  const auto& configurations = LoadedGameConfigurations::Instance();
  // Without a script there are no stages, and the latch would end a tutorial that has not begun.
  if (m_values->isFtueCompleted.Get() || !configurations.ConfigsLoaded()) return false;
  // With five stages, 4 completed still runs, and 5 falls through to the latch below. Setting the
  // latch is why this query is not const.
  if (FtueStagesCompleted() < std::ssize(configurations.FtueConfig()->StagesData)) return true;
  m_values->isFtueCompleted.Set(true);
  return false;
}

bool UserData::IsUnforcedFtueEventComplete(eUnforcedFtueEvent eventType) const {
  return std::ranges::count(m_values->ftueUnforced.UnforcedFtueData(), eventType) > 0;
}

// The value is stored as the number of stages done, which is how IsFtueRunning compares it: a
// script of five stages ends at 5, not at 4.
void UserData::UpdateFtueStageProgress(int stageIdx) {
  m_values->ftueStagesCompleted.Set(stageIdx);
  SyncSaveStore();
}

// Stored like the main tutorial's progress, but without asking for a sync.
void UserData::UpdateAPFtueStageProgress(int stageIdx) { m_values->apFtueStagesCompleted.Set(stageIdx); }

void UserData::UnforcedFtueEventComplete(eUnforcedFtueEvent eventType) {
  // The check keeps an event from being listed twice when its tutorial is completed again.
  if (!IsUnforcedFtueEventComplete(eventType)) FtueUnforced().AddUnforcedFtueData(eventType);
}

// The list is emptied in the store before it is written again, so the entry always goes out with the next upload and
// counts as two changes towards it, even when the list has not changed.
void UserData::AddOrModifyQuest(const std::vector<std::optional<QuestSaveData>>& qDataArray) {
  m_values->questsFeature.QuestSaveData.clear();
  m_values->questsJson.Set("");
  for (const auto& slot : qDataArray) {
    // Empty slots are left out, so a quest's position in the list is not its slot; SlotId tells
    // that.
    if (slot) m_values->questsFeature.QuestSaveData.push_back(*slot);
  }
  m_values->questsJson.Set(ToJsonText(m_values->questsFeature));
}

// Marks the saved quest as rewarded and hands out nothing itself. The quest is found by its Id,
// and the caller's record is left as it was, so a copy held elsewhere still shows RewardGiven as
// before.
void UserData::GiveQuestReward(const QuestSaveData& qData) {
  auto& quests = m_values->questsFeature.QuestSaveData;
  const auto quest =
      std::ranges::find(quests, qData.QuestData.Id, [](const QuestSaveData& saved) { return saved.QuestData.Id; });
  if (quest != quests.end()) quest->RewardGiven = true;
  m_values->questsJson.Set(ToJsonText(m_values->questsFeature));
}

}  // namespace Quindle
