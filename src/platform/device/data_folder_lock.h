// Keeps a second copy of the game off a data folder for as long as this object lives. The system drops the lock when
// the process dies, so a crash leaves nothing to clean up.
#pragma once

#include <string>

namespace Quindle {

class DataFolderLock {
 public:
  explicit DataFolderLock(const std::string& folder);
  ~DataFolderLock();
  DataFolderLock(const DataFolderLock&) = delete;
  DataFolderLock& operator=(const DataFolderLock&) = delete;

  bool IsHeldByAnother() const { return m_heldByAnother; }

 private:
  int m_descriptor;
  bool m_heldByAnother;
};

// The player's own data folder: $XDG_DATA_HOME/quindle, or ~/.local/share/quindle.
std::string DefaultDataFolder();

}  // namespace Quindle
