#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/base/math.h"

namespace valley {

// The project's content/ folder, or the one that VALLEY_CONTENT names.
std::filesystem::path ContentFolder();

// One value of a TOML file, which knows where it stands. Asking it for what it is not throws an Error that
// gives the file, the line and the field: `content/cast.toml:12: character[3].tag: unknown name "Bandt"`.
class Content {
 public:
  // Reads a file, hands its top table to `read`, and then rejects any field that `read` never asked for.
  template <class Reader>
  static auto Read(const std::filesystem::path& file, Reader&& read) {
    const Content root = Parse(file);
    if constexpr (std::is_void_v<decltype(read(root))>) {
      read(root);
      root.RejectUnread();
    } else {
      auto result = read(root);
      root.RejectUnread();
      return result;
    }
  }

  // A table's field, which must be there.
  Content operator[](std::string_view field) const;
  bool Has(std::string_view field) const;
  // A table's fields in the order of the file.
  std::vector<std::pair<std::string, Content>> Fields() const;
  bool IsList() const;
  std::vector<Content> Elements() const;
  // The elements of a list that may be left out.
  std::vector<Content> List(std::string_view field) const;

  // T is bool, int, float, std::string, Vec2 or Vec3.
  template <class T>
  T As() const;
  template <class T>
  T Or(std::string_view field, T fallback) const {
    return Has(field) ? (*this)[field].template As<T>() : fallback;
  }
  template <class T>
  std::vector<T> AsList() const {
    std::vector<T> values;
    for (const Content& element : Elements()) values.push_back(element.As<T>());
    return values;
  }
  // The entry of `choices` that this text names; `nameOf` gives an entry's name.
  template <class Choices, class NameOf>
  const auto& OneOf(const Choices& choices, NameOf nameOf) const;
  // The same for a table of names and values.
  template <class T, size_t N>
  T OneOf(const std::pair<std::string_view, T> (&choices)[N]) const {
    return OneOf(choices, &std::pair<std::string_view, T>::first).second;
  }

  [[noreturn]] void Fail(std::string_view problem) const;

 private:
  struct Node;

  explicit Content(std::shared_ptr<const Node> node) : node_(std::move(node)) {}
  static Content Parse(const std::filesystem::path& file);
  void RejectUnread() const;

  std::shared_ptr<const Node> node_;
};

template <>
bool Content::As() const;
template <>
int Content::As() const;
template <>
float Content::As() const;
template <>
std::string Content::As() const;
template <>
Vec2 Content::As() const;
template <>
Vec3 Content::As() const;

template <class Choices, class NameOf>
const auto& Content::OneOf(const Choices& choices, NameOf nameOf) const {
  const auto name = As<std::string>();
  for (const auto& choice : choices) {
    if (std::invoke(nameOf, choice) == name) return choice;
  }
  Fail("unknown name \"" + name + "\"");
}

}  // namespace valley
