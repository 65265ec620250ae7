/*
 * Builds the game's sound effects from synthesized layers and lists them in one table. A recipe
 * starts from a noise, thump, ring, pluck or empty signal, mixes in more layers with a gain and a
 * start time, and may end by looping or adding echoes. Small shared recipes such as Blow, Cut and
 * Bouncing are reused, so a change to one is heard in several effects. Randomness comes only from
 * the generator passed in, so adding or reordering draws changes what the later layers sound like.
 */
#include "art/sound/effects.h"

#include "art/sound/synth.h"

namespace valley::art {
namespace {

// The list holds ratios to the pitch. None but the first is whole, which keeps the ring metallic
// rather than tuned.
Signal Steel(float pitch, float decay) { return Ring(pitch, {1, 1.48f, 2.09f, 2.76f, 3.43f, 4.61f}, decay); }
Signal Timber(float pitch, float decay) { return Ring(pitch, {1, 1.72f, 2.57f, 3.9f}, decay); }
// Near-whole ratios blend into one clear note, so Recovery can build a chord from it.
Signal Bell(float pitch, float decay) { return Ring(pitch, {1, 2, 3.01f}, decay); }

// Steps and work

struct Gait {
  float stepSeconds;
  float heelPitch;
  float attack;  // how gently the foot is set down
  float roll;    // from heel to toe
  float grit;
};

// No two steps are alike, and the left foot falls a little lighter.
Signal Steps(const Gait& gait, Random& random) {
  // Keep this even: left and right alternate by index, and an odd count would put two strong steps
  // together where the loop repeats.
  constexpr int kSteps = 8;
  Signal steps;
  for (int i = 0; i < kSteps; ++i) {
    const float heel = gait.heelPitch * random.Real(0.88f, 1.12f);
    // Odd steps land between 0.72 and 0.8 and even ones between 0.9 and 1, so the random part
    // never hides the difference between the feet.
    const float weight = (i % 2 ? 0.8f : 1) * random.Real(0.9f, 1);
    const Signal step = Noise({heel, 1.5f, gait.attack, 0.16f}, random)
                            .Add(Thump({0.7f * heel, 0.4f * heel}, 0.1f), 0.4f, gait.attack / 2)
                            .Add(Noise({4 * heel, 0.8f, 0.02f, 0.15f}, random), 0.3f, gait.roll)
                            .Add(Crackle({2400, 14, 2 * gait.roll}, random), gait.grit, gait.attack);
    steps.Add(step, weight, i * gait.stepSeconds);
  }
  // Walking lasts 8 * 0.5 = 4 seconds with its last step at 3.5. Whatever that step rings past 4
  // is folded onto the first.
  return steps.Loop(kSteps * gait.stepSeconds);
}

Signal Walking(Random& random) { return Steps({0.5f, 210, 0.008f, 0.07f, 0.16f}, random); }
Signal Running(Random& random) { return Steps({0.33f, 270, 0.004f, 0.035f, 0.28f}, random); }
Signal Crouching(Random& random) { return Steps({0.6f, 170, 0.04f, 0.12f, 0.1f}, random); }

Signal Working(Random& random) {
  const Signal strike = Steel(1180, 0.45f)
                            .Add(Timber(290, 0.12f), 0.8f)
                            .Add(Noise({2200, 1, 0.001f, 0.05f}, random), 0.6f)
                            .Add(Crackle({1800, 7, 0.2f}, random), 0.12f, 0.08f);
  // The blow falls halfway through the 1.2 second loop, and any ringing past its end carries on
  // under the start of the next round.
  return Signal().Add(strike, 1, 0.6f).Loop(1.2f);
}

Signal Fire(Random& random) {
  constexpr float kSeconds = 6, kGustSeconds = 0.25f;
  Signal fire;
  // Starts 24 gusts, the last at 5.75 seconds. Loop folds what they sound past 6 seconds onto the
  // beginning, so the fire does not dip at the seam.
  for (int gust = 0; gust * kGustSeconds < kSeconds; ++gust) {
    const float time = gust * kGustSeconds;
    const float pitch = random.Real(110, 240), strength = random.Real(0.1f, 0.18f);
    fire.Add(Noise({pitch, 0.7f, 0.4f, 1.6f}, random), strength, time);
    // A fainter hiss three octaves up shares the gust's pitch, strength and start, so that both
    // swell as one.
    fire.Add(Noise({8 * pitch, 0.5f, 0.3f, 1}, random), strength / 7, time);
  }
  fire.Add(Crackle({3000, 130, kSeconds}, random), 0.45f);
  return fire.Add(Crackle({1100, 14, kSeconds}, random), 0.8f).Loop(kSeconds);
}

// Fighting

// The weight of a blow on a body: the heavier, the lower and longer.
Signal Blow(float weight, Random& random) {
  // Weight divides the pitches and multiplies the lengths, so it must be above zero. At 1.5 the
  // thump uses 153 and 70 hertz and 0.3 seconds, against 230, 105 and 0.2 at weight 1.
  return Thump({230 / weight, 105 / weight}, 0.2f * weight)
      .Add(Noise({{620 / weight, 240 / weight}, 1, 0.002f, 0.17f * weight}, random), 1.1f);
}

Signal Cut(float weight, Random& random) {
  // The same weight goes to the body, the slice and the blade, so they deepen together: the blade
  // rings at 1500 hertz for weight 1 and about 714 for 2.1.
  return Blow(weight, random)
      .Add(Noise({{3800 / weight, 1500 / weight}, 2, 0.006f, 0.26f * weight}, random), 0.8f)
      .Add(Steel(1500 / weight, 0.3f * weight), 0.35f);
}

Signal Crunch(Random& random) { return Crackle({1200, 18, 0.11f}, random); }

Signal OneHandHit(Random& random) { return Cut(1, random); }
Signal OneHandPowerHit(Random& random) {
  // The echoes come last so that they cover all the layers. They also lengthen the sound by half
  // their decay, here 0.3 seconds.
  return Cut(1.25f, random)
      .Add(Noise({{1500, 4200}, 4, 0.05f, 0.4f}, random), 0.35f)
      .Reverberate(0.15f, 0.6f);
}
Signal TwoHandHit(Random& random) { return Cut(1.6f, random).Add(Timber(210, 0.2f), 0.7f); }
Signal TwoHandPowerHit(Random& random) {
  return Cut(2.1f, random)
      .Add(Timber(150, 0.3f), 0.7f)
      .Add(Crunch(random), 0.8f, 0.02f)
      .Reverberate(0.2f, 0.9f);
}
Signal Punch(Random& random) { return Blow(0.9f, random).Add(Noise({1300, 1, 0.001f, 0.05f}, random), 0.6f); }
Signal PowerPunch(Random& random) {
  return Blow(1.5f, random)
      .Add(Noise({900, 1, 0.001f, 0.1f}, random), 0.8f)
      .Add(Crunch(random), 0.35f, 0.01f);
}

Signal Block(Random& random) {
  // The two rings stand about 1.58 apart, which is no whole ratio, so they clash instead of
  // merging into one note.
  return Steel(640, 0.7f)
      .Add(Steel(1013, 0.5f), 0.6f)
      .Add(Timber(190, 0.14f), 0.7f)
      .Add(Noise({2800, 1, 0.001f, 0.07f}, random), 0.6f);
}

Signal Miss(Random& random) {
  // Has no thump or ring, the layers that make the hits sound like contact.
  return Noise({{1500, 350}, 3, 0.09f, 0.3f}, random)
      .Add(Noise({{300, 160}, 1.5f, 0.11f, 0.25f}, random), 0.4f);
}

Signal Bowshot(Random& random) {
  return Pluck({.pitch = 135, .seconds = 0.35f, .decay = 0.35f, .place = 0.12f, .scratch = 0.8f}, random)
      .Add(Timber(420, 0.07f), 0.8f)
      .Add(Noise({{3200, 1200}, 4, 0.05f, 0.45f}, random), 0.5f, 0.02f);
}

Signal Fall(Random& random) {
  // The landing is mixed beforehand so that its parts keep their spacing, with the second, weaker
  // blow 0.15 seconds after the first, wherever the whole is placed.
  const Signal landing = Blow(1.7f, random)
                             .Add(Blow(1.2f, random), 0.35f, 0.15f)
                             .Add(Crackle({1700, 12, 0.25f}, random), 0.12f, 0.02f);
  // Only the landing follows kBodyThudSeconds. The rustle at 0 and the light blow at 0.3 have
  // fixed starts, so check them against the landing if that constant changes.
  return Signal()
      .Add(Noise({{1500, 700}, 0.8f, 0.3f, 0.6f}, random), 0.1f)
      .Add(Blow(1.1f, random), 0.2f, 0.3f)
      .Add(landing, 1, kBodyThudSeconds);
}

// Spells

Signal Fireball(Random& random) {
  return Noise({{900, 180}, 1, 0.07f, 1.4f}, random)
      .Add(Noise({{110, 70}, 1.5f, 0.04f, 1.1f}, random), 0.7f)
      .Add(Noise({{900, 3000}, 1.5f, 0.1f, 0.5f}, random), 0.3f)
      .Add(Crackle({2300, 28, 0.7f}, random), 0.22f, 0.05f);
}

// A major chord, rising.
Signal Recovery(Random& random) {
  Signal spell = Signal().Add(Noise({{2000, 5000}, 5, 0.35f, 0.8f}, random), 0.12f);
  float time = 0;
  for (const float pitch : {587.3f, 740.f, 880.f, 1174.7f, 1480.f}) {
    // The start time also serves as the fade: the five notes begin at 0, 0.085, 0.17, 0.255 and
    // 0.34 seconds with gains from 1 down to 0.66. Notes starting later than one second would get
    // a negative gain.
    spell.Add(Bell(pitch, 1.1f), 1 - time, time);
    time += 0.085f;
  }
  return spell.Reverberate(0.4f, 1.2f);
}

// A minor chord that gathers and breaks on a gong.
Signal Summoning(Random& random) {
  // The choir's attack, the noise and the start of the gong and thump all use this moment, so the
  // swell peaks as the gong strikes.
  constexpr float kArrival = 0.4f;
  constexpr Timbre kChoir{
      .brightness = 900, .attack = kArrival, .release = 0.7f, .vibrato = 0.01f, .chorus = 0.01f};
  Signal spell = Noise({{250, 4000}, 4, kArrival, 0.4f}, random);
  for (const float pitch : {146.8f, 220.f, 349.2f}) spell.Add(Sustain(kChoir, pitch, 0.5f, random), 0.3f);
  return spell.Add(Steel(293.7f, 1.3f), 0.9f, kArrival)
      .Add(Thump({130, 60}, 0.6f), 0.7f, kArrival)
      .Reverberate(0.4f, 1.2f);
}

// Dropped items

Signal Bouncing(const Signal& knock, float gap) {
  // The second bounce comes 0.6 of a gap after the first, as bounces quicken while they die. With
  // a gap of 0.11 they fall at 0.11 and 0.176 seconds. The knock is made once, so the bounces are
  // exact copies.
  return Signal(knock).Add(knock, 0.4f, gap).Add(knock, 0.15f, 1.6f * gap);
}

Signal MetalImpact(Random& random) {
  return Bouncing(Steel(830, 0.4f).Add(Noise({2500, 1, 0.001f, 0.04f}, random), 0.6f), 0.11f);
}
Signal WoodImpact(Random& random) {
  return Bouncing(Timber(340, 0.13f).Add(Noise({1100, 1, 0.001f, 0.04f}, random), 0.6f), 0.09f);
}
// Takes the generator only to fit the table's function type, and so sounds the same for any seed.
Signal GlassImpact(Random&) {
  return Bouncing(Ring(1900, {1, 1.53f, 2.32f, 3.1f}, 0.3f).Add(Ring(460, {1}, 0.08f), 0.5f), 0.13f);
}
Signal SoftImpact(Random& random) {
  return Noise({{420, 170}, 1.2f, 0.006f, 0.18f}, random).Add(Thump({190, 120}, 0.13f), 0.5f);
}
Signal PaperImpact(Random& random) {
  return Noise({700, 0.8f, 0.003f, 0.09f}, random)
      .Add(Noise({3000, 0.8f, 0.04f, 0.25f}, random), 0.35f)
      .Add(Crackle({3500, 16, 0.18f}, random), 0.35f);
}

using Library = SoundLibrary;
// The last column is the level for the loudest tenth of a second, which peaks may hold lower. A
// row's position seeds its generator, so moving rows changes their random details. Rows are made
// in parallel and each writes its own field, so no field may appear twice.
constexpr SoundEffect kEffects[] = {
    {&Library::fireCrackle, "Fire", Fire, -25},
    {&Library::walkingSound, "Walking", Walking, -27},
    {&Library::runningSound, "Running", Running, -24},
    {&Library::crouchingSound, "Crouching", Crouching, -31},
    {&Library::workingSound, "Working", Working, -21},
    {&Library::attackSound, "One-handed hit", OneHandHit, -17},
    {&Library::hugeAttackSound, "One-handed power hit", OneHandPowerHit, -15},
    {&Library::twoHandHit, "Two-handed hit", TwoHandHit, -15},
    {&Library::twoHandHugeHit, "Two-handed power hit", TwoHandPowerHit, -13},
    {&Library::withoutWeaponHit, "Punch", Punch, -18},
    {&Library::withoutWeaponHugeHit, "Power punch", PowerPunch, -15},
    {&Library::blockSound, "Block", Block, -17},
    {&Library::missSound, "Miss", Miss, -21},
    {&Library::archerySound, "Bowshot", Bowshot, -18},
    {&Library::fallSound, "Body thud", Fall, -17},
    {&Library::fireballSound, "Fireball", Fireball, -15},
    {&Library::recoverSound, "Recovery", Recovery, -19},
    {&Library::summonSound, "Summoning", Summoning, -16},
    {&Library::metalImpact, "Metal impact", MetalImpact, -22},
    {&Library::woodImpact, "Wood impact", WoodImpact, -22},
    {&Library::glassImpact, "Glass impact", GlassImpact, -24},
    {&Library::softImpact, "Soft impact", SoftImpact, -23},
    {&Library::paperImpact, "Paper impact", PaperImpact, -26},
};

}  // namespace

std::span<const SoundEffect> Effects() { return kEffects; }

}  // namespace valley::art
