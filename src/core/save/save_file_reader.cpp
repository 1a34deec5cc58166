// Reads the stream into a flat table of objects by id, then picks the entries out of it. Nothing is allocated on the
// word of a length alone, so a damaged file costs no more memory than its own size.
#include "core/save/nrbf_format.h"
#include "core/save/save_file_codec.h"

#include <algorithm>
#include <map>
#include <set>
#include <variant>

namespace Quindle {
namespace {

using namespace Nrbf;

constexpr std::int32_t MEMBER_COUNT = 3;  // of the list and of an entry alike
// An entry written inside the array, inside the list, puts its texts at depth 4. Files from
// EncodeSaveFile reach only 2, since their array and entries are top-level records. The limit also
// bounds the recursion through ReadObject.
constexpr int MAX_NESTING = 4;            // list, array, entry, text
// Entries may share one text, so a small file could otherwise unfold into gigabytes.
constexpr std::size_t MAX_DECODED_BYTES = std::size_t{64} << 20;

void Require(bool condition, const char* fault) {
  if (!condition) throw SaveFileError(fault);
}

// Every read goes through Take, which checks the length first. Texts are returned as views into
// the input, so the input has to outlive them.
class ByteReader {
 public:
  explicit ByteReader(std::string_view bytes) : m_rest(bytes) {}

  bool AtEnd() const { return m_rest.empty(); }
  std::uint8_t Byte() { return static_cast<std::uint8_t>(Take(1).front()); }
  template <typename Enum>
  Enum Tag() {
    return static_cast<Enum>(Byte());
  }

  std::int32_t Int32() {
    std::uint32_t number = 0;
    // Lowest byte first: 2C 01 00 00 gives 300. The number is built unsigned because the top byte
    // may reach the sign bit.
    for (int shift = 0; shift < 32; shift += 8) number |= std::uint32_t{Byte()} << shift;
    return static_cast<std::int32_t>(number);
  }

  // Seven bits of the length per byte, lowest first, with the high bit set while more follow: AC
  // 02 is 44 + (2 << 7) = 300. Five bytes are the most it takes, so the length can have 35 bits
  // and needs the wider type.
  std::string_view Text() {
    std::uint64_t length = 0;
    for (int shift = 0; shift < 35; shift += 7) {
      const std::uint8_t byte = Byte();
      length |= std::uint64_t{byte & 0x7fu} << shift;
      if (byte < 0x80) return Take(length);
    }
    throw SaveFileError("a text's length does not end");
  }

 private:
  std::string_view Take(std::uint64_t count) {
    Require(count <= m_rest.size(), "the file ends early");
    const std::string_view taken = m_rest.substr(0, count);
    m_rest.remove_prefix(count);
    return taken;
  }

  std::string_view m_rest;
};

// A run of `count` nulls in a row, which the stream can hold as one record.
struct Nulls {
  std::int32_t count = 1;
};
struct ObjectId {
  std::int32_t id;
};
using Value = std::variant<Nulls, ObjectId, std::int32_t, bool>;

struct Member {
  std::string_view name;
  std::optional<PrimitiveType> primitive;
};
struct ClassLayout {
  std::string_view name;
  std::vector<Member> members;
};
struct Instance {
  // Points into StreamReader's m_layouts, whose map nodes stay put as more are added; an Instance
  // is good only as long as its reader.
  const ClassLayout* layout;
  std::vector<Value> values;
};
struct Array {
  // The elements before the first null; only spare capacity may follow them.
  std::vector<ObjectId> leading;
};
using Object = std::variant<std::string_view, Instance, Array>;

class StreamReader {
 public:
  explicit StreamReader(std::string_view bytes) : m_in(bytes) {}

  ObjectId ReadStream() {
    Require(m_in.Tag<RecordType>() == RecordType::SerializedStreamHeader, "no stream header");
    const ObjectId root{m_in.Int32()};
    m_in.Int32();  // the id of remoting headers, which a save has none of
    Require(m_in.Int32() == MAJOR_VERSION && m_in.Int32() == MINOR_VERSION, "an unknown format version");
    for (RecordType type = NextRecord(); type != RecordType::MessageEnd; type = NextRecord()) ReadObject(type, 1);
    Require(m_in.AtEnd(), "bytes follow the end of the stream");
    // Only now can this be checked: a reference may come ahead of its object, as the array's
    // references to entries do in EncodeSaveFile's output.
    for (const ObjectId reference : m_references)
      Require(m_objects.contains(reference.id), "a reference to an object that is not in the file");
    return root;
  }

