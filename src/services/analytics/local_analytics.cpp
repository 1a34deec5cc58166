/*
 * Writes what the game reports to analytics and attribution into an event log, one JSON object for
 * each call. The keys tell the entries apart: an event, a user property, a user id or a launch.
 * Dependency checks are always answered with Available, by way of the main thread's queue.
 */
#include "services/analytics/local_analytics.h"

#include "platform/base/main_thread.h"
#include "platform/data/record.h"

namespace Quindle {

void LocalAnalytics::CheckDependencies(std::function<void(DependencyStatus)> callback) {
  MainThread::Post([callback = std::move(callback)] { callback(DependencyStatus::Available); });
}

void LocalAnalytics::FixDependencies(std::function<void()> callback) { MainThread::Post(std::move(callback)); }

void LocalAnalytics::LogEvent(const std::string& name, const AnalyticsParameters& parameters) {
  Json values = Json::Object();
  for (const AnalyticsParameter& parameter : parameters) {
    // Each value reaches the JSON in the type that it holds, not turned into text first.
    std::visit([&](const auto& value) { values.Set(parameter.name, value); }, parameter.value);
  }
  m_log.Append(Json::Object({{"event", name}, {"parameters", std::move(values)}}));
}

void LocalAnalytics::SetUserProperty(const std::string& name, const std::string& value) {
  m_log.Append(Json::Object({{"userProperty", name}, {"value", value}}));
}

void LocalAnalytics::SetUserId(const std::string& userId) { m_log.Append(Json::Object({{"userId", userId}})); }

// The developer key is a secret, and stays out of the file.
void LocalAttribution::Start(const std::string&, const std::string& appId) {
  m_log.Append(Json::Object({{"launch", appId}}));
}

void LocalAttribution::SendEvent(const std::string& name, const std::map<std::string, std::string>& parameters) {
  // The same two keys as in LogEvent, but here the values are all strings.
  m_log.Append(Json::Object({{"event", name}, {"parameters", ToJson(parameters)}}));
}

}  // namespace Quindle
