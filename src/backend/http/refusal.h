// The front's refusals: a status, and the field and code of its {"error": {field: code}}.
#pragma once

#include <string>

namespace Quindle::Backend {

// The texts are borrowed pointers, never freed here, so whatever they point to must outlive the
// value; string literals do, which also lets the constants below be constexpr.
struct Refused {
  unsigned status;
  const char* field;
  const char* code;

  // The number is made a std::string first, so that each + appends to it: SERVER_BUSY gives "503
  // server BUSY".
  std::string Reason() const { return std::to_string(status) + ' ' + field + ' ' + code; }
};

constexpr Refused SERVER_BUSY{503, "server", "BUSY"};
constexpr Refused ADDRESS_TOO_MANY{429, "address", "TOO_MANY"};
constexpr Refused HEAD_INVALID{400, "head", "INVALID"};
constexpr Refused BODY_INVALID{400, "body", "INVALID"};
constexpr Refused HEAD_TIMEOUT{408, "head", "TIMEOUT"};
constexpr Refused BODY_TIMEOUT{408, "body", "TIMEOUT"};
constexpr Refused PATH_UNKNOWN{404, "path", "UNKNOWN"};
constexpr Refused FILE_UNKNOWN{404, "file", "UNKNOWN"};
constexpr Refused TOKEN_TOO_MANY{429, "token", "TOO_MANY"};
constexpr Refused NOT_AUTHORIZED{400, "authentication", "NOTAUTHORIZED"};
constexpr Refused SERVER_FAILED{500, "server", "FAILED"};

}  // namespace Quindle::Backend
