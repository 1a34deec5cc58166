// The few tags of the published MS-NRBF format that the save file uses. Private to the save file's reader and writer.
#pragma once

#include <cstdint>

namespace Quindle::Nrbf {

enum class RecordType : std::uint8_t {
  SerializedStreamHeader = 0,
  ClassWithId = 1,
  SystemClassWithMembersAndTypes = 4,
  ClassWithMembersAndTypes = 5,
  BinaryObjectString = 6,
  BinaryArray = 7,
  MemberReference = 9,
  ObjectNull = 10,
  MessageEnd = 11,
  BinaryLibrary = 12,
  ObjectNullMultiple256 = 13,
  ObjectNullMultiple = 14,
};

enum class BinaryType : std::uint8_t { Primitive = 0, String = 1, Class = 4 };

enum class PrimitiveType : std::uint8_t { Boolean = 1, Int32 = 8 };

constexpr std::uint8_t SINGLE_DIMENSION_ARRAY = 0;
constexpr std::int32_t MAJOR_VERSION = 1;
constexpr std::int32_t MINOR_VERSION = 0;

constexpr const char* LIST_CLASS = "System.Collections.Generic.List`1";
constexpr const char* ITEM_CLASS = "DataItem";

}  // namespace Quindle::Nrbf
