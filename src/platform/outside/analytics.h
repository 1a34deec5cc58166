// The analytics service and the install-attribution service: `Service<IAnalytics>()`, `Service<IAttribution>()`.
#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <variant>
#include <vector>

namespace Quindle {

struct AnalyticsParameter {
  AnalyticsParameter(std::string key, std::string text) : name(std::move(key)), value(std::move(text)) {}
  // Takes every integer type, `bool` too: `true` is stored as 1. An unsigned 64-bit value above
  // the signed range wraps, so 2^64 - 1 becomes -1.
  AnalyticsParameter(std::string key, std::integral auto integer)
      : name(std::move(key)), value(static_cast<std::int64_t>(integer)) {}
  AnalyticsParameter(std::string key, std::floating_point auto real)
      : name(std::move(key)), value(static_cast<double>(real)) {}

  // The variant compares the held type before the value, so an integer 1 and a real 1.0 under the
  // same name are unequal.
  bool operator==(const AnalyticsParameter&) const = default;

  std::string name;
  std::variant<std::string, std::int64_t, double> value;
};
using AnalyticsParameters = std::vector<AnalyticsParameter>;

enum class DependencyStatus { Available, Unavailable };

class IAnalytics {
 public:
  virtual ~IAnalytics() = default;

  // Both answer on the main thread, in a later frame.
  virtual void CheckDependencies(std::function<void(DependencyStatus)> callback) = 0;
  // The callback brings no result; it takes another `CheckDependencies` to learn whether the fix
  // worked.
  virtual void FixDependencies(std::function<void()> callback) = 0;

  virtual void LogEvent(const std::string& name, const AnalyticsParameters& parameters) = 0;
  virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;
  virtual void SetUserId(const std::string& userId) = 0;
};

class IAttribution {
 public:
  virtual ~IAttribution() = default;

  virtual void Start(const std::string& developerKey, const std::string& appId) = 0;
  // Values are text, so the caller formats numbers, and a name occurs once, where the list of
  // `LogEvent` may repeat one.
  virtual void SendEvent(const std::string& name, const std::map<std::string, std::string>& parameters) = 0;
};

}  // namespace Quindle
