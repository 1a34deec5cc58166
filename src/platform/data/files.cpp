/*
 * Maps paths into one data folder and does the file work there with POSIX calls. Paths reach the
 * disk through Resolve, which asks DataFolder for the root and so creates a temporary folder when
 * none was set. The root, that temporary folder and the fault hook share one FolderState taken
 * from PerLaunch, so SetDataFolder has to run before the first path is used if files are to land
 * in the named folder. Write fills a neighbouring temporary file, flushes it and renames it over
 * the target, asking the hook between steps. Failures come back as false, none or 0, though
 * DataFolder can throw.
 */
#include "platform/data/files.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <vector>

#include "platform/base/launch.h"

namespace Quindle {
namespace {

namespace fs = std::filesystem;

// Owns one descriptor. Copying is deleted because two owners would close the same number twice. A
// failed open leaves a negative id, on which reads, writes and flushes fail by themselves, so
// callers need no separate check.
class Descriptor {
 public:
  Descriptor(const fs::path& path, int flags) : m_id(open(path.c_str(), flags | O_CLOEXEC, 0600)) {}
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  ~Descriptor() {
    if (IsOpen()) close(m_id);
  }

  bool IsOpen() const { return m_id >= 0; }
  bool Flush() const { return fsync(m_id) == 0; }

  // Loops because write may take fewer bytes than offered, and goes on after a signal interrupts
  // it.
  bool Write(std::string_view bytes) const {
    while (!bytes.empty()) {
      const ssize_t count = write(m_id, bytes.data(), bytes.size());
      if (count < 0 && errno != EINTR) return false;
      if (count > 0) bytes.remove_prefix(static_cast<std::size_t>(count));
    }
    // With no bytes to write the loop never runs, so this is what reports a failed open.
    return IsOpen();
  }

  std::optional<std::string> ReadAll() const {
    std::string bytes;
    char buffer[16384];
    // Zero means the end of the file. An error is -1, which also enters the loop and is sorted out
    // there.
    while (const ssize_t count = read(m_id, buffer, sizeof buffer)) {
      if (count < 0 && errno != EINTR) return std::nullopt;
      if (count > 0) bytes.append(buffer, static_cast<std::size_t>(count));
    }
    return bytes;
  }

 private:
  int m_id;
};

struct FolderState {
  ~FolderState() {
    std::error_code ignored;
    // Stays empty unless DataFolder made the folder itself, so a folder named through
    // SetDataFolder is not deleted here.
    if (!temporary.empty()) fs::remove_all(temporary, ignored);
  }

