/*
 * Parses a stream of records into a Graph in one forward pass, then tidies the result. Input is
 * the bounds-checked cursor over the bytes; Reader keeps a stack of objects whose slots are not
 * yet full, and the top of it decides how the next bytes are read. During the pass references hold
 * the file's IDs. Afterwards they are turned into indexes, and only then can the objects that the
 * root does not reach be dropped and the rest renumbered.
 */
#include <algorithm>
#include <cstring>
#include <limits>
#include <map>

#include "engine/base/error.h"
#include "engine/storage/nrbf/graph.h"
#include "engine/storage/nrbf/wire.h"

// Nothing is allocated on the word of a count: containers grow only as bytes are consumed, and what they take
// altogether is held to kMostGraphMemory. Objects nested inline wait on a stack of our own, not on the call
// stack.
namespace valley::nrbf {
namespace {

// Held in 64 bits so that kMaxCount + 1 can stand for "too many".
constexpr int64_t kMaxCount = std::numeric_limits<int32_t>::max();
constexpr int kMaxLengthBytes = 5;
// Checked before the lengths are allocated, so a false rank cannot ask for much memory.
constexpr int kMaxRank = 32;
// What an object's entry in the table of IDs takes besides the object.
constexpr size_t kIdEntry = 48;

// The position moves in Take alone, so the check there covers whatever is read.
class Input {
 public:
  explicit Input(std::string_view bytes) : bytes_(bytes) {}

  [[noreturn]] void Fail(std::string_view problem) const { throw Error("{} at byte {}", problem, position_); }

  size_t Position() const { return position_; }

  std::string_view Take(uint64_t size) {
    // The position is never past the end, so the subtraction cannot wrap, as adding a huge `size`
    // to the position could.
    if (size > bytes_.size() - position_) Fail("the data ends too early");
    position_ += size;
    return bytes_.substr(position_ - size, size);
  }

  template <class T>
  T Read() {
    T value;
    // Copied, because the bytes may not be aligned for T. The host's byte order is taken for the
    // file's, which is little-endian. An enum read this way may hold a value without a name, so
    // the switches over one need their default.
    std::memcpy(&value, Take(sizeof value).data(), sizeof value);
    return value;
  }

  int32_t ReadCount() {
    const auto count = Read<int32_t>();
    if (count < 0) Fail("a negative count");
    return count;
  }

  std::string_view ReadText() {
    uint64_t length = 0;
    for (int i = 0; i < kMaxLengthBytes; ++i) {
      const auto byte = Read<uint8_t>();
      // Lower bits come first, seven to a byte: 0xAC 0x02 gives 0x2C + (2 << 7) = 300. Five bytes
      // can make 35 bits, hence the 64-bit length.
      length |= static_cast<uint64_t>(byte & ~kLengthContinues) << (i * kLengthBitsPerByte);
      if (!(byte & kLengthContinues)) return Take(length);
    }
    Fail("a malformed text length");
  }

  Value ReadPrimitive(Primitive type) {
    switch (type) {
      // Read as a number, since a bool may not hold a byte other than 0 or 1.
      case Primitive::Boolean: return Read<uint8_t>() != 0;
      case Primitive::Int32: return Read<int32_t>();
      case Primitive::Single: return Read<float>();
      case Primitive::Char: return SkipCharacter();
      // A decimal is stored as text, with a length of its own. This and the types below are
      // consumed in full, so that the next value is read from the right place.
      case Primitive::Decimal: ReadText(); break;
      case Primitive::Byte:
      case Primitive::SByte: Take(1); break;
      case Primitive::Int16:
      case Primitive::UInt16: Take(2); break;
      case Primitive::UInt32: Take(4); break;
      case Primitive::Double:
      case Primitive::Int64:
      case Primitive::UInt64:
      case Primitive::TimeSpan:
      case Primitive::DateTime: Take(8); break;
      default: Fail("an unknown primitive type");
    }
    // The value is dropped but still fills its slot, which keeps later members in theirs.
    return Skipped{};
  }

  // What follows a type's kind, where the kind alone does not say it all.
  void ReadDetails(Type& type) {
    switch (type.kind) {
      case TypeKind::Primitive:
      case TypeKind::PrimitiveArray: type.primitive = Read<Primitive>(); break;
      case TypeKind::SystemClass: type.className = ReadText(); break;
      case TypeKind::Class:
        type.className = ReadText();
        SkipLibraryId();
        break;
      case TypeKind::String:
      case TypeKind::Object:
      case TypeKind::ObjectArray:
      case TypeKind::StringArray: break;
      default: Fail("an unknown member type");
    }
  }

