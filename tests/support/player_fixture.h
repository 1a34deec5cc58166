// A launch with the save store, the embedded configuration and the player's data, and nothing else of the game. The
// backend and the analytics service are recorders, the clock is stopped, and an unexpected logged error fails the test.
#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <optional>

#include "core/analytics/custom_analytics_event.h"
#include "core/config/config_manager.h"
#include "core/player/local_data_manager.h"
#include "core/save/account_link.h"
#include "core/save/custom_data_manager.h"
#include "platform/base/log.h"
#include "platform/outside/backend_client.h"
#include "platform/scene/engine.h"
#include "platform/time/wall_clock.h"

namespace Quindle {

// Stands in for the backend and the account link in one object. It answers no request by itself:
// Send queues each request with its callback, and a test replies by invoking the stored answer.
struct RecordingBackend : Object, IBackendClient, IAccountLink {
  struct Call {
    BackendRequest request;
    BackendCallback answer;
  };

  bool IsAvailable() const override { return online; }
  bool IsAuthenticated() const override { return online; }
  bool HasAccount() const override { return online; }
  std::string UserId() const override { return {}; }
  bool IsBackendReady() const override { return online; }
  bool IsReconciled() const override { return online; }
  std::string Stage() const override { return "test"; }
  void Send(BackendRequest request, BackendCallback callback) override { calls.push_back({request, callback}); }
  // Reports nothing withdrawn and leaves `calls` untouched.
  std::vector<Json> WithdrawDurable(const std::string&) override { return {}; }
  void Reset() override {}
  void UpdatePlayerName(const std::string&) override {}

  // Five of the queries above return this one flag, so a test switches them together. Send records
  // whatever its value.
  bool online = false;
  // A deque keeps references to its elements valid through push_back, so an answer that triggers
  // another Send does not invalidate the Call being answered.
  std::deque<Call> calls;
};

struct RecordingAnalytics : IAnalytics {
  struct Entry {
    std::string name;
    AnalyticsParameters parameters;
  };

  // Calls back before returning, with Unavailable until FixDependencies has run.
  void CheckDependencies(std::function<void(DependencyStatus)> callback) override { callback(status); }
  void FixDependencies(std::function<void()> callback) override {
    // Set before the callback, so that a check made from inside it already sees Available.
    status = DependencyStatus::Available;
    callback();
  }
  void LogEvent(const std::string& name, const AnalyticsParameters& list) override { events.push_back({name, list}); }
  void SetUserProperty(const std::string&, const std::string&) override {}
  void SetUserId(const std::string&) override {}

  DependencyStatus status = DependencyStatus::Unavailable;
  std::vector<Entry> events;
};

class PlayerFixture : public testing::Test {
 protected:
  PlayerFixture() {
    Log::SetEnabled(false);
    WallClock::SetZone("UTC");
    WallClock::Set(DateTime(2026, 3, 10, 12));
    // The unique_ptr takes over the object that the member initialiser allocated; the fixture only
    // borrows it through its reference and must not delete it.
    Provide<IBackendClient>(std::unique_ptr<IBackendClient>(&backend));
    Provide<IAnalytics>(std::unique_ptr<IAnalytics>(&analytics));
    Role<IAccountLink>::Take(backend);
    CustomDataManager::EnsureInstance("CustomDataManager");
    // The embedded tutorial would hold lives back.
    UseBundle({{"FTUE_SCRIPT_CONFIG", "{}"}});
    // Comes after the clock, the store and the bundle are in place.
    User().Init();
  }
  ~PlayerFixture() override { EXPECT_EQ(errors, std::vector<std::string>()); }

  static CustomDataManager& Store() { return *CustomDataManager::Instance(); }
  static UserData& User() { return LocalDataManager::Instance().UserData(); }
  // Does not run Init again; a test that swaps the bundle later must call it if it needs it.
  static void UseBundle(ContentBundle::Texts texts) {
    ConfigManager::Instance().InitConfigManager(std::make_shared<ContentBundle>(std::move(texts)));
  }

  // Drops the store without a word, as a kill would, and reads the file again.
  void ReopenStore() {
    Store().GetNode().Destroy();
    // Runs a frame between destroying the old store and asking for a new one.
    engine.Step();
    CustomDataManager::EnsureInstance("CustomDataManager");
    User().Init();
  }

  // Empties the list, so errors counted here no longer fail the destructor's check. `log` keeps
  // their text.
  std::size_t TakeErrors() { return std::exchange(errors, {}).size(); }

  std::vector<std::string> errors;
  std::string log;
  // Declared after the two members it writes to, so it is destroyed before them. Messages of every
  // level are joined in `log` without separators: "a" then "b" gives "ab".
  Log::Hook hook{[this](Log::Level level, std::string_view message) {
    log += message;
    if (level >= Log::Level::Error) errors.emplace_back(message);
  }};
  Engine engine;
  // The launch owns these two.
  RecordingBackend& backend = *new RecordingBackend;
  RecordingAnalytics& analytics = *new RecordingAnalytics;
};

}  // namespace Quindle
