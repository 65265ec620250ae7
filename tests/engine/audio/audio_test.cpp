/*
 * Records what the engine mixes and measures loudness, length and sudden steps in the samples.
 * Tones are generated, a source plays them, and the fixture runs frames and collects the matching
 * stretch of sound from a loopback output instead of a real device. The tests cover position,
 * volumes, pitch, looping with a tail, stopping and a crowd of sources.
 */
#include "engine/audio/audio.h"

#include <numbers>

#include "engine/audio/audio_source.h"
#include "support/engine_test.h"
#include "support/listening.h"

namespace valley {
namespace {

// A tone of one second at 100 hertz makes 100 full turns, so it ends where it began and can loop
// without a step. Its peak is about a quarter of full scale, which leaves room for two to sound
// together.
SoundRef Tone(float seconds, float hertz = 100) {
  Sound tone{"Tone"};
  for (int i = 0; i < std::lround(seconds * tone.samplesPerSecond); ++i) {
    const double turns = double{hertz} * i / tone.samplesPerSecond;
    tone.samples.push_back(static_cast<int16_t>(8000 * std::sin(2 * std::numbers::pi * turns)));
  }
  return std::make_shared<const Sound>(std::move(tone));
}

// A tone that rings on, dying away, for `tailSeconds` past its end, as a piece of music does.
SoundRef RingingTone(float seconds, float tailSeconds, float hertz) {
  // Sounds are shared as const, so the tone is copied before its tail is shaped.
  Sound tone = *Tone(seconds + tailSeconds, hertz);
  tone.tail = std::lround(tailSeconds * tone.samplesPerSecond);
  for (size_t i = 0; i < tone.tail; ++i) {
    // Counted from the end: the last sample is multiplied by 0 and the factor rises towards 1 at
    // the start of the tail, so it dies away evenly.
    int16_t& sample = tone.samples[tone.samples.size() - 1 - i];
    sample = static_cast<int16_t>(sample * static_cast<float>(i) / tone.tail);
  }
  return std::make_shared<const Sound>(std::move(tone));
}

// The root of the mean square of one side, the left unless told otherwise. The mix must not be
// empty, as the sum is divided by its size.
float Level(const Recording& mix, float StereoSample::*side = &StereoSample::left) {
  double energy = 0;
  for (const StereoSample& sample : mix) energy += sample.*side * sample.*side;
  return static_cast<float>(std::sqrt(energy / mix.size()));
}

// The level of the quietest fiftieth of a second.
float QuietestStretch(const Recording& mix) {
  constexpr size_t kStretch = kMixSamplesPerSecond / 50;
  float quietest = INFINITY;
  // A stretch holds two whole turns at 100 hertz and three at 150, so where it starts within a
  // wave does not sway its level. A shorter rest at the end is ignored.
  for (size_t start = 0; start + kStretch <= mix.size(); start += kStretch) {
    quietest = std::min(quietest, Level(Recording(mix.begin() + start, mix.begin() + start + kStretch)));
  }
  return quietest;
}

float SecondsHeard(const Recording& mix) {
  // Searches backwards for the last sample on the left that can be heard. The time runs from the
  // start of the mix to there, silence in between included, and is 0 when nothing is heard.
  const auto last = std::find_if(mix.rbegin(), mix.rend(), [](auto s) { return std::abs(s.left) > 0.01f; });
  return static_cast<float>(mix.rend() - last) / kMixSamplesPerSecond;
}

class AudioTest : public EngineTest {
 protected:
  // With the loopback output nothing is mixed until Listen asks for it, which lets a test set the
  // pace.
  AudioTest() : EngineTest({.audioOutput = AudioOutput::Loopback}) { ears->Add<AudioListener>(); }

  AudioSource& Hum(Vec3 position = Vec3(0)) {
    auto& source = GetScene().Create("Hum", position).Add<AudioSource>();
    source.PlayLooping(hum);
    return source;
  }
  // Runs frames while the device mixes `devicePace` times their length.
  Recording Hear(int frames, float devicePace = 1) {
    Recording mix;
    for (int i = 0; i < frames; ++i) {
      engine.RunFrame();
      std::ranges::copy(audio.Listen(kFrameSeconds * devicePace), std::back_inserter(mix));
    }
    return mix;
  }
  Recording HearSettled() {
    // The first three frames are thrown away, so that a change just made has settled before it is
    // measured.
    Hear(3);
    return Hear(6);
  }

