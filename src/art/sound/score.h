#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "art/sound/instruments.h"

namespace valley::art {

enum class Mood { Calm, Battle };

struct Note {
  const Instrument* instrument = nullptr;
  float pitch = 0;  // hertz
  float start = 0;  // seconds
  float seconds = 0;
  float volume = 1;
};

// A piece of music; content/music/README.md tells how one is written.
struct Score {
  std::string title;
  Mood mood = Mood::Calm;
  float seconds = 0;
  std::vector<Note> notes;  // in the order they start
};

Score ReadScore(const std::filesystem::path& file);
// Every piece in the folder, in the order of their file names. There must be one of each mood.
std::vector<Score> ReadScores(const std::filesystem::path& folder);

SoundRef Perform(const Score& score);

}  // namespace valley::art
