/*
 * Assembles spell effects from shining meshes that spin around the origin, a few particle styles
 * and a light. The helpers each return one finished mesh or one style, and the three public
 * functions choose their sizes, colours and spins. Mane, Lightning and Vortex are shaped in unit
 * size, painted by corner position and only then scaled, so the numbers in their paint steps are
 * not world lengths.
 */
#include "art/effects/magic.h"

#include "art/items/emblems.h"
#include "art/items/skin.h"
#include "art/kit/mesh_builder.h"

namespace valley::art {
namespace {

using namespace palette;

constexpr Color kWhiteHeat = Mix(kFlame, kWhite, 0.65f);
// Shared by Halo, Trail and Glare, so that these layers drop out at the same distance and not one
// by one.
constexpr float kMissileVisibleUpTo = 150;

// Has to be the last step of a mesh: it makes everything built so far glow and then finishes the
// builder.
MeshRef Shining(MeshBuilder& b) {
  b.All().Glow();
  return b.Finish();
}

// A lump whose facets range between two colours.
MeshRef Core(float radius, Color hot, Color cool) {
  MeshBuilder b;
  b.Blob(Vec3(0), Vec3(radius), hot, 1, 0.14f).Paint([&](Vec3 corner, Color) {
    // Dividing by the radius makes the shading the same at any size. A corner at 0.9 of the radius
    // stays hot, one at 1.02 is halfway and one at 1.14 is fully cool.
    return Mix(hot, cool, (glm::length(corner) / radius - 0.9f) / 0.24f);
  });
  return Shining(b);
}

// Tongues of flame that stream back from a ball.
MeshRef Mane(float radius) {
  constexpr int kTongues = 7;
  MeshBuilder b;
  // A tongue is laid towards -x, behind a missile that flies along +x, then turned about that axis
  // by a seventh of a circle more than the last. For a radius of 0.2 the tips end 0.52 to 0.84
  // behind the middle.
  for (int i = 0; i < kTongues; ++i) {
    const float length = b.random.Real(2.6f, 4.2f);
    Wire(b, {{0.2f, 0.6f, 0}, {-0.9f, 1, 0.2f}, {-length, 0.8f, 0.8f}}, {0.5f, 0}, kFlame, 3)
        .Turn({360.f * i / kTongues, 0, 0});
  }
  // The colour is kFlame at x = 0, halfway at -0.9 and kEmber at -1.8. Scaled first, a small mane
  // would hardly leave kFlame.
  b.All().Paint([](Vec3 corner, Color) { return Mix(kFlame, kEmber, -corner.x / 1.8f); }).Scale(Vec3(radius));
  return Shining(b);
}

// Crooked bolts that leap out from the middle, white at the root.
MeshRef Lightning(uint64_t seed, int bolts, float reach, Color tip) {
  constexpr int kKinks = 5;
  // The seed drives the random kinks, lengths and turns. The effects below pass 1 to 4, one for
  // each layer, so no two layers share a pattern.
  MeshBuilder b(seed);
  for (int bolt = 0; bolt < bolts; ++bolt) {
    std::vector<Vec3> path{Vec3(0)};
    // The kinks switch sides at each step while y climbs evenly to 1, which gives the zigzag and a
    // unit height for the paint and the scale to rely on.
    for (int i = 1; i <= kKinks; ++i) {
      path.push_back(
          {b.random.Real(0.04f, 0.16f) * (i % 2 ? 1 : -1), 1.f * i / kKinks, b.random.Real(-0.08f, 0.08f)});
    }
    const float length = b.random.Real(0.7f, 1);
    // The share of `tip` is 0 at y = 0.15 and 1 at y = 0.92, so the root stays white and the end
    // takes the full colour.
    Wire(b, path, {0.05f, 0.006f}, kWhite, 3)
        .Paint([&](Vec3 corner, Color) { return Mix(kWhite, tip, corner.y * 1.3f - 0.2f); })
        .Scale(Vec3(length * reach))
        .Turn({360.f * bolt / bolts, b.random.Real(-45, 45), b.random.Real(-30, 30)});
  }
  return Shining(b);
}

// Arms of wind that wind outwards about the x axis and trail behind.
MeshRef Vortex(float radius, Color color) {
  constexpr int kArms = 3, kSteps = 8;
  MeshBuilder b;
  std::vector<Vec3> arm;
  // One arm runs from x = 0.3 at 0.35 from the axis to x = -1.2 at a distance of 1, twisting by
  // 230 degrees on the way. The other arms are the same path turned by thirds of a circle.
  for (int i = 0; i <= kSteps; ++i) {
    const float along = 1.f * i / kSteps;
    arm.push_back(FromEuler({-230 * along, 0, 0}) * Vec3(0.3f - 1.5f * along, 0.35f + 0.65f * along, 0));
  }
  for (int i = 0; i < kArms; ++i) Wire(b, arm, {0.1f, 0}, color, 3).Turn({360.f * i / kArms, 0, 0});
  b.All().Paint([&](Vec3 corner, Color) { return Mix(kSnow, color, 0.5f - corner.x); }).Scale(Vec3(radius));
  return Shining(b);
}

// Small crystals on a tilted orbit.
MeshRef Motes(float radius, Color color) {
  MeshBuilder b;
  // Each crystal is lifted by 0.35 of its x, so one side of the orbit rises as far as the other
  // sinks. It is scaled before it is moved, or its place on the ring would shrink too.
  for (const Vec3 at : Ring(Vec3(0), Vec2(radius), 5)) {
    b.Lathe({{0, -0.14f}, {0.08f, 0}, {0, 0.14f}}, 4, color)
        .Scale(Vec3(radius))
        .Move(at + kUp * at.x * 0.35f);
  }
  return Shining(b);
}

MeshRef Sigil(Emblem emblem, Color color) {
  constexpr float kSize = 0.09f;
  MeshBuilder b;
  // Only the depth is doubled, so y still fits kSize: the share of white is 0.25 at the middle and
  // 0.7 at half of kSize above it.
  CutEmblem(b, emblem, kSize, color).Scale({1, 1, 2}).Paint([](Vec3 corner, Color own) {
    return Mix(own, kWhite, 0.25f + 0.9f * corner.y / kSize);
  });
  return Shining(b);
}

// A steady, slightly trembling glow.
ParticleStyle Halo(float size, Color color) {
  // About four particles overlap at a time (12 a second for 0.33 seconds). As they keep their size
  // and only fade, the sum looks steady.
  return {.rate = 12,
          .life = 0.33f,
          .velocity = Vec3(0),
          .scatter = 0.1f * size,
          .startSize = size,
          .endSize = size,
          .startColor = color,
          .endColor = color.WithAlpha(0),
          .glows = false,
          .carried = true,
          .visibleUpTo = kMissileVisibleUpTo};
}

// What a missile leaves hanging in the air. Its caster looks along it, so it is thin and spreads fast.
ParticleStyle Trail(float size, float life, Color start, Color end) {
  // Dividing by `life` lets a particle spread about 0.9 of its size before it dies, however short
  // that is: size 0.5 and life 0.2 give a scatter of 2.25. `life` must not be zero.
  return {.rate = 130,
          .life = life,
          .spawnBox = Vec3(0.2f * size),
          .velocity = Vec3(0),
          .scatter = 0.9f * size / life,
          .startSize = size,
          .endSize = 0.3f * size,
          .startColor = start,
          .endColor = end.WithAlpha(0),
          .glows = false,
          .visibleUpTo = kMissileVisibleUpTo};
}

// A light that shows through the trail: it is shed far enough behind the missile to be drawn over it.
ParticleStyle Glare(float size, Color color) {
  return {.rate = 60,
          .life = 0.16f,
          .velocity = Vec3(0),
          .scatter = 0,
          .startSize = size,
          .endSize = 0.4f * size,
          .startColor = color,
          .endColor = color.WithAlpha(0.3f),
          .visibleUpTo = kMissileVisibleUpTo};
}

// The pull of -3 lowers a spark by about 0.24 over its 0.4 seconds, enough to bend its path.
ParticleStyle Sparks(float speed, Color start, Color end) {
  return {.rate = 70,
          .life = 0.4f,
          .spawnBox = Vec3(0.1f),
          .velocity = Vec3(0),
          .scatter = speed,
          .acceleration = {0, -3, 0},
          .startSize = 0.06f,
          .endSize = 0.02f,
          .startColor = start,
          .endColor = end};
}

// Specks that rise from the hand.
ParticleStyle Wisps(float size, Color start, Color end) {
  // With no velocity of their own, the specks are lifted by the acceleration alone, about 0.14 in
  // a lifetime.
  return {.rate = 30,
          .life = 0.55f,
          .spawnBox = Vec3(0.022f),
          .velocity = Vec3(0),
          .scatter = 0.04f,
          .acceleration = {0, 0.9f, 0},
          .startSize = size,
          .endSize = 0.2f * size,
          .startColor = start,
          .endColor = end.WithAlpha(0.3f),
          .glows = false,
          .carried = true};
}

}  // namespace

Effect FireballEffect() {
  constexpr float kRadius = 0.2f;
  // The mane spins about x only, so its tongues stay behind the ball, while the core tumbles about
  // a slanted axis.
  return {.bodies = {{Core(kRadius, kWhiteHeat, kFlame), {300, 420, 0}}, {Mane(kRadius), {900, 0, 0}}},
          .particles = {Trail(0.5f, 0.2f, Mix(kFlame, kEmber, 0.45f).WithAlpha(0.6f), kEmber),
                        Glare(0.3f, kFlame.WithAlpha(0.5f)), Halo(0.9f, kEmber.WithAlpha(0.3f)),
                        Sparks(1.4f, kWhiteHeat, kEmber)},
          .lightColor = Mix(kFlame, kEmber, 0.5f),
          .lightRange = 8,
          .lightFlicker = 0.25f};
}

Effect StormEffect() {
  const Color thundercloud = Mix(kPlum, kMana, 0.45f).Shaded(0.7f);
  // The vortex keeps to the x axis its arms wind around. The two layers of lightning turn about
  // different slanted axes, the first at some 2320 degrees a second, the length of its spin, so
  // they never move as one.
  return {.bodies = {{Core(0.24f, kWhite, kSpirit), {200, 500, 0}},
                     {Vortex(1, kSpirit), {1100, 0, 0}},
                     {Lightning(1, 7, 1.6f, kSpirit), {-2300, 300, 0}},
                     {Lightning(2, 5, 1.25f, kArcane), {1500, 0, 2100}}},
          .particles = {Trail(1.2f, 0.3f, thundercloud.WithAlpha(0.25f), kArcane),
                        Glare(0.6f, kSpirit.WithAlpha(0.6f)), Halo(2, kMana.WithAlpha(0.3f)),
                        Sparks(4, kWhite, kSpirit)},
          .lightColor = ColorOf(Spell::Storm),
          .lightRange = 15,
          .lightFlicker = 0.7f};
}

Effect HeldSpellEffect(Spell spell) {
  const Color color = ColorOf(spell), pale = Mix(color, kWhite, 0.55f);
  Effect effect{.particles = {Halo(0.19f, (color * color).Shaded(0.8f).WithAlpha(0.4f))},
                .lightColor = color.Shaded(0.6f),
                .lightRange = 2.5f,
                .lightFlicker = 0.2f};
  if (spell == Spell::Fireball) {
    effect.bodies = {{Core(0.038f, kWhiteHeat, kFlame), {70, 110, 0}}};
    effect.particles.push_back(Wisps(0.085f, kFlame.Shaded(1.2f), kEmber));
    // This doubles the rate of the wisps just added, from 30 to 60, so it must directly follow
    // their push_back.
    effect.particles.back().rate *= 2;
  } else if (spell == Spell::Storm) {
    effect.bodies = {{Core(0.03f, kWhite, color), {70, 110, 0}},
                     {Lightning(3, 5, 0.12f, color), {310, 170, 0}},
                     {Lightning(4, 4, 0.1f, kArcane), {0, -230, 370}}};
  } else {
    // The four other spells show their emblem, with motes circling the opposite way.
    effect.bodies = {{Sigil(EmblemOf(spell), color), {0, 70, 0}}, {Motes(0.07f, pale), {0, -130, 0}}};
    effect.particles.push_back(Wisps(0.014f, pale, color));
  }
  return effect;
}

}  // namespace valley::art
