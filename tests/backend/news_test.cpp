// The news that the backend ships, dated for each player.
#include <map>

#include "support/backend_test.h"

namespace Quindle::Backend {
namespace {

using News = BackendTest;

// The dates of the topics, by id.
std::map<std::string, std::string> Dates(const Json& records) {
  std::map<std::string, std::string> dates;
  for (const Json& record : records.Items()) {
    dates[record["jsonData"]["topic_id"].AsString()] = record["jsonData"]["created_on"].AsString();
  }
  return dates;
}

// A welcome that the player gets at 09:33 was not written at midnight, and it ages with the player from then on.
TEST_F(News, TopicsAreDatedFromThePlayersFirstNewsAndKeepThatDate) {
  now = DateTime(2026, 3, 4, 9, 33);
  const Player ann = NewPlayer("Ann");
  const auto first = Dates(
      Ask(ann, "GetAdditionalDataOnConnect", R"({"configCode": "android_v1_0_0_config_segment_a"})"_json)["News"]);
  EXPECT_EQ(first.at("news_welcome"), "3/4/2026 9:33:00");
  EXPECT_EQ(first.at("news_clans"), "3/2/2026 9:33:00");

  now = now.AddDays(3);
  EXPECT_EQ(Dates(Ask(ann, "GetNewsAndAnnouncements")["result"]), first);
  const Player bob = NewPlayer("Bob");
  EXPECT_EQ(Dates(Ask(bob, "GetNewsAndAnnouncements")["result"]).at("news_welcome"), "3/7/2026 9:33:00");
}

}  // namespace
}  // namespace Quindle::Backend
