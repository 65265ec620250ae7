/*
 * Listens to the generated sounds by measuring their samples, and reads small scores from a
 * temporary file. The sound tests share one library and look at peaks, at the seam where music
 * repeats and at the timing of strikes. The instrument test measures pitch, and the score tests
 * compare parsed notes and error messages with those expected.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <complex>
#include <fstream>

#include "art/sound/effects.h"
#include "art/sound/score.h"
#include "engine/base/error.h"
#include "support/listening.h"

namespace valley::art {
namespace {

// The sounds are made at the first call and shared by the tests after it.
const SoundLibrary& Library() {
  static const SoundLibrary library = MakeSounds();
  return library;
}

// The highest sample between two times, where full scale is 1.
float Peak(const Sound& sound, double from, double to) {
  int peak = 0;
  // The end is cut to the samples there are, so a stretch wholly past the end yields 0.
  for (size_t i = SampleCount(from); i < std::min(SampleCount(to), sound.samples.size()); ++i) {
    // std::abs works on an int here, so even the lowest 16-bit sample, -32768, has a positive
    // counterpart.
    peak = std::max(peak, std::abs(sound.samples[i]));
  }
  return static_cast<float>(peak) / INT16_MAX;
}

TEST(Sounds, AreAudibleDoNotClipAndDoNotClickAtTheirEnds) {
  std::vector<SoundRef> all = Library().ambientMusic;
  all.insert(all.end(), Library().battleMusic.begin(), Library().battleMusic.end());
  for (const SoundRef& piece : all) {
    // The last six seconds may fade. A piece of 60 seconds is checked from second 0 up to the one
    // that starts at 53.
    for (int second = 0; second < piece->Seconds() - 6; ++second) {
      EXPECT_GT(Peak(*piece, second, second + 1), 0.03) << piece->name << " at " << second;
    }
  }
  // Each effect names its sound by a pointer to a member of the library. They join the music here,
  // after the check for quiet seconds, which is not meant for short sounds.
  for (const SoundEffect& effect : Effects()) all.push_back(Library().*effect.field);
  for (const SoundRef& sound : all) {
    ASSERT_TRUE(sound);
    SCOPED_TRACE(sound->name);
    EXPECT_GT(Peak(*sound, 0, sound->Seconds()), 0.05);
    EXPECT_LT(Peak(*sound, 0, sound->Seconds()), 0.9);
    // The two ends may differ by 300 of 32767, under one hundredth of full scale.
    EXPECT_NEAR(sound->samples.front(), sound->samples.back(), 300);
  }
}

// Six seconds about the seam where a piece ends and begins again, with its tail ringing on under its start.
Recording AboutTheSeam(const Sound& piece) {
  constexpr size_t kSide = SampleCount(3);
  const size_t seam = piece.Length();
  Recording mix;
  // The loop runs three seconds to either side of the seam. Before it just the ending sounds; from
  // it on the start of the piece is added to the tail, which counts as 0 once it runs out. The sum
  // is kept as a float, so it cannot overflow.
  for (size_t i = seam - kSide; i < seam + kSide; ++i) {
    const int ending = i < piece.samples.size() ? piece.samples[i] : 0;
    const int next = i >= seam ? piece.samples[i - seam] : 0;
    mix.push_back({.left = static_cast<float>(ending + next) / INT16_MAX});
  }
  return mix;
}

TEST(Sounds, MusicRingsOnIntoItsNextTurnWithoutAHoleOrAClick) {
  std::vector<SoundRef> all = Library().ambientMusic;
  all.insert(all.end(), Library().battleMusic.begin(), Library().battleMusic.end());
  for (const SoundRef& piece : all) {
    SCOPED_TRACE(piece->name);
    EXPECT_GT(piece->tail, SampleCount(1));
    EXPECT_EQ(piece->samples.back(), 0);
    const Recording seam = AboutTheSeam(*piece);
    EXPECT_LT(LongestSilence(seam, kSampleRate), 0.1);
    Recording whole;
    for (const int16_t sample : piece->samples)
      whole.push_back({.left = static_cast<float>(sample) / INT16_MAX});
    // The seam lies 3 seconds into the recording, so this cuts out a hundredth of a second on
    // either side.
    const Recording acrossTheSeam(seam.begin() + SampleCount(2.99), seam.begin() + SampleCount(3.01));
    // The yardstick is the piece itself: joining its ends must not make a larger jump between
    // neighboring samples than the music already has.
    EXPECT_LT(LargestStep(acrossTheSeam), LargestStep(whole)) << "it clicks";
  }
}

TEST(Sounds, StrikeInTimeWithTheFigures) {
  const struct {
    SoundRef sound;
    double first, interval;
  } cases[] = {{Library().walkingSound, 0, 0.5},
               {Library().runningSound, 0, 0.33},
               {Library().crouchingSound, 0, 0.6},
               {Library().workingSound, 0.6, 1.2}};
  for (const auto& [sound, first, interval] : cases) {
    SCOPED_TRACE(sound->name);
    // The remainder is measured to the nearest multiple, so a length a hair under or over passes.
    // A whole number of intervals keeps the beat steady when the sound loops.
    EXPECT_NEAR(std::remainder(sound->Seconds(), interval), 0, 1e-3);
    for (double time = first; time < sound->Seconds() - 0.1; time += interval) {
      // Before the strike at 0 comes the end of the previous turn, so the quiet stretch is taken
      // from the end of the sound.
      const double before = time > 0 ? time : sound->Seconds();
      // A strike must be ten times as loud as the moment before it, which fails if it comes early
      // or late.
      EXPECT_GT(Peak(*sound, time, time + 0.08), 10 * Peak(*sound, before - 0.08, before - 0.001));
    }
  }
  const Sound& fall = *Library().fallSound;
  EXPECT_GT(Peak(fall, kBodyThudSeconds, kBodyThudSeconds + 0.03), 3 * Peak(fall, 0, kBodyThudSeconds));
}

TEST(Instruments, PlayInTune) {
  const auto strengthAt = [](const Signal& note, double pitch) {
    std::complex<double> sum;
    for (size_t i = 0; i < note.samples.size(); ++i) {
      // Multiplying by a wave that turns at the pitch and adding up gives a large sum when the
      // note holds that pitch, and a small one when the two drift apart.
      sum += double{note.samples[i]} * std::polar(1.0, kTurn * pitch * i / kSampleRate);
    }
    return std::abs(sum);
  };
  Random random(1);
  for (const Instrument& instrument : Instruments()) {
    if (instrument.name == "drum") continue;
    for (const float pitch : {110.f, 440.f, 987.8f}) {
      const Signal note = instrument.play(pitch, 1, random);
      // The neighbors lie 0.8 percent away, about a seventh of a semitone. For 440 they are 436.5
      // and 443.5.
      EXPECT_GT(strengthAt(note, pitch),
                std::max(strengthAt(note, pitch * 0.992), strengthAt(note, pitch * 1.008)))
          << instrument.name << " at " << pitch;
    }
  }
}

class ScoreTest : public testing::Test {
 protected:
  void TearDown() override { std::filesystem::remove(file); }

  Score Read(std::string_view bars, std::string_view secondVoice = "'a'") {
    constexpr auto kVoice = "[[voice]]\ninstrument = 'lute'\nvolume = 0.5\nplays = [{}]\n";
    std::ofstream(file) << "title = 'Air'\nmood = 'calm'\ntempo = 60\nbar = 4\n[phrases]\n"
                        << fmt::format("a = ['{}']\n", bars) << fmt::format(kVoice, "'a'")
                        << fmt::format(kVoice, secondVoice);
    return ReadScore(file);
  }

  // The process number keeps tests that run at the same time from writing to each other's file.
  const std::filesystem::path file =
      std::filesystem::temp_directory_path() / fmt::format("{}air.toml", getpid());
};

TEST_F(ScoreTest, ReadsPitchesLengthsAndRests) {
  const Score score = Read("A4:1.5 -:0.5 >Bb3:2 | C#5:4");
  const auto is = [](float pitch, float start, float seconds, float volume) {
    return testing::FieldsAre(testing::_, testing::FloatNear(pitch, 0.1), start, seconds, volume);
  };
  // At tempo 60 an eighth lasts half a second, so two bars of 4 eighths make 4 seconds.
  EXPECT_EQ(score.seconds, 4);
  // Both voices play the same three notes, which come sorted by start, so indices 0, 2 and 4 are
  // three different notes. The rest makes no note but moves the next one to second 1, and `>`
  // raises the volume from 0.5 to 0.75.
  ASSERT_EQ(score.notes.size(), 6);
  EXPECT_THAT(score.notes[0], is(440, 0, 0.75, 0.5));
  EXPECT_THAT(score.notes[2], is(233.1, 1, 1, 0.75));
  EXPECT_THAT(score.notes[4], is(554.4, 2, 2, 0.5));
}

TEST_F(ScoreTest, AMistakeIsReportedWithItsPlace) {
  const struct {
    const char *bars, *secondVoice, *error;
  } cases[] = {{"A4:4 | H4:4", "'a'", "air.toml:6: phrases.a[0]: bad note \"H4:4\" in bar 2"},
               {"A4:nan", "'a'", "bad note"},
               {"A4+:4", "'a'", "bad note"},
               {"A9:4", "'a'", "bad note"},
               {"A4:5 B4:-1", "'a'", "bad note"},
               {"A4:4 | A4 B4", "'a'", "air.toml:6: phrases.a[0]: bar 2 lasts 2 eighths, not 4"},
               {"A4:4", "'a', 'a'", "air.toml:14: voice[1].plays: lasts 2 bars, but the first voice 1"},
               {"A4:4", "'b'", "air.toml:14: voice[1].plays[0]: unknown name \"b\""},
               {"-:4", "'a'", "nothing is played"}};
  // A note without a length counts as one eighth, so `A4 B4` fills 2 of 4.
  for (const auto& mistake : cases) {
    EXPECT_THAT([&] { Read(mistake.bars, mistake.secondVoice); },
                testing::ThrowsMessage<Error>(testing::HasSubstr(mistake.error)));
  }
}

}  // namespace
}  // namespace valley::art
