/*
 * Registers four fuzz targets that pass raw input straight to the game's readers for save files,
 * level texts, configuration records and bundles. The save and level targets swallow the one
 * exception type that stands for a refusal, so a different exception still reaches the caller; the
 * other two let through whatever is thrown.
 */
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
  // Compares entries, not bytes, so input laid out differently from what EncodeSaveFile writes
  // still passes. It stands outside the try, so a refusal of our own encoding escapes.
  if (DecodeSaveFile(EncodeSaveFile(entries)) != entries) throw Failure("the entries change when they are saved again");
}

void ReadLevel(std::string_view text) {
  const Engine launch;
  try {
    ReadLevelText(LevelConfig(), text, 1);
  } catch (const LevelFormatError&) {
  }
}

// Reads the same text once per record type, in list order; a throw skips the types after it.
template <class... Record>
void ReadAsEach(std::string_view text) {
  (FromJsonText<Record>(text), ...);
}

void ReadBundle(std::string_view bytes) { UnpackBundle(bytes); }

}  // namespace

void AddReaderTargets(FuzzTargets& targets) {
  targets["save_file"] = ReadSaveFile;
  targets["level_text"] = ReadLevel;
  targets["configuration"] = ReadAsEach<APFTUEScriptData, BoostersList, EpisodesData, FTUEScriptData, GameEventsData,
                                        HelpConfigData, MiscellaneousData, QuestConfigData, RewardsData, StoreIAPData>;
  targets["bundle"] = ReadBundle;
}

}  // namespace Quindle
