/*
 * Checks the codec of the save file against a file written by another serialiser, then against
 * damaged copies of it. Reading must give the known entries, and writing must match the foreign
 * bytes where entries are stored. Damage is made by patching the good file, so each refusal comes
 * from that one change. Whatever the input, decoding ends in entries or in a SaveFileError.
 */
#include "core/save/save_file_codec.h"

#include "platform/data/files.h"
#include "platform/data/strings.h"

namespace Quindle {
namespace {

using namespace std::string_literals;

// Written by another serialiser: a shared text, a null text and three spare slots.
std::string ForeignFile() { return ReadWholeFile("tests/core/save/foreign_data.bin").value(); }

const std::vector<DataItem> FOREIGN_ITEMS = {
    {"CurrentMatchThreeLevel", "12", true}, {"CoinsCount", "1250", false},         {"Shovel", "12", true},
    {"PlayerName", "Zoë", false},           {"PlayerCountry", std::nullopt, true},
};

// Replaces the first match only. If the pattern is absent, the replace throws std::out_of_range,
// so a stale pattern cannot pass unnoticed as an unchanged file.
std::string Patched(std::string bytes, const std::string& from, const std::string& to) {
  return bytes.replace(bytes.find(from), from.size(), to);
}

// The s suffix keeps the zero bytes; a plain literal would end at the first of them.
const std::string ARRAY_LENGTH = "\x00\x01\x00\x00\x00\x08\x00\x00\x00"s;
const std::string NULL_RUN = "\x0d\x03";

TEST(SaveFileCodec, ReadsAFileOfAnotherSerialiser) { EXPECT_EQ(DecodeSaveFile(ForeignFile()), FOREIGN_ITEMS); }

TEST(SaveFileCodec, ReadsAVastSpareCapacityWithoutAllocatingIt) {
  const std::string vast = Patched(ForeignFile(), ARRAY_LENGTH, "\x00\x01\x00\x00\x00\x05\x00\x00\x70"s);
  // The length and the run of nulls grow together, so the file stays consistent and has to be
  // read.
  EXPECT_EQ(DecodeSaveFile(Patched(vast, NULL_RUN, "\x0e\x00\x00\x00\x70"s)), FOREIGN_ITEMS);
}

TEST(SaveFileCodec, WritesTheEntriesAsTheOtherSerialiserDoes) {
  const std::string ours = EncodeSaveFile(FOREIGN_ITEMS);
  const std::string theirs = ForeignFile();
  // Takes the bytes from the first marker up to the second, without the second. Only these
  // stretches are compared, not the whole files.
  const auto between = [](const std::string& bytes, std::string_view from, std::string_view to) {
    return bytes.substr(bytes.find(from), bytes.find(to) - bytes.find(from));
  };
  EXPECT_EQ(between(ours, "]]", "\x07\x03"), between(theirs, "]]", "\x07\x03"));
  EXPECT_EQ(between(ours, "\x05\x04", "Shovel"), between(theirs, "\x05\x04", "Shovel"));
}

TEST(SaveFileCodec, RoundTrips) {
  std::vector<DataItem> many = {{"", "", true}, {"null", std::nullopt, false}};
  // The lengths lie on either side of 2^7 and 2^14. The repeated key must also survive, since
  // entries are a list and not a map.
  for (const std::size_t length : {127, 128, 16'383, 16'384}) many.push_back({"é", std::string(length, 'x'), true});
  for (const auto& items : {many, std::vector<DataItem>()}) EXPECT_EQ(DecodeSaveFile(EncodeSaveFile(items)), items);
}

TEST(SaveFileCodec, RefusesDamage) {
  const std::string file = ForeignFile();
  // Tries each proper prefix, from the empty file to one byte short.
  for (std::size_t length = 0; length < file.size(); ++length) {
    EXPECT_THROW(DecodeSaveFile(file.substr(0, length)), SaveFileError) << length;
  }
  const std::pair<const char*, std::string> cases[] = {
      {"trailing bytes", file + "x"},
      {"size past the entries", Patched(file, "\x09\x03\x00\x00\x00\x05"s, "\x09\x03\x00\x00\x00\x06"s)},
      {"null run past the array", Patched(file, NULL_RUN, "\x0d\x04")},
      {"dangling reference", Patched(file, "Shovel\x09\x0a", "Shovel\x09\x7a")},
      {"text that is an entry", Patched(file, "Shovel\x09\x0a", "Shovel\x09\x04")},
      {"id used twice", Patched(file, "\x06\x0b", "\x06\x09")},
      {"other class", ReplaceAll(file, "DataItem", "DataBomb")},
      {"huge text", Patched(file, "\x06Shovel", "\xff\xff\xff\xff\x07Shovel")},
  };
  for (const auto& [name, bytes] : cases) EXPECT_THROW(DecodeSaveFile(bytes), SaveFileError) << name;
}

TEST(SaveFileCodec, AChangedByteIsReadOrRefusedButNeverCrashes) {
  const std::string file = ForeignFile();
  for (std::size_t index = 0; index < file.size(); ++index) {
    for (const char byte : {'\x00', '\x01', '\x07', '\x09', '\x0e', '\xff'}) {
      std::string changed = file;
      changed[index] = byte;
      try {
        // A changed byte may alter an entry but never add one to the five. An exception of another
        // type escapes the catch and fails the test.
        EXPECT_LE(DecodeSaveFile(changed).size(), FOREIGN_ITEMS.size());
      } catch (const SaveFileError&) {
      }
    }
  }
}

}  // namespace
}  // namespace Quindle
