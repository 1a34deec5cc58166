#include "driver/topics.h"

namespace Quindle {

void AddScriptTopic(Topics& topics);
void AddInputTopic(Topics& topics);
void AddStateTopic(Topics& topics);
void AddGalleryTopic(Topics& topics);

const Topics& AllTopics() {
  static const Topics all = [] {
    Topics topics;
    AddScriptTopic(topics);
    AddInputTopic(topics);
    AddStateTopic(topics);
    AddGalleryTopic(topics);
    return topics;
  }();
  return all;
}

}  // namespace Quindle