  // A class is known by its name alone, whichever library it claims.
  void SkipLibraryId() { Read<int32_t>(); }

 private:
  // Characters are stored as UTF-8 but counted in 16-bit units, so one of four bytes fills two slots.
  Skipped SkipCharacter() {
    // The leading ones of the first byte give the length: 0x61 has none and is one byte, 0xE2 has
    // three, 0xF0 has four and fills two slots.
    const int size = std::max(std::countl_one(Read<uint8_t>()), 1);
    Take(size - 1);
    return {size < 4 ? 1 : 2};
  }

  // A view, so the caller's bytes must stay alive while they are read.
  std::string_view bytes_;
  size_t position_ = 0;
};

class Reader {
 public:
  explicit Reader(std::string_view bytes) : input_(bytes) {}

  Graph Read() && {
    // The root is only an ID here; its object comes later in the file.
    const int32_t rootId = ReadHeader();
    while (!ended_) ReadNext();
    graph_.length = input_.Position();
    // Must come before DropUnreachable, which uses references as indexes. The table of IDs is
    // needed until the root is found and is then freed.
    ResolveReferences();
    graph_.root = Find(rootId);
    objectsById_.clear();
    DropUnreachable();
    return std::move(graph_);
  }

 private:
  // Refers to its object by index, since `objects` moves its elements as it grows.
  struct Unfinished {
    Reference object;
    int32_t slots;
    int32_t filled = 0;
  };

  int32_t ReadHeader() {
    if (input_.Read<RecordType>() != RecordType::Header) input_.Fail("no header");
    const auto rootId = input_.Read<int32_t>();
    input_.Read<int32_t>();  // the ID of the headers of a remote call
    if (input_.Read<int32_t>() != kMajorVersion || input_.Read<int32_t>() != kMinorVersion) {
      input_.Fail("an unknown format version");
    }
    return rootId;
  }

  void ReadNext() {
    if (unfinished_.empty()) return ReadRecord();
    const Unfinished& top = unfinished_.back();
    // A full object is popped before anything more is read, so a top that gets as far as the code
    // below has a free slot. A string, with no slots, goes at the very next step.
    if (top.filled == top.slots) return unfinished_.pop_back();

    const Object& object = graph_[top.object];
    const Type& type = object.kind == Object::Kind::Array
                           ? object.elementType
                           : graph_.classes[object.classIndex].members[top.filled].type;
    // A primitive of declared type has no record around it. A value of another type comes as a
    // record.
    if (type.kind == TypeKind::Primitive) return Fill(input_.ReadPrimitive(type.primitive));
    // A library record may come first; it fills nothing, and the next step returns to the same
    // slot.
    ReadRecord();
  }

  void ReadRecord() {
    using enum RecordType;
    switch (const auto type = input_.Read<RecordType>()) {
      case ClassWithId: return ReadInstanceOfKnownClass();
      case SystemClassWithMembers:
      case ClassWithMembers:
      case SystemClassWithMembersAndTypes:
      case ClassWithMembersAndTypes: return ReadInstanceWithClass(type);
      case BinaryObjectString: return ReadString();
      case BinaryArray: return ReadArray();
      case ArraySinglePrimitive: return ReadSingleArray(TypeKind::Primitive);
      case ArraySingleObject: return ReadSingleArray(TypeKind::Object);
      case ArraySingleString: return ReadSingleArray(TypeKind::String);
      case MemberPrimitiveTyped: return Fill(input_.ReadPrimitive(input_.Read<Primitive>()));
      // Holds the ID for now, which may belong to an object further on.
      case MemberReference: return Fill(Reference{input_.Read<int32_t>()});
      case ObjectNull: return Fill(Nulls{});
      // A count of zero is refused in Fill.
      case ObjectNullMultiple256: return Fill(Nulls{input_.Read<uint8_t>()});
      case ObjectNullMultiple: return Fill(Nulls{input_.ReadCount()});
      case BinaryLibrary:
        input_.SkipLibraryId();
        input_.ReadText();
        return;
      case MessageEnd:
        // Full objects were popped before this record was read, so whatever is left on the stack
        // still lacks values.
        if (!unfinished_.empty()) input_.Fail("the end mark inside an object");
        ended_ = true;
        return;
      default: input_.Fail("an unknown record type");
    }
  }

