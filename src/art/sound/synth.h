#pragma once

#include <initializer_list>

#include "art/sound/signal.h"
#include "engine/base/random.h"

// The raw layers that sounds are made of. Each peaks at about 1, and begins and ends at rest. Pitches are in
// hertz and times in seconds; a decay is the time taken to die away.
namespace valley::art {

// A pitch that slides over the length of a layer, or stays.
struct Glide {
  float from, to;

  Glide(float hertz) : from(hertz), to(hertz) {}
  Glide(float start, float end) : from(start), to(end) {}
};

// A low tone that drops quickly to its last pitch: a blow on something dull.
Signal Thump(Glide pitch, float decay);

// A struck body. Its overtones are multiples of the pitch; each is weaker and shorter than the one before.
Signal Ring(float pitch, std::initializer_list<float> overtones, float decay);

// A band of noise that swells and dies away. At a focus of 1 it is a hiss, at 10 almost a whistle.
struct NoiseShape {
  Glide pitch;
  float focus = 1;
  float attack = 0.002f;
  float decay = 0.1f;
};
Signal Noise(const NoiseShape& shape, Random& random);

// Tiny clicks scattered over a stretch of time: grit, embers, crumpling.
struct CrackleShape {
  float pitch;
  int clicks;
  float seconds;
};
Signal Crackle(const CrackleShape& shape, Random& random);

// A string plucked at `place` along its length; the more `scratch`, the brighter its first moments.
struct PluckShape {
  float pitch;
  float seconds;  // until it is damped
  float decay = 2;
  float place = 0.2f;
  float scratch = 0.3f;
};
Signal Pluck(const PluckShape& shape, Random& random);

// A blown or bowed note.
struct Timbre {
  float rolloff = 1;        // harmonic n has the strength 1 / n^rolloff
  float evenHarmonics = 1;  // and the even ones this share of that
  float brightness = 3000;  // harmonics fade above this pitch, and above a lower one while the note is soft
  float attack = 0.05f;
  float release = 0.1f;
  float vibrato = 0;  // as shares of the pitch
  float chorus = 0;
  float breath = 0;
};
Signal Sustain(const Timbre& timbre, float pitch, float seconds, Random& random);

}  // namespace valley::art
