/*
 * Reads pieces of music from TOML files into scores of timed notes. ReadPiece first parses the
 * named phrases, checking every bar's length, and then lets each voice string phrases together
 * into notes. Time is counted in eighths and turned into seconds by the tempo only when notes are
 * made. Mistakes are reported through the Content value they occur in, and the notes are sorted at
 * the end because voices are read one after another.
 */
#include "art/sound/score.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>
#include <optional>
#include <sstream>

#include "engine/base/error.h"
#include "engine/storage/content.h"

namespace valley::art {
namespace {

// Multiplies the voice's volume, so an accented note may exceed 1.
constexpr float kAccent = 1.5f;
constexpr float kShortestEighths = 0.25f;
constexpr float kLongestPieceSeconds = 300;
constexpr float kStrumSeconds = 0.012f;

struct MoodName {
  std::string_view name;
  Mood mood;
};
constexpr MoodName kMoods[] = {{"calm", Mood::Calm}, {"battle", Mood::Battle}};

// What one word of a bar says: a note, a chord or a rest.
struct Step {
  std::vector<float> pitches;
  float eighths = 1;
  bool accented = false;
};
using Phrase = std::vector<Step>;
using Phrases = std::map<std::string, Phrase>;

// Both bounds are allowed. Their type also decides how the value is read: 0.f asks for a float, -1
// for a whole number.
template <class T>
T Within(const Content& value, T min, T max) {
  const T number = value.As<T>();
  if (number < min || number > max) value.Fail(fmt::format("expected a number from {} to {}", min, max));
  return number;
}

// Gives one piece more than there are separators, empty ones included. A stray "|" at the end of a
// line thus makes an empty bar, which fails the length check, and "A4+" fails as a chord.
std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> pieces(1);
  for (const char c : text) {
    if (c == separator) {
      pieces.emplace_back();
    } else {
      pieces.back() += c;
    }
  }
  return pieces;
}

// Takes a letter, an optional # or b, and an octave from 1 to 6. The letter's place in kLetters is
// its semitone: C#5 is 12 * 5 + 0 + 1 = 61, four above A4 at 57, which gives about 554 hertz.
std::optional<float> ParsePitch(std::string_view name) {
  constexpr std::string_view kLetters = "C D EF G A B";  // each at its semitone
  if (name.size() < 2 || name.back() < '1' || name.back() > '6') return {};
  const size_t letter = kLetters.find(name.front());
  const std::string_view sign = name.substr(1, name.size() - 2);
  if (letter == kLetters.npos || (!sign.empty() && sign != "#" && sign != "b")) return {};
  const int semitone = 12 * (name.back() - '0') + static_cast<int>(letter) + (sign == "#") - (sign == "b");
  constexpr int kA4 = 12 * 4 + 9;
  return 440 * std::exp2((semitone - kA4) / 12.f);
}

// ">A4+C5:2" is an accented chord of two eighths, and "-:3" a rest of three. The accent and length
// are cut off first so that only pitches or "-" remain.
std::optional<Step> ParseStep(std::string word) {
  Step step{.accented = word.starts_with('>')};
  if (step.accented) word.erase(0, 1);
  if (const size_t colon = word.find(':'); colon != word.npos) {
    const char* end = word.data() + word.size();
    const auto [stop, error] = std::from_chars(word.data() + colon + 1, end, step.eighths);
    // Written as a negated comparison so that "nan", which from_chars accepts, is refused too.
    if (error != std::errc() || stop != end || !(step.eighths >= kShortestEighths)) return {};
    word.resize(colon);
  }
  if (word == "-") return step;
  for (const std::string& name : Split(word, '+')) {
    const std::optional<float> pitch = ParsePitch(name);
    if (!pitch) return {};
    step.pitches.push_back(*pitch);
  }
  return step;
}

void ReadBars(const Content& line, int barEighths, Phrase& phrase) {
  int number = 0;
  for (const std::string& bar : Split(line.As<std::string>(), '|')) {
    ++number;
    float eighths = 0;
    std::istringstream words(bar);
    for (std::string word; words >> word;) {
      const std::optional<Step> step = ParseStep(word);
      if (!step) line.Fail(fmt::format("bad note \"{}\" in bar {}", word, number));
      eighths += phrase.emplace_back(*step).eighths;
    }
    // The slack admits lengths such as 0.33333 that have no exact decimal form.
    if (std::abs(eighths - barEighths) > 1e-4f) {
      line.Fail(fmt::format("bar {} lasts {} eighths, not {}", number, eighths, barEighths));
    }
  }
}

Phrases ReadPhrases(const Content& table, int barEighths) {
  Phrases phrases;
  for (const auto& [name, lines] : table.Fields()) {
    // The lines of one phrase are joined in order, and each must consist of whole bars.
    for (const Content& line : lines.Elements()) ReadBars(line, barEighths, phrases[name]);
  }
  return phrases;
}

// Adds a voice's notes to the score, and gives its length in eighths.
int ReadVoice(const Content& voice, const Phrases& phrases, float eighthSeconds, Score& score) {
  const auto instruments = Instruments();
  const Instrument& instrument = voice["instrument"].OneOf(instruments, &Instrument::name);
  const float volume = Within(voice["volume"], 0.f, 1.f);
  const float shift = voice.Has("octave") ? std::exp2(Within(voice["octave"], -1, 1)) : 1;
  float eighths = 0;
  for (const Content& name : voice["plays"].Elements()) {
    for (const Step& step : name.OneOf(phrases, &Phrases::value_type::first).second) {
      float start = eighths * eighthSeconds;
      for (const float pitch : step.pitches) {
        score.notes.push_back({&instrument, pitch * shift, start, step.eighths * eighthSeconds,
                               volume * (step.accented ? kAccent : 1)});
        // Chord notes are strummed: at 2 seconds they start at 2, 2.012 and 2.024. The next step
        // is timed from the eighths, so strumming never delays it.
        start += kStrumSeconds;
      }
      eighths += step.eighths;
    }
  }
  return static_cast<int>(std::lround(eighths));
}

Score ReadPiece(const Content& piece) {
  Score score{piece["title"].As<std::string>(), piece["mood"].OneOf(kMoods, &MoodName::name).mood};
  // The tempo counts quarter notes a minute, two eighths each: 120 gives 0.25 seconds.
  const float eighthSeconds = 30 / Within(piece["tempo"], 30.f, 300.f);
  const int barEighths = Within(piece["bar"], 2, 16);
  const Phrases phrases = ReadPhrases(piece["phrases"], barEighths);

  std::optional<int> firstBars;
  for (const Content& voice : piece["voice"].Elements()) {
    // Divides evenly, since ReadBars has checked every bar.
    const int bars = ReadVoice(voice, phrases, eighthSeconds, score) / barEighths;
    if (!firstBars) firstBars = bars;
    if (bars != firstBars) {
      voice["plays"].Fail(fmt::format("lasts {} bars, but the first voice {}", bars, *firstBars));
    }
  }
  // Must come before firstBars is read: having a note proves that there was a voice.
  if (score.notes.empty()) piece["voice"].Fail("nothing is played");
  score.seconds = *firstBars * barEighths * eighthSeconds;
  if (score.seconds > kLongestPieceSeconds) {
    piece["voice"].Fail(fmt::format("a piece may last {} seconds at most", kLongestPieceSeconds));
  }
  // Perform goes through the notes once, by start time. Stability keeps simultaneous notes in
  // voice order, and so its random draws repeatable.
  std::ranges::stable_sort(score.notes, {}, &Note::start);
  return score;
}

}  // namespace

Score ReadScore(const std::filesystem::path& file) { return Content::Read(file, ReadPiece); }

std::vector<Score> ReadScores(const std::filesystem::path& folder) {
  std::vector<std::filesystem::path> files;
  // A folder that can't be opened counts as empty and is reported below as missing music.
  std::error_code ignored;
  for (const auto& entry : std::filesystem::directory_iterator(folder, ignored)) {
    if (entry.path().extension() == ".toml") files.push_back(entry.path());
  }
  std::ranges::sort(files);

  std::vector<Score> scores;
  for (const auto& file : files) scores.push_back(ReadScore(file));
  for (const auto& [name, mood] : kMoods) {
    if (std::ranges::count(scores, mood, &Score::mood) == 0) {
      throw Error("{}: there is no {} music", folder.string(), name);
    }
  }
  return scores;
}

}  // namespace valley::art
