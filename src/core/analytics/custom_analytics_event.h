// The one door to the analytics service. Whatever is sent before the service has declared itself ready is lost, not
// queued. Main thread only.
#pragma once

#include <functional>
#include <map>
#include <string>

#include "platform/outside/analytics.h"

namespace Quindle {

struct EventLevelOverEventArgs;

namespace CustomAnalyticsEvent {

// Starts the readiness test; `callback`, which may be empty, runs only if it passes.
void CheckDependencies(std::function<void()> callback = {});
bool DependenciesClear();

void SetUserId(const std::string& playerId);
void SetUserProperty(const std::string& name, const std::string& property);
void SetCurrentScreen(const std::string& screenName);

void LogEvent(const std::string& eventName);
void LogEvent(const std::string& eventName, const std::string& paramName, const std::string& paramVal);
// The common attributes come first. LogEvent("event_x", {{"level_id", 3}, {"placement", "home"}})
void LogEvent(const std::string& eventName, const AnalyticsParameters& list, bool includeCommonAttributes = true,
              bool forceCommonAttributesMini = false);
// The level's report, its twin with the common attributes, and the conversion events that follow from it.
void LogEvent(const std::string& eventName, const EventLevelOverEventArgs& args, bool includeCommonAttributes = true);

// Empty until the player's data is loaded.
AnalyticsParameters PrepareCommonAttributesList();
AnalyticsParameters PrepareCommonAttributesMiniList();
std::map<std::string, std::string> CommonParamsAttribution();

}  // namespace CustomAnalyticsEvent
}  // namespace Quindle