  // A null, a number and an unknown id end in the same error as an object of another kind, so
  // callers get a usable object or an exception.
  template <typename Kind>
  const Kind& Resolve(const Value& value) const {
    const auto* reference = std::get_if<ObjectId>(&value);
    const auto found = reference ? m_objects.find(reference->id) : m_objects.end();
    Require(found != m_objects.end() && std::holds_alternative<Kind>(found->second), "an object of the wrong kind");
    return std::get<Kind>(found->second);
  }

 private:
  // A library may be declared ahead of any record.
  RecordType NextRecord() {
    auto type = m_in.Tag<RecordType>();
    for (; type == RecordType::BinaryLibrary; type = m_in.Tag<RecordType>()) {
      Require(m_libraries.insert(m_in.Int32()).second, "a library id is used twice");
      m_in.Text();
    }
    return type;
  }

  void ReadLibraryId() { Require(m_libraries.contains(m_in.Int32()), "an undeclared library"); }

  ObjectId ReadObject(RecordType type, int depth) {
    Require(depth <= MAX_NESTING, "objects are nested too deeply");
    const std::int32_t id = m_in.Int32();
    Object object = ReadBody(type, id, depth);
    Require(m_objects.emplace(id, std::move(object)).second, "an object id is used twice");
    return {id};
  }

  Object ReadBody(RecordType type, std::int32_t id, int depth) {
    switch (type) {
      case RecordType::BinaryObjectString: return m_in.Text();
      case RecordType::BinaryArray: return ReadArray(depth);
      case RecordType::SystemClassWithMembersAndTypes: return ReadInstance(ReadLayout(id), depth);
      case RecordType::ClassWithMembersAndTypes: {
        const ClassLayout& layout = ReadLayout(id);
        ReadLibraryId();
        return ReadInstance(layout, depth);
      }
      case RecordType::ClassWithId: {
        // The number is the id of the object that first carried the description, as in entry 5
        // pointing at entry 4, so that object has to come earlier in the stream.
        const auto layout = m_layouts.find(m_in.Int32());
        Require(layout != m_layouts.end(), "an object of an undescribed class");
        return ReadInstance(layout->second, depth);
      }
      default: throw SaveFileError("a record kind that no save holds");
    }
  }

  std::optional<PrimitiveType> ReadTypeDetails(BinaryType type) {
    switch (type) {
      case BinaryType::Primitive: {
        const auto primitive = m_in.Tag<PrimitiveType>();
        Require(primitive == PrimitiveType::Boolean || primitive == PrimitiveType::Int32, "an unexpected primitive");
        return primitive;
      }
      case BinaryType::Class:
        m_in.Text();
        ReadLibraryId();
        return std::nullopt;
      case BinaryType::String: return std::nullopt;
    }
    throw SaveFileError("a member type that no save holds");
  }

  const ClassLayout& ReadLayout(std::int32_t id) {
    ClassLayout layout{m_in.Text(), std::vector<Member>(MEMBER_COUNT)};
    Require(m_in.Int32() == MEMBER_COUNT, "a class with the wrong number of members");
    for (Member& member : layout.members) member.name = m_in.Text();
    BinaryType types[MEMBER_COUNT];
    for (BinaryType& type : types) type = m_in.Tag<BinaryType>();
    // All type tags come before all details, hence two loops. The list has Class, Primitive,
    // Primitive, then the array's class name and library, then Int32 twice.
    for (std::size_t index = 0; index < layout.members.size(); ++index)
      layout.members[index].primitive = ReadTypeDetails(types[index]);
    const auto [stored, added] = m_layouts.emplace(id, std::move(layout));
    Require(added, "an object id is used twice");
    return stored->second;
  }

  // Reads a member or element that is not a primitive. An object written in place goes into the
  // table and comes back as its id, so callers cannot tell it from a reference.
  Value ReadReference(int depth) {
    switch (const RecordType type = NextRecord()) {
      case RecordType::ObjectNull: return Nulls{};
      case RecordType::ObjectNullMultiple256:
      case RecordType::ObjectNullMultiple: {
        const std::int32_t count = type == RecordType::ObjectNullMultiple ? m_in.Int32() : m_in.Byte();
        // A count of 0 or less would leave `nullsLeft` below zero in ReadInstance and let `left`
        // stand still or grow in ReadArray.
        Require(count > 0, "an empty run of nulls");
        return Nulls{count};
      }
      case RecordType::MemberReference: return m_references.emplace_back(ObjectId{m_in.Int32()});
      default: return ReadObject(type, depth + 1);
    }
  }

