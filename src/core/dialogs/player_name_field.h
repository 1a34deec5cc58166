// The one field in which a player types their name, so that every screen takes and shows the same names.
#pragma once

#include "platform/kit/kit.h"

namespace Quindle {

inline Ref<InputField> AddPlayerNameField(Kit::Parent parent, const Kit::Place& place) {
  constexpr int NAME_LIMIT = 20;
  return Kit::TextField(parent, "NameField", place, "strPlayerNamePlaceholder", NAME_LIMIT);
}

}  // namespace Quindle
