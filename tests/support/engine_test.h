// A fixture for tests that need the engine but not the game. Any logged error that a test has not taken fails it.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "platform/base/log.h"
#include "platform/scene/engine.h"

namespace Quindle {

class EngineTest : public testing::Test {
 private:
  // Declared before the engine, so that they outlast it.
  std::vector<std::string> m_errors;
  Log::Hook m_hook{[this](Log::Level level, std::string_view message) {
    if (level >= Log::Level::Error) m_errors.emplace_back(message);
  }};

 protected:
  void TearDown() override { EXPECT_EQ(m_errors, std::vector<std::string>()); }

  void Frames(int count) {
    for (int frame = 0; frame < count; ++frame) engine.Step();
  }
  void RunFor(double seconds) { Frames(static_cast<int>(std::lround(seconds * 60))); }
  std::vector<std::string> TakeErrors() { return std::exchange(m_errors, {}); }

  Engine engine;
};

}  // namespace Quindle
