// Readable names of types, for the log.
#pragma once

#include <string>
#include <typeinfo>

namespace Quindle {

std::string TypeName(const std::type_info& type);

}  // namespace Quindle
