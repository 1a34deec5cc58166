// The `kills` command: a game is killed again and again as it plays, and must never lose what it last saved.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <thread>

#include "core/save/custom_data_manager.h"
#include "core/save/save_file_codec.h"
#include "driver/script.h"
#include "driver/temporary_folder.h"
#include "driver/topics.h"
#include "platform/base/random.h"
#include "platform/data/files.h"
#include "platform/data/numbers.h"
#include "platform/scene/engine.h"
#include "platform/time/date_time.h"

namespace Quindle {
namespace {

// Then a new one begins, so that first launches are killed too.
constexpr int KILLS_A_PLAYER = 10;

// The victim tells its killer of each save as it begins, and that it is over once the next frame runs.
struct Note {
  // Goes through the pipe as raw bytes, so it must stay trivially copyable and free of pointers.
  // Finished carries no fingerprint of its own; the reader moves on the one from Begun.
  enum class Kind { Begun, Finished } kind;
  std::size_t fingerprint;
};

// Hashes the encoded entries, not the bytes on disk, so a file is decoded first and then compared
// by the same path.
std::size_t Fingerprint(std::span<const DataItem> entries) { return std::hash<std::string>()(EncodeSaveFile(entries)); }

// Runs in the forked child and leaves through _exit alone, which skips the exit handlers inherited
// from the parent. Code 1 tells the parent that the game ended before the kill.
[[noreturn]] void PlayUntilKilled(HarnessOptions options, int pipe) {
  const auto tell = [pipe](Note note) {
    if (write(pipe, &note, sizeof note) != sizeof note) _exit(1);
  };
  Object listener;
  bool saving = false;
  options.beforeServices = [&] {
    Files::SetFaultHook([&](FileStep step, std::string_view path) {
      if (step != FileStep::Create || path != SaveFile::NAME) return false;
      // A second save within one frame means that the first is over, so its end is told before the
      // new beginning.
      if (std::exchange(saving, true)) tell({Note::Kind::Finished});
      // Told before the file is created, so the killer knows the new content before any of it can
      // be on disk.
      tell({Note::Kind::Begun, Fingerprint(CustomDataManager::Instance()->Entries())});
      return false;
    });
    // Reaching the next frame's services shows that the save of the frame before has returned.
    Engine::On(Phase::Services).Add(listener, [&] {
      if (std::exchange(saving, false)) tell({Note::Kind::Finished});
    });
  };
  try {
    for (Harness game(options);;) game.Run("home\nenter\nplay\nhome\nclock 3600");
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
  }
  _exit(1);
}

// The fingerprints that the file may have.
struct Saves {
  // Returns false at the end of the pipe, which comes once the victim, holder of the last write
  // end, is dead.
  bool Read(int pipe) {
    Note note;
    if (read(pipe, &note, sizeof note) != sizeof note) return false;
    if (note.kind == Note::Kind::Begun) {
      underWay = note.fingerprint;
    } else {
      // After Begun A, Finished, Begun B this leaves finished A, underWay B and count 1: the file
      // may then hold A or B.
      finished = std::exchange(underWay, {});
      ++count;
    }
    return true;
  }

  std::optional<std::size_t> finished;
  std::optional<std::size_t> underWay;
  int count = 0;
};

Saves PlayAndKill(const HarnessOptions& options, RandomGenerator& chance) {
  int ends[2];
  // Text still in the buffers would be copied by fork and could be printed twice.
  std::fflush(nullptr);
  const pid_t victim = pipe(ends) == 0 ? fork() : -1;
  if (victim < 0) throw Failure("cannot start a process");
  if (victim == 0) {
    close(ends[0]);
    PlayUntilKilled(options, ends[1]);
  }
  // Without this the parent would hold a write end itself, and the reading after the kill would
  // never end.
  close(ends[1]);

  // Saving takes a tiny share of the time, so half of the kills are aimed at it.
  Saves saves;
  // So many saves finish first, and then the loop goes on until one is under way.
  const int spared = chance.Range(1, 12);
  while ((saves.count < spared || !saves.underWay) && saves.Read(ends[0])) continue;
  // About half of the waits stay within 500 microseconds, the others within 0.2 seconds.
  std::this_thread::sleep_for(std::chrono::microseconds(chance.Range(0, chance.Value() < 0.5f ? 500 : 200'000)));
  // Notes sent between the last read and the kill are still in the pipe, and must be read before
  // judging the file.
  kill(victim, SIGKILL);
  while (saves.Read(ends[0])) continue;
  close(ends[0]);
  int status = 0;
  waitpid(victim, &status, 0);
  // An exit of its own, or another signal, is a fault of the game and not of the kill.
  if (!WIFSIGNALED(status) || WTERMSIG(status) != SIGKILL) throw Failure("the game failed before it was killed");
  return saves;
}

// The backend's copy, which may be older, must not win either.
void CheckNextLaunch(const HarnessOptions& options, const Saves& saves) {
  const auto entries =
      DecodeSaveFile(ReadWholeFile(fmt::format("{}/{}", options.dataFolder, SaveFile::NAME)).value_or(""));
  // An empty optional equals no fingerprint, so before the first finished save only the one under
  // way is accepted.
  if (Fingerprint(entries) != saves.finished && Fingerprint(entries) != saves.underWay) {
    throw Failure("the file holds neither the last save nor the one that was under way");
  }
  Harness game(options);
  game.Run("home");
  for (const char* key : {"CurrentMatchThreeLevel", "CoinsCount"}) {
    const auto entry = std::ranges::find(entries, key, &DataItem::DataKey);
    // An absent or unreadable number counts as 0.
    const int saved = entry == entries.end() ? 0 : ParseInt(entry->DataValue.value_or("")).value_or(0);
    const int loaded = CustomDataManager::Instance()->GetInt(key);
    // Only a drop is a fault: saved as 120 and loaded as 150 passes.
    if (loaded < saved) throw Failure(fmt::format("{} was saved as {} and is now {}", key, saved, loaded));
  }
}

void RunKills(const HarnessOptions& given, const Command::Arguments& arguments) {
  std::optional<TemporaryFolder> folder;
  HarnessOptions options = given;
  options.noTutorial = true;
  RandomGenerator chance(given.seed);
  const int kills = IntegerArgument(arguments.at("COUNT"));
  int duringSave = 0;
  for (int number = 1; number <= kills; ++number) {
    // True for kills 1, 11, 21 and so on.
    if (number % KILLS_A_PLAYER == 1) {
      options.dataFolder = folder.emplace().Path();
      // The level was reset after the former player's first kill, and the new player needs it
      // again.
      options.level = given.level;
    }
    options.seed = chance.Next();
    options.now = DateTime(2026, 3, 4, 12).AddHours(12 * number).ToString();
    try {
      const Saves saves = PlayAndKill(options, chance);
      duringSave += saves.underWay.has_value();
      // From here on the level must come from the save; presetting it again would hide a loss.
      options.level.reset();
      CheckNextLaunch(options, saves);
    } catch (const std::exception& fault) {
      throw Failure(fmt::format("seed {}, kill {}: {}", given.seed, number, fault.what()));
    }
  }
  fmt::print("{}\n", Json::Object({{"kills", kills}, {"duringSave", duringSave}}).Dump());
}

}  // namespace

void AddKillsTopic(Topics& topics) {
  topics.commands.push_back(
      {"kills", "Kill the game at random moments, and check that no save is lost", {{"COUNT", "How often"}}, RunKills});
}

}  // namespace Quindle
