/*
 * Reads and writes the entries through the codec, turning an unreadable file into an empty list
 * plus a flag that makes later writes and removals move that file aside first.
 */
#include "core/save/save_file.h"

#include <algorithm>

#include "core/save/save_file_codec.h"
#include "platform/base/log.h"
#include "platform/data/files.h"

namespace Quindle {

std::vector<DataItem> SaveFile::Read() {
  if (!Files::Exists(NAME)) {
    Log::Info("{}/{} does not exists", Files::DataFolder(), NAME);
    return {};
  }
  try {
    const std::optional<std::string> bytes = Files::Read(NAME);
    if (!bytes) throw SaveFileError("it does not open");
    // No bytes means no entries; the decoder would reject them as a stream cut short.
    std::vector<DataItem> items = bytes->empty() ? std::vector<DataItem>() : DecodeSaveFile(*bytes);
    Log::Info("Loaded {} entries, {} of them unsynced", items.size(),
              std::ranges::count(items, false, &DataItem::IsSync));
    return items;
  } catch (const SaveFileError& error) {
    Log::Error("{} cannot be read and is kept aside: {}", NAME, error.what());
    m_holdsUnreadableFile = true;
    MakeRoom();
    return {};
  }
}

bool SaveFile::Write(std::span<const DataItem> items) {
  return MakeRoom() && Files::Write(NAME, EncodeSaveFile(items));
}

void SaveFile::Remove() {
  if (MakeRoom()) Files::Remove(NAME);
}

bool SaveFile::MakeRoom() {
  // A failed move leaves the flag set, so the next write or removal tries again.
  if (m_holdsUnreadableFile) m_holdsUnreadableFile = Files::Exists(NAME) && !Files::SetAside(NAME);
  return !m_holdsUnreadableFile;
}

}  // namespace Quindle
