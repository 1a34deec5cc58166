/*
 * Settles what a typed read of popup data means when it found no value: an empty one passes
 * quietly, a wrong position or type throws.
 */
#include "core/popups/popup_data.h"

#include <fmt/core.h>
#include <stdexcept>

#include "platform/base/type_name.h"

namespace Quindle {

void PopupData::RequireNone(int index, const std::type_info& wanted) const {
  if (index < 0 || index >= Size()) {
    throw std::out_of_range(fmt::format("Popup data of {} values has no position {}", Size(), index));
  }
  if (Has(index)) {
    throw std::invalid_argument(
        fmt::format("Popup data [{}] is {}, not {}", index, TypeName(At(index).type()), TypeName(wanted)));
  }
}

}  // namespace Quindle
