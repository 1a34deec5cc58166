#include "backend/news/news.h"

#include "platform/outside/backend_protocol.h"

namespace Quindle::Backend {
namespace {

// The game keeps a topic's id as a key of the player's save, where it must meet none of the game's own.
constexpr char TOPIC_PREFIX[] = "news_";

// The file gives pictures by name, and a topic's age in place of its date, so that the shipped news never grow old.
Json Published(const Request& request, Json topic) {
  topic.Set("topic_id", TOPIC_PREFIX + topic["topic_id"].AsString());
  if (!topic.Has("created_on")) {
    topic.Set("created_on", request.now.Date().AddDays(-topic["age_days"].AsInt()).ToString("M/d/yyyy H:mm:ss"));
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

Json Records(const Request& request) {
  Json records = Json::Array();
  const Json topics = request.Data("news");
  for (const Json& topic : topics.Items()) records.Push(Json::Object({{"jsonData", Published(request, topic)}}));
  return records;
}

}  // namespace

void AddNews(Catalogue& catalogue) {
  catalogue.Handle(
      "GetNewsAndAnnouncements", [](Request& request) { return Json::Object({{"result", Records(request)}}); },
      Access::Player, Effect::ReadsOnly);
  catalogue.connectData.push_back([](Request& request, Json& answer) { answer.Set("News", Records(request)); });
}

}  // namespace Quindle::Backend
