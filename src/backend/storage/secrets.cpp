/*
 * Makes random identifiers and turns secrets into text that can be stored, all through libsodium.
 * Random bytes and digests come out as hexadecimal, while password hashes keep the library's own
 * text form.
 */
#include "backend/storage/secrets.h"

#include <sodium.h>

#include <stdexcept>
#include <vector>

namespace Quindle::Backend {
namespace {

void RequireSodium() {
  // Repeated calls are harmless: the library answers 1 when it has already started, and only a
  // negative result is a failure.
  if (sodium_init() < 0) throw std::runtime_error("libsodium cannot start");
}

std::string Hexadecimal(const std::vector<unsigned char>& bytes) {
  std::string text(bytes.size() * 2, '\0');
  // The extra one is for the closing zero, which lands on the string's own terminator.
  sodium_bin2hex(text.data(), text.size() + 1, bytes.data(), bytes.size());
  return text;
}

std::string RandomText(std::size_t byteCount) {
  RequireSodium();
  std::vector<unsigned char> bytes(byteCount);
  randombytes_buf(bytes.data(), bytes.size());
  return Hexadecimal(bytes);
}

}  // namespace

std::string NewId() { return RandomText(12); }
std::string NewToken() { return RandomText(32); }

std::string Digest(std::string_view secret) {
  RequireSodium();
  std::vector<unsigned char> digest(crypto_generichash_BYTES);
  // No key and no salt, so that equal secrets give equal digests and can be looked up.
  crypto_generichash(digest.data(), digest.size(), reinterpret_cast<const unsigned char*>(secret.data()), secret.size(),
                     nullptr, 0);
  return Hexadecimal(digest);
}

std::string HashPassword(std::string_view password, HashCost cost) {
  RequireSodium();
  const bool minimal = cost == HashCost::Minimal;
  char hash[crypto_pwhash_STRBYTES];
  // The text carries a random salt and the limits used, so checking it later needs no cost, and
  // hashing one password twice gives two texts.
  if (crypto_pwhash_str(hash, password.data(), password.size(),
                        minimal ? crypto_pwhash_OPSLIMIT_MIN : crypto_pwhash_OPSLIMIT_INTERACTIVE,
                        minimal ? crypto_pwhash_MEMLIMIT_MIN : crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0) {
    throw std::runtime_error("Out of memory while hashing a password");
  }
  return hash;
}

bool VerifyPassword(std::string_view password, const std::string& hash) {
  RequireSodium();
  return crypto_pwhash_str_verify(hash.c_str(), password.data(), password.size()) == 0;
}

}  // namespace Quindle::Backend
