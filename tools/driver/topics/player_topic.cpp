// The player's progress: the options that set it before a launch, and its fields of the state.

#include "core/player/local_data_manager.h"
#include "core/save/save_file.h"
#include "core/vocabulary/boosters_count_data.h"
#include "driver/topics.h"
#include "platform/data/files.h"
#include "platform/data/prefs.h"
#include "platform/data/resources.h"

namespace Quindle {
namespace {

// The save store does not exist yet, so the value goes into the file that it will read.
void Store(const std::string& key, int value) {
  SaveFile file;
  std::vector<DataItem> items = file.Read();
  std::erase_if(items, [&](const DataItem& item) { return item.DataKey == key; });
  items.push_back({key, std::to_string(value)});
  file.Write(items);
}

Json Configuration(const std::string& name) {
  return Json::Parse(Resources::Text("ExternalSystem/DefaultConfigs/" + name).value_or("")).value_or(Json());
}

void SetLevel(int level) {
  Store("CurrentMatchThreeLevel", level);
  const Json episodes = Configuration("EPISODES_CONFIG");
  int number = 1;
  for (const Json& episode : episodes["Data"].Items()) {
    if (episode["LevelFrom"].AsInt() <= level) number = episode["EpisodeNumber"].AsInt();
  }
  Store("CurrentEpisodeNumber", number);
}

// The forced stages of the first-run tutorial that a player has passed on the way to the level, having won every
// level before it: a stage that ends in a won level is passed with that win, and one that does not with the start of
// the next level.
std::size_t StagesPassedBefore(int level) {
  constexpr int WAIT_FOR_LEVEL_WIN = 3;
  const Json script = Configuration("FTUE_SCRIPT_CONFIG");
  const std::vector<Json>& stages = script["StagesData"].Items();
  std::size_t passed = 0;
  for (int won = level - 1; passed < stages.size() && won > 0; ++passed) {
    const std::vector<Json>& steps = stages[passed]["StepsData"].Items();
    if (!steps.empty() && steps.back()["StepType"].AsInt() == WAIT_FOR_LEVEL_WIN) --won;
  }
  return passed;
}

void SetTutorialProgress(std::size_t stagesPassed) {
  Store("FtueStagesCompleted", static_cast<int>(stagesPassed));
  if (stagesPassed == Configuration("FTUE_SCRIPT_CONFIG")["StagesData"].Size()) Store("IsFtueCompleted", 1);
}

void PreparePlayer(Harness& game) {
  const HarnessOptions& options = game.Options();
  if (game.Launches() == 1 && options.level) SetLevel(*options.level);
  if (game.Launches() == 1 && options.noTutorial) {
    SetTutorialProgress(Configuration("FTUE_SCRIPT_CONFIG")["StagesData"].Size());
  } else if (game.Launches() == 1 && options.level && !options.tutorialFromStart) {
    SetTutorialProgress(StagesPassedBefore(*options.level));
  }
  if (options.noTutorial) {
    Prefs::SetInt("ftueSkip", 1);
    LocalDataManager::Instance().SetSkipFtue(true);
  }
  if (!options.levelFile.empty()) {
    const auto text = ReadWholeFile(options.levelFile);
    if (!text) throw Failure("cannot read " + options.levelFile);
    Resources::Override("Levels/" + std::to_string(options.level.value_or(1)), text);
  }
}

void WritePlayer(Json& state) {
  UserData& player = LocalDataManager::Instance().UserData();
  Json boosters = Json::Object();
  for (const BoostersCountData& stock : player.BoostersOwned()) boosters.Set(EnumName(stock.BoosterType), stock.Count);
  state.Set("level", player.CurrentMatchThreeLevel());
  state.Set("coins", player.CoinsCount());
  state.Set("lives", player.Lives().LivesCount());
  state.Set("boosters", std::move(boosters));
}

}  // namespace

void AddPlayerTopic(Topics& topics) {
  topics.preparations.push_back(PreparePlayer);
  topics.stateWriters.push_back(WritePlayer);
}

}  // namespace Quindle
