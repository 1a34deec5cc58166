// The whole game for tests of the meta screens: levels that one move wins, and settings that a test can change.
#pragma once

#include <map>

#include "core/vocabulary/boosters_count_data.h"
#include "driver/sight.h"
#include "platform/ui/text.h"
#include "support/live_events_test.h"

namespace Quindle {

class MetaTest : public LiveEventsTest {
 protected:
  // From the next launch on, the record's field is this JSON text.
  void Configure(const std::string& record, const std::string& field, const std::string& value) {
    m_settings["ExternalSystem/DefaultConfigs/" + record][field] = value;
  }

  void Launch(HarnessOptions options) {
    options.beforeBoot = [this] {
      for (const auto& [path, fields] : m_settings) {
        Json record = Json::Parse(Resources::Text(path).value()).value();
        for (const auto& [field, value] : fields) record.Set(field, Json::Parse(value).value());
        Resources::Override(path, record.Dump());
      }
    };
    LiveEventsTest::Launch(std::move(options));
  }

  void TearDown() override { game.reset(); }

  void WinALevel() {
    game->Run("enter");
    Win();
  }

  // Taps twice in quick succession, as an impatient player does.
  void DoubleTap(std::string_view what) {
    game->Until([&] { return game->CanTap(what); }, what);
    game->Wait(0.5);
    const Vec2 at = Sight::TapPoint(what).value();
    game->TapAt(at);
    game->TapAt(at);
  }

  // The first text in or below the visible node.
  static std::string TextOf(std::string_view what) {
    const std::vector<Node*> found = Sight::Find(what);
    return found.empty() ? "(not shown)" : found.front()->GetInChildren<Text>()->GetText();
  }

  // The balance, which the top bar must show as well.
  void ExpectCoins(int coins) {
    EXPECT_EQ(Player().CoinsCount(), coins);
    EXPECT_EQ(TextOf("GemsPanel"), std::to_string(coins));
  }

  static constexpr int COINS = UserData::DEF_COINS;

 private:
  std::map<std::string, std::map<std::string, std::string>> m_settings;
};

}  // namespace Quindle
