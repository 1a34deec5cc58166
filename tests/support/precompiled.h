// Library headers that nearly every test needs.
#define GTEST_HAS_PTHREAD 1  // As the library's CMake package defines it; the two must agree.
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <coroutine>
#include <filesystem>
#include <fstream>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <ranges>
#include <span>
