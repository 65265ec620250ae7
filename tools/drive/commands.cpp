// The driver's commands as lines of text.
#include <algorithm>
#include <charconv>
#include <span>

#include "drive/choice.h"
#include "drive/driver.h"
#include "drive/game_commands.h"
#include "drive/steering.h"
#include "engine/base/error.h"
#include "engine/storage/png.h"
#include "game/core/save_folder.h"

namespace valley {
namespace {

using Words = std::span<const std::string>;

// Blanks part words, quotes keep blanks inside a word, and a # outside quotes ends the line, even
// in the middle of a word. A line that is empty or all comment gives no words.
std::vector<std::string> SplitWords(std::string_view line) {
  std::vector<std::string> words;
  bool inWord = false, quoted = false;
  for (size_t i = 0; i < line.size() && (quoted || line[i] != '#'); ++i) {
    if (!quoted && std::isspace(static_cast<unsigned char>(line[i]))) {
      inWord = false;
      continue;
    }
    // A word begins at its first character, even if that is a quote, so "" yields an empty word,
    // and a"b c"d yields the single word ab cd.
    if (!std::exchange(inWord, true)) words.emplace_back();
    if (line[i] == '"') {
      quoted = !quoted;
    } else {
      // A backslash before a quote gives a plain quote, and the increment steps over the pair; any
      // other backslash is kept as it is.
      words.back() += line.substr(i, 2) == "\\\"" ? line[++i] : line[i];
    }
  }
  if (quoted) throw Error("a quote is left open");
  return words;
}

// The type follows from the limits where they are given: with 0 and 10'000 it is int, so 2.5 is
// refused, while 0.f makes it float.
template <class T = float>
T Number(const std::string& word, T min = -1'000'000, T max = 1'000'000) {
  T value{};
  const auto [end, problem] = std::from_chars(word.data(), word.data() + word.size(), value);
  // Text left after the number, as in 5s, is an error. The range test is written as a negation so
  // that nan, which from_chars accepts, fails it too.
  if (problem != std::errc() || end != word.data() + word.size() || !(value >= min && value <= max)) {
    throw Error("\"{}\" is not a number from {} to {}", word, min, max);
  }
  return value;
}

Vec3 Point(Words words) { return {Number(words[0]), Number(words[1]), Number(words[2])}; }

// A command has one row for each number of arguments that it takes; one whose usage ends in "..." takes any
// number from there on.
struct Command {
  std::string_view usage;
  void (*run)(Driver& driver, Words arguments, Json& answer);

