#include <fmt/core.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iostream>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>

#include "game/core/achievement_ids.h"
#include "playthrough/drive_process.h"

namespace valley {
namespace {

using Json = nlohmann::json;
using namespace AchievementIds;

// Each game goes from the logo to the epilogue as a player would; between them they unlock everything.
struct Game {
  const char* heroClass;
  std::vector<Achievement> unlocks;
  friend void PrintTo(const Game& game, std::ostream* out) { *out << game.heroClass; }
};
const Game kGames[] = {
    {"robber",
     {achievement_first_adventure, achievement_robber, achievement_find_traitor, achievement_kill_solovey,
      achievement_kill_bandits, achievement_supply, achievement_artelit__mushroom, achievement_get_orders,
      achievement_assault, achievement_craft, achievement_skill, achievement_stat, achievement_complete,
      achievement_masterrobber}},
    {"paladin",
     {achievement_first_adventure, achievement_paladin, achievement_find_traitor,
      achievement_solovey_arrested, achievement_help_sister, achievement_shrine, achievement_survey,
      achievement_traitor, achievement_storm, achievement_skill, achievement_stat, achievement_complete,
      achievement_the_great_paladin}},
    {"mage",
     {achievement_first_adventure, achievement_mage, achievement_find_traitor,
      achievement_solovey_runned_away, achievement_crypt, achievement_clear_the_crypt,
      achievement_kill_bandits, achievement_survey, achievement_craft, achievement_skill, achievement_stat,
      achievement_complete, achievement_archimage}},
};

// What a reload may change: the birds, clouds and rabbits move on while the valley is made again, and a
// rabbit that meets someone on the way turns and runs somewhere else; and the camera takes up its own level
// pitch.
constexpr const char* kMovesDuringALoad[] = {"/birdsData/position",     "/cloudData/position",
                                             "/animalData/position",    "/animalData/rotation",
                                             "/animalData/destination", "/playerData/cameraRotation/0"};
// Those who walk the valley set out afresh from where a load puts them: one who patrols goes on to his next
// point from there, and one who has arrived, or lies dead, stays where he is. So where their feet were
// taking them may become the place they stand, but nowhere else.
constexpr const char* kSetOutAfresh[] = {"guardData", "civilianData"};
// Angles go through the file as quaternions, positions as they are; whole numbers come back exactly.
constexpr double kTolerance = 1e-3;

uint64_t Seed() {
  const char* seed = std::getenv("VALLEY_SEED");
  return seed ? std::stoull(seed) : 1;
}

// Every difference between two records, as paths to the members that differ.
void Differences(const Json& before, const Json& after, const std::string& path,
                 std::vector<std::string>& out) {
  if (std::ranges::any_of(kMovesDuringALoad, [&](const char* moving) { return path.starts_with(moving); }))
    return;
  if (before.is_number() && after.is_number()) {
    const double a = before.get<double>(), b = after.get<double>();
    const bool whole = before.is_number_integer() && after.is_number_integer();
    if (whole ? before != after : std::abs(a - b) > kTolerance * std::max(1.0, std::abs(a)))
      out.push_back(fmt::format("{}: {} then {}", path, before.dump(), after.dump()));
  } else if (before.is_structured() && before.type() == after.type() && before.size() == after.size()) {
    for (auto it = before.begin(); it != before.end(); ++it) {
      const std::string key =
          before.is_object() ? it.key() : std::to_string(std::distance(before.begin(), it));
      const Json& other = before.is_object() ? after.value(key, Json()) : after[std::stoul(key)];
      Differences(*it, other, fmt::format("{}/{}", path, key), out);
    }
  } else if (before != after) {
    out.push_back(
        fmt::format("{}: {} then {}", path, before.dump().substr(0, 200), after.dump().substr(0, 200)));
  }
}

// The quests open in these records, by row, with their names. The main quest is always open.
using Quests = std::map<size_t, std::string>;
Quests OpenQuests(const Json& records) {
  Quests open;
  if (!records.contains("questsData")) return open;
  const Json& quests = records["questsData"];
  for (size_t row = 0; row < quests["isActive"].size(); ++row)
    if (quests["isActive"][row])
      open[row] = quests["questName"][row].is_string() ? quests["questName"][row] : "";
  return open;
}

// A quest that was taken has failed when it is neither open nor done.
Quests FailedQuests(const Json& records, const Quests& taken) {
  Quests failed;
  if (!records.contains("questsData")) return failed;
  const Quests open = OpenQuests(records);
  for (const auto& [row, name] : taken)
    if (!open.contains(row) && !records["questsData"]["questCompleted"][row]) failed[row] = name;
  return failed;
}

bool IsDead(const Json& records) {
  return records.contains("playerData") && records["playerData"]["currentHealth"] <= 0;
}

bool Alike(const Json& before, const Json& after) {
  std::vector<std::string> differences;
  Differences(before, after, "", differences);
  return differences.empty();
}

// The records after a load, with each destination that became the place one stands put back as it was.
Json SetOutFromWhereTheyStand(const Json& before, Json after) {
  for (const char* kind : kSetOutAfresh) {
    if (!before.contains(kind) || !after.contains(kind)) continue;
    const Json& was = before.at(kind).at("destination");
    Json& now = after.at(kind);
    for (size_t row = 0; row < std::min(was.size(), now.at("destination").size()); ++row) {
      Json& destination = now.at("destination").at(row);
      if (Alike(destination, now.at("position").at(row))) destination = was.at(row);
    }
  }
  return after;
}

class Playthrough : public testing::TestWithParam<Game> {
 protected:
  // One command for both games; they must answer alike.
  Json Ask(const std::string& line) {
    for (DriveProcess& game : games_) game.Send(line);
    const std::string first = games_[0].Answer(), second = games_[1].Answer();
    if (first != second)
      throw Error("line {}: the same seed gave two games:\n{}\n{}", number_, first, second);
    return Json::parse(first);
  }

