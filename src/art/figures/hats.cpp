// Headgear, made to sit on a head whose brow is at kBrim.
#include "art/figures/tailor.h"

namespace valley::art::figures {
namespace {

using namespace palette;

constexpr float kBrim = 1.728f;
// Half width and half depth at the brow. It has to clear the head, which is 0.125 either way
// there, and the hair worn under hats.
const Vec2 kSnug{0.14f, 0.144f};

// The crown of a cap or a helmet, over a band.
Shape Dome(Tailor& t, Color color, Color band, float top, float bluntness = 0.06f) {
  // The band has its own colour only near to. Of the crowns made here, only the plumed helmet's,
  // at 1.91, is tall enough to make the third ring fine.
  return t.Trunk({{kBrim, kSnug + 0.005f, t.IsNear() ? band : color},
                  {kBrim + 0.035f, kSnug + 0.002f, color, 0, kFine},
                  {1.825f, kSnug * 0.8f, color, 0, top > 1.9f ? kFine : kMain},
                  {top, Vec2(bluntness), color}});
}

void Brim(Tailor& t, float radius, float droop, Color color) {
  const float y = kBrim + 0.02f;
  // Goes out from the middle and back to it, so the brim has an underside as well as a top.
  t.Lathe({{0, y}, {radius, y - droop}, {0, y + 0.035f}}, t.Sides(10), color);
}

void Feather(Tailor& t, Vec3 root, Vec3 turn, float length, Color color) {
  // Shaped at unit length along y and bent back before it is placed, so the bend grows with the
  // length: 0.3 at the tip of a unit feather, 0.09 for a length of 0.3.
  t.Lathe({{0, 0}, {0.17f, 0.55f}, {0, 1}}, t.Sides(4), color)
      .Warp([](Vec3 p) { return Vec3(p.x * 0.5f, p.y, p.z - 0.3f * p.y * p.y); })
      .Place({root, FromEuler(turn), Vec3(length)});
}

void NeckGuard(Tailor& t, Color color) {
  t.Trunk({{1.57f, kSnug + 0.014f, color.Shaded(0.85f), -0.01f, kMain, kOpenFace},
           {kBrim, kSnug + 0.004f, color, 0, kMain, kOpenFace}})
      .TwoSided();
}

void Hood(Tailor& t, Color color) {
  const std::vector<Cut> cuts{{1.5f, {0.125f, 0.125f}, color, 0, kMain, kOpenFront},
                              {1.6f, {0.165f, 0.175f}, color, -0.01f, kFine, kOpenFront},
                              {1.745f, {0.16f, 0.185f}, color, -0.008f},
                              {1.83f, {0.115f, 0.16f}, color, -0.02f, kFine},
                              {1.875f, {0.03f, 0.07f}, color, -0.08f}};
  // It is drawn back from the cheeks.
  const auto open = [](Vec3 p) {
    // Moves the front below the brow and nothing else: (0.08, 1.6, 0.12) goes to (0.1, 1.6, 0.08).
    return p.z > 0.11f && p.y < 1.7f ? Vec3(p.x * 1.25f, p.y, p.z - 0.04f) : p;
  };
  t.Trunk(cuts).Warp(open);
  if (!t.IsNear()) return;
  // A dark lining, 2% inside the hood. It needs the same warp, or its edge would part from the
  // hood's.
  t.Trunk({cuts[0], cuts[1], {cuts[2].y, cuts[2].half, color, cuts[2].z}})
      .Warp(open)
      .TwoSided()
      .Scale({0.98f, 1, 0.98f})
      .Paint([&](Vec3, Color) { return color.Shaded(0.45f); });
}

void WizardHat(Tailor& t, Color color) {
  Brim(t, 0.29f, 0.02f, color);
  // The upper rings slide back as they rise, by 0.02, 0.06 and 0.17, which makes the tip trail
  // behind.
  t.Trunk({{kBrim + 0.02f, kSnug, t.IsNear() ? t.outfit.trim : color},
           {1.8f, kSnug * 0.9f, color, 0, kFine},
           {1.96f, Vec2(0.07f), color, -0.02f},
           {2.07f, Vec2(0.035f), color, -0.06f, kFine},
           {2.12f, Vec2(0), color, -0.17f}});
}

void Crown(Tailor& t, Color color) {
  t.Trunk({{1.75f, kSnug + 0.006f, color}, {1.81f, kSnug + 0.01f, color, 0, kMain, kOpenTop}}).TwoSided();
  // Eight points 45 degrees apart, or at coarser detail the four at quarter turns.
  for (int point = 0; point < 8; point += t.IsNear() ? 1 : 2) {
    t.Triangle({-0.05f, 1.81f, 0.153f}, {0.05f, 1.81f, 0.153f}, {0, 1.9f, 0.17f}, color)
        .TwoSided()
        .Turn({0, 45.f * point, 0});
  }
  if (t.IsNear()) t.Patch({0, 1.785f}, Vec2(0.016f), 0.156f, t.outfit.side).Glow(0.4f);
}

void Horns(Tailor& t) {
  t.Group([&] {
     t.Rod({0.11f, 1.79f, 0}, {0.235f, 1.84f, 0.01f}, {0.045f, 0.034f}, t.Sides(5), kBone);
     // Starts a little inside the end of the first rod, to leave no gap at the bend.
     t.Rod({0.222f, 1.825f, 0.01f}, {0.26f, 2, 0.05f}, {0.036f, 0}, t.Sides(5), kBone);
   }).Mirror();
}

void Crest(Tailor& t, Color color) {
  const std::vector<Vec2> fan =
      t.IsNear() ? std::vector<Vec2>{{-0.1f, 1.82f}, {-0.15f, 1.92f}, {-0.05f, 1.98f}, {0.08f, 1.97f},
                                     {0.19f, 1.88f}, {0.23f, 1.72f},  {0.13f, 1.76f}}
                 : std::vector<Vec2>{{-0.14f, 1.84f}, {0.02f, 2}, {0.23f, 1.76f}};
  // The fan is drawn in x and y, then turned so that it runs from front to back.
  t.Extrude(fan, 0.05f, color).Turn({0, 90, 0});
}

void Helmet(Tailor& t) {
  const Outfit& o = t.outfit;
  const Color color = o.hatColor, band = o.hat == Hat::Winged ? kGold : color.Shaded(0.72f);
  const bool pointed = o.hat == Hat::Plumed;
  Dome(t, color, band, pointed ? 1.91f : 1.865f, pointed ? 0.012f : 0.055f);
  // A kettle hat has its wide brim in place of neck guard and ornaments.
  if (o.hat == Hat::Kettle) return Brim(t, 0.235f, 0.03f, color);
  if (t.IsNear() && o.hat != Hat::Horned) NeckGuard(t, color);
  if (o.hat == Hat::Crested) Crest(t, o.side.Shaded(1.15f));
  if (o.hat == Hat::Horned) Horns(t);
  if (pointed) Feather(t, {0, 1.88f, 0}, {-8, 0, 0}, 0.3f, o.side.Shaded(1.1f));
  // Crest, horns and the first plume come before this, so they keep the outline at coarser detail.
  if (!t.IsNear()) return;
  if (pointed) {
    Feather(t, {0, 1.88f, 0}, {-45, 0, 0}, 0.3f, o.side);
    t.Box({0.02f, 0.075f, 0.01f}, band, {0, 1.7f, 0.149f});
  }
  // The quills fan out by 24 degrees each and shorten from 0.27 to 0.23 and 0.19.
  for (int quill = 0; o.hat == Hat::Winged && quill < 3; ++quill) {
    t.Group([&] {
       Feather(t, {0.135f, 1.75f, 0.02f}, {-24.f * quill, 0, -18}, 0.27f - 0.04f * quill, kSnow);
     }).Mirror();
  }
}

void Headcloth(Tailor& t, Color color, bool overTheEars) {
  Dome(t, color, color.Shaded(0.85f), 1.845f);
  if (!t.IsNear()) return;
  // A kerchief comes down beside the face; a bandana stops at the dome.
  if (overTheEars)
    t.Trunk({{1.6f, {0.17f, 0.14f}, color, -0.05f, kMain, kOpenFace},
             {kBrim, kSnug + 0.004f, color, 0, kMain, kOpenFace}})
        .TwoSided();
  for (const float side : {-1.f, 1.f}) Feather(t, {0, 1.74f, -0.15f}, {-140, 30 * side, 0}, 0.17f, color);
}

void Shaped(Tailor& t) {
  const Outfit& o = t.outfit;
  const Color color = o.hatColor;
  switch (o.hat) {
    case Hat::None: break;
    case Hat::Kerchief:
    case Hat::Bandana: Headcloth(t, color, o.hat == Hat::Kerchief); break;
    case Hat::Straw:
      Dome(t, kThatch, kRust, 1.87f, 0.08f);
      Brim(t, 0.28f, 0.015f, kThatch);
      break;
    case Hat::Cap:
      // Only the top ring lies above 1.85, so the crown leans back while its sides stay on the
      // head.
      Dome(t, color, color.Shaded(0.75f), 1.88f, 0.04f).Warp([](Vec3 p) {
        return p.y > 1.85f ? p - 0.07f * kForward : p;
      });
      break;
    case Hat::Feathered:
      Dome(t, color, kWoodDark, 1.9f, 0.02f).Warp([](Vec3 p) {
        return p.y > 1.85f ? p - 0.08f * kForward : p;
      });
      // Turned before it is stretched, so that the stretch runs from front to back and not 45
      // degrees off it.
      t.Lathe({{0, 0}, {0.19f, 0.012f}, {0, 0.04f}}, 4, color.Shaded(0.8f))
          .Turn({0, 45, 0})
          .Scale({1, 1, 1.4f})
          .Move({0, kBrim + 0.005f, 0.03f});
      Feather(t, {0.13f, 1.76f, 0.02f}, {-35, 0, -15}, 0.3f, kRed);
      break;
    case Hat::Beret:
      // The warp spares the band and tilts what is above: the widest ring reaches 0.199 to either
      // side, so it sinks by 0.032 at one and rises as much at the other.
      t.Trunk({{kBrim, kSnug, o.trim},
               {1.76f, kSnug, color, 0, kFine},
               {1.81f, kSnug * 1.42f, color},
               {1.875f, kSnug * 0.8f, color}})
          .Warp([](Vec3 p) { return p.y > 1.77f ? p + Vec3(0.02f, -0.16f * p.x, 0) : p; });
      Feather(t, {-0.13f, 1.8f, 0.08f}, {-20, 0, 25}, 0.26f, kSnow);
      break;
    case Hat::Mitre:
      t.Trunk({{kBrim, kSnug, kGold},
               {1.77f, kSnug, color, 0, kFine},
               {1.89f, {0.155f, 0.13f}, color},
               {2.05f, {0.004f, 0.05f}, color}});
      if (t.IsNear()) t.Badge(kGold).Scale(Vec3(0.045f)).Turn({-6.5f, 0, 0}).Move({0, 1.832f, 0.14f});
      break;
    case Hat::Circlet:
      if (t.IsNear())
        t.Trunk({{1.768f, kSnug + 0.008f, color}, {1.783f, kSnug + 0.004f, color, 0, kMain, kOpenTop}});
      break;
    case Hat::Hood: Hood(t, color); break;
    case Hat::Wizard: WizardHat(t, color); break;
    case Hat::Crown: Crown(t, color); break;
    // The other hats are helmets, which Helmet tells apart. A hat added without a case of its own
    // ends up here too.
    default: Helmet(t);
  }
}

}  // namespace

void AddHat(Tailor& t) {
  // One group puts each piece on the head's joint, whichever branch made it.
  t.Group([&] { Shaped(t); }).OnJoint(kHead);
}

}  // namespace valley::art::figures
