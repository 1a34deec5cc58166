/*
 * Reads a request's attributes for the handlers, and leaves by exception when one is not
 * acceptable. The typed readers go through Attribute, which checks presence and kind, and then
 * apply their own bounds; a failure becomes a Refusal that pairs the field with a code. The
 * password methods only look results up, and throw HashNeeded with the inputs when one is not
 * there yet.
 */
#include "backend/request.h"

#include <stdexcept>

#include "backend/accounts/names.h"
#include "platform/data/strings.h"

namespace Quindle::Backend {
namespace {

const Json& Attribute(const Json& attributes, std::string_view key, Json::Kind kind) {
  const Json& value = attributes[key];
  if (value.GetKind() != kind) Refuse(key, value.IsNull() ? "REQUIRED" : "INVALID");
  return value;
}

}  // namespace

// Never returns, so callers go on to use the value they have just checked without an else.
void Refuse(std::string_view field, std::string_view code) {
  throw Refusal{Json::Object({{std::string(field), code}})};
}

void RefuseKeepingWrites(std::string_view field, std::string_view code) {
  throw Refusal{Json::Object({{std::string(field), code}}), true};
}

std::string Request::Text(std::string_view key, std::size_t maxLength) const {
  std::string text = Attribute(attributes, key, Json::Kind::String).AsString();
  if (Utf8Length(text) > maxLength) Refuse(key, "INVALID");
  return text;
}

std::string Request::NonEmptyText(std::string_view key, std::size_t maxLength) const {
  std::string text = Text(key, maxLength);
  if (IsBlank(text)) Refuse(key, "REQUIRED");
  return text;
}

// With a maxLength of 20, a raw text of up to 80 is read, but the cleaned name must fit into 20.
std::string Request::Name(std::string_view key, std::size_t maxLength) const {
  // Room for what cleaning takes out, but no more.
  const std::optional<std::string> name = CleanName(Text(key, 4 * maxLength));
  if (!name || Utf8Length(*name) > maxLength) Refuse(key, "INVALID");
  if (name->empty()) Refuse(key, "REQUIRED");
  return *name;
}

std::int64_t Request::Integer(std::string_view key, std::int64_t min, std::int64_t max) const {
  const std::int64_t value = Attribute(attributes, key, Json::Kind::Integer).AsInt64();
  if (value < min || value > max) Refuse(key, "INVALID");
  return value;
}

const Json& Request::Object(std::string_view key) const { return Attribute(attributes, key, Json::Kind::Object); }

const std::vector<Json>& Request::List(std::string_view key, std::size_t maxItems) const {
  const Json& list = Attribute(attributes, key, Json::Kind::Array);
  if (list.Size() > maxItems) Refuse(key, "INVALID");
  return list.Items();
}

// Content that is absent reads as null, while content that does not parse throws a runtime_error
// and not a Refusal, as no field of the request is at fault.
Json Request::Data(std::string_view name) const {
  const std::string path = "Backend/" + std::string(name);
  std::string error;
  std::optional<Json> data = Json::Parse(options.content.Text(path).value_or("null"), &error);
  if (!data) throw std::runtime_error(path + ": " + error);
  return std::move(*data);
}

std::string Request::PasswordHash(const std::string& password) const {
  const auto found = hashes.hashes.find(password);
  // The missing second value marks a hash to be made; PasswordMatches passes the hash to check
  // against instead.
  if (found == hashes.hashes.end()) throw HashNeeded{password, std::nullopt};
  return found->second;
}

bool Request::PasswordMatches(const std::string& password, const std::string& hash) const {
  const auto found = hashes.checks.find({password, hash});
  if (found == hashes.checks.end()) throw HashNeeded{password, hash};
  return found->second;
}

void Request::PushTo(std::string recipientId, std::string kind, Json data) {
  pushes.push_back({std::move(recipientId), std::move(kind), std::move(data)});
}

}  // namespace Quindle::Backend
