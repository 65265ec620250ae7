/*
 * Two nested sample records, and one filled instance of them, give storage code something to
 * write, read back and compare. A visitor passed to Members receives each member's name and a
 * reference to it, so one listing can serve both reading and filling. A member added to a struct
 * takes part in the defaulted equality at once, but a visitor sees it only after it is added to
 * Members too.
 */
#pragma once

#include "engine/storage/record.h"

// Records that between them have every kind of member, for the tests and the fuzzer.
namespace valley::sample {

struct Herd {
  static constexpr std::string_view kClassName = "Herd";
  static constexpr bool kParallelRows = true;

  std::vector<std::string> name;
  std::vector<bool> tame;
  std::vector<glm::vec3> position;
  std::optional<std::vector<glm::vec3>> rotation;
  Grid<NullableText, 2> load;

  void Members(auto& visit) {
    visit("name", name);
    visit("tame", tame);
    visit("position", position);
    visit("rotation", rotation);
    visit("load", load);
  }
  bool operator==(const Herd&) const = default;
};

struct Farm {
  static constexpr std::string_view kClassName = "Farm";

  bool open = false;
  int gold = 0;
  float area = 0;
  NullableText owner;
  glm::vec3 gate{};
  std::optional<glm::vec3> well;
  std::array<std::array<int, 2>, 2> plots{};
  std::vector<NullableText> stalls;
  GenericList<std::string> paths;
  GenericList<int> years;
  Herd goats;
  std::optional<Herd> sheep, cows;

  void Members(auto& visit) {
    visit("open", open);
    visit("gold", gold);
    visit("area", area);
    visit("owner", owner);
    visit("gate", gate);
    visit("well", well);
    visit("plots", plots);
    visit("stalls", stalls);
    visit("paths", paths);
    visit("years", years);
    visit("goats", goats);
    visit("sheep", sheep);
    visit("cows", cows);
  }
  bool operator==(const Farm&) const = default;
};

inline Farm BusyFarm() {
  // The values sit on edge cases: a negative number, a text outside ASCII, an empty text among
  // nulls, and nulls both single and in a run of two. The well and the cows are left out and so
  // hold no value, while the sheep are present with no rows, which equality tells apart.
  return {.open = true,
          .gold = -2,
          .area = 1.5f,
          .owner = "Ян",
          .gate = {1, 2, 3},
          .plots = {{{1, 2}, {3, 4}}},
          .stalls = {std::nullopt, "", std::nullopt, std::nullopt},
          .paths = {"up"},
          .years = {7, 8},
          .goats = {.name = {"Bo"}, .tame = {true}, .position = {{4, 5, 6}}, .load = {{}}},
          .sheep = Herd{}};
}

}  // namespace valley::sample
