// The `gallery` command: a picture of every screen, and what is missing or cut off on it.
#include <fmt/core.h>

#include <set>

#include "core/texts/language_manager.h"
#include "driver/sight.h"
#include "driver/topics.h"
#include "platform/ui/text.h"

namespace Quindle {
namespace {

// Photographs each gallery entry in a game of its own and reports what the picture lacks. Entries
// collects the lists from all topics, ShowGallery filters them, and Photograph boots a Harness,
// shows the entry, takes the shot and gathers missing texts, missing sprites and clipped texts. A
// fault in one entry is noted and the rest still run; the command fails at the end.
constexpr std::string_view MISSING_SPRITE = "Missing sprite \"";
constexpr double SECONDS_TO_COME_TO_REST = 2;

// This unbooted Harness lives just while the sources list their entries. It is gone before
// Photograph makes the next one.
std::vector<GalleryEntry> Entries() {
  const Harness game({.boot = false});
  std::vector<GalleryEntry> entries;
  for (const auto& source : AllTopics().gallerySources) source(entries);
  return entries;
}

Json ToArray(const std::set<std::string>& names) { return Json::Array({names.begin(), names.end()}); }

// Options come by value, so what an entry configures does not leak into the next. The sets name
// each fault once, however often it occurs.
Json Photograph(const GalleryEntry& entry, HarnessOptions options, const std::string& folder) {
  std::set<std::string> missingTexts, missingSprites, clippedTexts;
  const Object listener;
  // Set before configure, so that an entry can turn the tutorial on again, as TUTORIAL_WELCOME
  // does.
  options.noTutorial = true;
  if (entry.configure) entry.configure(options);
  Harness game(options);
  // Must precede show, so that a missing sprite is collected and read back below.
  game.ExpectError(std::string(MISSING_SPRITE));
  LanguageManager::Instance().textMissed.Add(listener, [&](std::string_view id) { missingTexts.emplace(id); });

  entry.show(game);
  game.Wait(SECONDS_TO_COME_TO_REST);
  game.Shot(fmt::format("{}/{}.png", folder, entry.name));

  for (const std::string& error : game.ExpectedErrors()) {
    // Cuts off the prefix and the closing quote: Missing sprite "star" gives star.
    if (error.starts_with(MISSING_SPRITE))
      missingSprites.emplace(error.begin() + MISSING_SPRITE.size(), error.end() - 1);
  }
  for (const Node* node : Sight::All()) {
    if (const auto text = node->Get<Text>(); text && text->IsClipped()) clippedTexts.insert(text->PlainText());
  }
  return Json::Object({{"name", entry.name},
                       {"missingTexts", ToArray(missingTexts)},
                       {"missingSprites", ToArray(missingSprites)},
                       {"clippedTexts", ToArray(clippedTexts)}});
}

void ShowGallery(const HarnessOptions& options, const Command::Arguments& arguments) {
  const bool strict = !arguments.at("--strict").empty();
  int shown = 0;
  std::string failures;
  for (const GalleryEntry& entry : Entries()) {
    // Matches anywhere in the name and minds the case: CHAT picks CLAN_CHAT and
    // CLAN_CHAT_STICKERS, chat neither.
    if (entry.name.find(arguments.at("FILTER")) == std::string::npos) continue;
    ++shown;
    try {
      const Json report = Photograph(entry, options, arguments.at("DIR"));
      // Printed before the checks, so a failing screen has its line too.
      fmt::print("{}\n", report.Dump());
      if (report["missingSprites"].Size() > 0) throw Failure("sprites are missing");
      if (strict && report["missingTexts"].Size() + report["clippedTexts"].Size() > 0) {
        throw Failure("texts are missing or clipped");
      }
    } catch (const std::exception& error) {
      failures += fmt::format("\n  {}: {}", entry.name, error.what());
    }
  }
  // A mistyped filter must not pass as a success.
  if (shown == 0) throw Failure("no screen has such a name");
  if (!failures.empty()) throw Failure(fmt::format("seed {}, gallery:{}", options.seed, failures));
}

}  // namespace

void AddGalleryTopic(Topics& topics) {
  topics.commands.push_back({"gallery",
                             "Write a picture of every page and popup",
                             {{"DIR", "Where the pictures go"},
                              {"FILTER", "Only the screens whose names contain this", ""},
                              {"--strict", "Also fail on a missing or clipped text", "", true}},
                             ShowGallery});
}

}  // namespace Quindle
