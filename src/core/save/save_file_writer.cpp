/*
 * Writes the header, the library, the list, its array and then each entry with its texts inside
 * it. The array refers to entries that follow later, so ids are fixed by arithmetic beforehand: 1
 * to 3 for the list, library and array, then one per entry, then one per text. What is written
 * here has to stay within what DecodeSaveFile accepts.
 */
#include "core/save/nrbf_format.h"
#include "core/save/save_file_codec.h"

#include <type_traits>

namespace Quindle {
namespace {

using namespace Nrbf;

constexpr const char* LIBRARY_NAME = "Quindle, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";

constexpr std::int32_t ROOT_ID = 1;
constexpr std::int32_t LIBRARY_ID = 2;
constexpr std::int32_t ARRAY_ID = 3;
constexpr std::int32_t FIRST_ITEM_ID = 4;

class StreamWriter {
 public:
  // The C++ type of each argument picks the Put overload and so the width on disk: an int takes
  // four bytes, an enum or std::uint8_t one.
  template <typename... Fields>
  void Write(const Fields&... fields) {
    (Put(fields), ...);
  }

  std::string Take() { return std::move(m_bytes); }

 private:
  void Put(std::uint8_t byte) { m_bytes.push_back(static_cast<char>(byte)); }

  template <typename Tag>
    requires std::is_enum_v<Tag>
  void Put(Tag tag) {
    Put(static_cast<std::uint8_t>(tag));
  }

  void Put(std::int32_t number) {
    for (int shift = 0; shift < 32; shift += 8)
      Put(static_cast<std::uint8_t>(static_cast<std::uint32_t>(number) >> shift));
  }

  void Put(std::string_view text) {
    std::size_t length = text.size();
    // The cast keeps the low eight bits: 200 gives C8 and then 01.
    for (; length >= 0x80; length >>= 7) Put(static_cast<std::uint8_t>(length | 0x80));
    Put(static_cast<std::uint8_t>(length));
    m_bytes += text;
  }

  std::string m_bytes;
};

void WriteList(StreamWriter& out, std::int32_t count) {
  const std::string className = std::string(LIST_CLASS) + "[[" + ITEM_CLASS + ", " + LIBRARY_NAME + "]]";
  out.Write(RecordType::SystemClassWithMembersAndTypes, ROOT_ID, className, 3, "_items", "_size", "_version");
  out.Write(BinaryType::Class, BinaryType::Primitive, BinaryType::Primitive);
  out.Write(std::string(ITEM_CLASS) + "[]", LIBRARY_ID, PrimitiveType::Int32, PrimitiveType::Int32);
  // `_items`, `_size` and `_version`, in the order declared above; the decoder makes no use of the
  // last.
  out.Write(RecordType::MemberReference, ARRAY_ID, count, count);

  out.Write(RecordType::BinaryArray, ARRAY_ID, SINGLE_DIMENSION_ARRAY, 1, count);
  out.Write(BinaryType::Class, ITEM_CLASS, LIBRARY_ID);
  for (std::int32_t index = 0; index < count; ++index) out.Write(RecordType::MemberReference, FIRST_ITEM_ID + index);
}

// Only the first entry describes the class; the others point at that description.
void WriteItemClass(StreamWriter& out, std::int32_t id) {
  if (id != FIRST_ITEM_ID) {
    out.Write(RecordType::ClassWithId, id, FIRST_ITEM_ID);
    return;
  }
  out.Write(RecordType::ClassWithMembersAndTypes, id, ITEM_CLASS, 3, "DataKey", "DataValue", "IsSync");
  out.Write(BinaryType::String, BinaryType::String, BinaryType::Primitive, PrimitiveType::Boolean, LIBRARY_ID);
}

}  // namespace

std::string EncodeSaveFile(std::span<const DataItem> items) {
  const auto count = static_cast<std::int32_t>(items.size());
  StreamWriter out;
  out.Write(RecordType::SerializedStreamHeader, ROOT_ID, -1, MAJOR_VERSION, MINOR_VERSION);
  out.Write(RecordType::BinaryLibrary, LIBRARY_ID, LIBRARY_NAME);
  WriteList(out, count);

  std::int32_t itemId = FIRST_ITEM_ID;
  // With three entries, the entries take 4 to 6 and the texts start at 7. A null text uses no id.
  std::int32_t stringId = FIRST_ITEM_ID + count;
  for (const DataItem& item : items) {
    WriteItemClass(out, itemId++);
    out.Write(RecordType::BinaryObjectString, stringId++, item.DataKey);
    if (item.DataValue)
      out.Write(RecordType::BinaryObjectString, stringId++, *item.DataValue);
    else
      out.Write(RecordType::ObjectNull);
    // Without the cast a bool would be promoted to an int and fill four bytes, where the reader
    // takes one.
    out.Write(static_cast<std::uint8_t>(item.IsSync));
  }
  out.Write(RecordType::MessageEnd);
  return out.Take();
}

}  // namespace Quindle
