// Heads, faces, hair and beards.
#include "art/figures/tailor.h"

namespace valley::art::figures {
namespace {

using namespace palette;

// The face is flat from the mouth to the brows, and its features are painted on it in layers.
constexpr float kFace = 0.125f, kLayer = 0.0012f;
constexpr float kSkinGlow = 0.22f;  // keeps a face warm and readable in the shade
constexpr float kEyeHeight = 1.672f, kEyeWidth = 0.043f, kMouthHeight = 1.583f;

// Paints the eye at side -1 or 1. Each layer lies kLayer before the one beneath, as surfaces in
// one plane would flicker: white on 1, iris on 2, pupil on 3, brow, lid and glint on 4, patch on
// 5. A feature added over another needs a higher layer.
void AddEye(Tailor& t, float side) {
  const Outfit& o = t.outfit;
  const Vec2 eye{side * kEyeWidth, kEyeHeight};
  const float tall = o.woman ? 1.25f : 1.08f;
  // Offsets count outward from the nose, so one set of numbers serves both eyes: 0.02 outward is x
  // = 0.063 on one side and -0.063 on the other.
  const auto at = [&](float outward, float up) { return eye + Vec2(side * outward, up * tall); };
  const Color brow = Mix(o.hair, kInk, 0.3f);
  // A frown of 1 lowers the inner end of the brow from 0.036 to 0.028, while the outer end stays.
  const float inner = 0.036f - 0.008f * o.frown, thick = o.woman ? 0.007f : 0.013f;
  t.Decal(
      {at(-0.026f, inner - thick), at(0.028f, 0.035f - thick * 0.7f), at(0.024f, 0.039f), at(-0.026f, inner)},
      kFace + 4 * kLayer, brow);
  // The patch goes on the eye at negative x. Its brow is already drawn, and the eye itself is left
  // out beneath.
  if (o.eyePatch && side < 0) {
    t.Decal(
        {at(-0.026f, 0.018f), at(-0.02f, -0.018f), at(0, -0.026f), at(0.026f, -0.016f), at(0.029f, 0.018f)},
        kFace + 5 * kLayer, kInk);
    t.Decal({{-0.07f, 1.672f}, {0.072f, 1.728f}, {0.072f, 1.738f}, {-0.07f, 1.682f}}, kFace + 5 * kLayer,
            kInk);
    return;
  }
  if (o.spectral) {
    t.Patch(eye, {0.025f, 0.017f}, kFace + kLayer, kInk);
    t.Patch(eye, {0.015f, 0.01f}, kFace + 2 * kLayer, kSnow);
    return;
  }
  t.Decal({at(-0.021f, 0.012f), at(-0.021f, -0.006f), at(-0.011f, -0.014f), at(0.014f, -0.014f),
           at(0.023f, -0.004f), at(0.023f, 0.012f)},
          kFace + kLayer, kSnow)
      .Glow(0.2f);
  t.Patch(at(-0.002f, 0), {0.013f, 0.0135f * tall}, kFace + 2 * kLayer, o.eyes);
  t.Patch(at(-0.002f, 0.001f), {0.007f, 0.009f * tall}, kFace + 3 * kLayer, kInk);
  // The offset ignores side, so that both eyes catch the light from the same direction.
  t.Patch(eye + Vec2(0.004f, 0.006f), Vec2(0.003f), kFace + 4 * kLayer, kSnow).Glow();
  t.Patch(at(o.woman ? 0.003f : 0.001f, 0.0135f), {o.woman ? 0.026f : 0.023f, o.woman ? 0.0035f : 0.0022f},
          kFace + 4 * kLayer, kInk);
}

bool HidesEars(const Outfit& o) {
  return o.woman || o.hat == Hat::Hood || o.hat == Hat::Plumed || o.hat == Hat::Crested ||
         o.hat == Hat::Winged;
}

void AddFace(Tailor& t) {
  const Outfit& o = t.outfit;
  for (const float side : {-1.f, 1.f}) {
    AddEye(t, side);
    const Color blush = Mix(o.skin, kRed, o.woman ? 0.2f : 0.09f);
    t.Patch({side * 0.05f, 1.632f}, {0.017f, 0.011f}, kFace + kLayer, blush).Glow(kSkinGlow);
    if (HidesEars(o)) continue;
    t.Rod({side * 0.115f, 1.655f, -0.005f}, {side * 0.148f, 1.668f, -0.025f}, {0.036f, 0.018f}, 4,
          Mix(o.skin, kRed, 0.06f));
  }
  // A man's nose grows with his build: a build of 1 gives 1.25, and a tip that stands 0.0475 out
  // from the face.
  const float size = o.woman ? 0.72f : 1 + 0.25f * o.build;
  const Color nose = Mix(o.skin, kRed, 0.1f);
  const Vec3 bridge{0, 1.678f, kFace}, tip{0, 1.625f, kFace + 0.038f * size},
      wing{0.023f * size, 1.616f, kFace};
  t.Triangle(bridge, tip, wing, nose).Mirror();
  t.Triangle(tip, wing * Vec3(-1, 1, 1), wing, nose);

  // A full beard would bury a mouth painted on the face. Its front is near 0.145 at this height,
  // so the mouth moves out to 0.146. The comparison relies on the order of Beard, with the fullest
  // kinds last.
  const float corners = kMouthHeight + 0.002f - 0.007f * o.frown,
              z = o.beard >= Beard::Full ? kFace + 0.021f : kFace + 2 * kLayer;
  t.Decal({{0, kMouthHeight + 0.002f},
           {-0.028f, corners},
           {-0.013f, kMouthHeight - 0.007f},
           {0.013f, kMouthHeight - 0.007f},
           {0.028f, corners}},
          z, o.woman ? Mix(o.skin, kRed, 0.7f) : Mix(o.skin, kRed, 0.5f).Shaded(0.62f));
}

void AddSpectacles(Tailor& t) {
  for (int edge = 0; edge < 6; ++edge) {
    // One bar of a hexagon, turned about the origin and only then moved to the eye. At 0.014 it
    // stands clear of the painted layers, the farthest of which is 0.006 out.
    t.Decal({{-0.0155f, 0.027f}, {0.0155f, 0.027f}, {0.019f, 0.033f}, {-0.019f, 0.033f}}, kFace + 0.014f,
            kBronze)
        .Turn({0, 0, 60.f * edge})
        .Move({kEyeWidth - 0.003f, kEyeHeight - 0.003f, 0})
        .Mirror();
  }
}

void AddBeard(Tailor& t) {
  const Outfit& o = t.outfit;
  // A mask covers the lower face, so neither beard nor moustache is added with it.
  if (o.mask) {
    t.Trunk({{1.46f, {0.01f, 0.01f}, *o.mask, 0.14f},
             {1.55f, {0.115f, 0.125f}, *o.mask, 0.02f, kFine},
             {1.642f, {0.131f, 0.148f}, *o.mask, 0.018f}});
    return;
  }
  if (o.beard >= Beard::Full) {
    // AddHead gives front corners below 1.455 to the chest. A long beard's tip at 1.3 is among
    // them, while a full one's at 1.46 stays with the head.
    const float tip = o.beard == Beard::Long ? 1.3f : 1.46f;
    t.Trunk({{tip, {0.025f, 0.012f}, o.hair, o.beard == Beard::Long ? 0.185f : 0.12f},
             {1.52f, {0.1f, 0.075f}, o.hair, 0.075f, kFine},
             {1.604f, {0.128f, 0.085f}, o.hair, 0.058f}});
    // Whiskers join it to the hair.
    if (t.IsNear()) t.Beam({0.117f, 1.6f, 0.05f}, {0.12f, 1.7f, 0.035f}, {0.022f, 0.045f}, o.hair).Mirror();
  }
  if (!t.IsNear() || o.beard < Beard::Moustache) return;
  // Farther out over a full beard, whose surface stands before the face.
  const float z = o.beard >= Beard::Full ? 0.145f : 0.132f;
  t.Rod({0, 1.606f, z}, {0.062f, 1.586f, z - 0.003f}, {0.016f, 0.006f}, 4, o.hair.Shaded(0.92f)).Mirror();
  if (o.beard == Beard::Goatee) t.Rod({0, 1.562f, 0.112f}, {0, 1.47f, 0.135f}, {0.038f, 0.008f}, 5, o.hair);
}

// A woman's hair sweeps from its parting down past her cheeks.
void AddTresses(Tailor& t) {
  const Color hair = t.outfit.hair;
  const float end = t.outfit.haircut == Hair::Long ? 1.47f : 1.57f;
  // A kerchief starts at 1.728, so the hair is pressed down to 1.729; infinity leaves it as it is.
  const float top = t.outfit.hat == Hat::Kerchief ? 1.729f : kInfinity;
  const Vec3 parting{0, 1.775f, 0.15f}, brow{0.078f, 1.705f, 0.142f}, cheek{0.098f, 1.62f, 0.115f},
      tip{0.115f, end, 0.05f};
  const Vec3 temple{0.105f, 1.765f, 0.128f}, side{0.158f, 1.68f, 0.055f}, behind{0.15f, end + 0.02f, -0.04f};
  t.Group([&] {
     // Stays 0.004 under the limit, or the warp would bring this corner level with the parting.
     t.Face({parting, {0.012f, std::min(1.738f, top - 0.004f), 0.15f}, brow, temple}, hair.Shaded(1.06f));
     t.Face({brow, cheek, side, temple}, hair);
     t.Face({cheek, tip, behind, side}, hair.Shaded(0.92f));
     t.Triangle(temple, side, {0.135f, 1.78f, 0.02f}, hair);
     t.Face({side, behind, {0.13f, 1.68f, -0.075f}, {0.135f, 1.78f, 0.02f}}, hair);
   })
      .Warp([&](Vec3 p) { return Vec3(p.x, std::min(p.y, top), p.z); })
      .TwoSided()
      .Mirror();
}

void AddHair(Tailor& t) {
  const Outfit& o = t.outfit;
  if (o.haircut == Hair::Bald || o.hat == Hat::Hood) return;
  const Color hair = o.hair, under = hair.Shaded(0.85f);
  const bool flowing = o.haircut == Hair::Long;
  std::vector<Cut> cuts{{flowing ? 1.45f : 1.56f,
                         {flowing ? 0.15f : 0.1f, 0.115f},
                         under,
                         flowing ? -0.04f : -0.005f,
                         kMain,
                         flowing ? kOpenFace : kBackOnly},
                        {1.66f, {flowing ? 0.152f : 0.134f, 0.138f}, hair, -0.008f, kMain, kOpenFace}};
  // A fringe ends in an open ring and leaves the crown of the head bare. With no hat, a circlet or
  // a crown, the hair goes on over the top to 1.845. Beneath other hats it stops at 1.75 with a
  // half width of 0.13, inside the hat's 0.14.
  if (o.haircut == Hair::Fringe) {
    cuts.push_back({1.735f, {0.136f, 0.13f}, hair, -0.008f, kMain, kOpenFace});
  } else if (o.hat == Hat::None || o.hat == Hat::Circlet || o.hat == Hat::Crown) {
    cuts.insert(cuts.end(), {{1.735f, {0.14f, 0.143f}, hair, -0.002f},
                             {1.8f, {0.128f, 0.138f}, hair.Shaded(1.08f), 0.002f, kFine},
                             {1.845f, {0.07f, 0.08f}, hair.Shaded(1.12f)}});
  } else {
    cuts.push_back({1.75f, {0.13f, 0.13f}, hair, -0.002f, kMain, kOpenFace});
  }
  Shape shell = t.Trunk(cuts);
  if (!t.IsNear()) return;
  if (flowing) shell.TwoSided();
  if (o.woman) {
    AddTresses(t);
  } else if (o.haircut != Hair::Fringe && (o.hat == Hat::None || o.hat == Hat::Circlet)) {
    // Locks over the forehead, parted to one side.
    t.Decal({{0.03f, 1.765f}, {-0.082f, 1.76f}, {-0.082f, 1.7f}, {-0.03f, 1.722f}}, 0.144f, hair);
    t.Decal({{0.03f, 1.76f}, {0.082f, 1.71f}, {0.082f, 1.76f}}, 0.144f, hair);
  }
  if (o.haircut == Hair::Bun) t.Blob({0, 1.81f, -0.125f}, Vec3(0.075f), hair);
  if (o.haircut != Hair::Braid) return;
  // Runs forward and down from beside the neck. The lower plaits reach below 1.455, where AddHead
  // ties their corners to the chest, so the braid spans head and trunk.
  const Vec3 plaits[] = {
      {0.125f, 1.58f, -0.01f}, {0.135f, 1.5f, 0.065f}, {0.125f, 1.42f, 0.12f}, {0.115f, 1.33f, 0.15f}};
  for (const Vec3 plait : plaits) t.Blob(plait, {0.036f, 0.06f, 0.042f}, hair);
}

}  // namespace

void AddHead(Tailor& t) {
  const Outfit& o = t.outfit;
  const Color jaw = o.beard == Beard::Stubble ? Mix(o.skin, o.hair.Shaded(0.7f), 0.3f) : o.skin;
  // Scales the neck and jaw but not the rings from 1.615 up, so that features painted at fixed
  // places fit each build.
  const float slim = o.woman ? 0.76f : 0.95f + 0.12f * o.build;
  const Vec2 neck(0.06f * slim);
  // The end of a long beard or a braid lies on the chest.
  t.Group([&] {
     if (t.IsNear()) t.Limb({{1.47f, neck, o.skin.Shaded(0.9f)}, {1.58f, neck, o.skin, 0, kMain, kOpenTop}});
     // Starts at no width a little above the chin's ring, which closes the head from below. The
     // rings at 1.615 and 1.735 have the same depth, kFace, and no shift, which gives the features
     // a flat wall; move one and they sink in or float.
     t.Trunk({{1.54f, Vec2(0), jaw, 0, kFine},
              {o.woman ? 1.532f : 1.518f, {0.06f * slim, 0.06f}, jaw, 0.048f},
              {1.565f, {0.106f * slim, 0.1f}, jaw, 0.025f, kFine},
              {1.615f, {0.122f, kFace}, o.skin},
              {1.735f, {0.125f, kFace}, o.skin, 0, kFine},
              {1.79f, {0.102f, 0.104f}, o.skin, -0.002f},
              {1.815f, Vec2(0.052f), o.skin, -0.004f, kFine}})
         .Glow(kSkinGlow);
     if (t.IsNear()) AddFace(t);
     if (t.IsNear() && o.spectacles) AddSpectacles(t);
     // Has to be inside the group, as the rule at its end sends each corner to chest or head by
     // height and depth. Corners at the back stay with the head, however low.
     AddBeard(t);
     AddHair(t);
   }).OnJoints([](Vec3 corner) { return corner.y < 1.455f && corner.z > 0.07f ? kChest : kHead; });
}

void AddSkull(Tailor& t) {
  t.Group([&] {
     t.Trunk({{1.53f, Vec2(0), kBone, 0.03f, kFine},
              {1.52f, {0.055f, 0.06f}, kBone, 0.055f},
              {1.555f, {0.078f, 0.08f}, kBone.Shaded(0.9f), 0.045f, kFine},
              {1.612f, {0.078f, 0.085f}, kBone, 0.04f, kFine},
              {1.632f, {0.122f, kFace}, kBone},
              {1.735f, {0.124f, kFace}, kBone, 0, kFine},
              {1.79f, {0.102f, 0.104f}, kBone},
              {1.815f, Vec2(0.052f), kBone, 0, kFine}});
     // The sockets are drawn at each level of detail; what follows the return is for near views.
     t.Decal({{0.012f, 1.69f},
              {0.014f, 1.66f},
              {0.035f, 1.645f},
              {0.066f, 1.655f},
              {0.07f, 1.7f},
              {0.055f, 1.71f}},
             kFace + kLayer, kInk)
         .Mirror();
     // Ends the group's function only, so the head's joint below still applies.
     if (!t.IsNear()) return;
     t.Patch({0.04f, 1.675f}, Vec2(0.0105f), kFace + 2 * kLayer, kGraveLight).Glow().Mirror();
     t.Decal({{0, 1.652f}, {-0.014f, 1.616f}, {0.014f, 1.616f}}, kFace + kLayer, kInk);
     t.Patch({0, 1.58f}, {0.045f, 0.018f}, kFace + kLayer, kInk);
     for (int tooth = -2; tooth <= 2; ++tooth) {
       t.Patch({0.018f * tooth, 1.591f}, {0.0072f, 0.008f}, kFace + 2 * kLayer, kBone);
       // Leaves one out for a gap: five teeth above, four below.
       if (tooth != 1) t.Patch({0.018f * tooth, 1.568f}, {0.0072f, 0.007f}, kFace + 2 * kLayer, kBone);
     }
   }).OnJoint(kHead);
}

}  // namespace valley::art::figures
