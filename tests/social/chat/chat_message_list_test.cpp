#include "social/chat/chat_message_list.h"

#include <gmock/gmock.h>

#include "platform/data/json.h"

namespace Quindle {
namespace {

using enum ChatMessageList::Age;

ChatMessageInfo Message(int number, const std::string& text = "hi") {
  return ChatMessageInfo(Json::Object({{"id", std::to_string(number)}, {"message", text}, {"when", number}}));
}

std::vector<std::string> Ids(const ChatMessageList& list) {
  std::vector<std::string> ids;
  for (const ChatMessageInfo& message : list) ids.push_back(message.MessageID());
  return ids;
}

TEST(ChatMessageList, HoldsTheNewestOfTheChatGiftsIncludedAndTheApplicationsApart) {
  ChatMessageList list;
  // A load lists the newest first: 100 down to 51, of which 99 is a gift.
  for (int number = 100; number > 50; --number) {
    number == 99 ? list.Pass("99", Oldest) : list.Add(Message(number), Oldest);
  }
  for (int number = 1; number <= 25; ++number) list.Add(Message(1000 + number, "#JOIN¤REQUEST#x#Al"));
  EXPECT_EQ(list.size(), 49u + ChatMessageList::MOST_APPLICATIONS);
  EXPECT_FALSE(list.Find("1005"));
  EXPECT_TRUE(list.Find("1006"));

  // Each push is the newest, and the oldest goes; a gift takes a place too.
  list.Add(Message(101));
  list.Pass("102");
  EXPECT_FALSE(list.Find("51"));
  EXPECT_FALSE(list.Find("52"));
  ASSERT_TRUE(list.Find("101"));
  EXPECT_EQ(list.Find("53")->MessageID(), "53");
  list.Add(Message(101, "again"));
  EXPECT_EQ(list.Find("101")->Message(), "hi");

  list.Remove("101");
  EXPECT_FALSE(list.Find("101"));
  EXPECT_EQ(Ids(list).front(), "100");
  list.Clear();
  EXPECT_TRUE(list.empty());
}

TEST(ChatMessageList, AMessageHeardAgainKeepsItsOnePlaceAndAnOlderOneFindsNoneInAFullList) {
  ChatMessageList list;
  for (int number = 1; number < static_cast<int>(ChatMessageList::LENGTH); ++number) list.Add(Message(number));
  list.Pass("gift");
  for (int time = 0; time < 3; ++time) {
    list.Pass("gift");
    list.Add(Message(7, "again"));
  }
  EXPECT_EQ(list.size(), ChatMessageList::LENGTH - 1);
  EXPECT_TRUE(list.Find("1"));
  EXPECT_TRUE(list.Holds("gift"));

  // One that was deleted keeps its place until it is among the oldest, and is not listed again.
  list.Remove("7");
  list.Add(Message(7));
  EXPECT_FALSE(list.Find("7"));
  EXPECT_TRUE(list.Holds("7"));
  list.Add(Message(0), Oldest);
  EXPECT_FALSE(list.Find("0"));
  list.Add(Message(100));
  EXPECT_FALSE(list.Holds("1"));
  EXPECT_EQ(Ids(list).back(), "100");
}

}  // namespace
}  // namespace Quindle
