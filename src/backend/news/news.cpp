#include "backend/news/news.h"

#include "platform/outside/backend_protocol.h"

namespace Quindle::Backend {
namespace {

// The game keeps a topic's id as a key of the player's save, where it must meet none of the game's own.
constexpr char TOPIC_PREFIX[] = "news_";

constexpr Sql SCHEMA = R"(
  CREATE TABLE IF NOT EXISTS news_readers (
    user_id TEXT PRIMARY KEY REFERENCES accounts ON DELETE CASCADE,
    since INTEGER NOT NULL))";

// When the player was first given the news.
DateTime ReaderSince(Request& request) {
  const Json since = request.db.Value("SELECT since FROM news_readers WHERE user_id = ?", {request.userId});
  if (!since.IsNull()) return DateTime::FromUnixMilliseconds(since.AsInt64());
  request.db.Execute("INSERT INTO news_readers VALUES (?, ?)", {request.userId, request.now.ToUnixMilliseconds()});
  return request.now;
}

// The file gives pictures by name, and a topic's age in days in place of its date. The age counts from the player's
// first news, so that a welcome is as old as the player's first start, and the shipped news never grow old for
// newcomers.
Json Published(const DateTime& since, Json topic) {
  topic.Set("topic_id", TOPIC_PREFIX + topic["topic_id"].AsString());
  if (!topic.Has("created_on")) {
    topic.Set("created_on", since.AddDays(-topic["age_days"].AsInt()).ToString("M/d/yyyy H:mm:ss"));
  }
  Json contents = Json::Array();
  for (Json element : topic["contents"].Items()) {
    if (element.Has("picture"))
      element.Set("text", BACKEND_FILES_ADDRESS + ("pictures/" + element["picture"].AsString()));
    contents.Push(std::move(element));
  }
  topic.Set("contents", std::move(contents));
  return topic;
}

Json Records(Request& request) {
  Json records = Json::Array();
  const Json topics = request.Data("news");
  if (topics.Items().empty()) return records;
  const DateTime since = ReaderSince(request);
  for (const Json& topic : topics.Items()) records.Push(Json::Object({{"jsonData", Published(since, topic)}}));
  return records;
}

}  // namespace

void AddNews(Catalogue& catalogue) {
  catalogue.schemas.push_back(SCHEMA);
  catalogue.Handle(
      "GetNewsAndAnnouncements", [](Request& request) { return Json::Object({{"result", Records(request)}}); },
      Access::Player, Effect::ReadsOnly);
  catalogue.connectData.push_back([](Request& request, Json& answer) { answer.Set("News", Records(request)); });
}

}  // namespace Quindle::Backend
