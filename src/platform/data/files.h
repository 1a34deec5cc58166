// Files in the player's data folder. Paths are relative to it, and one that would lead outside is refused. A write is
// whole or absent. The folder belongs to the launch; a launch that names none gets a temporary one.
#pragma once

#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

namespace Quindle {

enum class FileStep { Read, Create, Write, Flush, Rename };

namespace Files {

// Creates the folder if need be. False when it cannot be written.
bool SetDataFolder(const std::string& folder);
// Absolute, without a trailing slash.
std::string DataFolder();

// The absolute form of `path`, or none when it is not inside the data folder. An absolute path inside it is accepted.
std::optional<std::string> Resolve(std::string_view path);

// True for a name from outside that can stand in a file's name: letters, digits, "_", "-" and single dots.
bool IsPlainName(std::string_view name);

bool Exists(std::string_view path);
// None when the file is missing or cannot be read; `Exists` tells the two apart.
std::optional<std::string> Read(std::string_view path);
// Replaces the file through a flushed temporary one, creating its folders.
bool Write(std::string_view path, std::string_view bytes);
// For logs: neither flushed nor atomic.
bool Append(std::string_view path, std::string_view bytes);
bool Rename(std::string_view from, std::string_view to);
// Renames a damaged file to "<path>.damaged-<n>", with the first number that is free, so that every one is kept. Its
// companions, the files named `path` followed by one of the suffixes (a database's journal), go with it under the same
// number and suffix; a missing one is passed over. All move or none: returns the new name of the file, or none when it
// and its companions stay where they were.
std::optional<std::string> SetAside(std::string_view path, std::initializer_list<std::string_view> companions = {});
// Removes a file, or a folder with all that it holds.
bool Remove(std::string_view path);
bool CreateFolder(std::string_view path);
// 0 for a missing file.
std::size_t Size(std::string_view path);

// Asked before each step of `Read`, `Write` and `Rename`; true makes that step fail, a write after half of its bytes.
// A hook that throws leaves the folder as a kill at that step would.
void SetFaultHook(std::function<bool(FileStep step, std::string_view path)> shouldFail);

}  // namespace Files

// Any file of the machine, for tools and content. Safe on every thread.
std::optional<std::string> ReadWholeFile(const std::string& path);

}  // namespace Quindle
