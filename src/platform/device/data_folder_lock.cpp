/*
 * Locks a folder through an open descriptor and names the default data folder. A folder that
 * cannot be opened, or a lock that fails for another reason, does not count as held by another.
 */
#include "platform/device/data_folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

namespace Quindle {

// `m_descriptor` must stay declared before `m_heldByAnother`, whose initialiser uses it. The lock
// belongs to the open file, so without O_CLOEXEC a started program could inherit it and hold it
// after the game ends.
DataFolderLock::DataFolderLock(const std::string& folder)
    : m_descriptor(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)),
      m_heldByAnother(m_descriptor >= 0 && flock(m_descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {}

DataFolderLock::~DataFolderLock() {
  if (m_descriptor >= 0) close(m_descriptor);
}

std::string DefaultDataFolder() {
  // A variable that is set but empty counts as unset.
  if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data) return std::string(data) + "/quindle";
  const char* home = std::getenv("HOME");
  return std::string(home ? home : ".") + "/.local/share/quindle";
}

}  // namespace Quindle
