/*
 * Finds built content through a table from resource path to relative file, with overrides laid
 * over it. `Open` fills the table, `Has` decides whether a path exists, and `File`, `Text` and
 * `List` build on that decision. The functions of `Resources` work on the launch's single table,
 * which opens the default folder on first use unless a folder was opened before.
 */
#include "platform/data/resources.h"

#include <filesystem>
#include <set>

#include "platform/base/launch.h"
#include "platform/data/files.h"
#include "platform/data/strings.h"

namespace Quindle {
namespace {

ResourceTable& LaunchTable() {
  ResourceTable& table = PerLaunch<ResourceTable>();
  // An empty folder name means that nothing was opened yet. `Resources::Open` skips this function,
  // so choosing another folder does not load the default one first.
  if (table.Folder().empty()) table.Open(Resources::DefaultFolder());
  return table;
}

}  // namespace

bool ResourceTable::Open(const std::string& contentFolder) {
  // Set even when the listing is missing, so a failed `Open` is not followed by a silent switch to
  // the default folder. Overrides are left in place and outlast a change of folder.
  m_folder = std::filesystem::absolute(contentFolder);
  m_files.clear();
  const std::optional<std::string> listing = ReadWholeFile(m_folder + "/resources.txt");
  for (const std::string& line : Split(listing.value_or(""), '\n')) {
    // Lines without a tab are skipped, among them the empty piece after a final line break. If a
    // path is listed twice, the later line wins.
    if (const std::size_t tab = line.find('\t'); tab != std::string::npos) {
      m_files[line.substr(0, tab)] = line.substr(tab + 1);
    }
  }
  return listing.has_value();
}

bool ResourceTable::Has(std::string_view path) const {
  const auto overridden = m_overrides.find(path);
  return overridden == m_overrides.end() ? m_files.contains(path) : overridden->second.has_value();
}

std::optional<std::string> ResourceTable::Text(std::string_view path) const {
  // An override holding no text is returned as it is, which hides the built file.
  if (const auto overridden = m_overrides.find(path); overridden != m_overrides.end()) return overridden->second;
  const std::optional<std::string> file = File(path);
  return file ? ReadWholeFile(*file) : std::nullopt;
}

std::optional<std::string> ResourceTable::File(std::string_view path) const {
  const auto found = m_files.find(path);
  if (found == m_files.end() || !Has(path)) return std::nullopt;
  return m_folder + "/" + found->second;
}

std::vector<std::string> ResourceTable::List(std::string_view prefix) const {
  std::set<std::string> paths;
  const auto collect = [&](const auto& entries) {
    // The map is sorted, so the paths with a common prefix lie together and the loop may stop at
    // the first other one. For "Levels/1" it takes "Levels/1" and "Levels/12" and stops at
    // "Levels/2".
    for (auto entry = entries.lower_bound(prefix); entry != entries.end() && entry->first.starts_with(prefix);
         ++entry) {
      if (Has(entry->first)) paths.insert(entry->first);
    }
  };
  // The set drops the duplicate when a path is both built and overridden, and merges the two
  // sorted runs.
  collect(m_files);
  collect(m_overrides);
  return {paths.begin(), paths.end()};
}

void ResourceTable::Override(std::string_view path, std::optional<std::string> text) {
  m_overrides[std::string(path)] = std::move(text);
}

std::string Resources::DefaultFolder() {
  std::error_code ignored;
  // If the link cannot be read the path is empty, and the result is "content" relative to the
  // working directory.
  return std::filesystem::read_symlink("/proc/self/exe", ignored).parent_path() / "content";
}

bool Resources::Open(const std::string& contentFolder) { return PerLaunch<ResourceTable>().Open(contentFolder); }
const ResourceTable& Resources::Table() { return LaunchTable(); }
bool Resources::Has(std::string_view path) { return Table().Has(path); }
std::optional<std::string> Resources::Text(std::string_view path) { return Table().Text(path); }
std::optional<std::string> Resources::File(std::string_view path) { return Table().File(path); }
std::vector<std::string> Resources::List(std::string_view prefix) { return Table().List(prefix); }

void Resources::Override(std::string_view path, std::optional<std::string> text) {
  LaunchTable().Override(path, std::move(text));
}

}  // namespace Quindle
