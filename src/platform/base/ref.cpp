#include "platform/base/ref.h"

#include <stdexcept>

namespace Quindle {

// Out of line, so that one breakpoint catches every use of a dead handle.
void ThrowDeadHandle() { throw std::logic_error("A handle was used that is empty or whose object is gone"); }

}  // namespace Quindle
