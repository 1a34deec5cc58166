// A new, empty folder that is removed, with all that it holds, when this object dies.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace Quindle {

class TemporaryFolder {
 public:
  TemporaryFolder() : m_path(std::filesystem::temp_directory_path() / "quindle-XXXXXX") {
    if (!mkdtemp(m_path.data())) throw std::runtime_error("cannot make the folder " + m_path);
  }
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;
  ~TemporaryFolder() {
    std::error_code leftBehind;
    std::filesystem::remove_all(m_path, leftBehind);
  }

  const std::string& Path() const { return m_path; }

 private:
  std::string m_path;
};

}  // namespace Quindle
