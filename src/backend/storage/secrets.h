// Unguessable identifiers, and the forms in which secrets are stored.
#pragma once

#include <string>
#include <string_view>

namespace Quindle::Backend {

// `Minimal` is for tests and the driver, whose accounts guard nothing.
enum class HashCost { Interactive, Minimal };

// 24 hexadecimal digits.
std::string NewId();
// 64 hexadecimal digits.
std::string NewToken();

// For secrets that are random already, and must be found by their stored form.
std::string Digest(std::string_view secret);

// For secrets that a person chose.
std::string HashPassword(std::string_view password, HashCost cost);
bool VerifyPassword(std::string_view password, const std::string& hash);

}  // namespace Quindle::Backend
