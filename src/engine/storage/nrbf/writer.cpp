#include <algorithm>
#include <limits>
#include <queue>

#include "engine/storage/nrbf/graph.h"
#include "engine/storage/nrbf/wire.h"

namespace valley::nrbf {
namespace {

constexpr int32_t kNoId = 0;
constexpr int32_t kNoCallHeaders = -1;

bool IsNull(const Value& value) { return std::holds_alternative<Nulls>(value); }

class Writer {
 public:
  explicit Writer(const Graph& graph)
      : graph_(graph), objectIds_(graph.objects.size(), kNoId), modelIds_(graph.classes.size(), kNoId) {}

  std::string Write(std::string_view libraryName) && {
    Put(RecordType::Header, Schedule(graph_.root), kNoCallHeaders, kMajorVersion, kMinorVersion);
    libraryId_ = ++lastId_;
    Put(RecordType::BinaryLibrary, libraryId_);
    PutText(libraryName);
    for (; !waiting_.empty(); waiting_.pop()) PutObject(waiting_.front());
    Put(RecordType::MessageEnd);
    return std::move(bytes_);
  }

 private:
  template <class... Scalars>
  void Put(Scalars... values) {
    (bytes_.append(reinterpret_cast<const char*>(&values), sizeof values), ...);
  }

  void PutText(std::string_view text) {
    size_t length = text.size();
    for (; length >= kLengthContinues; length >>= kLengthBitsPerByte) {
      Put(static_cast<uint8_t>(length | kLengthContinues));
    }
    Put(static_cast<uint8_t>(length));
    bytes_ += text;
  }

  void PutTypeDetails(const Type& type) {
    if (type.kind == TypeKind::Primitive || type.kind == TypeKind::PrimitiveArray) Put(type.primitive);
    if (type.kind == TypeKind::SystemClass || type.kind == TypeKind::Class) PutText(type.className);
    if (type.kind == TypeKind::Class) Put(libraryId_);
  }

  // An object gets its ID when it is first mentioned, and its record when its turn comes.
  int32_t Schedule(Reference object) {
    int32_t& id = objectIds_[object.index];
    if (id == kNoId) {
      id = ++lastId_;
      waiting_.push(object);
    }
    return id;
  }

  void PutObject(Reference reference) {
    const Object& object = graph_[reference];
    const int32_t id = objectIds_[reference.index];
    switch (object.kind) {
      case Object::Kind::String: return PutString(id, object);
      case Object::Kind::Instance: return PutInstance(id, object);
      case Object::Kind::Array:
        return object.lengths.size() == 1 ? PutSingleArray(id, object) : PutRectangularArray(id, object);
    }
  }

  void PutString(int32_t id, const Object& string) {
    Put(RecordType::BinaryObjectString, id);
    PutText(string.text);
  }

  void PutInstance(int32_t id, const Object& instance) {
    int32_t& modelId = modelIds_[instance.classIndex];
    if (modelId == kNoId) {
      modelId = id;
      PutClass(id, graph_.classes[instance.classIndex]);
    } else {
      Put(RecordType::ClassWithId, id, modelId);
    }
    for (const Value& value : instance.values) PutValue(value);
  }

  void PutClass(int32_t id, const Class& layout) {
    Put(layout.isSystem ? RecordType::SystemClassWithMembersAndTypes : RecordType::ClassWithMembersAndTypes,
        id);
    PutText(layout.name);
    Put(static_cast<int32_t>(layout.members.size()));
    for (const Member& member : layout.members) PutText(member.name);
    for (const Member& member : layout.members) Put(member.type.kind);
    for (const Member& member : layout.members) PutTypeDetails(member.type);
    if (!layout.isSystem) Put(libraryId_);
  }

  void PutSingleArray(int32_t id, const Object& array) {
    const TypeKind kind = array.elementType.kind;
    Put(kind == TypeKind::Primitive ? RecordType::ArraySinglePrimitive
        : kind == TypeKind::String  ? RecordType::ArraySingleString
                                    : RecordType::ArraySingleObject,
        id, array.lengths[0]);
    if (kind == TypeKind::Primitive) Put(array.elementType.primitive);
    for (auto next = array.values.begin(); next != array.values.end();) {
      const auto nulls = std::find_if_not(next, array.values.end(), IsNull) - next;
      if (nulls > 1) {
        PutNullRun(static_cast<int32_t>(nulls));
        next += nulls;
      } else {
        PutValue(*next++);
      }
    }
  }

  // Other readers expect runs of nulls in arrays of one dimension only.
  void PutRectangularArray(int32_t id, const Object& array) {
    Put(RecordType::BinaryArray, id, ArrayShape::Rectangular, static_cast<int32_t>(array.lengths.size()));
    for (const int32_t length : array.lengths) Put(length);
    Put(array.elementType.kind);
    PutTypeDetails(array.elementType);
    for (const Value& value : array.values) PutValue(value);
  }

  void PutNullRun(int32_t count) {
    if (count > std::numeric_limits<uint8_t>::max()) return Put(RecordType::ObjectNullMultiple, count);
    Put(RecordType::ObjectNullMultiple256, static_cast<uint8_t>(count));
  }

  void PutValue(const Value& value) {
    if (const auto* flag = std::get_if<bool>(&value)) return Put(static_cast<uint8_t>(*flag));
    if (const auto* whole = std::get_if<int32_t>(&value)) return Put(*whole);
    if (const auto* number = std::get_if<float>(&value)) return Put(*number);
    if (IsNull(value)) return Put(RecordType::ObjectNull);
    PutReference(std::get<Reference>(value));
  }

  // A string stands where it is first mentioned.
  void PutReference(Reference reference) {
    int32_t& id = objectIds_[reference.index];
    if (id == kNoId && graph_[reference].kind == Object::Kind::String) {
      id = ++lastId_;
      PutString(id, graph_[reference]);
    } else {
      Put(RecordType::MemberReference, Schedule(reference));
    }
  }

  const Graph& graph_;
  std::vector<int32_t> objectIds_;
  std::vector<int32_t> modelIds_;  // for each class, the instance whose record describes it
  std::queue<Reference> waiting_;
  int32_t lastId_ = kNoId;
  int32_t libraryId_ = kNoId;
  std::string bytes_;
};

}  // namespace

std::string WriteGraph(const Graph& graph, std::string_view libraryName) {
  return Writer(graph).Write(libraryName);
}

}  // namespace valley::nrbf
