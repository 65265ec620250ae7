/*
 * Collects objects and classes into a Graph and spells the type names that the format wants for
 * arrays and lists. Each Add method appends one object, or two for a list, and returns a Reference
 * for the caller to put into the values of a containing object. Finish then names the root and
 * gives the graph away.
 */
#include "engine/storage/nrbf/packer.h"

#include <algorithm>

#include "engine/base/error.h"
#include "engine/storage/nrbf/wire.h"

namespace valley::nrbf {
namespace {

constexpr std::string_view kSystemLibrary =
    "mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";

// Covers the types that Field can give back as a value. Anything else throws, so it cannot get
// into a list or a two-dimensional array.
std::string_view SystemName(const Type& element) {
  if (element.kind == TypeKind::String) return "System.String";
  switch (element.primitive) {
    case Primitive::Boolean: return "System.Boolean";
    case Primitive::Int32: return "System.Int32";
    case Primitive::Single: return "System.Single";
    default: throw Error("no record holds elements of this type");
  }
}

}  // namespace

Type ArrayType(const Type& element, int rank) {
  // Two dimensions have no TypeKind of their own, so the type is declared as a system class by
  // name, such as `System.Single[,]`.
  if (rank == 2)
    return {.kind = TypeKind::SystemClass, .className = fmt::format("{}[,]", SystemName(element))};
  if (element.kind == TypeKind::String) return {TypeKind::StringArray};
  return {TypeKind::PrimitiveArray, element.primitive};
}

Type ListType(const Type& element) {
  return {.kind = TypeKind::SystemClass,
          .className = fmt::format("{}[[{}, {}]]", kListClass, SystemName(element), kSystemLibrary)};
}

Reference Packer::AddString(std::string_view text) {
  return Add({.kind = Object::Kind::String, .text = std::string(text)});
}

// The product of `lengths` must equal the slots that `values` fill; it is not checked here.
Reference Packer::AddArray(Type element, std::vector<int32_t> lengths, std::vector<Value> values) {
  return Add({.kind = Object::Kind::Array,
              .elementType = std::move(element),
              .lengths = std::move(lengths),
              .values = std::move(values)});
}

// The version counts a list's changes: one for each element added.
Reference Packer::AddList(const Type& element, std::vector<Value> values) {
  // Taken before `values` is moved away below.
  const auto size = static_cast<int32_t>(values.size());
  const Type count{TypeKind::Primitive, Primitive::Int32};
  Class layout{.name = ListType(element).className,
               .isSystem = true,
               .members = {{kListItems, ArrayType(element, 1)}, {kListSize, count}, {kListVersion, count}}};
  return AddInstance(std::move(layout), {AddArray(element, {size}, std::move(values)), size, size});
}

// Classes are matched by name alone and the first layout stays, so later instances must bring
// their values in that same member order.
Reference Packer::AddInstance(Class layout, std::vector<Value> values) {
  auto& classes = graph_.classes;
  const auto known =
      std::find_if(classes.begin(), classes.end(), [&](const Class& c) { return c.name == layout.name; });
  // For a new class this is the index that push_back is about to give it.
  const auto classIndex = static_cast<int32_t>(known - classes.begin());
  if (known == classes.end()) classes.push_back(std::move(layout));
  return Add({.kind = Object::Kind::Instance, .classIndex = classIndex, .values = std::move(values)});
}

// Leaves the packer without its graph, hence callable on an rvalue only.
Graph Packer::Finish(Reference root) && {
  graph_.root = root;
  return std::move(graph_);
}

Reference Packer::Add(Object object) {
  graph_.objects.push_back(std::move(object));
  return {static_cast<int32_t>(graph_.objects.size() - 1)};
}

}  // namespace valley::nrbf
