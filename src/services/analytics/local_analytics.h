// Analytics and install attribution that send nothing anywhere: they write analytics.jsonl and attribution.jsonl.
#pragma once

#include "platform/outside/analytics.h"
#include "services/analytics/event_log.h"

namespace Quindle {

// Callers reach this through IAnalytics, so a changed signature here must change there too, or
// `override` stops the build.
class LocalAnalytics final : public IAnalytics {
 public:
  void CheckDependencies(std::function<void(DependencyStatus)> callback) override;
  void FixDependencies(std::function<void()> callback) override;
  void LogEvent(const std::string& name, const AnalyticsParameters& parameters) override;
  void SetUserProperty(const std::string& name, const std::string& value) override;
  void SetUserId(const std::string& userId) override;

 private:
  // Each instance constructs its own EventLog with this same name, so two instances would both
  // name one file.
  EventLog m_log{"analytics.jsonl"};
};

class LocalAttribution final : public IAttribution {
 public:
  void Start(const std::string& developerKey, const std::string& appId) override;
  void SendEvent(const std::string& name, const std::map<std::string, std::string>& parameters) override;

 private:
  // Differs from the name in LocalAnalytics, which keeps attribution events out of the analytics
  // log.
  EventLog m_log{"attribution.jsonl"};
};

}  // namespace Quindle
