// Device preferences: typed values by key, kept in the data folder and never synced. A key holds one value; reading it
// as another type gives the fallback. Changes reach the disk at `Save` and when the launch ends.
#pragma once

#include <string>
#include <string_view>

namespace Quindle::Prefs {

int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0);
std::string GetString(std::string_view key, std::string_view fallback = {});

void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string_view value);

bool HasKey(std::string_view key);
void DeleteKey(std::string_view key);
void DeleteAll();

// Costs nothing when nothing has changed.
void Save();

}  // namespace Quindle::Prefs
