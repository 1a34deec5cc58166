// Spoils well-formed data as a fuzzer's bytes direct, so that it gets past the parser and reaches the code that uses
// it. Each pair of bytes names some keys, by their hash, and what becomes of their values wherever they occur.
#pragma once

#include <string>
#include <string_view>

#include "platform/data/json.h"

namespace Quindle {

class Damage {
 public:
  explicit Damage(std::string_view bytes) : m_bytes(bytes) {}

  // Texts that hold JSON themselves are spoilt within.
  Json ApplyTo(const Json& value) const;

 private:
  std::string m_bytes;
};

}  // namespace Quindle