  // Saving, loading and saving again gives the same records; answers with those records.
  Json Reload(int slot) {
    Json before = Ask("state")["records"];
    Ask(fmt::format("load {}", slot));
    const Json after = Ask("state")["records"];
    std::vector<std::string> differences;
    Differences(before, SetOutFromWhereTheyStand(before, after), "", differences);
    EXPECT_THAT(differences, testing::IsEmpty()) << "a reload at line " << number_;
    return before;
  }

  // Quests are taken only by answers in a conversation, so a look after each click sees every quest taken.
  void NoteTakenQuests() {
    const Json state = Ask("state");
    if (state.contains("records")) taken_.merge(OpenQuests(state["records"]));
  }

  struct Checkpoint {
    int slot = -1;
    size_t line = 0;       // of the save, from 0
    Quests taken, failed;  // as they were at the save
    int retries = 0;
  };
  static constexpr int kMostRetries = 2;  // from each save

  // Why a refused command means that a fight was lost, or nothing when it means a fault: the player lies
  // dead; a foe who had to fall still stands; or an answer is not offered because a quest that was taken has
  // failed since a save. A lost fight is played again from the last save, twice at most, and then from the
  // one before, since the last may have been made when the fight could no longer be won; for a failed quest,
  // only a save made before it failed will do.
  struct Loss {
    std::string why;
    Checkpoint* from = nullptr;  // the save to play again from, if one is left
  };
  std::optional<Loss> LossBehind(const std::string& verb, const std::string& error, const Json& records) {
    const auto untried = [](const Checkpoint& save) { return save.retries < kMostRetries; };
    const auto last = [&](const auto& usable) {
      const auto found = std::find_if(saves_.rbegin(), saves_.rend(), usable);
      return found == saves_.rend() ? nullptr : &*found;
    };
    if (IsDead(records)) return Loss{"the player is dead", last(untried)};
    if (verb == "dead" && error.ends_with("still stands")) return Loss{"the foe still stands", last(untried)};
    if (verb != "click") return std::nullopt;
    const Quests failed = FailedQuests(records, taken_);
    if (failed.empty()) return std::nullopt;
    const auto failedSince = [&](const Checkpoint& save) {
      return std::ranges::any_of(failed,
                                 [&](const auto& quest) { return !save.failed.contains(quest.first); });
    };
    std::string names;
    for (const auto& [row, name] : failed) names += fmt::format("{}\"{}\"", names.empty() ? "" : ", ", name);
    return Loss{fmt::format("a quest has failed ({})", names),
                last([&](const Checkpoint& save) { return untried(save) && failedSince(save); })};
  }

