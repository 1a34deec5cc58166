// Rotations in space.
#pragma once

#include <glm/fwd.hpp>

namespace Quindle::Util {

glm::quat QuaternionFromMatrix(const glm::mat3& m);

}  // namespace Quindle::Util