  std::string_view Name() const { return usage.substr(0, usage.find(' ')); }
  // Each space in a usage stands before one argument, so the usage text is also the rule: "stick
  // move|look X Y" takes three. A space added for looks would change what the command accepts.
  size_t ArgumentCount() const { return std::count(usage.begin(), usage.end(), ' '); }
  bool Takes(size_t count) const {
    return usage.ends_with("...") ? count >= ArgumentCount() : count == ArgumentCount();
  }
};

// A player fights by doing the same few things again and again until his foe falls; so may a round of these.
constexpr std::string_view kInARound[] = {"wait", "click", "stick", "walk", "aim", "press"};

// Each command of the round is one quoted word, as in until-dead Wolf 20 "aim Wolf" "wait 1". The
// foe is looked at before every round, so one already dead gives 0 rounds. Running out of rounds
// is no error: the answer then says that dead is false.
void FightUntilDead(Driver& driver, Words words, Json& answer) {
  const std::string& foe = words[0];
  const int most = Number<int>(words[1], 1, 1000);
  const Words round = words.subspan(2);
  // The whole round is checked before any of it is played, so a forbidden command leaves the game
  // untouched. As until-dead is not in the list, rounds cannot nest.
  for (const std::string& line : round) {
    if (std::ranges::find(kInARound, std::string_view(line).substr(0, line.find(' '))) == std::end(kInARound))
      throw Error("\"{}\" cannot be played in a round", line);
  }
  int rounds = 0;
  for (; rounds < most && !driver.LiesDead(foe); ++rounds) {
    for (const std::string& line : round) {
      const std::optional<Json> reply = driver.Answer(line);
      // Answer turns exceptions into a reply, so a failure has to be thrown again here to stop the
      // fight; the new message adds the round and the command.
      if (reply && !(*reply)["ok"])
        throw Error("round {}, {}: {}", rounds + 1, line, (*reply)["error"].get<std::string>());
    }
  }
  answer["rounds"] = rounds;
  answer["dead"] = driver.LiesDead(foe);
}

// Handlers index their words without a check, since FindCommand picks a row only if the number of
// arguments fits. Rows of one name must therefore differ in that number: walk with two words goes
// to a point, with one to a named object.
constexpr Command kCommands[] = {
    {"wait SECONDS", [](Driver& d, Words w, Json&) { d.Wait(Number(w[0], 0.f)); }},
    {"click TEXT", [](Driver& d, Words w, Json&) { d.Click(w[0]); }},
    {"stick move|look X Y",
     [](Driver& d, Words w, Json&) {
       d.Stick(Choice<StickRole>(w[0], {{"move", StickRole::Move}, {"look", StickRole::Look}}),
               {Number(w[1], -1.f, 1.f), Number(w[2], -1.f, 1.f)});
     }},
    {"walk X Z",
     [](Driver& d, Words w, Json&) {
       WalkTo(d, {Number(w[0]), Number(w[1])});
     }},
    {"walk NAME", [](Driver& d, Words w, Json&) { WalkUpTo(d, w[0]); }},
    {"aim NAME", [](Driver& d, Words w, Json&) { AimAt(d, w[0]); }},
    {"until-dead NAME ROUNDS COMMAND...", FightUntilDead},
    {"place X Y Z",
     [](Driver& d, Words w, Json&) { PlacePlayer(d, Point(w), d.FindObject("Player").Euler().y); }},
    {"place X Y Z YAW", [](Driver& d, Words w, Json&) { PlacePlayer(d, Point(w), Number(w[3])); }},
    {"place NAME", [](Driver& d, Words w, Json&) { PlacePlayerBefore(d, w[0]); }},
    {"press CONTROL", [](Driver& d, Words w, Json&) { Press(d, w[0]); }},
    {"new-game robber|paladin|mage", [](Driver& d, Words w, Json&) { NewGame(d, w[0]); }},
    {"save", [](Driver& d, Words, Json& answer) { answer["slot"] = SaveGame(d); }},
    {"load SLOT", [](Driver& d, Words w, Json&) { LoadGame(d, Number(w[0], 0, SaveFolder::kLastSlot)); }},
    {"give ITEM", [](Driver& d, Words w, Json&) { Give(d, w[0], 1); }},
    {"give ITEM COUNT", [](Driver& d, Words w, Json&) { Give(d, w[0], Number(w[1], 0, 10'000)); }},
    {"kill NAME", [](Driver& d, Words w, Json&) { Kill(d, w[0]); }},
    {"set FIELD VALUE", [](Driver& d, Words w, Json&) { SetPlayerNumber(d, w[0], Number<int>(w[1])); }},
    {"achievements", [](Driver& d, Words, Json& answer) { answer.update(DescribeAchievements(d)); }},
    {"ui", [](Driver& d, Words, Json& answer) { answer.update(d.DescribeWidgets()); }},
    {"object NAME", [](Driver& d, Words w, Json& answer) { answer.update(d.DescribeObject(w[0])); }},
    {"dead NAME",
     [](Driver& d, Words w, Json&) {
       // This command is a check: it adds nothing to the answer, and fails while the named one
       // still stands.
       if (!d.LiesDead(w[0])) throw Error("\"{}\" still stands", w[0]);
     }},
    {"state", [](Driver& d, Words, Json& answer) { answer.update(d.DescribeState()); }},
    {"shot FILE", [](Driver& d, Words w, Json&) { WritePng(w[0], d.Shoot()); }},
};

// The usages of all rows with the name are gathered on the way, so place with two arguments is
// answered by its three forms. If none was gathered, the name itself is unknown.
const Command& FindCommand(std::string_view name, size_t argumentCount) {
  std::string usages;
  for (const Command& command : kCommands) {
    if (command.Name() != name) continue;
    if (command.Takes(argumentCount)) return command;
    usages += fmt::format("{}{}", usages.empty() ? "" : ", or ", command.usage);
  }
  if (usages.empty()) throw Error("there is no command \"{}\"", name);
  throw Error("usage: {}", usages);
}

}  // namespace

// Gives nothing for a line without words, and otherwise an object whose "ok" tells success. No
// standard exception leaves it, and whatever a command wrote into its answer before failing is
// dropped.
std::optional<Json> Driver::Answer(std::string_view line) {
  try {
    const std::vector<std::string> words = SplitWords(line);
    if (words.empty()) return std::nullopt;
    Json answer = {{"ok", true}};
    // There is at least one word here, so the subtraction cannot wrap. The handler gets a view of
    // the local words, valid only during the call.
    FindCommand(words[0], words.size() - 1).run(*this, Words(words).subspan(1), answer);
    // This comes after the command, so that a fault thrown here replaces the answer of a command
    // that itself returned normally.
    ThrowFaults();
    return answer;
  } catch (const std::exception& error) {
    return Json{{"ok", false}, {"error", error.what()}};
  }
}

}  // namespace valley
