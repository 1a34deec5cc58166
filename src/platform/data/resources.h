// The game's built content, looked up by resource path ("Levels/12") in the table that the content build writes:
// resources.txt, one "<resource path>\t<relative file>" a line. No outside text is ever joined to a file name.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Quindle {

// A value: a copy may be read on another thread.
class ResourceTable {
 public:
  // False when the folder has no table.
  bool Open(const std::string& contentFolder);

  const std::string& Folder() const { return m_folder; }
  bool Has(std::string_view path) const;
  std::optional<std::string> Text(std::string_view path) const;
  std::optional<std::string> File(std::string_view path) const;
  std::vector<std::string> List(std::string_view prefix) const;
  void Override(std::string_view path, std::optional<std::string> text);

 private:
  std::string m_folder;
  std::map<std::string, std::string, std::less<>> m_files;
  std::map<std::string, std::optional<std::string>, std::less<>> m_overrides;
};

// The launch's table. Until `Open` is called it is that of `DefaultFolder`.
namespace Resources {

// "content" beside the running program.
std::string DefaultFolder();
bool Open(const std::string& contentFolder);
const ResourceTable& Table();

bool Has(std::string_view path);
// The resource's bytes; none, without a log entry, when there is no such resource.
std::optional<std::string> Text(std::string_view path);
// The absolute name of the resource's file, for loaders that read it themselves.
std::optional<std::string> File(std::string_view path);
// The paths that begin with `prefix`, sorted.
std::vector<std::string> List(std::string_view prefix);
// For the rest of the launch the resource is `text`, or is absent.
void Override(std::string_view path, std::optional<std::string> text);

}  // namespace Resources
}  // namespace Quindle
