#include <sstream>

#include "backend/server.h"
#include "board/model/level_reader.h"
#include "core/config/records/apftue_script_data.h"
#include "core/config/records/boosters_list.h"
#include "core/config/records/episodes_data.h"
#include "core/config/records/ftue_script_data.h"
#include "core/config/records/game_events_data.h"
#include "core/config/records/help_config_data.h"
#include "core/config/records/miscellaneous_data.h"
#include "core/config/records/quest_config_data.h"
#include "core/config/records/rewards_data.h"
#include "core/config/records/store_iap_data.h"
#include "core/save/save_file_codec.h"
#include "driver/error_watch.h"
#include "driver/faults/fuzz_targets.h"
#include "driver/harness.h"
#include "platform/data/strings.h"
#include "platform/net/bundle_cache.h"
#include "platform/scene/engine.h"

namespace Quindle {
namespace {

void ReadSaveFile(std::string_view bytes) {
  std::vector<DataItem> entries;
  try {
    entries = DecodeSaveFile(bytes);
  } catch (const SaveFileError&) {
    return;
  }
  if (DecodeSaveFile(EncodeSaveFile(entries)) != entries) throw Failure("the entries change when they are saved again");
}

void ReadLevel(std::string_view text) {
  const Engine launch;
  try {
    ReadLevelText(LevelConfig(), text, 1);
  } catch (const LevelFormatError&) {
  }
}

template <class... Record>
void ReadAsEach(std::string_view text) {
  (FromJsonText<Record>(text), ...);
}

void ReadBundle(std::string_view bytes) { UnpackBundle(bytes); }

Backend::ServerOptions InMemory() {
  Backend::ServerOptions options{.hashCost = Backend::HashCost::Minimal, .development = true};
  options.content.Open(Resources::DefaultFolder());
  return options;
}

// The input is one request a line, sent by two players in turn. "$key" stands for the last text that an answer had
// under that key, which is how requests come by the ids that the server draws at random.
class Conversation {
 public:
  Conversation() {
    for (int player : {0, 1}) {
      m_tokens[player] = Send(player, Json::Object({{"name", "DeviceAuthentication"}}))["authToken"].AsString();
    }
  }

  void Say(int player, std::string line) {
    for (const auto& [key, text] : m_heard) line = ReplaceAll(line, "$" + key, text);
    if (const auto message = Json::Parse(line)) Remember(Send(player, *message));
  }

 private:
  Json Send(int player, Json message) {
    if (!message.Has("token")) message.Set("token", m_tokens[player]);
    const Json device = Json::Object({{"id", fmt::format("{:032}", player)}, {"country", "DE"}});
    const Json batch = Json::Object({{"device", device}, {"requests", Json::Array({std::move(message)})}});
    return m_server.Exchange(batch, DateTime(2026, 3, 4, 12))["answers"].At(0)["scriptData"];
  }

  void Remember(const Json& answer) {
    for (const Json& item : answer.Items()) Remember(item);
    for (const auto& [key, value] : answer.Members()) {
      if (value.IsString() && value.AsString().size() <= 100) m_heard[key] = value.AsString();
      Remember(value);
    }
  }

  Backend::Server m_server{InMemory()};
  std::string m_tokens[2];
  std::map<std::string, std::string, std::greater<>> m_heard;
};

void ServeRequests(std::string_view lines) {
  ErrorWatch errors;
  Conversation conversation;
  std::istringstream stream{std::string(lines)};
  int number = 0;
  for (std::string line; std::getline(stream, line);) conversation.Say(number++ % 2, line);
  if (const std::string logged = errors.TakeUnexpected(); !logged.empty()) throw Failure(logged);
}

}  // namespace

void AddReaderTargets(FuzzTargets& targets) {
  targets["save_file"] = ReadSaveFile;
  targets["level_text"] = ReadLevel;
  targets["configuration"] = ReadAsEach<APFTUEScriptData, BoostersList, EpisodesData, FTUEScriptData, GameEventsData,
                                        HelpConfigData, MiscellaneousData, QuestConfigData, RewardsData, StoreIAPData>;
  targets["bundle"] = ReadBundle;
  targets["server_requests"] = ServeRequests;
}

}  // namespace Quindle
