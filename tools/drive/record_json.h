#pragma once

#include <nlohmann/json.hpp>

#include "engine/storage/record.h"

namespace valley {

// A record, or any of its members, under the file's member names and in their order. Grids are nested arrays.
template <class T>
nlohmann::ordered_json RecordJson(const T& value) {
  using Json = nlohmann::ordered_json;
  if constexpr (Record<T>) {
    Json members = Json::object();
    ForEachMember(value, [&](std::string_view name, const auto& member) {
      members[std::string(name)] = RecordJson(member);
    });
    return members;
  } else if constexpr (std::is_arithmetic_v<T> || std::is_same_v<T, std::string>) {
    return value;
  } else if constexpr (std::is_same_v<T, glm::vec3>) {
    return Json::array({value.x, value.y, value.z});
  } else if constexpr (requires { value.has_value(); }) {
    return value ? RecordJson(*value) : Json();
  } else {
    Json elements = Json::array();
    for (const auto& element : value) elements.push_back(RecordJson(element));
    return elements;
  }
}

}  // namespace valley
