#include "game/core/all_datas_type.h"

#include <algorithm>
#include <cmath>
#include <optional>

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
// The rows of a record are held to its kMostRows both ways: play never goes past them, so what loads saves.
constexpr Bounds kWritable{.count = 10'000'000,
                           .gain = 10'000'000,
                           .bonus = 10'000'000,
                           .multiplier = 10'000'000,
                           .real = 1'000'000};
constexpr Bounds kLoadable{
    .count = 1'000'000, .gain = 10'000, .bonus = 1'000, .multiplier = 10, .real = 100'000};

// The rows of a record whose members are parallel: those of its first list.
template <class T>
size_t RowsOf(const T& record) {
  std::optional<size_t> rows;
  ForEachMember(record, [&](std::string_view, const auto& member) {
    if constexpr (requires { member.size(); } && !std::is_same_v<decltype(member), const std::string&>) {
      if (!rows) rows = member.size();
    }
  });
  return rows.value_or(0);
}

int MostFor(std::string_view member, const Bounds& bounds) {
  constexpr std::string_view kGains[] = {"goldReward", "experienceReward", "prestigeReward", "skillPoints",
                                         "amountOfGold"};
  if (member == "stealthAttackModify") return bounds.multiplier;
  if (member.find("Modify") != std::string_view::npos || member.starts_with("chanceFor")) return bounds.bonus;
  if (std::ranges::find(kGains, member) != std::end(kGains)) return bounds.gain;
  return bounds.count;
}

// Where a value stands, put into words as the reader does (`AllDatasType.itemData.itemPosition[3, 1]`) only
// when it is refused.
struct Place {
  const Place* outer = nullptr;
  std::string_view member;  // of a record; or else an element, at [row] or [row, column]
  size_t row = 0;
  std::optional<size_t> column;

  std::string Text() const {
    if (!outer) return std::string(member);
    if (!member.empty()) return fmt::format("{}.{}", outer->Text(), member);
    if (!column) return fmt::format("{}[{}]", outer->Text(), row);
    return fmt::format("{}[{}, {}]", outer->Text(), row, *column);
  }
};

class Checker {
 public:
  explicit Checker(const Bounds& bounds) : bounds_(bounds) {}

  // `member` is the innermost record member that holds the value.
  template <class T>
  void Check(const Place& place, std::string_view member, const T& value) const {
    if constexpr (requires { T::kMostRows; }) {
      if (const size_t rows = RowsOf(value); rows > T::kMostRows)
        throw Error("{}: {} rows are more than {}", place.Text(), rows, T::kMostRows);
    }
    if constexpr (Record<T>) {
      ForEachMember(value, [&](std::string_view name, const auto& inner) {
        Check(Place{.outer = &place, .member = name}, name, inner);
      });
      if constexpr (requires { value.Check(); } && !std::is_same_v<T, AllDatasType>) {
        try {
          value.Check();
        } catch (const Error& error) {
          throw Error("{}{}{}", place.Text(), StartsWithMember(error.what()) ? "." : ": ", error.what());
        }
      }
    } else if constexpr (std::is_same_v<T, int>) {
      const int most = MostFor(member, bounds_);
      if (value < -most || value > most) throw Error("{}: {} is out of range", place.Text(), value);
    } else if constexpr (std::is_same_v<T, float>) {
      if (std::abs(value) > bounds_.real) throw Error("{}: {} is out of range", place.Text(), value);
    } else if constexpr (std::is_same_v<T, Vec3>) {
      for (size_t axis = 0; axis < 3; ++axis) Check(Place{.outer = &place, .row = axis}, member, value[axis]);
    } else if constexpr (requires { value.has_value(); }) {
      if (value) Check(place, member, *value);
    } else if constexpr (requires { value.begin(); } && !std::is_same_v<T, std::string>) {
      size_t row = 0;
      for (const auto& element : value) CheckRow(place, member, row++, element);
    }
  }

 private:
  // A row of a grid gives its cells as `[row, column]`.
  template <class T>
  void CheckRow(const Place& place, std::string_view member, size_t row, const T& element) const {
    if constexpr (std::is_same_v<T, Vec3>) {
      for (size_t axis = 0; axis < 3; ++axis)
        Check(Place{.outer = &place, .row = row, .column = axis}, member, element[axis]);
    } else if constexpr (requires { element.size(); } && !std::is_same_v<T, std::string>) {
      for (size_t column = 0; column < element.size(); ++column)
        Check(Place{.outer = &place, .row = row, .column = column}, member, element[column]);
    } else {
      Check(Place{.outer = &place, .row = row}, member, element);
    }
  }

  // A record's own line begins with the member it is about, as in "level: ...".
  static bool StartsWithMember(std::string_view line) {
    const size_t colon = line.find(':');
    return colon != std::string_view::npos && line.substr(0, colon).find(' ') == std::string_view::npos;
  }

  const Bounds& bounds_;
};

}  // namespace

// The records are built with the player first; each of them only reads the scene, so the order leaves the
// bytes as they are, and the file keeps the order of Members.
AllDatasType AllDatasType::Capture(Scene& scene) {
  AllDatasType save;
  save.playerData = PlayerData::Capture(scene);
  save.civilianData = CivilianData::Capture(scene);
  save.guardData = GuardData::Capture(scene);
  save.itemData = ItemData::Capture(scene);
  save.lootCrateData = LootCrateData::Capture(scene);
  save.inventoryData = InventoryData::Capture(scene);
  save.skillData = SkillData::Capture(scene);
  save.questsData = QuestsData::Capture(scene);
  save.dialogueManagerData = DialogueManagerData::Capture(scene);
  save.specialData = SpecialData::Capture(scene);
  save.gameManagerData = GameManagerData::Capture(scene);
  save.animalData = AnimalData::Capture(scene);
  save.birdsData = BirdsData::Capture(scene);
  save.cloudData = CloudData::Capture(scene);
  return save;
}

void AllDatasType::Check() const { Checker(kWritable).Check(Place{.member = kClassName}, kClassName, *this); }

// The letters of every text of a record.
template <class T>
static size_t LettersOf(const T& value) {
  if constexpr (std::is_same_v<T, std::string>) {
    return value.size();
  } else if constexpr (Record<T>) {
    size_t letters = 0;
    ForEachMember(value, [&](std::string_view, const auto& member) { letters += LettersOf(member); });
    return letters;
  } else if constexpr (requires { value.has_value(); }) {
    return value ? LettersOf(*value) : 0;
  } else if constexpr (requires { value.begin(); } && !std::is_same_v<T, Vec3>) {
    size_t letters = 0;
    for (const auto& element : value) letters += LettersOf(element);
    return letters;
  } else {
    return 0;
  }
}

size_t AllDatasType::Letters() const { return LettersOf(*this); }

void AllDatasType::CheckLoadable() const {
  Checker(kLoadable).Check(Place{.member = kClassName}, kClassName, *this);
  if (const size_t letters = Letters(); letters > kMostLoadedLetters)
    throw Error("{}: its texts hold {} letters, more than {}", kClassName, letters, kMostLoadedLetters);
}

}  // namespace valley
