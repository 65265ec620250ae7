/*
 * Chooses at compile time, by a member's C++ type, how it travels to and from a graph. A record's
 * Mapping runs visitors over its members, and each visitor hands the member on to the Mapping of
 * its own type, so nested records recurse. Packing adds the inner objects to the Packer first and
 * returns the value for the outer slot; unpacking goes from the outer Field inwards and leaves the
 * checks of kind, size and allowance to Field.
 */
#pragma once

#include "engine/storage/nrbf/field.h"
#include "engine/storage/nrbf/packer.h"
#include "engine/storage/record.h"

// For each type that a member can have: how it is declared, packed into a graph and unpacked from one.
namespace valley::nrbf {

// Left undefined, so a member of a type without a specialization does not compile.
template <class T>
struct Mapping;

// `T` must be one of the alternatives of Value, and `As` is the Field method that checks for that
// same alternative.
template <class T, Primitive Code, T (Field::*As)() const>
struct PrimitiveMapping {
  static Type Declare() { return {TypeKind::Primitive, Code}; }
  // A primitive sits in the slot itself, so the packer gets no object for it.
  static Value Pack(Packer&, T value) { return value; }
  static T Unpack(const Field& field) { return (field.*As)(); }
};
template <>
struct Mapping<bool> : PrimitiveMapping<bool, Primitive::Boolean, &Field::AsBool> {};
template <>
struct Mapping<int> : PrimitiveMapping<int, Primitive::Int32, &Field::AsInt> {};
template <>
struct Mapping<float> : PrimitiveMapping<float, Primitive::Single, &Field::AsFloat> {};

template <>
struct Mapping<std::string> {
  static Type Declare() { return {TypeKind::String}; }
  // Each text becomes an object of its own, even when an equal one was added before.
  static Value Pack(Packer& packer, const std::string& text) { return packer.AddString(text); }
  static std::string Unpack(const Field& field) { return field.AsText(); }
};

template <class T>
struct Mapping<std::optional<T>> {
  // A slot declared as primitive is read as bare bytes with no record before them, which leaves no
  // way to mark a null.
  static_assert(!std::is_arithmetic_v<T>, "A primitive cannot be null.");

  // The declaration does not show that the member may be null; only the value does.
  static Type Declare() { return Mapping<T>::Declare(); }
  static Value Pack(Packer& packer, const std::optional<T>& value) {
    if (!value) return Nulls{};
    return Mapping<T>::Pack(packer, *value);
  }
  static std::optional<T> Unpack(const Field& field) {
    if (field.IsNull()) return std::nullopt;
    return Mapping<T>::Unpack(field);
  }
};

// An array's elements are either single cells or rows of a fixed number of cells.
template <class T>
struct RowShape {
  using Cell = T;
  // Empty means that the array has one dimension.
  static constexpr std::optional<size_t> kColumns{};
  static const T& At(const T& cell, size_t) { return cell; }
  static T Unpack(const Field* cell) { return Mapping<T>::Unpack(*cell); }
};

// Serves row types that can be indexed and value-initialized, whether or not they are a
// std::array.
template <class Row, class T, size_t Columns>
struct FixedRowShape {
  using Cell = T;
  static constexpr std::optional<size_t> kColumns = Columns;
  static const T& At(const Row& row, size_t column) { return row[column]; }
  // `cells` must point at the first of `Columns` fields that follow one another.
  static Row Unpack(const Field* cells) {
    Row row{};
    for (size_t column = 0; column < Columns; ++column) row[column] = Mapping<T>::Unpack(cells[column]);
    return row;
  }
};
template <class T, size_t N>
struct RowShape<std::array<T, N>> : FixedRowShape<std::array<T, N>, T, N> {};
template <>
struct RowShape<glm::vec3> : FixedRowShape<glm::vec3, float, 3> {};

template <class Array, class Row>
struct ArrayMapping {
  using Shape = RowShape<Row>;
  using CellMapping = Mapping<typename Shape::Cell>;
  static_assert(!Record<typename Shape::Cell>, "Arrays hold primitives and texts only.");
  // The cells that a type has as a row are its rows when it is the whole member: a glm::vec3 is an
  // array of 3, while a vector has no fixed number.
  static constexpr std::optional<size_t> kFixedRows = RowShape<Array>::kColumns;
  static constexpr size_t kWidth = Shape::kColumns.value_or(1);

  static Type Declare() { return ArrayType(CellMapping::Declare(), Shape::kColumns ? 2 : 1); }

  static Value Pack(Packer& packer, const Array& array) {
    std::vector<int32_t> lengths{static_cast<int32_t>(CountRows(array))};
    if (Shape::kColumns) lengths.push_back(kWidth);
    return packer.AddArray(CellMapping::Declare(), std::move(lengths), PackCells(packer, array));
  }