  void ReadInstanceWithClass(RecordType type) {
    using enum RecordType;
    const auto id = input_.Read<int32_t>();
    // Charged evaluates before the string is built, so a text over the limit is refused before it
    // is copied.
    Class layout{.name = std::string(Charged(input_.ReadText())),
                 .isSystem = type == SystemClassWithMembers || type == SystemClassWithMembersAndTypes};
    Charge(sizeof layout);
    // The count only steers the loop and reserves nothing. Each round consumes at least one byte,
    // so a false count runs into the end of the data.
    for (int32_t left = input_.ReadCount(); left > 0; --left) {
      Charge(sizeof(Member));
      layout.members.push_back({std::string(Charged(input_.ReadText()))});
    }
    // Without declared types, every value has to be a record that tells its own.
    if (type == ClassWithMembersAndTypes || type == SystemClassWithMembersAndTypes) {
      // The file lists the kinds of all members first and their details after that, hence two
      // loops.
      for (Member& member : layout.members) member.type.kind = input_.Read<TypeKind>();
      for (Member& member : layout.members) {
        input_.ReadDetails(member.type);
        Charge(member.type.className.size());
      }
    }
    if (!layout.isSystem) input_.SkipLibraryId();
    // A class is added for each such record, even if its name was seen before, so instances go by
    // index and not by name.
    graph_.classes.push_back(std::move(layout));
    BeginInstance(id, static_cast<int32_t>(graph_.classes.size() - 1));
  }

  void ReadInstanceOfKnownClass() {
    const auto id = input_.Read<int32_t>();
    // The model must come earlier in the file, as only the IDs met so far are known. Its class
    // index is passed on by value, because Begin may move the objects and leave this reference
    // dangling.
    const Object& model = graph_[Find(input_.Read<int32_t>())];
    if (model.kind != Object::Kind::Instance) input_.Fail("an object modelled on what has no class");
    BeginInstance(id, model.classIndex);
  }

  void ReadString() {
    const auto id = input_.Read<int32_t>();
    Begin(id, {.kind = Object::Kind::String, .text = std::string(Charged(input_.ReadText()))}, 0);
  }

  void ReadSingleArray(TypeKind elementKind) {
    const auto id = input_.Read<int32_t>();
    BeginArray(id, {input_.ReadCount()}, elementKind);
  }

  void ReadArray() {
    const auto id = input_.Read<int32_t>();
    const auto shape = input_.Read<ArrayShape>();
    const int32_t rank = input_.ReadCount();
    if (shape > ArrayShape::RectangularOffset || rank < 1 || rank > kMaxRank) {
      input_.Fail("an array of impossible shape");
    }
    std::vector<int32_t> lengths(rank);
    for (int32_t& length : lengths) length = input_.ReadCount();
    // They are skipped to reach the element type, so elements count from zero whatever the file
    // says.
    if (shape >= ArrayShape::SingleOffset) input_.Take(rank * sizeof(int32_t));  // the lower bounds
    BeginArray(id, std::move(lengths), input_.Read<TypeKind>());
  }

  void BeginArray(int32_t id, std::vector<int32_t> lengths, TypeKind elementKind) {
    Object array{.kind = Object::Kind::Array, .elementType = {elementKind}, .lengths = std::move(lengths)};
    input_.ReadDetails(array.elementType);
    Charge(array.lengths.size() * sizeof(int32_t) + array.elementType.className.size());
    int64_t slots = 1;
    // Capped at 2^31 in each round, so the next product stays below 2^62. Lengths of 70000 and
    // 70000 end at the cap and are refused; a further length of 0 would make the array a valid
    // empty one.
    for (const int32_t length : array.lengths) slots = std::min(slots * length, kMaxCount + 1);
    if (slots > kMaxCount) input_.Fail("an array of impossible size");
    Begin(id, std::move(array), slots);
  }

  void BeginInstance(int32_t id, int32_t classIndex) {
    Begin(id, {.kind = Object::Kind::Instance, .classIndex = classIndex},
          graph_.classes[classIndex].members.size());
  }

