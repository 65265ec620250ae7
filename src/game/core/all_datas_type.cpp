#include "game/core/all_datas_type.h"

#include <algorithm>
#include <cmath>

#include "engine/base/error.h"

namespace valley {
namespace {

// What a save may hold. Within the writer's bounds no rule overflows. The reader's are narrower, by more than
// play can add before the next save: the level threshold grows by half of what experience can be, every
// crate, body and quest reward can be taken, bonuses multiply blows, and what falls stops ten kilometres
// down. No game comes near them either: the valley is a few hundred metres across, a reward or a body's purse
// is a few hundred gold at most, and the bonuses of skills and stats come in tens.
struct Bounds {
  int count;       // any whole number
  int gain;        // what one quest or one purse brings
  int bonus;       // a percentage that is added to a rule's numbers, or a chance
  int multiplier;  // the sneak attack's
  float real;      // any real, a distance in metres or an angle in degrees
};
constexpr Bounds kWritable{.count = 10'000'000,
                           .gain = 10'000'000,
                           .bonus = 10'000'000,
                           .multiplier = 10'000'000,
                           .real = 1'000'000};
constexpr Bounds kLoadable{
    .count = 1'000'000, .gain = 10'000, .bonus = 1'000, .multiplier = 10, .real = 100'000};

int MostFor(std::string_view member, const Bounds& bounds) {
  constexpr std::string_view kGains[] = {"goldReward", "experienceReward", "prestigeReward", "skillPoints",
                                         "amountOfGold"};
  if (member == "stealthAttackModify") return bounds.multiplier;
  if (member.find("Modify") != std::string_view::npos || member.starts_with("chanceFor")) return bounds.bonus;
  if (std::ranges::find(kGains, member) != std::end(kGains)) return bounds.gain;
  return bounds.count;
}

// Names the value as the reader does: `AllDatasType.itemData.itemPosition[3, 1]`.
class Checker {
 public:
  explicit Checker(const Bounds& bounds) : bounds_(bounds) {}

  template <class T>
  void Check(const std::string& path, std::string_view member, const T& value) const {
    if constexpr (Record<T>) {
      ForEachMember(value, [&](std::string_view name, const auto& inner) {
        Check(fmt::format("{}.{}", path, name), name, inner);
      });
      if constexpr (requires { value.Check(); } && !std::is_same_v<T, AllDatasType>) {
        try {
          value.Check();
        } catch (const Error& error) {
          throw Error("{}{}{}", path, StartsWithMember(error.what()) ? "." : ": ", error.what());
        }
      }
    } else if constexpr (std::is_same_v<T, int>) {
      const int most = MostFor(member, bounds_);
      if (value < -most || value > most) throw Error("{}: {} is out of range", path, value);
    } else if constexpr (std::is_same_v<T, float>) {
      if (std::abs(value) > bounds_.real) throw Error("{}: {} is out of range", path, value);
    } else if constexpr (std::is_same_v<T, Vec3>) {
      for (int axis = 0; axis < 3; ++axis) Check(fmt::format("{}[{}]", path, axis), member, value[axis]);
    } else if constexpr (requires { value.has_value(); }) {
      if (value) Check(path, member, *value);
    } else if constexpr (requires { value.begin(); }) {
      size_t row = 0;
      for (const auto& element : value) CheckRow(path, member, row++, element);
    }
  }

 private:
  // A row of a grid gives its cells as `[row, column]`.
  template <class T>
  void CheckRow(const std::string& path, std::string_view member, size_t row, const T& element) const {
    if constexpr (std::is_same_v<T, Vec3>) {
      for (int axis = 0; axis < 3; ++axis)
        Check(fmt::format("{}[{}, {}]", path, row, axis), member, element[axis]);
    } else if constexpr (requires { element.begin(); } && !std::is_convertible_v<T, std::string_view>) {
      size_t column = 0;
      for (const auto& cell : element) Check(fmt::format("{}[{}, {}]", path, row, column++), member, cell);
    } else {
      Check(fmt::format("{}[{}]", path, row), member, element);
    }
  }

  // A record's own line begins with the member it is about, as in "level: ...".
  static bool StartsWithMember(std::string_view line) {
    const size_t colon = line.find(':');
    return colon != std::string_view::npos && line.substr(0, colon).find(' ') == std::string_view::npos;
  }

  const Bounds& bounds_;
};

template <class T>
void CaptureInto(T& record, Scene& scene) {
  if constexpr (requires { T::Capture(scene); }) record = T::Capture(scene);
}

}  // namespace

AllDatasType AllDatasType::Capture(Scene& scene) {
  AllDatasType save;
  const auto capture = [&](std::string_view, auto& record) { CaptureInto(record, scene); };
  save.Members(capture);
  return save;
}

void AllDatasType::Check() const { Checker(kWritable).Check(std::string(kClassName), kClassName, *this); }

void AllDatasType::CheckLoadable() const {
  Checker(kLoadable).Check(std::string(kClassName), kClassName, *this);
}

}  // namespace valley