  static Array Unpack(const Field& field) { return UnpackCells(field.Elements(kFixedRows, Shape::kColumns)); }

 protected:
  static size_t CountRows(const Array& array) {
    // Settled at compile time, so a type with fixed rows needs no size().
    if constexpr (kFixedRows) {
      return *kFixedRows;
    } else {
      return array.size();
    }
  }

  static std::vector<Value> PackCells(Packer& packer, const Array& array) {
    std::vector<Value> cells(CountRows(array) * kWidth);
    for (size_t i = 0; i < cells.size(); ++i) {
      // A vector of 4 glm::vec3 makes 12 cells with lengths 4 and 3; cell 7 is row 7 / 3 = 2,
      // column 7 % 3 = 1.
      cells[i] = CellMapping::Pack(packer, Shape::At(array[i / kWidth], i % kWidth));
    }
    return cells;
  }

  static Array UnpackCells(const std::vector<Field>& cells) {
    Array array{};
    // Field::Elements has already checked the width, so the division leaves no remainder. For a
    // type of fixed rows it has checked the height too, so the loop below stays within `cells`.
    if constexpr (!kFixedRows) array.resize(cells.size() / kWidth);
    for (size_t row = 0; row < CountRows(array); ++row) array[row] = Shape::Unpack(&cells[row * kWidth]);
    return array;
  }
};
template <class T>
struct Mapping<std::vector<T>> : ArrayMapping<std::vector<T>, T> {};
template <class T, size_t N>
struct Mapping<std::array<T, N>> : ArrayMapping<std::array<T, N>, T> {};
template <>
struct Mapping<glm::vec3> : ArrayMapping<glm::vec3, float> {};

// Shares the handling of cells with arrays but hides the base's Declare, Pack and Unpack, since a
// list is an object around its array.
template <class T>
struct Mapping<GenericList<T>> : ArrayMapping<GenericList<T>, T> {
  static_assert(!RowShape<T>::kColumns, "Lists hold primitives and texts only.");

  static Type Declare() { return ListType(Mapping<T>::Declare()); }
  static Value Pack(Packer& packer, const GenericList<T>& list) {
    return packer.AddList(Mapping<T>::Declare(), Mapping::PackCells(packer, list));
  }
  static GenericList<T> Unpack(const Field& field) { return Mapping::UnpackCells(field.ListElements()); }
};

// The two visitors serve all records, so each is compiled once for a type of member.
struct MemberPacker {
  // `layout.members` and `values` grow together, so that value i belongs to member i.
  Packer& packer;
  Class layout;
  std::vector<Value> values;

  template <class T>
  void operator()(std::string_view name, const T& value) {
    layout.members.push_back({std::string(name), Mapping<T>::Declare()});
    values.push_back(Mapping<T>::Pack(packer, value));
  }
};

struct MemberNames {
  std::vector<std::string_view> names;

  // The value is ignored; the parameter is there to fit the call that Members makes.
  template <class T>
  void operator()(std::string_view name, T&) {
    names.push_back(name);
  }
};

struct MemberUnpacker {
  const Field& instance;

  template <class T>
  void operator()(std::string_view name, T& value) {
    // Members are looked up by name, so their order in the file does not matter and extra ones are
    // ignored, while a missing one fails.
    value = Mapping<T>::Unpack(instance[name]);
  }
};

template <Record T>
constexpr std::optional<size_t> MostRows() {
  // A record type need not declare kMostRows; without it the number of rows is bounded by the
  // allowance alone.
  if constexpr (requires { T::kMostRows; }) {
    return T::kMostRows;
  } else {
    return std::nullopt;
  }
}

template <Record T>
struct Mapping<T> {
  static Type Declare() { return {.kind = TypeKind::Class, .className = std::string(T::kClassName)}; }

  static Reference Pack(Packer& packer, const T& record) {
    MemberPacker members{packer, {std::string(T::kClassName)}};
    ForEachMember(record, members);
    // By now the objects that the members refer to are in the graph, so a record comes after its
    // parts.
    return packer.AddInstance(std::move(members.layout), std::move(members.values));
  }

  static T Unpack(const Field& field) {
    // Checked first, so that an object of another class is reported as such and not as one with a
    // missing member.
    field.ExpectClass(T::kClassName);
    T record{};
    // The rows are counted before any is taken out.
    if constexpr (requires { requires T::kParallelRows; }) {
      MemberNames members;
      record.Members(members);
      field.ExpectEqualRows(members.names, MostRows<T>());
    }
    MemberUnpacker members{field};
    record.Members(members);
    return record;
  }
};

}  // namespace valley::nrbf
