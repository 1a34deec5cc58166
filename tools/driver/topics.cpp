/*
 * Builds the one table of what the driver can do, by handing an empty Topics to each topic's
 * function in turn. That happens at the first call of AllTopics, and later callers get a reference
 * to the same constant table.
 */
#include "driver/topics.h"

namespace Quindle {

// A new topic needs both a declaration here and a call in AllTopics; with the declaration alone it
// adds nothing.
void AddScriptTopic(Topics& topics);
void AddInputTopic(Topics& topics);
void AddStateTopic(Topics& topics);
void AddGalleryTopic(Topics& topics);
void AddKitTopic(Topics& topics);
void AddAccountTopic(Topics& topics);
void AddPopupsTopic(Topics& topics);
void AddPlayerTopic(Topics& topics);
void AddEventsTopic(Topics& topics);
void AddLevelTopic(Topics& topics);
void AddMechanicsTopic(Topics& topics);
void AddLevelsTopic(Topics& topics);
void AddBenchTopic(Topics& topics);
void AddMonkeyTopic(Topics& topics);
void AddKillsTopic(Topics& topics);
void AddReplayTopic(Topics& topics);
void AddHomeTopic(Topics& topics);
void AddClansTopic(Topics& topics);
void AddRankingsTopic(Topics& topics);
void AddFloodTopic(Topics& topics);
void AddBoardsTopic(Topics& topics);
void AddTroubleTopic(Topics& topics);

const Topics& AllTopics() {
  // The lambda fills the table before it becomes const. A topic's function must not call AllTopics
  // itself, because entering a static's initialization again from within is undefined behaviour.
  static const Topics all = [] {
    Topics topics;
    AddScriptTopic(topics);
    AddInputTopic(topics);
    AddStateTopic(topics);
    AddGalleryTopic(topics);
    AddKitTopic(topics);
    AddAccountTopic(topics);
    AddPopupsTopic(topics);
    AddPlayerTopic(topics);
    AddEventsTopic(topics);
    AddLevelTopic(topics);
    AddMechanicsTopic(topics);
    AddLevelsTopic(topics);
    AddBenchTopic(topics);
    AddMonkeyTopic(topics);
    AddKillsTopic(topics);
    AddReplayTopic(topics);
    AddHomeTopic(topics);
    AddClansTopic(topics);
    AddRankingsTopic(topics);
    AddFloodTopic(topics);
    AddBoardsTopic(topics);
    AddTroubleTopic(topics);
    return topics;
  }();
  return all;
}

}  // namespace Quindle
