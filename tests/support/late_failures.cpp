// Makes an error that is logged after a test's last step, or while its game quits, fail that test.
#include <gtest/gtest.h>

#include "driver/harness.h"

namespace {

struct LateFailures : testing::Environment {
  void SetUp() override {
    Quindle::Harness::SetLateFailureHandler([](const std::string& message) { ADD_FAILURE() << message; });
  }
};

[[maybe_unused]] const auto* const lateFailures = testing::AddGlobalTestEnvironment(new LateFailures);

}  // namespace
