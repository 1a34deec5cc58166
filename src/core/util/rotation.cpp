/*
 * Builds a quaternion from a rotation matrix, taking each component's size from the diagonal and
 * its sign from the off-diagonal differences.
 */
#include "core/util/rotation.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/quaternion.hpp>

namespace Quindle::Util {

glm::quat QuaternionFromMatrix(const glm::mat3& m) {
  const auto component = [](float diagonal, float difference) {
    // Rounding can push the sum just below zero, where the square root would give NaN.
    const float size = std::sqrt(std::max(0.f, 1 + diagonal)) / 2;
    return difference < 0 ? -size : size;
  };
  // The matrix is indexed by column, then row.
  return {component(m[0][0] + m[1][1] + m[2][2], 0), component(m[0][0] - m[1][1] - m[2][2], m[1][2] - m[2][1]),
          component(m[1][1] - m[0][0] - m[2][2], m[2][0] - m[0][2]),
          component(m[2][2] - m[0][0] - m[1][1], m[0][1] - m[1][0])};
}

}  // namespace Quindle::Util
