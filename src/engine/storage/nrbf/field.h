#pragma once

#include <optional>

#include "engine/storage/nrbf/graph.h"

namespace valley::nrbf {

// A graph that is being unpacked. Runs of nulls and shared references let a few bytes stand for a great many,
// so every element and every letter that is taken out is paid for, in the memory it takes, from an allowance
// of kMostUnpacked. It is the same for every file, however long: what a file holds besides what is taken out
// buys nothing. Records that bound their rows are refused past them before anything is taken out.
inline constexpr size_t kMostUnpacked = 32 << 20;

struct Source {
  explicit Source(std::string_view bytes);

  Graph graph;
  size_t allowance;
};

// One value of a graph, which knows where it stands. Asking it for what it is not throws an Error that gives
// the path: `Save.guards.position[3, 1]: the number is not finite`. It must not outlive the field it came
// from.
class Field {
 public:
  Field(Source& source, std::string_view rootName);

  bool IsNull() const { return std::holds_alternative<Nulls>(value_); }
  bool AsBool() const;
  int AsInt() const;
  float AsFloat() const;
  std::string AsText() const;

  void ExpectClass(std::string_view name) const;
  Field operator[](std::string_view member) const;
  // Those of its members that are arrays must agree in their first dimension, and have at most `most` rows.
  void ExpectEqualRows(const std::vector<std::string_view>& members, std::optional<size_t> most) const;

  // An array's elements row by row. With `columns` it must have two dimensions, otherwise one.
  std::vector<Field> Elements(std::optional<size_t> rows, std::optional<size_t> columns) const;
  std::vector<Field> ListElements() const;

 private:
  Field(const Field& parent, Value value, std::string_view name, size_t index);

  const Object* Find(Object::Kind kind) const;
  const Object& Expect(Object::Kind kind, std::string_view what) const;
  std::vector<Field> FirstElements(const Object& array, size_t count) const;
  void Spend(size_t amount) const;
  std::string Path() const;
  [[noreturn]] void Fail(std::string_view problem) const;
  [[noreturn]] void FailExpecting(std::string_view what) const;

  Source* source_;
  Value value_;
  const Field* parent_ = nullptr;
  std::string_view name_;  // empty for an element
  size_t index_ = 0;       // of an element
};

}  // namespace valley::nrbf
