/*
 * Checks the codec that turns records into the bytes of an object graph and back. Small helpers
 * put files together by hand from codes, numbers and texts. The tests compare these files with
 * what WriteRecord gives, or pass them to ReadRecord and to the lower nrbf::ReadGraph. Damaged or
 * oversized files must end in an error with a fitting message, and record errors also name the
 * path to the member.
 */
#include "engine/storage/record_codec.h"

#include <gmock/gmock.h>

#include <limits>

#include "drive/record_json.h"
#include "support/errors.h"
#include "support/sample_records.h"

namespace valley {
namespace {

using sample::BusyFarm;
using sample::Farm;
using testing::HasSubstr;

// Files are assembled by hand here, with codes that are spelled apart from the codec's own.
// clang-format off
enum Code : uint8_t {
  // Four groups of codes, each counting from its own start: records, member types, primitives and
  // array shapes. The same number therefore means different things in different places. The
  // uint8_t base matters, since Piece writes a code as one byte and a plain int as four.
  kHeader, kLike, kUntypedSystemClass, kUntypedClass, kSystemClass, kClass, kString, kArray, kTyped, kRef, kNull,
  kEnd, kLibrary, kNulls256, kNulls, kPrimitives, kObjects, kStrings,
  kAsPrimitive = 0, kAsString, kAsObject, kAsSystemClass, kAsClass, kAsObjects, kAsStrings, kAsPrimitives,
  kBool = 1, kByte, kChar, kDecimal = 5, kDouble, kInt16, kInt32, kInt64, kSByte, kSingle, kTimeSpan, kDateTime,
  kUInt16, kUInt32, kUInt64,
  kLine = 0, kJagged, kRectangle, kOffsetLine, kOffsetJagged, kOffsetRectangle,
};
// clang-format on
constexpr int kHuge = std::numeric_limits<int>::max();

// A literal becomes a text with its length, a std::string stays as it is, and a number gives its bytes.
template <class T>
std::string Piece(const T& value) {
  if constexpr (std::is_same_v<T, std::string>) {
    return value;
  } else if constexpr (std::is_array_v<T>) {
    // A length up to 127 fits in one byte, and the closing zero makes 128. Longer texts need
    // LongText.
    static_assert(sizeof value <= 128);
    return static_cast<char>(sizeof value - 1) + std::string(value);
  } else {
    // The bytes are copied as they lie in memory, so the C++ type of an argument sets its width:
    // true takes one byte, short{1} two and 1 four.
    return {reinterpret_cast<const char*>(&value), sizeof value};
  }
}

std::string Bytes(const auto&... pieces) { return (Piece(pieces) + ...); }
// The first number names object 1 as the root, and the third is the format version. Library 2 is
// the one that the hand-made classes refer to.
std::string File(const auto&... pieces) {
  return Bytes(kHeader, 1, -1, 1, 0, kLibrary, 2, "Game", pieces..., kEnd);
}

// A text of `size` letters with its length, seven bits to a byte.
std::string LongText(size_t size) {
  std::string text;
  // The low seven bits go first, and the high bit says that more follow. For 128 the loop writes
  // 80 and leaves 1, which the next line adds as 01.
  for (size_t length = size; length >= 0x80; length >>= 7) text += static_cast<char>(length | 0x80);
  text += static_cast<char>(size >> (7 * text.size()));
  return text + std::string(size, 'x');
}

std::string Repeat(const std::string& bytes, int count) {
  std::string all;
  while (count-- > 0) all += bytes;
  return all;
}

template <class T>
struct Box {
  static constexpr std::string_view kClassName = "Box";
  T value{};
  // The codec reaches the members through this call, and the name given here is the one looked up
  // in the file.
  void Members(auto& visit) { visit("value", value); }
};

// A Box whose member may be anything; the pieces give its value and whatever follows.
std::string BoxFile(const auto&... pieces) {
  // IDs 1 and 2 are taken by the Box and the library, so the pieces usually number their objects
  // from 3.
  return File(kClass, 1, "Box", 1, "value", kAsObject, 2, pieces...);
}

template <class T>
T Unbox(const std::string& file) {
  return ReadRecord<Box<T>>(file).value;
}

template <class T>
std::string Refusal(const auto&... pieces) {
  return ErrorOf([&] { Unbox<T>(BoxFile(pieces...)); });
}

// This name has 127 letters, the most that Piece takes. The result is a std::string that already
// holds its length, so it can be used as a piece again.
const std::string kTextList = Bytes(
    "System.Collections.Generic.List`1[[System.String, mscorlib, Version=4.0.0.0, Culture=neutral, "
    "PublicKeyToken=b77a5c561934e089]]");
const std::string kIntList = Bytes(
    "System.Collections.Generic.List`1[[System.Int32, mscorlib, Version=4.0.0.0, Culture=neutral, "
    "PublicKeyToken=b77a5c561934e089]]");

std::string IntList(int size) {
  // The array has room for 4 items, and size says how many of them count: 2 gives 7 and 8. The
  // members stand in another order than the writer's and without _version, so they have to be
  // matched by name.
  return Bytes(kSystemClass, 3, kIntList, 2, "_size", "_items", kAsPrimitive, kAsPrimitives, kInt32, kInt32,
               size, kPrimitives, 4, 4, kInt32, 7, 8, 0, 0);
}

// The root comes first, and its arrays and objects follow in the order of their IDs, with what
// those refer to after them. Texts stand in place, at their first use. IDs are given out on the
// way: 3 for the owner, 4 to 10 for the root's objects, 11 for the empty text in stalls. The
// second Herd points back to object 9 for its class. Two nulls in stalls become one run, while
// those in the two-dimensional load are written singly.
TEST(RecordWriting, LaysTheGraphOutBreadthFirst) {
  // clang-format off
  const std::string expected = File(
      kClass, 1, "Farm", 13,
      Bytes("open", "gold", "area", "owner", "gate", "well", "plots", "stalls", "paths", "years", "goats", "sheep",
            "cows"),
      Bytes(kAsPrimitive, kAsPrimitive, kAsPrimitive, kAsString, kAsPrimitives, kAsPrimitives, kAsSystemClass,
            kAsStrings, kAsSystemClass, kAsSystemClass, kAsClass, kAsClass, kAsClass),
      Bytes(kBool, kInt32, kSingle, kSingle, kSingle, "System.Int32[,]", kTextList, kIntList, "Herd", 2, "Herd", 2,
            "Herd", 2), 2,
      Bytes(true, -2, 1.5f, kString, 3, "Ян", kRef, 4, kNull, kRef, 5, kRef, 6, kRef, 7, kRef, 8, kRef, 9, kRef, 10,
            kNull),
      Bytes(kPrimitives, 4, 3, kSingle, 1.f, 2.f, 3.f),
      Bytes(kArray, 5, kRectangle, 2, 2, 2, kAsPrimitive, kInt32, 1, 2, 3, 4),
      Bytes(kStrings, 6, 4, kNull, kString, 11, "", kNulls256, uint8_t{2}),
      Bytes(kSystemClass, 7, kTextList, 3, "_items", "_size", "_version", kAsStrings, kAsPrimitive, kAsPrimitive,
            kInt32, kInt32, kRef, 12, 1, 1),
      Bytes(kSystemClass, 8, kIntList, 3, "_items", "_size", "_version", kAsPrimitives, kAsPrimitive, kAsPrimitive,
            kInt32, kInt32, kInt32, kRef, 13, 2, 2),
      Bytes(kClass, 9, "Herd", 5, "name", "tame", "position", "rotation", "load",
            kAsStrings, kAsPrimitives, kAsSystemClass, kAsSystemClass, kAsSystemClass,
            kBool, "System.Single[,]", "System.Single[,]", "System.String[,]", 2,
            kRef, 14, kRef, 15, kRef, 16, kNull, kRef, 17),
      Bytes(kLike, 10, 9, kRef, 18, kRef, 19, kRef, 20, kNull, kRef, 21),
      Bytes(kStrings, 12, 1, kString, 22, "up"),
      Bytes(kPrimitives, 13, 2, kInt32, 7, 8),
      Bytes(kStrings, 14, 1, kString, 23, "Bo"),
      Bytes(kPrimitives, 15, 1, kBool, true),
      Bytes(kArray, 16, kRectangle, 2, 1, 3, kAsPrimitive, kSingle, 4.f, 5.f, 6.f),
      Bytes(kArray, 17, kRectangle, 2, 1, 2, kAsString, kNull, kNull),
      Bytes(kStrings, 18, 0),
      Bytes(kPrimitives, 19, 0, kBool),
      Bytes(kArray, 20, kRectangle, 2, 0, 3, kAsPrimitive, kSingle),
      Bytes(kArray, 21, kRectangle, 2, 0, 2, kAsString));
  // clang-format on
  EXPECT_EQ(WriteRecord(BusyFarm(), "Game"), expected);
  EXPECT_EQ(ReadRecord<Farm>(expected), BusyFarm());
}

TEST(RecordWriting, UsesTheWideFormsForLongTextsAndRuns) {
  Box<std::vector<NullableText>> box;
  // 255 nulls are the most that a one-byte count can hold, so the 256 after the text need the form
  // with a four-byte count. The text between them has 128 letters, the first length that takes two
  // bytes.
  box.value.resize(255 + 1 + 256);
  const std::string& text = box.value[255].emplace(128, 'x');
  const std::string expected = File(kClass, 1, "Box", 1, "value", kAsStrings, 2, kRef, 3, kStrings, 3, 512,
                                    kNulls256, '\xff', kString, 4, '\x80', '\x01', text, kNulls, 256);
  EXPECT_EQ(WriteRecord(box, "Game"), expected);
  EXPECT_EQ(Unbox<decltype(box.value)>(expected), box.value);
}

TEST(RecordWriting, RefusesWhatCouldNotBeLoaded) {
  Farm farm = BusyFarm();
  const auto write = [&] { WriteRecord(farm, "Game"); };
  farm.sheep->tame.push_back(true);
  EXPECT_EQ(ErrorOf(write), "Farm.sheep.tame: expected 0 rows, not 1");
  // The extra row in sheep is still there, but goats is visited earlier, so its error is the one
  // reported. Index 2 is the column of z.
  farm.goats.position[0].z = std::numeric_limits<float>::infinity();
  EXPECT_EQ(ErrorOf(write), "Farm.goats.position[0, 2]: the number is not finite");
}

// The cases differ in layout and must all give the same four texts. References may come before
// their objects, IDs may be negative, and one run of nulls may cover several members. Members that
// Box lacks are read past, even a run of kHuge nulls that would be refused in a member it has. The
// four letters of the char array count as 5, since the last takes two UTF-16 units.
TEST(RecordReading, TakesAnyValidArrangement) {
  // Gives "a", null, null, "a": the reference at the end repeats text 4.
  const std::string texts = Bytes(kStrings, 3, 4, kString, 4, "a", kNulls256, '\2', kRef, 4);
  const std::string wide(8, '\xff');
  // clang-format off
  const struct { const char* name; std::string file; } cases[] = {
      {"inline, with a shared text", BoxFile(texts)},
      {"root last", File(texts, kClass, 1, "Box", 1, "value", kAsStrings, 2, kRef, 3)},
      {"text ahead", BoxFile(kRef, -3, kStrings, -3, 4, kRef, 4, kNulls, 1, kNull, kRef, 4, kString, 4, "a")},
      {"class of another object", File(kClass, 9, "Box", 1, "value", kAsObject, 2, kNull, kLike, 1, 9, texts)},
      {"libraries anywhere", BoxFile(kLibrary, 7, "Other", texts, kLibrary, 8, "More")},
      {"no member types", File(kUntypedClass, 1, "Box", 2, "x", "value", 2, kTyped, kInt32, 5, texts)},
      {"array of objects", BoxFile(kObjects, 3, 4, kString, 4, "a", kNull, kNull, kString, 5, "a")},
      {"lower bound", BoxFile(kArray, 3, kOffsetLine, 1, 4, 10, kAsString, kString, 4, "a", kNulls, 2, kRef, 4)},
      {"run over members",
       File(kClass, 1, "Box", 3, "x", "y", "value", kAsString, kAsObjects, kAsStrings, 2, kNulls, 2, texts)},
      {"unknown members that hold every primitive, every array and a cycle",
       File(kClass, 1, "Box", 3, "x", "y", "value", kAsPrimitive, kAsObjects, kAsStrings, kDouble, 2, 0.5,
            kObjects, 20, 20,
            Bytes(kTyped, kBool, true, kTyped, kByte, 'b', kTyped, kSByte, 's', kTyped, kDecimal, "1.5"),
            Bytes(kTyped, kChar, std::string("€"), kTyped, kInt16, short{1}, kTyped, kUInt16, short{1}),
            Bytes(kTyped, kUInt32, 1, kTyped, kSingle, 1.f, kTyped, kInt64, wide, kTyped, kUInt64, wide),
            Bytes(kTyped, kTimeSpan, wide, kTyped, kDateTime, wide, kRef, 1, kRef, 20),
            Bytes(kPrimitives, 21, 5, kChar, std::string("aя€𝄞")),
            Bytes(kArray, 22, kJagged, 1, 1, kAsPrimitives, kInt32, kPrimitives, 23, 1, kInt32, 5),
            Bytes(kArray, 24, kOffsetRectangle, 3, 1, 2, 1, 5, 5, 5, kAsClass, "Box", 2, kNull, kRef, 1),
            Bytes(kUntypedSystemClass, 25, "System.Object", 0),
            Bytes(kObjects, 26, kHuge, kNulls, kHuge), texts)},
  };
  // clang-format on
  for (const auto& [name, file] : cases) {
    SCOPED_TRACE(name);
    EXPECT_THAT(Unbox<std::vector<NullableText>>(file),
                testing::ElementsAre("a", std::nullopt, std::nullopt, "a"));
  }
  EXPECT_EQ(Unbox<int>(BoxFile(kTyped, kInt32, 5)), 5);
  EXPECT_THAT(Unbox<GenericList<int>>(BoxFile(IntList(2))), testing::ElementsAre(7, 8));
}

TEST(RecordReading, NestingDoesNotUseTheCallStack) {
  std::string chain;
  // Each object is the value of the one before and takes its class from object 1. IDs 3 to 199,999
  // make 199,997 objects, and the root is one more. A reader that called itself for each level
  // could run out of stack.
  for (int id = 3; id < 200'000; ++id) chain += Bytes(kLike, id, 1);
  EXPECT_EQ(nrbf::ReadGraph(BoxFile(chain, kNull)).objects.size(), 199'998);
}

// Several rows sit right at a limit. The length bytes ff ff ff ff 07 make 2^31 - 1, a valid length
// whose text is absent, while a fifth byte of ff is malformed. A run of nulls must fill at least
// one place and no more than are left. Four dimensions of 2^16 multiply to 2^64, which wraps to 0
// in 64 bits, so the size has to be checked before it is trusted.
TEST(RecordReading, RefusesMalformedFiles) {
  const struct {
    std::string file, error;
  } cases[] = {
      {"plain text", "no header"},
      {Bytes(kHeader, 1, -1, 2, 0, kEnd), "unknown format version"},
      {File(kString, 3, "a"), "object 1 is referred to but missing"},
      {File(kNull), "outside any object"},
      {File(kClass, 1, "Box", kHuge), "ends too early"},
      {File(kClass, 1, "Box", 1, "value", '\x08', 2), "unknown member type"},
      {BoxFile(kEnd), "end mark inside an object"},
      {BoxFile('\x15'), "unknown record type"},
      {BoxFile(kTyped, '\x04'), "unknown primitive type"},
      {BoxFile(kRef, 9), "object 9 is referred to but missing"},
      {BoxFile(kLike, 3, 3), "object 3 is referred to but missing"},
      {BoxFile(kString, 3, "a", kLike, 4, 3), "has no class"},
      {BoxFile(kString, 1, "a"), "ID used twice"},
      {BoxFile(kString, 3, -1, '\x07'), "ends too early"},
      {BoxFile(kString, 3, -1, -1), "malformed text length"},
      {BoxFile(kPrimitives, 3, kHuge, kInt32), "ends too early"},
      {BoxFile(kStrings, 3, -1), "negative count"},
      {BoxFile(kStrings, 3, 2, kNulls, 3), "does not fit"},
      {BoxFile(kStrings, 3, 2, kNulls, 0), "does not fit"},
      {BoxFile(kArray, 3, kRectangle, 0), "impossible shape"},
      {BoxFile(kArray, 3, kRectangle, kHuge), "impossible shape"},
      {BoxFile(kArray, 3, kRectangle, 4, Repeat(Bytes(1 << 16), 4), kAsString), "impossible size"},
  };
  for (const auto& row : cases)
    EXPECT_THAT(ErrorOf([&] { nrbf::ReadGraph(row.file); }), HasSubstr(row.error));
}

TEST(RecordReading, RefusesEveryTruncation) {
  const std::string file = WriteRecord(BusyFarm(), "Game");
  // The last round lacks just the end record, and that is refused too.
  for (size_t size = 0; size < file.size(); ++size) {
    ASSERT_THAT(ErrorOf([&] { ReadRecord<Farm>(file.substr(0, size)); }), HasSubstr("ends too early"))
        << size;
  }
}

TEST(RecordReading, NamesTheMemberThatDoesNotFit) {
  using Texts = std::vector<NullableText>;
  const float nan = std::numeric_limits<float>::quiet_NaN();
  // One row of two columns, which is wrong in a different way for each of the three types that
  // read it below.
  const std::string grid = Bytes(kArray, 3, kRectangle, 2, 1, 2, kAsPrimitive, kSingle, 1.f, 2.f);
  // Each of the two copies takes half of the most that any file may unpack.
  const std::string longText = Bytes(kString, 4, LongText(nrbf::kMostUnpacked / 2));
  const struct {
    std::string actual, expected;
  } cases[] = {
      {ErrorOf([] { ReadRecord<Farm>(BoxFile(kNull)); }), "Farm: expected an object of class Farm"},
      {Refusal<Farm>(kNull), "Box.value: expected an object of class Farm, not null"},
      {Refusal<Farm>(kClass, 3, "Farm", 0, 2), "Box.value: missing member \"open\""},
      {Refusal<Box<Box<int>>>(kRef, 1), "Box.value.value.value: expected a whole number"},
      {Refusal<bool>(kTyped, kInt32, 1), "Box.value: expected true or false"},
      {Refusal<float>(kTyped, kSingle, nan), "Box.value: the number is not finite"},
      {Refusal<std::vector<std::string>>(kStrings, 3, 1, kNull), "Box.value[0]: expected a text, not null"},
      {Refusal<glm::vec3>(kPrimitives, 3, 1, kSingle, 1.f), "Box.value: expected 3 elements, not 1"},
      {Refusal<std::vector<float>>(grid), "Box.value: expected one dimension"},
      {Refusal<std::vector<glm::vec3>>(grid), "Box.value: expected 3 columns, not 2"},
      {Refusal<std::array<std::array<float, 2>, 2>>(grid), "Box.value: expected 2 rows, not 1"},
      {Refusal<GenericList<int>>(IntList(5)), "Box.value: the size does not fit the items"},
      {Refusal<GenericList<int>>(IntList(-1)), "Box.value: the size does not fit the items"},
      {Refusal<Texts>(kStrings, 3, kHuge, kNulls, kHuge), "Box.value: too much data"},
      {Refusal<Texts>(kStrings, 3, 2, longText, kRef, 4), "Box.value[1]: too much data"},
  };
  for (const auto& [actual, expected] : cases) EXPECT_THAT(actual, testing::StartsWith(expected));
}

// What a file may unpack is the same however long it is: a run of nulls is taken or refused alike from the
// bytes alone and from them with 8 MiB after the end record.
TEST(RecordReading, BytesAfterTheEndRecordBuyNothing) {
  using Texts = std::vector<NullableText>;
  // A few bytes stand for 100,000 elements, so the file's length says little about what it unpacks
  // to.
  const std::string taken = BoxFile(kStrings, 3, 100'000, kNulls, 100'000);
  const std::string refused = BoxFile(kStrings, 3, kHuge, kNulls, kHuge);
  for (const std::string& padding : {std::string(), std::string(8 << 20, '\0')}) {
    EXPECT_EQ(Unbox<Texts>(taken + padding).size(), 100'000);
    EXPECT_THAT(ErrorOf([&] { Unbox<Texts>(refused + padding); }),
                testing::StartsWith("Box.value: too much data"));
  }
  EXPECT_EQ(nrbf::ReadGraph(taken + std::string(100, '\0')).length, taken.size());
  // The padding repeats the code of the end record, and reading has already stopped at the first
  // one.
  EXPECT_EQ(Unbox<int>(BoxFile(kTyped, kInt32, 5) + std::string(1000, '\x0b')), 5);
}

TEST(RecordReading, KeepsOnlyWhatTheRootLeadsTo) {
  // Array 3 uses text 5 alone. Text 4 is referred to by array 7, but nothing leads there from the
  // root, so the graph keeps the Box, array 3 and text 5.
  const std::string texts = Bytes(kStrings, 3, 2, kRef, 5, kNull);
  const std::string strays = Bytes(kString, 4, "stray", kString, 5, "a", kString, 6, "stray");
  const nrbf::Graph graph = nrbf::ReadGraph(
      File(strays, kClass, 1, "Box", 1, "value", kAsStrings, 2, kRef, 3, texts, kStrings, 7, 1, kRef, 4));
  ASSERT_EQ(graph.objects.size(), 3);
  EXPECT_EQ(graph[graph.root].kind, nrbf::Object::Kind::Instance);
  const auto& array = graph[std::get<nrbf::Reference>(graph[graph.root].values[0])];
  EXPECT_EQ(graph[std::get<nrbf::Reference>(array.values[0])].text, "a");

  // However many strays a file holds, reading them takes no more than the bound.
  std::string many;
  // Each stray takes 6 bytes, which makes about 1.4 million of them. The 100 bytes held back leave
  // room for the rest, so the whole file stays below 8 MiB.
  for (int id = 10; many.size() < (8 << 20) - 100; ++id) many += Bytes(kString, id, "");
  EXPECT_THAT(ErrorOf([&] { nrbf::ReadGraph(BoxFile(kNull, many)); }), HasSubstr("too much data"));
}

// The ordered JSON type keeps its keys in the order of the text, so a member out of place fails
// the comparison. A grid becomes a list of rows, and one without rows an empty list.
TEST(RecordJson, ShowsMembersInOrderWithGridsNested) {
  EXPECT_EQ(RecordJson(BusyFarm()), nlohmann::ordered_json::parse(R"({
    "open": true, "gold": -2, "area": 1.5, "owner": "Ян", "gate": [1, 2, 3], "well": null,
    "plots": [[1, 2], [3, 4]], "stalls": [null, "", null, null], "paths": ["up"], "years": [7, 8],
    "goats": {"name": ["Bo"], "tame": [true], "position": [[4, 5, 6]], "rotation": null, "load": [[null, null]]},
    "sheep": {"name": [], "tame": [], "position": [], "rotation": null, "load": []}, "cows": null})"));
}

}  // namespace
}  // namespace valley