  Audio& audio = engine.GetAudio();
  ObjectHandle ears = GetScene().Create("Ears");
  SoundRef hum = Tone(1);
};

TEST_F(AudioTest, SourcesAreHeardOnTheirSideAndFadeWithDistance) {
  AudioSource& source = Hum({5, 0, 0});
  const Recording east = HearSettled();
  EXPECT_GT(Level(east, &StereoSample::right), 3 * Level(east));
  // The ears now face east, so a source to the north is heard on the left.
  ears->SetRotation(Yaw(90));
  source.Object().SetPosition({0, 0, 5});
  const Recording north = HearSettled();
  EXPECT_GT(Level(north), 3 * Level(north, &StereoSample::right));

  source.Object().SetPosition({0, 0, 15});
  EXPECT_THAT(Level(HearSettled()) / Level(north), testing::AllOf(testing::Gt(0.1), testing::Lt(0.4)));
  // At the greatest distance the sound must be wholly gone, not just faint.
  source.Object().SetPosition({0, 0, source.maxDistance});
  EXPECT_EQ(Level(HearSettled()), 0);
  // Without a position the distance no longer matters and both sides are equally loud.
  source.positional = false;
  const Recording flat = HearSettled();
  EXPECT_GT(Level(flat), 0.05);
  EXPECT_NEAR(Level(flat), Level(flat, &StereoSample::right), 0.001);
}

TEST_F(AudioTest, VolumesScaleTheirGroups) {
  using enum AudioGroup;
  AudioSource& source = Hum();
  const float full = Level(HearSettled());
  const struct {
    AudioGroup group;
    float master, music, effects, gain;
  } cases[] = {{Effects, 0, -80, -20, 0.1}, {Music, 0, -6, -80, 0.5}, {Music, -6, -6, 0, 0.25},
               {Effects, 0, 0, -80, 0},     {Music, -80, 20, 0, 0},   {Effects, 0, 0, 0, 1}};
  // Volumes are in decibels and add up: -20 is a tenth, -6 about half, and -6 on both master and
  // music a quarter. At -80 a group is silent, even if the other volume is raised by 20.
  for (auto [group, master, music, effects, gain] : cases) {
    source.group = group;
    audio.SetVolume(MixerParameter::MasterVolume, master);
    audio.SetVolume(MixerParameter::MusicVolume, music);
    audio.SetVolume(MixerParameter::EffectsVolume, effects);
    // The tolerance shrinks with the gain, so where 0 is expected the mix must be exactly silent.
    EXPECT_NEAR(Level(HearSettled()) / full, gain, gain * 0.02);
    EXPECT_EQ(audio.Volume(MixerParameter::MusicVolume), music);
  }
}

TEST_F(AudioTest, TimeIsKeptByFramesAndPitchOnEveryOutput) {
  for (const AudioOutput output : {AudioOutput::None, AudioOutput::Device, AudioOutput::Loopback}) {
    testing::internal::CaptureStderr();
    Engine other({.audioOutput = output});
    // Sound goes on while the game's time stands still.
    other.GetTime().scale = 0;
    auto& source = other.GetScene().Create("Music").Add<AudioSource>(Tone(0.995));
    source.positional = false;
    source.pitch = 0.5;
    source.Play();
    int frames = 0;
    for (; source.IsPlaying() && frames < 1000; ++frames) other.RunFrame();
    // At half pitch 0.995 seconds take 1.99, which ends within the 120th frame of a sixtieth of a
    // second.
    EXPECT_EQ(frames, 120);
    // An output that cannot be opened must not print a complaint either.
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  }
  Hum();
  EXPECT_GT(Level(HearSettled()), 0.05) << "the other engines took this one's device with them";
}

TEST_F(AudioTest, PlaysFromAnOffsetOnceAndAtItsPitch) {
  AudioSource& source = Hum();
  Hear(5);
  source.SetOffset(0.65);
  // Playing the same clip goes on from the offset, so 0.35 of its one second is left. It does not
  // loop, though the source was looping before.
  source.PlayOnce(hum);
  EXPECT_NEAR(SecondsHeard(Hear(60)), 0.35, 0.01);
  // Twice the pitch plays the second in half the time.
  source.pitch = 2;
  source.Play();
  EXPECT_NEAR(SecondsHeard(Hear(60)), 0.5, 0.01);
}

TEST_F(AudioTest, AClipIsHeardWholeAndOnceWhenTheDeviceRunsAheadOrBehind) {
  AudioSource& source = Hum();
  for (const float devicePace : {0.8f, 1.2f}) {
    source.PlayOnce(hum);
    // Even at the slower pace 100 frames give 1.33 seconds, enough to hold the whole clip.
    const Recording mix = Hear(100, devicePace);
    EXPECT_NEAR(SecondsHeard(mix), 1, 0.01);
    EXPECT_LT(LargestStep(mix), 0.005);
  }
}

TEST_F(AudioTest, AClipThatRingsOnIsFollowedWithoutAHoleOrAClick) {
  const SoundRef first = RingingTone(0.5, 0.2, 100), second = RingingTone(0.5, 0.2, 150);
  AudioSource& source = Hum();
  source.positional = false;
  source.PlayLooping(first);
  // The length leaves out the tail, though that is stored among the samples.
  EXPECT_EQ(source.Clip()->Seconds(), 0.5);
  const Recording looped = Hear(100);
  EXPECT_GT(QuietestStretch(looped), 0.6 * Level(looped));
  EXPECT_LT(LargestStep(looped), 0.01);
  // Its tail sounds under the next turn, and is then let go.
  const float fiveTurns = Level(Hear(150));
  // Each recording spans five turns of half a second. Tails that were never let go would pile up
  // and make the second one louder.
  EXPECT_NEAR(Level(Hear(150)), fiveTurns, 0.001);

  // The way music goes on to its next piece.
  source.PlayOnce(first);
  Recording followed;
  bool switched = false;
  for (int frame = 0; frame < 60; ++frame) {
    // The first piece ends after half a second, without its tail, and the next is started at once
    // while that tail still rings. A second switch within these 60 frames would mean a piece ended
    // too soon.
    if (!source.IsPlaying()) {
      EXPECT_FALSE(switched);
      switched = true;
      source.PlayOnce(second);
    }
    std::ranges::copy(Hear(1), std::back_inserter(followed));
  }
  EXPECT_TRUE(switched);
  EXPECT_GT(QuietestStretch(followed), 0.6 * Level(followed));
  EXPECT_LT(LargestStep(followed), 0.01);
  // Stopping must silence the tails as well as the piece that is playing.
  source.Stop();
  Hear(20);
  EXPECT_EQ(Level(Hear(1)), 0) << "a tail was left ringing";
}

TEST_F(AudioTest, EveryWayOfStoppingEndsInSilenceWithoutAClick) {
  engine.AddScene("Empty", [](auto&&...) {});
  const std::function<void(AudioSource&)> ways[] = {
      [](AudioSource& source) { source.Stop(); },
      [](AudioSource& source) { source.PlayOnce(nullptr); },
      [](AudioSource& source) { source.SetClip(Tone(1)); },
      [](AudioSource& source) { source.SetEnabled(false), source.Play(); },
      [](AudioSource& source) { source.Object().SetActive(false); },
      [](AudioSource& source) { source.Object().Destroy(); },
      [&](AudioSource&) { engine.LoadScene("Empty"); }};
  for (const auto& stop : ways) {
    SCOPED_TRACE(&stop - ways);
    // A handle turns empty when its source is destroyed, so the last check can tell whether there
    // is still a source to ask.
    const Handle<AudioSource> source = Hum();
    Recording mix = Hear(4);
    // Setting and looping the clip that already plays must not start it over, so the offset still
    // stands at four frames.
    source->SetClip(hum);
    source->PlayLooping(hum);
    EXPECT_NEAR(source->Offset(), 4 * kFrameSeconds, 1e-4) << "the same clip again disturbed it";
    stop(*source);
    // The three frames after the stop give it time to fade. They are joined to the sound before,
    // so a sudden cut would show as a large step, and the frame after them must be silent.
    std::ranges::copy(Hear(3), std::back_inserter(mix));
    EXPECT_LT(LargestStep(mix), 0.005);
    EXPECT_EQ(Level(Hear(1)), 0);
    if (source) {
      EXPECT_FALSE(source->IsPlaying());
    }
  }
}

TEST_F(AudioTest, OnlyCopiesThatPlayWhenEnabledStartByThemselves) {
  // The original is playing, but its copy must not take that over.
  EXPECT_FALSE(GetScene().Instantiate(Hum().Object()).Get<AudioSource>()->IsPlaying());
  SceneObject& fire = GetScene().CreateTemplate("Fire");
  fire.Add<AudioSource>(hum).PlayWhenEnabled();
  // A template stays silent itself; the setting takes effect in the copies made from it.
  EXPECT_FALSE(fire.Get<AudioSource>()->IsPlaying());
  EXPECT_TRUE(GetScene().Instantiate(fire).Get<AudioSource>()->IsPlaying());
}

TEST_F(AudioTest, ACrowdLeavesVoicesForWhatIsNear) {
  // Far hums on the left are started both before and after the near one on the right, so it must
  // win a voice by its nearness and not by the order of starting.
  for (int i = 0; i < 100; ++i) Hum({-25, 0, 0});
  Hear(2);
  Hum({1, 0, 0});
  for (int i = 0; i < 100; ++i) Hum({-25, 0, 0});
  EXPECT_GT(Level(HearSettled(), &StereoSample::right), 0.1);
}

}  // namespace
}  // namespace valley
