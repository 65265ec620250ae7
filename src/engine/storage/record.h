#pragma once

#include <array>
#include <glm/vec3.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A record is a plain struct that names its class and lists its members once, in the order of the file:
//
//   struct CrateData {
//     static constexpr std::string_view kClassName = "CrateData";
//     static constexpr bool kParallelRows = true;  // optional: all arrays must have equally many rows
//     static constexpr size_t kMostRows = 1000;     // optional with them: and no more rows than this
//
//     std::vector<std::string> ID;
//     std::vector<Vec3> position;
//     Grid<NullableText, 6> itemName;
//
//     void Members(auto& visit) {
//       visit("ID", ID);
//       visit("position", position);
//       visit("itemName", itemName);
//     }
//   };
//
//   member                               in the file
//   bool, int, float, std::string        the same
//   std::vector<T>                       T[n], for T one of the above or NullableText
//   std::array<T, N>, Vec3               T[N], float[3]
//   Grid<T, C>, std::vector<Vec3>        T[n, C], float[n, 3]
//   std::array<std::array<T, C>, N>      T[N, C]
//   GenericList<T>                       the class library's list of T
//   another record                       an object of its class
//   std::optional<M>                     M or null, for M anything but bool, int and float
//
// Reading holds a file to these types: fixed sizes are checked, and only what is optional may be null.
// engine/storage/record_codec.h does the reading and writing.
namespace valley {

using NullableText = std::optional<std::string>;

template <class T, size_t Columns>
using Grid = std::vector<std::array<T, Columns>>;

template <class T>
struct GenericList : std::vector<T> {
  using std::vector<T>::vector;
};

template <class T>
concept Record = requires { T::kClassName; };

// Calls `visit(name, value)` for each member, in order. The visitor must leave the values as they are.
template <Record T, class Visitor>
void ForEachMember(const T& record, Visitor&& visit) {
  // The one list also serves reading, so it cannot be const itself.
  const_cast<T&>(record).Members(visit);
}

}  // namespace valley
