#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// An object graph as the MS-NRBF format holds it. Game code works with engine/storage/record.h instead.
namespace valley::nrbf {

enum class Primitive : uint8_t {
  Boolean = 1,
  Byte = 2,
  Char = 3,
  Decimal = 5,
  Double = 6,
  Int16 = 7,
  Int32 = 8,
  Int64 = 9,
  SByte = 10,
  Single = 11,
  TimeSpan = 12,
  DateTime = 13,
  UInt16 = 14,
  UInt32 = 15,
  UInt64 = 16,
};

enum class TypeKind : uint8_t {
  Primitive = 0,
  String = 1,
  Object = 2,
  SystemClass = 3,
  Class = 4,
  ObjectArray = 5,
  StringArray = 6,
  PrimitiveArray = 7,
};

// The declared type of a member or of an array's elements.
struct Type {
  TypeKind kind = TypeKind::Object;
  Primitive primitive{};  // of Primitive and PrimitiveArray
  std::string className;  // of SystemClass and Class
};

struct Member {
  std::string name;
  Type type;
};

struct Class {
  std::string name;
  bool isSystem = false;  // belongs to the format's own class library
  std::vector<Member> members;
};

// A run stays one value however many slots it fills, so a graph takes memory in proportion to its file.
struct Nulls {
  int32_t count = 1;
};
struct Reference {
  int32_t index;  // into Graph::objects
};
// A primitive of a type that no record has.
struct Skipped {
  int32_t count = 1;
};
using Value = std::variant<Nulls, Reference, bool, int32_t, float, Skipped>;

inline int32_t SlotsFilledBy(const Value& value) {
  if (const auto* nulls = std::get_if<Nulls>(&value)) return nulls->count;
  if (const auto* skipped = std::get_if<Skipped>(&value)) return skipped->count;
  return 1;
}

struct Object {
  enum class Kind { String, Instance, Array };

  Kind kind = Kind::String;
  std::string text;              // of a string
  int32_t classIndex = 0;        // of an instance, into Graph::classes
  Type elementType;              // of an array
  std::vector<int32_t> lengths;  // of an array, one for each dimension
  std::vector<Value> values;     // the members in their class's order, or the elements row by row
};

struct Graph {
  std::vector<Class> classes;
  std::vector<Object> objects;
  Reference root{};
  size_t length = 0;  // of the file that it was read from, up to and with the end record

  const Object& operator[](Reference reference) const { return objects[reference.index]; }
};

// The most that a graph may take while it is read, whatever the file's size.
inline constexpr size_t kMostGraphMemory = 48 << 20;

// Takes any valid arrangement of records, and throws an Error for anything else. In the result every
// reference leads to an object and every object has all its slots filled. There may be cycles. Objects that
// the root does not lead to are left out, and nothing after the end record is read.
Graph ReadGraph(std::string_view bytes);

// Lays the graph out breadth first from its root, with all its own classes in one library. Each null must be
// a value of its own, and none may be Skipped.
std::string WriteGraph(const Graph& graph, std::string_view libraryName);

}  // namespace valley::nrbf
