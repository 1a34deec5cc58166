/*
 * Puts a readiness flag, kept for the launch, in front of the analytics service. CheckDependencies
 * asks the service for its status, tries one repair if that is not Available, and lets Conclude
 * store the result. The setters and the list form of LogEvent read the flag and drop their call
 * while it is false; the shorter LogEvent forms pass through the list form.
 */
#include "core/analytics/custom_analytics_event.h"

#include "platform/base/launch.h"
#include "platform/base/log.h"

namespace Quindle::CustomAnalyticsEvent {
namespace {

struct Readiness {
  bool dependenciesClear = false;
};

void Conclude(DependencyStatus status, const std::function<void()>& callback) {
  // Set before the callback runs, so that the callback can already send events. A later check that
  // fails clears it again.
  PerLaunch<Readiness>().dependenciesClear = status == DependencyStatus::Available;
  if (!DependenciesClear()) {
    Log::Error("The analytics service's dependencies are not resolved: Unavailable");
  } else if (callback) {
    callback();
  }
}

// The second check goes straight to Conclude whatever its status, so a repair that does not help
// cannot start a loop.
void FixAndCheckAgain(const std::function<void()>& callback) {
  Service<IAnalytics>().FixDependencies([callback] {
    Service<IAnalytics>().CheckDependencies([callback](DependencyStatus status) { Conclude(status, callback); });
  });
}

}  // namespace

void CheckDependencies(std::function<void()> callback) {
  Service<IAnalytics>().CheckDependencies([callback = std::move(callback)](DependencyStatus status) {
    if (status == DependencyStatus::Available) {
      Conclude(status, callback);
    } else {
      FixAndCheckAgain(callback);
    }
  });
}

bool DependenciesClear() { return PerLaunch<Readiness>().dependenciesClear; }

void SetUserId(const std::string& playerId) {
  if (DependenciesClear()) Service<IAnalytics>().SetUserId(playerId);
}

void SetUserProperty(const std::string& name, const std::string& property) {
  if (DependenciesClear()) Service<IAnalytics>().SetUserProperty(name, property);
}

void SetCurrentScreen(const std::string& screenName) { SetUserProperty("screen_name", screenName); }

// The explicit false matters, since the list form adds the common attributes by default.
void LogEvent(const std::string& eventName) { LogEvent(eventName, AnalyticsParameters{}, false); }

void LogEvent(const std::string& eventName, const std::string& paramName, const std::string& paramVal) {
  LogEvent(eventName, AnalyticsParameters{AnalyticsParameter(paramName, paramVal)}, false);
}

void LogEvent(const std::string& eventName, const AnalyticsParameters& list, bool includeCommonAttributes,
              bool forceCommonAttributesMini) {
  if (!DependenciesClear()) return;
  AnalyticsParameters parameters;
  // The mini list takes precedence, and is added even when includeCommonAttributes is false.
  if (forceCommonAttributesMini) {
    parameters = PrepareCommonAttributesMiniList();
  } else if (includeCommonAttributes) {
    parameters = PrepareCommonAttributesList();
  }
  // Entries are appended, not merged: a name that is also a common attribute appears twice.
  parameters.insert(parameters.end(), list.begin(), list.end());
  Service<IAnalytics>().LogEvent(eventName, parameters);
}

}  // namespace Quindle::CustomAnalyticsEvent
