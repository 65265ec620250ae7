/*
 * Turns a TOML file into a tree of nodes that remember their line and path, and checks what is
 * asked of them. A Content is a light view of one node. Asking for a field or an element marks its
 * node as read, so that RejectUnread can walk the tree afterwards and refuse a field that nobody
 * asked for. A missing or malformed file is reported by Parse, a wrong value or field by Fail.
 */
#include "engine/storage/content.h"

#include <toml++/toml.h>

#include <algorithm>
#include <cmath>
#include <variant>

#include "engine/base/error.h"

namespace valley {

// One value and its place in the file. Nodes are shared, so a Content keeps its own part of the
// tree alive after the root is gone.
struct Content::Node {
  enum class Kind { Value, List, Table };

  std::string file;
  uint32_t line = 0, column = 0;
  std::string path;  // from the top of the file
  std::string key;   // within its table
  Kind kind = Kind::Value;
  // Stays empty for lists, tables and TOML's dates and times, so the conversions to a single value
  // fail on them.
  std::variant<std::monostate, bool, int64_t, double, std::string> value;
  std::vector<std::shared_ptr<const Node>> children;
  // Mutable because the tree is const once built, yet reading has to leave its mark.
  mutable bool read = false;

  static std::shared_ptr<const Node> From(const toml::node& source, const std::string& file, std::string path,
                                          std::string key);
  const std::shared_ptr<const Node>* Field(std::string_view name) const;
};

std::shared_ptr<const Content::Node> Content::Node::From(const toml::node& source, const std::string& file,
                                                         std::string path, std::string key) {
  const toml::source_position start = source.source().begin;
  Node node{file, start.line, start.column, std::move(path), std::move(key)};
  if (const toml::table* table = source.as_table()) {
    node.kind = Kind::Table;
    for (const auto& [name, field] : *table) {
      const std::string text(name.str());
      // Within the list element `character[3]`, the field `tag` gets the path `character[3].tag`;
      // a field of the top table has no dot before it.
      node.children.push_back(From(field, file, node.path.empty() ? text : node.path + "." + text, text));
    }
    // toml++ keeps a table sorted by key, so the order of the file is restored from the positions.
    std::sort(node.children.begin(), node.children.end(), [](const auto& a, const auto& b) {
      return std::pair(a->line, a->column) < std::pair(b->line, b->column);
    });
  } else if (const toml::array* list = source.as_array()) {
    node.kind = Kind::List;
    for (const toml::node& element : *list) {
      // The number of children before the push is the new element's index.
      node.children.push_back(
          From(element, file, fmt::format("{}[{}]", node.path, node.children.size()), ""));
    }
  }
  if (const auto* value = source.as_boolean()) node.value = value->get();
  if (const auto* value = source.as_integer()) node.value = value->get();
  if (const auto* value = source.as_floating_point()) node.value = value->get();
  if (const auto* value = source.as_string()) node.value = value->get();
  return std::make_shared<const Node>(std::move(node));
}

// Gives null for a node that is no table as well as for an absent name, so Has is plainly false on
// a list or a number. The pointer leads into `children` and lasts as long as this node.
const std::shared_ptr<const Content::Node>* Content::Node::Field(std::string_view name) const {
  if (kind != Kind::Table) return nullptr;
  const auto found =
      std::find_if(children.begin(), children.end(), [&](const auto& c) { return c->key == name; });
  return found == children.end() ? nullptr : &*found;
}

Content Content::Parse(const std::filesystem::path& file) {
  std::error_code ignored;
  if (!std::filesystem::is_regular_file(file, ignored)) throw Error("{}: the file is missing", file.string());
  try {
    return Content(Node::From(toml::parse_file(file.string()), file.string(), "", ""));
  } catch (const toml::parse_error& error) {
    throw Error("{}:{}: {}", file.string(), error.source().begin.line, error.description());
  }
}

void Content::RejectUnread() const {
  for (const auto& child : node_->children) {
    // Fail throws, so the walk goes down only into children that were read.
    if (!child->read) Content(child).Fail("unknown field");
    Content(child).RejectUnread();
  }
}

void Content::Fail(std::string_view problem) const {
  throw Error("{}:{}: {}{}{}", node_->file, node_->line, node_->path, node_->path.empty() ? "" : ": ",
              problem);
}

Content Content::operator[](std::string_view field) const {
  if (node_->kind != Node::Kind::Table) Fail("expected a table");
  const auto* found = node_->Field(field);
  if (!found) Fail(fmt::format("missing field \"{}\"", field));
  (*found)->read = true;
  return Content(*found);
}

// Leaves the field unmarked: one that is tested for but never fetched is still rejected as
// unknown.
bool Content::Has(std::string_view field) const { return node_->Field(field) != nullptr; }

std::vector<std::pair<std::string, Content>> Content::Fields() const {
  if (node_->kind != Node::Kind::Table) Fail("expected a table");
  std::vector<std::pair<std::string, Content>> fields;
  for (const auto& child : node_->children) {
    // Marks the fields themselves, not what lies inside them, which the caller must still ask for.
    child->read = true;
    fields.emplace_back(child->key, Content(child));
  }
  return fields;
}

bool Content::IsList() const { return node_->kind == Node::Kind::List; }

std::vector<Content> Content::Elements() const {
  if (node_->kind != Node::Kind::List) Fail("expected a list");
  std::vector<Content> elements;
  for (const auto& child : node_->children) {
    child->read = true;
    elements.push_back(Content(child));
  }
  return elements;
}

std::vector<Content> Content::List(std::string_view field) const {
  // Only absence gives an empty list; a field that is there but is no list fails.
  return Has(field) ? (*this)[field].Elements() : std::vector<Content>();
}

template <>
bool Content::As() const {
  if (const auto* value = std::get_if<bool>(&node_->value)) return *value;
  Fail("expected true or false");
}

template <>
int Content::As() const {
  const auto* value = std::get_if<int64_t>(&node_->value);
  // A number beyond int's range, such as 3000000000, fails here instead of being cut down by the
  // cast.
  if (!value || !std::in_range<int>(*value)) Fail("expected a whole number");
  return static_cast<int>(*value);
}

template <>
float Content::As() const {
  // A whole number will do for a float, so content may say 2 for 2.0.
  if (const auto* whole = std::get_if<int64_t>(&node_->value)) return static_cast<float>(*whole);
  const auto* value = std::get_if<double>(&node_->value);
  // The comparison is negated so that NaN, which compares false with everything, fails too, as do
  // infinity and 1e39, which is beyond a float.
  if (!value || !(std::abs(*value) <= std::numeric_limits<float>::max())) Fail("expected a number");
  return static_cast<float>(*value);
}

template <>
std::string Content::As() const {
  if (const auto* value = std::get_if<std::string>(&node_->value)) return *value;
  Fail("expected a text");
}

template <>
Vec2 Content::As() const {
  // An element that is no number fails with its own line and index, a wrong count with those of
  // the list.
  const auto numbers = AsList<float>();
  if (numbers.size() != 2) Fail("expected two numbers");
  return {numbers[0], numbers[1]};
}

template <>
Vec3 Content::As() const {
  const auto numbers = AsList<float>();
  if (numbers.size() != 3) Fail("expected three numbers");
  return {numbers[0], numbers[1], numbers[2]};
}

}  // namespace valley