  Instance ReadInstance(const ClassLayout& layout, int depth) {
    Instance instance{&layout, {}};
    std::int32_t nullsLeft = 0;
    for (const Member& member : layout.members) {
      Value value;
      // A run of 2 at DataKey covers DataValue too: this branch then takes nothing from the
      // stream, and `value` stays a null, the variant's first alternative.
      if (nullsLeft > 0) {
        Require(!member.primitive, "a null in place of a number");
        --nullsLeft;
      } else if (member.primitive == PrimitiveType::Int32) {
        value = m_in.Int32();
      } else if (member.primitive == PrimitiveType::Boolean) {
        value = m_in.Byte() != 0;
      } else {
        value = ReadReference(depth);
        if (const auto* nulls = std::get_if<Nulls>(&value)) nullsLeft = nulls->count - 1;
      }
      instance.values.push_back(value);
    }
    Require(nullsLeft == 0, "a run of nulls overruns its object");
    return instance;
  }

  Array ReadArray(int depth) {
    Require(m_in.Byte() == SINGLE_DIMENSION_ARRAY && m_in.Int32() == 1, "an array of more than one dimension");
    std::int32_t left = m_in.Int32();
    Require(left >= 0, "an array of negative length");
    Require(!ReadTypeDetails(m_in.Tag<BinaryType>()), "an array of numbers");
    Array array;
    bool pastNull = false;
    while (left > 0) {
      const Value element = ReadReference(depth);
      if (const auto* nulls = std::get_if<Nulls>(&element)) {
        Require(nulls->count <= left, "a run of nulls overruns its array");
        left -= nulls->count;
        pastNull = true;
        continue;
      }
      // Later elements are still read, to keep the stream in step and fill the object table, but
      // not listed. With 8 slots, five references and a run of 3 nulls, `left` falls to 3 and then
      // to 0, and `leading` holds five.
      if (!pastNull) array.leading.push_back(std::get<ObjectId>(element));
      --left;
    }
    return array;
  }

  ByteReader m_in;
  std::set<std::int32_t> m_libraries;
  // By the id of the object that carried the description. ClassWithId looks layouts up here.
  std::map<std::int32_t, ClassLayout> m_layouts;
  std::map<std::int32_t, Object> m_objects;
  std::vector<ObjectId> m_references;
};

const Value& MemberOf(const Instance& instance, std::string_view name) {
  const auto& members = instance.layout->members;
  const auto found = std::ranges::find(members, name, &Member::name);
  Require(found != members.end(), "a member is missing");
  return instance.values[static_cast<std::size_t>(found - members.begin())];
}

template <typename Primitive>
Primitive PrimitiveOf(const Instance& instance, std::string_view name) {
  const auto* value = std::get_if<Primitive>(&MemberOf(instance, name));
  Require(value != nullptr, "a member of the wrong type");
  return *value;
}

std::optional<std::string> TextOf(const StreamReader& stream, const Instance& instance, std::string_view name) {
  const Value& value = MemberOf(instance, name);
  // The null stays apart from an empty text; the copy below frees the result from the input bytes.
  if (std::holds_alternative<Nulls>(value)) return std::nullopt;
  return std::string(stream.Resolve<std::string_view>(value));
}

}  // namespace

std::vector<DataItem> DecodeSaveFile(std::string_view bytes) {
  StreamReader stream(bytes);
  const auto& list = stream.Resolve<Instance>(stream.ReadStream());
  Require(list.layout->name.starts_with(LIST_CLASS), "the root is not a list");
  // Nothing is added to the object table after ReadStream, and `stream` outlives these references
  // into it.
  const std::span elements(stream.Resolve<Array>(MemberOf(list, "_items")).leading);
  const auto size = PrimitiveOf<std::int32_t>(list, "_size");
  // The array may be longer than `_size` because of spare capacity, but every counted entry has to
  // lie before the first null.
  Require(size >= 0 && static_cast<std::size_t>(size) <= elements.size(), "the list counts more entries than it holds");

  std::vector<DataItem> items;
  std::size_t decodedBytes = 0;
  for (const ObjectId element : elements.first(static_cast<std::size_t>(size))) {
    const auto& entry = stream.Resolve<Instance>(element);
    Require(entry.layout->name == ITEM_CLASS, "an entry of another class");
    // A null key becomes an empty one, while a null value is kept as such.
    DataItem item{TextOf(stream, entry, "DataKey").value_or(""), TextOf(stream, entry, "DataValue"),
                  PrimitiveOf<bool>(entry, "IsSync")};
    // Counted per entry, not per text: entries whose value is one shared text of 1 MiB pass the
    // limit by the 65th.
    decodedBytes += item.DataKey.size() + (item.DataValue ? item.DataValue->size() : 0);
    Require(decodedBytes <= MAX_DECODED_BYTES, "the entries are too large");
    items.push_back(std::move(item));
  }
  return items;
}

}  // namespace Quindle
