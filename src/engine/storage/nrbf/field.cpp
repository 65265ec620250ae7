/*
 * Turns the slots of a parsed graph into checked C++ values. A root Field is made over a Source,
 * and a member or element taken from a Field is a new Field that points back at its parent. That
 * chain costs nothing until something fails, when Path walks it to say where. They share the one
 * Source, so texts and elements taken anywhere in the tree draw on the same allowance.
 */
#include "engine/storage/nrbf/field.h"

#include <algorithm>
#include <cmath>

#include "engine/base/error.h"
#include "engine/storage/nrbf/wire.h"

namespace valley::nrbf {
namespace {

// An element while it is taken out and once it is, at the most; each letter costs a byte besides.
constexpr size_t kElementCost = sizeof(Field) + sizeof(std::optional<std::string>);

// A run is one value for several slots, so a slot number cannot index `values`. With a run of 3
// nulls and then a number, slot 2 gives 2 - 3 = -1 and stops at the run, while slot 3 gives 0,
// moves on, and stops at the number. The slot must be one that the object has, as nothing stops
// the walk at the end.
Value ValueInSlot(const Object& object, ptrdiff_t slot) {
  auto value = object.values.begin();
  while ((slot -= SlotsFilledBy(*value)) >= 0) ++value;
  return *value;
}

}  // namespace

Source::Source(std::string_view bytes) : graph(ReadGraph(bytes)), allowance(kMostUnpacked) {}

// The name is kept as a view, so its characters must outlive the field.
Field::Field(Source& source, std::string_view rootName)
    : source_(&source), value_(source.graph.root), name_(rootName) {}

// For an element, `index` counts row by row through the whole array, whatever its dimensions.
Field::Field(const Field& parent, Value value, std::string_view name, size_t index)
    : source_(parent.source_), value_(value), parent_(&parent), name_(name), index_(index) {}

bool Field::AsBool() const {
  if (const auto* value = std::get_if<bool>(&value_)) return *value;
  FailExpecting("true or false");
}

int Field::AsInt() const {
  if (const auto* value = std::get_if<int32_t>(&value_)) return *value;
  FailExpecting("a whole number");
}

float Field::AsFloat() const {
  const auto* value = std::get_if<float>(&value_);
  if (!value) FailExpecting("a number");
  // Callers can rely on a finite number: NaN and the infinities end here.
  if (!std::isfinite(*value)) Fail("the number is not finite");
  return *value;
}

std::string Field::AsText() const {
  const std::string& text = Expect(Object::Kind::String, "a text").text;
  // Paid before the copy is made, and again for each reference to the same text.
  Spend(text.size());
  return text;
}

// The class that was found is left out of the line: its name could hold anything.
void Field::ExpectClass(std::string_view name) const {
  // A null, a text or an array fails here just as an object of another class does.
  const Object* instance = Find(Object::Kind::Instance);
  if (!instance || source_->graph.classes[instance->classIndex].name != name) {
    FailExpecting(fmt::format("an object of class {}", name));
  }
}

Field Field::operator[](std::string_view member) const {
  const Object& instance = Expect(Object::Kind::Instance, "an object");
  const auto& members = source_->graph.classes[instance.classIndex].members;
  const auto found =
      std::find_if(members.begin(), members.end(), [&](const Member& m) { return m.name == member; });
  if (found == members.end()) Fail(fmt::format("missing member \"{}\"", member));
  // Values stand in the order of their class's members, so the position of the name is also the
  // slot.
  return {*this, ValueInSlot(instance, found - members.begin()), member, 0};
}

void Field::ExpectEqualRows(const std::vector<std::string_view>& members, std::optional<size_t> most) const {
  std::optional<int32_t> rows;
  for (const std::string_view name : members) {
    const Field member = (*this)[name];
    const Object* array = member.Find(Object::Kind::Array);
    // A null or a value of another kind is passed over here and left to the unpacking of that
    // member.
    if (!array) continue;
    if (!rows) rows = array->lengths[0];
    // The first array sets the number: lengths of 4, 4 and 3 fail at the third, under that
    // member's name. Only lengths are compared, so nothing is spent.
    if (array->lengths[0] != *rows)
      member.Fail(fmt::format("expected {} rows, not {}", *rows, array->lengths[0]));
    if (most && size_t(*rows) > *most) member.Fail(fmt::format("{} rows are more than {}", *rows, *most));
  }
}

std::vector<Field> Field::Elements(std::optional<size_t> rows, std::optional<size_t> columns) const {
  const Object& array = Expect(Object::Kind::Array, "an array");
  if (array.lengths.size() != (columns ? 2 : 1))
    Fail(columns ? "expected two dimensions" : "expected one dimension");
  const size_t height = array.lengths.front();
  const size_t width = columns ? array.lengths.back() : 1;
  if (rows && height != *rows) {
    Fail(fmt::format("expected {} {}, not {}", *rows, columns ? "rows" : "elements", height));
  }
  if (columns && width != *columns) Fail(fmt::format("expected {} columns, not {}", *columns, width));
  // The reader holds the product of an array's lengths to the range of int32_t, so this one cannot
  // overflow.
  return FirstElements(array, height * width);
}

std::vector<Field> Field::ListElements() const {
  const Object& list = Expect(Object::Kind::Instance, "a list");
  // The full name goes on with the element type, which is not compared; a wrong element fails when
  // it is asked for its value.
  if (!source_->graph.classes[list.classIndex].name.starts_with(kListClass)) FailExpecting("a list");
  // The reference leads into the graph, so it stays good after the temporary member field is gone.
  const Object& items = (*this)[kListItems].Expect(Object::Kind::Array, "an array");
  const int size = (*this)[kListSize].AsInt();
  // The array may be longer than the list: with 8 items and a size of 5, the last 3 are ignored.
  if (items.lengths.size() != 1 || size < 0 || size > items.lengths[0])
    Fail("the size does not fit the items");
  return FirstElements(items, size);
}

const Object* Field::Find(Object::Kind kind) const {
  const auto* reference = std::get_if<Reference>(&value_);
  return reference && source_->graph[*reference].kind == kind ? &source_->graph[*reference] : nullptr;
}

const Object& Field::Expect(Object::Kind kind, std::string_view what) const {
  if (const Object* object = Find(kind)) return *object;
  FailExpecting(what);
}

std::vector<Field> Field::FirstElements(const Object& array, size_t count) const {
  // Dividing the allowance keeps the multiplication below from overflowing on a huge count.
  if (count > source_->allowance / kElementCost) Fail("too much data to unpack");
  Spend(count * kElementCost);
  std::vector<Field> elements;
  elements.reserve(count);
  for (auto value = array.values.begin(); elements.size() < count; ++value) {
    // The end is fixed before the loop adds to `elements`. A run becomes one field for each slot,
    // cut off at `count`: 10 nulls with 4 elements wanted give 4 fields.
    const size_t end = std::min(count, elements.size() + SlotsFilledBy(*value));
    while (elements.size() < end) elements.push_back({*this, *value, "", elements.size()});
  }
  return elements;
}

void Field::Spend(size_t amount) const {
  // Compared first, since an unsigned subtraction below zero would wrap to a huge allowance.
  if (amount > source_->allowance) Fail("too much data to unpack");
  source_->allowance -= amount;
}

std::string Field::Path() const {
  if (!parent_) return std::string(name_);
  if (!name_.empty()) return fmt::format("{}.{}", parent_->Path(), name_);
  const Object* array = parent_->Find(Object::Kind::Array);
  // A list's elements have the list object as their parent, not its array, and so get a single
  // index too.
  if (!array || array->lengths.size() == 1) return fmt::format("{}[{}]", parent_->Path(), index_);
  // With lengths of 4 and 3, index 10 is row 10 / 3 = 3 and column 10 % 3 = 1.
  return fmt::format("{}[{}, {}]", parent_->Path(), index_ / array->lengths[1], index_ % array->lengths[1]);
}

void Field::Fail(std::string_view problem) const { throw Error("{}: {}", Path(), problem); }

void Field::FailExpecting(std::string_view what) const {
  Fail(fmt::format("expected {}{}", what, IsNull() ? ", not null" : ""));
}

}  // namespace valley::nrbf
