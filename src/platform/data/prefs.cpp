/*
 * Holds one launch's preferences in memory and stores them as a single JSON object. The functions
 * of `Prefs` all go through `Store`, whose constructor reads the file; getters return the fallback
 * for a missing key, and setters mark the store as changed. Disk writes happen only in `Save`,
 * called directly or by the destructor, and only while that mark is set.
 */
#include "platform/data/prefs.h"

#include <map>

#include "platform/base/launch.h"
#include "platform/base/log.h"
#include "platform/data/files.h"
#include "platform/data/json.h"

namespace Quindle {
namespace {

constexpr std::string_view FILE_NAME = "preferences.json";

class PrefsStore {
 public:
  PrefsStore() {
    if (!Files::Exists(FILE_NAME)) return;
    const std::optional<Json> stored = Json::Parse(Files::Read(FILE_NAME).value_or(""));
    if (stored && stored->IsObject()) {
      for (const auto& [key, value] : stored->Members()) m_values[key] = value;
    } else {
      // Put aside before anything is saved, so that the next write does not replace the text that
      // could not be read.
      const std::optional<std::string> aside = Files::SetAside(FILE_NAME);
      Log::Warning("The preferences cannot be read; they are kept as {}", aside.value_or("they were"));
    }
  }
  ~PrefsStore() { Save(); }

  const Json* Find(std::string_view key) const {
    const auto found = m_values.find(key);
    return found == m_values.end() ? nullptr : &found->second;
  }

  const Json* Find(std::string_view key, Json::Kind kind) const {
    const Json* value = Find(key);
    return value && value->GetKind() == kind ? value : nullptr;
  }

  // The kind is compared before the value, so replacing an Integer 1 with a Real 1 counts as a
  // change. Setting an equal value leaves the mark alone and causes no write.
  void Set(std::string_view key, Json value) {
    if (const Json* old = Find(key, value.GetKind()); old && *old == value) return;
    m_values[std::string(key)] = std::move(value);
    m_changed = true;
  }

  // `|=` keeps the mark of an earlier unsaved change when this key turns out to be absent.
  void Erase(std::string_view key) { m_changed |= m_values.erase(std::string(key)) > 0; }

  void Clear() {
    m_values.clear();
    m_changed = true;
  }

  void Save() {
    if (!m_changed) return;
    Json object = Json::Object();
    for (const auto& [key, value] : m_values) object.Set(key, value);
    // A failed write leaves the mark set, so the next `Save`, at the latest the destructor's,
    // tries again.
    m_changed = !Files::Write(FILE_NAME, object.Dump());
    if (m_changed) Log::Warning("The preferences could not be written");
  }

 private:
  // The transparent comparison lets `Find` search by string_view without building a string.
  std::map<std::string, Json, std::less<>> m_values;
  bool m_changed = false;
};

PrefsStore& Store() { return PerLaunch<PrefsStore>(); }

}  // namespace

int Prefs::GetInt(std::string_view key, int fallback) {
  const Json* value = Store().Find(key, Json::Kind::Integer);
  return value ? value->AsInt(fallback) : fallback;
}

float Prefs::GetFloat(std::string_view key, float fallback) {
  const Json* value = Store().Find(key, Json::Kind::Real);
  return value ? static_cast<float>(value->AsDouble()) : fallback;
}

std::string Prefs::GetString(std::string_view key, std::string_view fallback) {
  const Json* value = Store().Find(key);
  return value ? value->AsString(fallback) : std::string(fallback);
}

void Prefs::SetInt(std::string_view key, int value) { Store().Set(key, value); }
void Prefs::SetFloat(std::string_view key, float value) { Store().Set(key, value); }
void Prefs::SetString(std::string_view key, std::string_view value) { Store().Set(key, value); }
bool Prefs::HasKey(std::string_view key) { return Store().Find(key) != nullptr; }
void Prefs::DeleteKey(std::string_view key) { Store().Erase(key); }
void Prefs::DeleteAll() { Store().Clear(); }
void Prefs::Save() { Store().Save(); }

}  // namespace Quindle