  std::string root;
  std::string temporary;
  std::function<bool(FileStep, std::string_view)> shouldFail;
};

bool Fails(FileStep step, std::string_view path) {
  const auto& hook = PerLaunch<FolderState>().shouldFail;
  return hook && hook(step, path);
}

bool CreateFolders(const fs::path& folder) {
  std::error_code error;
  fs::create_directories(folder, error);
  return !error;
}

// Returning closes the file before Write renames it. For 5 bytes, 2 are written, the hook is
// asked, then the other 3 follow, so a fault can leave a truly partial temporary.
bool WriteTemporary(const fs::path& temporary, std::string_view path, std::string_view bytes) {
  if (Fails(FileStep::Create, path) || !CreateFolders(temporary.parent_path())) return false;
  const Descriptor file(temporary, O_WRONLY | O_CREAT | O_TRUNC);
  const std::size_t half = bytes.size() / 2;
  return file.Write(bytes.substr(0, half)) && !Fails(FileStep::Write, path) && file.Write(bytes.substr(half)) &&
         !Fails(FileStep::Flush, path) && file.Flush();
}

}  // namespace

std::optional<std::string> ReadWholeFile(const std::string& path) { return Descriptor(path, O_RDONLY).ReadAll(); }

bool Files::SetDataFolder(const std::string& folder) {
  if (folder.empty() || !CreateFolders(folder) || access(folder.c_str(), W_OK | X_OK) != 0) return false;
  std::error_code error;
  // Resolve compares paths as text, so the root is stored absolute and free of links and dots. It
  // is replaced only on success; a failed call keeps the former one.
  const fs::path root = fs::canonical(folder, error);
  if (!error) PerLaunch<FolderState>().root = root;
  return !error;
}

std::string Files::DataFolder() {
  FolderState& state = PerLaunch<FolderState>();
  if (state.root.empty()) {
    std::string name = fs::temp_directory_path() / "quindle-XXXXXX";
    // Replaces the X characters inside `name` itself, so the string holds the real folder name
    // afterwards.
    if (!mkdtemp(name.data())) throw std::runtime_error("Cannot create a temporary data folder");
    state.root = state.temporary = fs::canonical(name);
  }
  return state.root;
}

std::optional<std::string> Files::Resolve(std::string_view path) {
  const std::string root = DataFolder() + "/";
  // Joining with an absolute path drops the root, and normalising folds the dots: with root
  // "/data/", "a/../b" gives "/data/b" and "../b" gives "/b", which the prefix test refuses. The
  // slash at the end of the root keeps "/data2/b" from matching too.
  std::string resolved = (fs::path(root) / path).lexically_normal();
  // The size test refuses the data folder itself, so Remove with "." cannot delete everything.
  const bool inside = resolved.starts_with(root) && resolved.size() > root.size();
  // The system calls stop at a NUL and would act on a shorter name than the one checked.
  if (!inside || path.find('\0') != std::string_view::npos) return std::nullopt;
  return resolved;
}

bool Files::IsPlainName(std::string_view name) {
  // Takes an unsigned char because isalnum is undefined for negative values, which bytes above 127
  // can be as plain char.
  const auto isPlain = [](unsigned char c) { return std::isalnum(c) || c == '_' || c == '-' || c == '.'; };
  return !name.empty() && name.find("..") == name.npos && std::ranges::all_of(name, isPlain);
}

bool Files::Exists(std::string_view path) {
  const auto file = Resolve(path);
  return file && access(file->c_str(), F_OK) == 0;
}

std::optional<std::string> Files::Read(std::string_view path) {
  const auto file = Resolve(path);
  if (!file || Fails(FileStep::Read, path)) return std::nullopt;
  return ReadWholeFile(*file);
}

bool Files::Write(std::string_view path, std::string_view bytes) {
  const auto file = Resolve(path);
  if (!file) return false;
  // Lies in the target's own folder, since rename cannot replace a file across file systems.
  const std::string temporary = *file + ".tmp";
  if (!WriteTemporary(temporary, path, bytes) || Fails(FileStep::Rename, path) ||
      rename(temporary.c_str(), file->c_str()) != 0) {
    // A hook that throws skips this line, which leaves the temporary file behind as a kill would.
    unlink(temporary.c_str());
    return false;
  }
  // Makes the new name itself survive a power cut. The file is whole either way.
  Descriptor(fs::path(*file).parent_path(), O_RDONLY | O_DIRECTORY).Flush();
  return true;
}

bool Files::Append(std::string_view path, std::string_view bytes) {
  const auto file = Resolve(path);
  return file && CreateFolders(fs::path(*file).parent_path()) &&
         Descriptor(*file, O_WRONLY | O_CREAT | O_APPEND).Write(bytes);
}

bool Files::Rename(std::string_view from, std::string_view to) {
  const auto source = Resolve(from);
  const auto target = Resolve(to);
  return source && target && !Fails(FileStep::Rename, to) && rename(source->c_str(), target->c_str()) == 0;
}

std::optional<std::string> Files::SetAside(std::string_view path, std::initializer_list<std::string_view> companions) {
  const auto withCompanions = [&](const std::string& name) {
    std::vector<std::string> names{name};
    for (const std::string_view suffix : companions) names.push_back(name + std::string(suffix));
    return names;
  };
  const std::vector<std::string> sources = withCompanions(std::string(path));
  // Tries numbers until the names of the file and all companions are free. For "a.db" with
  // "-journal", an existing "a.db.damaged-1-journal" alone is enough to move on to 2.
  for (int number = 1;; ++number) {
    const std::string aside = sources[0] + ".damaged-" + std::to_string(number);
    const std::vector<std::string> targets = withCompanions(aside);
    if (std::ranges::any_of(targets, [](const std::string& target) { return Exists(target); })) continue;
    std::size_t moved = 0;
    for (; moved < sources.size(); ++moved) {
      // Index 0 is the file itself, which must exist: its failed rename ends the loop with nothing
      // moved.
      const bool missingCompanion = moved > 0 && !Exists(sources[moved]);
      if (!missingCompanion && !Rename(sources[moved], targets[moved])) break;
    }
    if (moved == sources.size()) return aside;
    // A journal without its file, or the other way round, would be read with the wrong one.
    while (moved-- > 0) Rename(targets[moved], sources[moved]);
    return std::nullopt;
  }
}

bool Files::Remove(std::string_view path) {
  const auto file = Resolve(path);
  std::error_code error;
  // On an error remove_all returns the largest count, which passes the first test, so `error` must
  // be checked as well. A missing path counts 0 and gives false.
  return file && fs::remove_all(*file, error) > 0 && !error;
}

bool Files::CreateFolder(std::string_view path) {
  const auto folder = Resolve(path);
  return folder && CreateFolders(*folder);
}

std::size_t Files::Size(std::string_view path) {
  std::error_code error;
  const std::uintmax_t size = fs::file_size(Resolve(path).value_or(""), error);
  return error ? 0 : size;
}

void Files::SetFaultHook(std::function<bool(FileStep, std::string_view)> shouldFail) {
  PerLaunch<FolderState>().shouldFail = std::move(shouldFail);
}

}  // namespace Quindle
