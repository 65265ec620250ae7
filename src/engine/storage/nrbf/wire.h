#pragma once

#include <bit>
#include <cstdint>

// The codes and names that reading and writing share.
namespace valley::nrbf {

static_assert(std::endian::native == std::endian::little, "Numbers are copied as they lie in memory.");

inline constexpr int32_t kMajorVersion = 1;
inline constexpr int32_t kMinorVersion = 0;

// A text's length comes seven bits to a byte, lowest first; the top bit says that another byte follows.
inline constexpr int kLengthBitsPerByte = 7;
inline constexpr uint8_t kLengthContinues = 0x80;

// The generic list: its class name up to the element type, and its members.
inline constexpr char kListClass[] = "System.Collections.Generic.List`1";
inline constexpr char kListItems[] = "_items";
inline constexpr char kListSize[] = "_size";
inline constexpr char kListVersion[] = "_version";

enum class RecordType : uint8_t {
  Header = 0,
  ClassWithId = 1,
  SystemClassWithMembers = 2,
  ClassWithMembers = 3,
  SystemClassWithMembersAndTypes = 4,
  ClassWithMembersAndTypes = 5,
  BinaryObjectString = 6,
  BinaryArray = 7,
  MemberPrimitiveTyped = 8,
  MemberReference = 9,
  ObjectNull = 10,
  MessageEnd = 11,
  BinaryLibrary = 12,
  ObjectNullMultiple256 = 13,
  ObjectNullMultiple = 14,
  ArraySinglePrimitive = 15,
  ArraySingleObject = 16,
  ArraySingleString = 17,
};

enum class ArrayShape : uint8_t {
  Single,
  Jagged,
  Rectangular,
  SingleOffset,
  JaggedOffset,
  RectangularOffset
};

}  // namespace valley::nrbf