  // An object met inside another is also the value of that one's next slot.
  void Begin(int32_t id, Object object, size_t slots) {
    // Also counts the entry in the table of IDs and the one on the stack, so that a great many
    // tiny objects reach the limit too.
    Charge(sizeof object + kIdEntry + sizeof(Unfinished));
    const Reference reference{static_cast<int32_t>(graph_.objects.size())};
    if (!objectsById_.emplace(id, reference).second) input_.Fail("an object ID used twice");
    graph_.objects.push_back(std::move(object));
    // Must come before the push, or the object would become a value of itself. The outer object
    // counts this slot as filled at once, though the inner one is still to be read.
    if (!unfinished_.empty()) Fill(Reference{id});
    unfinished_.push_back({reference, static_cast<int32_t>(slots)});
  }

  void Fill(Value value) {
    if (unfinished_.empty()) input_.Fail("a value outside any object");
    Unfinished& top = unfinished_.back();
    const int32_t slots = SlotsFilledBy(value);
    // Keeps the filled slots from passing the object's own: with 7 of 10 filled, a run of 3 fits
    // and one of 4 is refused. An empty run is refused as well, since it would store a value that
    // fills no slot.
    if (slots == 0 || slots > top.slots - top.filled) input_.Fail("a run that does not fit");
    top.filled += slots;
    Charge(sizeof value);
    graph_.objects[top.object.index].values.push_back(value);
  }

  // Nothing is ever credited back, so objects that are dropped at the end count towards the limit
  // too.
  void Charge(size_t bytes) {
    memory_ += bytes;
    if (memory_ > kMostGraphMemory) input_.Fail("too much data to read");
  }
  std::string_view Charged(std::string_view text) {
    Charge(text.size());
    return text;
  }

  // Only what the root leads to is kept, renumbered in the order of the file.
  void DropUnreachable() {
    // Here -1 means not reached and 0 reached; the loop over the objects replaces each 0 with the
    // new index. If the second of four is unreachable, 0, -1, 0, 0 becomes 0, -1, 1, 2.
    std::vector<int32_t> renumbered(graph_.objects.size(), -1);
    std::vector<int32_t> waiting{graph_.root.index};
    renumbered[graph_.root.index] = 0;
    while (!waiting.empty()) {
      const Object& object = graph_.objects[waiting.back()];
      waiting.pop_back();
      for (const Value& value : object.values) {
        const auto* reference = std::get_if<Reference>(&value);
        if (reference && renumbered[reference->index] < 0) {
          // Marked when it is put in line, not when it is taken out, so an object waits at most
          // once and a cycle comes to an end.
          renumbered[reference->index] = 0;
          waiting.push_back(reference->index);
        }
      }
    }
    std::vector<Object> kept;
    kept.reserve(std::ranges::count(renumbered, 0));
    for (size_t index = 0; index < graph_.objects.size(); ++index) {
      if (renumbered[index] < 0) continue;
      renumbered[index] = static_cast<int32_t>(kept.size());
      kept.push_back(std::move(graph_.objects[index]));
    }
    // Needs a pass of its own, since a reference may point at a later object, whose new index is
    // not known until the loop above is done.
    for (Object& object : kept) {
      for (Value& value : object.values) {
        if (auto* reference = std::get_if<Reference>(&value)) reference->index = renumbered[reference->index];
      }
    }
    graph_.root.index = renumbered[graph_.root.index];
    graph_.objects = std::move(kept);
  }

  // Up to here references hold IDs, since they may point ahead.
  void ResolveReferences() {
    // May run only once, as a second run would look up indexes as if they were IDs.
    for (Object& object : graph_.objects) {
      for (Value& value : object.values) {
        if (auto* reference = std::get_if<Reference>(&value)) *reference = Find(reference->index);
      }
    }
  }

  Reference Find(int32_t id) const {
    const auto found = objectsById_.find(id);
    // Gives no byte position, since most lookups come after the whole file has been read.
    if (found == objectsById_.end()) throw Error("object {} is referred to but missing", id);
    return found->second;
  }

  Input input_;
  Graph graph_;
  std::map<int32_t, Reference> objectsById_;  // a tree, since the file could pick IDs that hash alike
  std::vector<Unfinished> unfinished_;
  size_t memory_ = 0;  // that the graph takes, roughly
  bool ended_ = false;
};

}  // namespace

Graph ReadGraph(std::string_view bytes) { return Reader(bytes).Read(); }

}  // namespace valley::nrbf