  // From wherever the loss left the player: he closes what is open before he pauses.
  void LoadAgain(int slot) {
    for (const char* wayOut : {"", "Bye", "Back", "Close"}) {
      if (*wayOut) Ask(fmt::format("click {}", wayOut));  // fails harmlessly where it is not shown
      if (Ask(fmt::format("load {}", slot))["ok"]) return;
    }
    throw Error("line {}: save {} cannot be loaded", number_, slot);
  }

  std::vector<std::string> Script() {
    const std::string path = fmt::format("{}/{}.drive", VALLEY_PLAYTHROUGHS, GetParam().heroClass);
    std::ifstream file(path);
    if (!file) throw Error("{}: cannot be read", path);
    std::vector<std::string> lines;
    for (std::string line; std::getline(file, line);) lines.push_back(line);
    return lines;
  }

  std::array<DriveProcess, 2> games_{DriveProcess(Seed()), DriveProcess(Seed())};
  size_t number_ = 0;  // of the line being played, from 1
  Quests taken_;       // the quests seen open, as far as the game has come
  std::vector<Checkpoint> saves_;
  int replays_ = 0;

  void TearDown() override { std::cout << fmt::format("{} replays\n", replays_); }
};

TEST_P(Playthrough, FromTheLogoToTheEpilogue) {
  static const std::set<std::string> kShortCuts = {"place", "give", "set", "kill"};
  const std::vector<std::string> script = Script();
  for (size_t index = 0; index < script.size(); ++index) {
    number_ = index + 1;
    const std::string& line = script[index];
    const size_t start = line.find_first_not_of(" \t");
    const std::string command = start == std::string::npos ? "" : line.substr(start);
    if (command.empty() || command.starts_with('#')) continue;
    const std::string verb = command.substr(0, command.find(' '));
    ASSERT_FALSE(kShortCuts.contains(verb)) << "line " << number_ << " takes a short cut: " << line;

    const Json answer = Ask(line);
    if (!answer["ok"]) {
      // A fight that was lost, by the player or by the side he fights with, is played again from a save as a
      // player would. Any other refusal is a fault, as is a game that can't go on.
      const Json records = Ask("state").value("records", Json::object());
      const std::optional<Loss> loss = LossBehind(verb, answer["error"], records);
      ASSERT_TRUE(loss) << "line " << number_ << ": " << line << ": " << answer["error"]
                        << ", and no fight was lost";
      ASSERT_TRUE(loss->from) << "line " << number_ << ": " << line << ": " << answer["error"] << "; "
                              << loss->why << ", and no save is left to play it again from";
      Checkpoint& from = *loss->from;
      ++from.retries;
      ++replays_;
      std::cout << fmt::format("line {}: {}: {}; {}; played again from save {}\n", number_, line,
                               answer["error"].dump(), loss->why, from.slot);
      LoadAgain(from.slot);
      saves_.erase(saves_.begin() + (&from - saves_.data()) + 1, saves_.end());
      taken_ = from.taken;
      index = from.line;
      continue;
    }
    if (verb == "click") NoteTakenQuests();
    if (verb == "save") {
      const Json records = Reload(answer["slot"]);
      saves_.push_back({answer["slot"], index, taken_, FailedQuests(records, taken_)});
    }
  }

  EXPECT_EQ(Ask("state")["scene"], std::string("Menu")) << "the game did not end";
  std::vector<std::string> expected;
  for (const Achievement& achievement : GetParam().unlocks) expected.emplace_back(achievement.Text());
  EXPECT_THAT(Ask("achievements")["unlocked"].get<std::vector<std::string>>(),
              testing::UnorderedElementsAreArray(expected));
}

INSTANTIATE_TEST_SUITE_P(EachClass, Playthrough, testing::ValuesIn(kGames),
                         [](const auto& game) { return std::string(game.param.heroClass); });

TEST(Playthroughs, UnlockEveryAchievementBetweenThem) {
  std::set<std::string_view> unlocked, all;
  for (const Game& game : kGames)
    for (const Achievement& achievement : game.unlocks) unlocked.insert(achievement.Text());
  for (const Achievement& achievement : kAll) all.insert(achievement.Text());
  EXPECT_EQ(unlocked, all);
}

}  // namespace
}  // namespace valley
